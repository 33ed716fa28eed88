// Keyboard keys: `Kbd` is one key cap, `KbdGroup` lines up the keys of one shortcut (the
// caller writes the keys and anything between them).
//
// Example:
//   return KbdGroup{.children = qovi_ui::Seq{Kbd{.children = "Ctrl"}, std::string_view("+"), Kbd{.children = "K"}}}
//       .render(cx);
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"

namespace qovi_ui::kbd {

inline constexpr std::string_view kBaseClass =
    "inline-flex h-5 w-fit min-w-5 items-center justify-center gap-1 rounded-sm bg-muted px-1 font-sans text-xs font-medium text-muted-foreground pointer-events-none select-none";
inline constexpr std::string_view kGroupClass = "inline-flex items-center gap-1";

template <class Children = std::string_view>
struct Kbd {
  std::optional<std::string_view> class_{};
  Children children{};  // the key's label; the default writes nothing

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(qovi_core::shared::joined<R"(<kbd data-slot="kbd" class=")", qovi_core::shared::piece<kBaseClass>>);
    cx.user_class(self.class_);
    cx.chunk(R"(">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</kbd>");
    return {};
  }
};

template <class Children = std::string_view>
struct KbdGroup {
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(
        qovi_core::shared::joined<R"(<kbd data-slot="kbd-group" class=")", qovi_core::shared::piece<kGroupClass>, R"(">)">);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</kbd>");
    return {};
  }
};

}  // namespace qovi_ui::kbd
