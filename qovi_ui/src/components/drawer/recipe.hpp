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

inline constexpr variant_rows::VariantRows<DrawerSize, 5> kSizes{{
    {DrawerSize::Sm, "Sm", "sm", "w-80"},
    {DrawerSize::Md, "Md", "md", "w-96"},
    {DrawerSize::Lg, "Lg", "lg", "w-[28rem]"},
    {DrawerSize::Xl, "Xl", "xl", "w-[32rem]"},
    {DrawerSize::Full, "Full", "full", "w-screen"},
}};
static_assert(variant_rows::in_member_order(kSizes));

// The width class of a size; an absent size is Md.
constexpr std::string_view size_class(std::optional<DrawerSize> size) noexcept {
  return variant_rows::row(kSizes, size.value_or(DrawerSize::Md)).classes;
}

struct DrawerRecipe {
  std::optional<DrawerSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(kSizes, "size", "DrawerSize", DrawerSize::Md, !size.has_value())};
  }
};
static_assert(variant_spec::ComponentSpec<DrawerRecipe>);

}  // namespace qovi_ui::drawer::recipe
