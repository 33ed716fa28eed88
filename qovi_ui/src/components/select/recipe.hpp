// The select's size axis: `SelectSize`, a separate enumeration with the text input's
// labels, values and classes, and `SelectRecipe`, which reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/components/input/recipe.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::select::recipe {

enum class SelectSize : std::uint8_t { Sm, Default, Lg };

namespace detail {
// Row i of the input's sizes, for member `m` of the select's.
constexpr variant_rows::VariantRow<SelectSize> input_row(SelectSize m) {
  const auto& r = input::recipe::kSizes[static_cast<std::size_t>(m)];
  return {m, r.label, r.text, r.classes};
}
}  // namespace detail

inline constexpr variant_rows::VariantRows<SelectSize, 3> kSizes{{
    detail::input_row(SelectSize::Sm),
    detail::input_row(SelectSize::Default),
    detail::input_row(SelectSize::Lg),
}};
static_assert(variant_rows::in_member_order(kSizes));

// The class part of a size; an absent size is `Default`.
constexpr std::string_view size_class(std::optional<SelectSize> size) noexcept {
  return variant_rows::row(kSizes, size.value_or(SelectSize::Default)).classes;
}

struct SelectRecipe {
  std::optional<SelectSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(kSizes, "size", "SelectSize", SelectSize::Default, !size.has_value())};
  }
};
static_assert(variant_spec::ComponentSpec<SelectRecipe>);

}  // namespace qovi_ui::select::recipe
