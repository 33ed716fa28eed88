// The badge: a small inline label, coloured by its variant. It carries the `data-badge`
// marker and its variant as `data-variant`, and has no behaviour.
//
// Example:
//   return Badge{.variant = BadgeVariant::Outline, .children = "New"}.render(cx);
//
// The model for every component: props with defaults, one row table per variant axis that
// the render and the recipe both read, fixed markup inline in document order.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::badge {

enum class BadgeVariant : std::uint8_t { Default, Secondary, Destructive, Outline, Success, Warning };

inline constexpr std::string_view kBaseClass =
    "inline-flex items-center rounded-md px-2.5 py-0.5 text-xs font-medium transition-colors focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2";

inline constexpr variant_rows::VariantRows<BadgeVariant, 6> kVariants{{
    {BadgeVariant::Default, "Default", "default", "bg-primary text-primary-foreground shadow hover:bg-primary/80"},
    {BadgeVariant::Secondary, "Secondary", "secondary", "bg-secondary text-secondary-foreground hover:bg-secondary/80"},
    {BadgeVariant::Destructive, "Destructive", "destructive",
     "bg-destructive text-destructive-foreground shadow hover:bg-destructive/80"},
    {BadgeVariant::Outline, "Outline", "outline", "border border-input text-foreground bg-background"},
    {BadgeVariant::Success, "Success", "success", "bg-green-600 text-white shadow hover:bg-green-600/80"},
    {BadgeVariant::Warning, "Warning", "warning", "bg-yellow-500 text-white shadow hover:bg-yellow-500/80"},
}};
static_assert(variant_rows::in_member_order(kVariants));

namespace detail {
// The opening tag up to the end of the variant class, one static chunk per variant:
// <span data-badge="" data-variant="default" class="inline-flex ... hover:bg-primary/80
inline constexpr auto kOpenTags = variant_rows::row_chunks<kVariants, [](const auto& r) {
  return variant_rows::pieces(R"(<span data-badge="" data-variant=")", r.text, R"(" class=")", kBaseClass, " ",
                              r.classes);
}>;
}  // namespace detail

template <class Children = std::string_view>
struct Badge {
  BadgeVariant variant = BadgeVariant::Default;
  std::optional<std::string_view> class_{};  // appended after the variant class when not empty
  Children children{};                       // text or any render; the default writes nothing

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(detail::kOpenTags[static_cast<std::size_t>(self.variant)]);
    cx.user_class(self.class_);
    cx.chunk(R"(">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</span>");
    return {};
  }
};

namespace recipe {

using badge::BadgeVariant;

// The badge's styling axis as data, for documentation and tooling.
struct BadgeRecipe {
  std::string_view base = badge::kBaseClass;
  std::optional<BadgeVariant> variant{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(badge::kVariants, "variant", "BadgeVariant", BadgeVariant::Default,
                                    !variant.has_value())};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::badge
