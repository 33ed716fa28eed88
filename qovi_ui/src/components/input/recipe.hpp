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
inline constexpr auto kSizes =
    variant_rows::three_sizes<InputSize>("h-8 px-2.5 py-1.5 text-xs", "h-9 px-3 py-1", "h-10 px-4 py-2 text-base");

using InputRecipe = variant_rows::SizeRecipe<kSizes, InputSize::Default, "InputSize">;
static_assert(variant_spec::ComponentSpec<InputRecipe>);

}  // namespace qovi_ui::input::recipe
