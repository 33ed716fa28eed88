// How a component recipe reports its variant axes for documentation and tooling.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qovi_ui::variant_spec {

struct VariantDimensionOption {
  std::string_view label;    // the member's name, e.g. "Default"
  std::string_view value;    // its lower-case form, e.g. "default"
  std::string_view classes;  // the classes it adds, possibly empty
};

struct VariantDimension {
  std::vector<VariantDimensionOption> options;  // in enumeration order
  std::string_view name;                        // e.g. "variant"
  std::string_view type_name;                   // e.g. "BadgeVariant"
  std::string_view default_label;
  std::string_view default_value;
  bool uses_default = false;  // the recipe leaves this axis unset
};

// A recipe reports one dimension per axis, in the component's order.
template <class R>
concept ComponentSpec = requires(const R& r) {
  { r.variant_metadata() } -> std::same_as<std::vector<VariantDimension>>;
};

// A component that another one uses, with the props it passes.
struct ComponentDependency {
  std::vector<std::pair<std::string, std::string>> props;
  std::string name{};
  std::string module_path{};
  bool optional = false;
};

// A component described as data: its variant axes and the components it uses.
struct ComponentMetadata {
  std::string name{};
  std::string description{};
  std::vector<VariantDimension> variants{};
  std::vector<ComponentDependency> dependencies{};

  ComponentMetadata with_dependency(std::string dependency_name, std::string module_path,
                                    std::vector<std::pair<std::string, std::string>> props, bool optional) && {
    dependencies.push_back({std::move(props), std::move(dependency_name), std::move(module_path), optional});
    return std::move(*this);
  }
};

}  // namespace qovi_ui::variant_spec
