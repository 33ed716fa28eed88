// The drawer's size axis: `DrawerSize` sets the width of a left or right drawer (a top or
// bottom drawer spans the screen), and `DrawerRecipe` reports the axis.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::drawer::recipe {

enum class DrawerSize : std::uint8_t { Sm, Md, Lg, Xl, Full };

inline constexpr auto kSizes =
    variant_rows::panel_sizes<DrawerSize>("w-80", "w-96", "w-[28rem]", "w-[32rem]", "w-screen");

using DrawerRecipe = variant_rows::SizeRecipe<kSizes, DrawerSize::Md, "DrawerSize">;
static_assert(variant_spec::ComponentSpec<DrawerRecipe>);

}  // namespace qovi_ui::drawer::recipe
