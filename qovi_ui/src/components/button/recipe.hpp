// The button's styling axes as data: a class list composed from a base class and per-axis
// choices, and the four axes reported for documentation and tooling. The button's own
// render composes its classes without it (radius before colour, and the colour-and-variant
// class); the recipe takes a colour's Solid class and ignores the variant.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::button::recipe {

using button::ButtonColor;
using button::ButtonRadius;
using button::ButtonSize;
using button::ButtonVariant;

struct ButtonRecipe {
  std::string_view base = button::kBaseClass;
  std::optional<ButtonSize> size{};
  std::optional<ButtonRadius> radius{};
  std::optional<ButtonVariant> variant{};  // reported only: it takes no part in `classes`
  std::optional<ButtonColor> color{};

  // The base (when not empty), then size, colour and radius: each from the argument, else
  // from the recipe, else no part.
  qovi_core::shared::ClassParts<5> classes(std::optional<ButtonSize> size_arg = {},
                                           std::optional<ButtonColor> color_arg = {},
                                           std::optional<ButtonRadius> radius_arg = {}) const {
    qovi_core::shared::ClassParts<5> parts;
    if (!base.empty()) parts.add(base);
    if (auto s = size_arg ? size_arg : size) parts.add(variant_rows::row(button::kSizes, *s).classes);
    if (auto c = color_arg ? color_arg : color) parts.add(variant_rows::row(button::kColors, *c).classes);
    if (auto r = radius_arg ? radius_arg : radius) parts.add(variant_rows::row(button::kRadii, *r).classes);
    return parts;
  }

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    using variant_rows::dimension;
    return {dimension(button::kSizes, "size", "ButtonSize", ButtonSize::Md, !size),
            dimension(button::kColors, "color", "ButtonColor", ButtonColor::Primary, !color),
            dimension(button::kVariants, "variant", "ButtonVariant", ButtonVariant::Solid, !variant),
            dimension(button::kRadii, "radius", "ButtonRadius", ButtonRadius::Md, !radius)};
  }
};

}  // namespace qovi_ui::button::recipe
