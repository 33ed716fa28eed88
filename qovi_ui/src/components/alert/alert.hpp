// The alert: a bordered callout for a short message, neutral or destructive, with an
// optional title and description as its children. `data-alert*` and `data-variant` are
// markers; the look comes from the classes.
//
// Example:
//   return Alert{.children = Seq{AlertTitle{.children = "Error"}, AlertDescription{.children = "Your session expired."}},
//                .variant = AlertVariant::Destructive}
//       .render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::alert {

using qovi_ui::Seq;

enum class AlertVariant : std::uint8_t { Default, Destructive };

inline constexpr std::string_view kBaseClass =
    "relative w-full rounded-lg border px-4 py-3 text-sm [&>svg]:size-4 [&>svg]:text-current";

inline constexpr variant_rows::VariantRows<AlertVariant, 2> kVariants{{
    {AlertVariant::Default, "Default", "default", "bg-card text-card-foreground"},
    {AlertVariant::Destructive, "Destructive", "destructive", "text-destructive bg-destructive/5 border-destructive/20"},
}};
static_assert(variant_rows::in_member_order(kVariants));

namespace detail {
// The opening tag through the variant class, one chunk per variant:
// <div data-alert="" data-variant="default" role="alert" class="relative ... bg-card text-card-foreground
inline constexpr auto kOpenTags = variant_rows::row_chunks<kVariants, [](const auto& r) {
  return variant_rows::pieces(R"(<div data-alert="" data-variant=")", r.text, R"(" role="alert" class=")", kBaseClass,
                              " ", r.classes);
}>;
}  // namespace detail

template <class Children = std::string_view>
struct Alert {
  std::optional<std::string_view> class_{};
  Children children{};  // text, or the title and description; the default writes nothing
  AlertVariant variant = AlertVariant::Default;

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    return write_container(cx, detail::kOpenTags[static_cast<std::size_t>(self.variant)], self.class_,
                           std::forward<Self>(self).children, "</div>");
  }
};

struct AlertTitle {
  std::optional<std::string_view> class_{};
  std::string_view children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    write_text_element(cx, R"(<h5 data-alert-title="" class="mb-1 font-medium leading-none tracking-tight)", class_,
                       children, "</h5>");
    return {};
  }
};

struct AlertDescription {
  std::optional<std::string_view> class_{};
  std::string_view children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    write_text_element(cx, R"(<div data-alert-description="" class="text-sm [&_p]:leading-relaxed)", class_, children,
                       "</div>");
    return {};
  }
};

namespace recipe {

using alert::AlertVariant;

// The alert's variant axis as data, for documentation and tooling.
struct AlertRecipe {
  std::optional<AlertVariant> variant{};

  std::vector<variant_spec::VariantDimension> variant_metadata() const {
    return {variant_rows::dimension(alert::kVariants, "variant", "AlertVariant", AlertVariant::Default,
                                    !variant.has_value())};
  }
};

}  // namespace recipe

}  // namespace qovi_ui::alert
