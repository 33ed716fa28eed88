// Small markup helpers shared by the disclosure and navigation components: a container's
// render, a base class with the caller's class, the words of always-present flags and
// link targets that must not run script.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/attr.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"

namespace qovi_ui::part_markup {

// Every inline icon starts with this chunk.
inline constexpr std::string_view kSvgOpen = R"(<svg xmlns="http://www.w3.org/2000/svg)";

namespace detail {
inline constexpr std::string_view kChevronRightTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m9 18 6-6-6-6"/></svg>)~";
}  // namespace detail

// A 16-pixel chevron pointing right, without a class (breadcrumb separator, next slide).
inline constexpr std::string_view kChevronRight =
    qovi_core::shared::joined<qovi_core::shared::piece<kSvgOpen>, qovi_core::shared::piece<detail::kChevronRightTail>>;

// The value of a flag attribute that is always written ("true" or "false").
constexpr std::string_view flag_word(bool on) noexcept { return on ? "true" : "false"; }

// A container's render: its open_tag(cx), its children, its close_tag(cx).
template <class Self, class W>
qovi_core::RenderResult write_container(Self&& self, qovi_core::web::WebContext<W>& cx) {
  self.open_tag(cx);
  QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
  self.close_tag(cx);
  return {};
}

// ` class="base[ user]"`: the caller's class only when present and not empty, and
// attribute-escaped.
template <class W>
void class_attr(qovi_core::web::WebContext<W>& cx, std::string_view base, std::optional<std::string_view> user) {
  qovi_core::shared::ClassParts<2> parts;
  parts.add(base).add_user(user);
  cx.classes(parts);
}

// ` href="..."`, attribute-escaped; a javascript: or vbscript: target is written empty so
// that a link never runs script.
template <class W>
void safe_href(qovi_core::web::WebContext<W>& cx, std::string_view href) {
  cx.chunk(R"( href=")");
  if (!qovi_core::shared::has_dangerous_url_scheme(href)) cx.attr(href);
  cx.chunk(R"(")");
}

}  // namespace qovi_ui::part_markup

// The render pair of a container that offers open_tag(cx) and close_tag(cx) and holds `children`:
// the opening markup, the children, the closing markup. Ends the record's public part.
#define QOVI_UI_CONTAINER_RENDER \
  QOVI_UI_CHILDREN_RENDER \
 private: \
  template <class Self, class W> \
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) { \
    return ::qovi_ui::part_markup::write_container(std::forward<Self>(self), cx); \
  }

// QOVI_UI_CONTAINER_RENDER for a container whose closing markup is the one chunk `close`,
// with the close_tag(cx) that writes it.
#define QOVI_UI_CONTAINER_CLOSED_BY(close) \
  template <class W> \
  static void close_tag(qovi_core::web::WebContext<W>& cx) { \
    cx.chunk(close); \
  } \
  QOVI_UI_CONTAINER_RENDER

// The three fixed pieces of a ClassedPart: its opening chunk, its base class and its
// closing chunk.
#define QOVI_UI_PART_SLOT(Name, open, base, close) \
  struct Name { \
    static constexpr std::string_view kOpen = open; \
    static constexpr std::string_view kClass = base; \
    static constexpr std::string_view kClose = close; \
  }

namespace qovi_ui::part_markup {

// A part whose markup is fixed but for its class: `Slot::kOpen` (the opening tag up to its
// class), ` class="` with `Slot::kClass` and the caller's class, ">", the children and
// `Slot::kClose`. Families name their parts through aliases over one slot each
// (QOVI_UI_PART_SLOT), so each part keeps a type of its own.
template <class Slot, class Children>
struct ClassedPart {
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(Slot::kOpen);
    class_attr(cx, Slot::kClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY(Slot::kClose)
};

// A part given another family's part as its child deduces it, as
// `SidebarInset{.children = SidebarTrigger{...}}`.
QOVI_UI_CHILD_GUIDES(ClassedPart);

}  // namespace qovi_ui::part_markup
