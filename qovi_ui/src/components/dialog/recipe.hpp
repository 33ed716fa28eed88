// The dialog's size axis: `DialogSize` selects the width class of the panel, and
// `DialogRecipe` reports the axis.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::dialog::recipe {

enum class DialogSize : std::uint8_t { Sm, Md, Lg, Xl, Full };

// The classes do not follow the names: Md is max-w-lg and Lg is max-w-2xl.
inline constexpr auto kSizes = variant_rows::panel_sizes<DialogSize>("max-w-sm", "max-w-lg", "max-w-2xl", "max-w-4xl",
                                                                     "max-w-[calc(100vw-2rem)] max-h-[calc(100vh-2rem)]");

using DialogRecipe = variant_rows::SizeRecipe<kSizes, DialogSize::Md, "DialogSize">;
static_assert(variant_spec::ComponentSpec<DialogRecipe>);

}  // namespace qovi_ui::dialog::recipe
