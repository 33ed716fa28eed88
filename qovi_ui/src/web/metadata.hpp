// Component metadata records of the web layer, with owned texts, for documentation and
// tooling: a component's variants and each variant's options.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qovi_ui::web::metadata {

struct VariantOptionMetadata {
  std::string label{};
  std::string value{};
  std::string classes{};
};

struct VariantMetadata {
  std::string name{};
  std::string type_name{};
  std::string default_value{};
  std::vector<VariantOptionMetadata> options{};

  VariantMetadata add_option(VariantOptionMetadata option) && {
    options.push_back(std::move(option));
    return std::move(*this);
  }
};

struct ComponentMetadata {
  std::string name{};
  std::string description{};
  std::vector<VariantMetadata> variants{};

  ComponentMetadata add_variant(VariantMetadata variant) && {
    variants.push_back(std::move(variant));
    return std::move(*this);
  }
};

}  // namespace qovi_ui::web::metadata
