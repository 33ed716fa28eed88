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
inline constexpr variant_rows::VariantRows<DialogSize, 5> kSizes{{
    {DialogSize::Sm, "Sm", "sm", "max-w-sm"},
    {DialogSize::Md, "Md", "md", "max-w-lg"},
    {DialogSize::Lg, "Lg", "lg", "max-w-2xl"},
    {DialogSize::Xl, "Xl", "xl", "max-w-4xl"},
    {DialogSize::Full, "Full", "full", "max-w-[calc(100vw-2rem)] max-h-[calc(100vh-2rem)]"},
}};
static_assert(variant_rows::in_member_order(kSizes));

// The width class of a size; an absent size is Md.
constexpr std::string_view size_class(std::optional<DialogSize> size) noexcept {
  return variant_rows::row(kSizes, size.value_or(DialogSize::Md)).classes;
}

struct DialogRecipe {
  std::optional<DialogSize> size{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(kSizes, "size", "DialogSize", DialogSize::Md, !size.has_value())};
  }
};
static_assert(variant_spec::ComponentSpec<DialogRecipe>);

}  // namespace qovi_ui::dialog::recipe
