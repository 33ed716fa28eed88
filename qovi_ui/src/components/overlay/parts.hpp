// The parts that the modal overlays (dialog, alert dialog, sheet, drawer) share in shape:
// a text part (trigger, title, description, footer button), a fixed section (header,
// footer), a close wrapper, the panel's modal attributes and its end with the corner close
// button. Each family names its own
// chunks through a small `Part` type, so its members stay types of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/optional_part.hpp"

namespace qovi_ui::overlay::parts {

// The end of a corner close button's opening tag, its screen-reader label, the X icon
// and the closing tag.
inline constexpr std::string_view kCloseButtonRest =
    R"(><span class="sr-only">Close</span>)"
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" )"
    R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)"
    R"(<line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg></button>)";

// The corner close button's classes that the dialog, the sheet and the drawer share.
inline constexpr std::string_view kCloseButtonClass =
    "absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 "
    "focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none";

// A panel's class attribute and the attributes that make it a modal dialog, ending its
// opening tag.
template <class W, std::size_t N>
void write_panel_attrs(qovi_core::web::WebContext<W>& cx, const qovi_core::shared::ClassParts<N>& classes) {
  cx.classes(classes);
  cx.chunk(R"( role="dialog" aria-modal="true" tabindex="-1">)");
}

// The corner close button when shown (`close_open`: its opening tag up to the end of its
// class), then the ends of the panel and of its portal.
template <class W>
void write_panel_end(qovi_core::web::WebContext<W>& cx, bool show_close, std::string_view close_open) {
  if (show_close) {
    cx.chunk(close_open);
    cx.chunk(kCloseButtonRest);
  }
  cx.chunk("</div></div>");
}

// True when row i of a table holds enumerator i in `field`: renders index the table by value.
template <class Rows, class Field>
constexpr bool in_enum_order(const Rows& rows, Field field) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].*field) != i) return false;
  return true;
}

// Renders an optional part or child when present, as an lvalue or an rvalue as it is given.
template <class W, class Opt>
qovi_core::RenderResult render_optional(qovi_core::web::WebContext<W>& cx, Opt&& part) {
  if (part) return qovi_core::render::render_child(cx, *std::forward<Opt>(part));
  return {};
}

// `Part::kOpen`, ` class="` with `Part::kBase` and the caller's class when present and not
// empty, ">", the children (text is escaped), `Part::kClose`.
template <class Part, class Children = std::string_view>
struct TextPart {
  std::optional<std::string_view> class_{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(Part::kBase).add_user(self.class_);
    cx.chunk(Part::kOpen);
    cx.classes(classes);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk(Part::kClose);
    return {};
  }
};

// `Part::kOpen` (the whole opening tag with its fixed class), the children, "</div>".
template <class Part, class Children = std::string_view>
struct Section {
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(Part::kOpen);
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

// A span carrying `Part::kOpen`'s close hook around any control: a click inside it closes
// the enclosing root. Its class is the caller's whole class attribute, escaped, written
// only when given.
template <class Part, class Children = std::string_view>
struct CloseWrapper {
  std::optional<std::string_view> class_{};
  OptionalPart<Children> children{};  // absent writes nothing, also for a control type

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(Part::kOpen);
    cx.attr_if("class", self.class_);
    cx.chunk(">");
    QOVI_TRY(render_optional(cx, std::forward<Self>(self).children));
    cx.chunk("</span>");
    return {};
  }
};

// A close wrapper given its control deduces the control's type, as
// `DialogClose{.children = Button{...}}`; the control stays optional, since a wrapper of a
// control type written without one writes none.
QOVI_UI_CHILD_GUIDES(CloseWrapper);

}  // namespace qovi_ui::overlay::parts
