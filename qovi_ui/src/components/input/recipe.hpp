// The text input's size axis: `InputSize` with the class part each size selects, and
// `InputRecipe`, which reports the axis for documentation and tooling. The select's
// sizes are a separate enumeration over the same rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::components::input::recipe {

using qovi_ui::variant_spec::VariantDimension;
using qovi_ui::variant_spec::VariantDimensionOption;

enum class InputSize : std::uint8_t { Sm, Default, Lg };

// One row per size, in enumeration order: the render and the recipe both read it.
inline constexpr VariantDimensionOption kControlSizes[] = {
    {"Sm", "sm", "h-8 px-2.5 py-1.5 text-xs"},
    {"Default", "default", "h-9 px-3 py-1"},
    {"Lg", "lg", "h-10 px-4 py-2 text-base"},
};
inline constexpr std::uint8_t kDefaultControlSize = 1;

// The class part of a size; an absent size is `Default`.
template <class Size>
constexpr std::string_view control_size_class(std::optional<Size> size) noexcept {
  return kControlSizes[size ? static_cast<std::uint8_t>(*size) : kDefaultControlSize].classes;
}

// The "size" dimension over the rows above, for a size enumeration named `type_name`.
inline VariantDimension control_size_dimension(std::string_view type_name, bool size_unset) {
  const auto& fallback = kControlSizes[kDefaultControlSize];
  return VariantDimension{{std::begin(kControlSizes), std::end(kControlSizes)},
                          "size",
                          type_name,
                          fallback.label,
                          fallback.value,
                          size_unset};
}

struct InputRecipe {
  std::optional<InputSize> size{};

  std::vector<VariantDimension> variant_metadata() const {
    return {control_size_dimension("InputSize", !size.has_value())};
  }
};
static_assert(qovi_ui::variant_spec::ComponentSpec<InputRecipe>);

}  // namespace qovi_ui::components::input::recipe
