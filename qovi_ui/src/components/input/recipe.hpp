// The text input's size axis: `InputSize` with the class part each size selects, and
// `InputRecipe`, which reports the axis for documentation and tooling.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::input::recipe {

enum class InputSize : std::uint8_t { Sm, Default, Lg };

// One row per size: the render and the recipe both read it. The select's sizes are a
// separate enumeration over the same texts.
inline constexpr variant_rows::VariantRows<InputSize, 3> kSizes{{
    {InputSize::Sm, "Sm", "sm", "h-8 px-2.5 py-1.5 text-xs"},
    {InputSize::Default, "Default", "default", "h-9 px-3 py-1"},
    {InputSize::Lg, "Lg", "lg", "h-10 px-4 py-2 text-base"},
}};
static_assert(variant_rows::in_member_order(kSizes));

// The class part of a size; an absent size is `Default`.
constexpr std::string_view size_class(std::optional<InputSize> size) noexcept {
  return variant_rows::row(kSizes, size.value_or(InputSize::Default)).classes;
}

struct InputRecipe {
  std::optional<InputSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(kSizes, "size", "InputSize", InputSize::Default, !size.has_value())};
  }
};
static_assert(variant_spec::ComponentSpec<InputRecipe>);

}  // namespace qovi_ui::input::recipe
