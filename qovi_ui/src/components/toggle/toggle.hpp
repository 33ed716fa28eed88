// The toggle: a two-state button. Its pressed state is written as `data-state` ("on" or
// "off") and `aria-pressed`, its disabled state as `data-disabled` and the `disabled`
// attribute; the client runtime finds it by `data-toggle` and flips the state.
//
// Example:
//   return Toggle{.pressed = true, .aria_label = "Bold", .children = "B"}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::toggle {

enum class ToggleVariant : std::uint8_t { Default, Outline };
enum class ToggleSize : std::uint8_t { Sm, Default, Lg };

inline constexpr std::string_view kBaseClass =
    "inline-flex items-center justify-center gap-2 rounded-md text-sm font-medium transition-colors hover:bg-muted hover:text-muted-foreground disabled:pointer-events-none disabled:opacity-50 data-[state=on]:bg-accent data-[state=on]:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 ring-offset-background";

inline constexpr variant_rows::VariantRows<ToggleVariant, 2> kVariants{{
    {ToggleVariant::Default, "Default", "default", "bg-transparent"},
    {ToggleVariant::Outline, "Outline", "outline",
     "border border-input bg-transparent shadow-sm hover:bg-accent hover:text-accent-foreground"},
}};
inline constexpr auto kSizes =
    variant_rows::three_sizes<ToggleSize>("h-8 px-1.5 min-w-8", "h-9 px-2 min-w-9", "h-10 px-2.5 min-w-10");
static_assert(variant_rows::in_member_order(kVariants) && variant_rows::in_member_order(kSizes));

template <class Children = std::string_view>
struct Toggle {
  bool pressed = false;
  bool disabled = false;
  ToggleVariant variant = ToggleVariant::Default;
  ToggleSize size = ToggleSize::Default;
  std::optional<std::string_view> aria_label{};  // written when present, even empty
  std::optional<std::string_view> class_{};
  Children children{};  // a label, an icon, or any render

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<button type="button" data-toggle="" data-state=")");
    cx.attr(self.pressed ? "on" : "off");
    cx.chunk(R"(" data-disabled=")");
    cx.attr(self.disabled ? "true" : "false");
    cx.chunk(R"(" aria-pressed=")");
    cx.attr(self.pressed ? "true" : "false");
    cx.chunk(R"(")");
    cx.attr_if("aria-label", self.aria_label);
    cx.flag("disabled", self.disabled);
    cx.classes(qovi_core::shared::ClassParts<4>{}
                   .add(kBaseClass)
                   .add(variant_rows::row(kVariants, self.variant).classes)
                   .add(variant_rows::row(kSizes, self.size).classes)
                   .add_user(self.class_));
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</button>");
    return {};
  }
};

}  // namespace qovi_ui::toggle
