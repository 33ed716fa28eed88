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

inline constexpr auto kSizes =
    variant_rows::three_sizes<SelectSize>(input::recipe::kSizes[0].classes, input::recipe::kSizes[1].classes,
                                          input::recipe::kSizes[2].classes);

using SelectRecipe = variant_rows::SizeRecipe<kSizes, SelectSize::Default, "SelectSize">;
static_assert(variant_spec::ComponentSpec<SelectRecipe>);

}  // namespace qovi_ui::select::recipe
