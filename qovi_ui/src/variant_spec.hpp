// How a component recipe reports its variant axes for documentation and tooling.
#pragma once

#include <concepts>
#include <string_view>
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

}  // namespace qovi_ui::variant_spec
