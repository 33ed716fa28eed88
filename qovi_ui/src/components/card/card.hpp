// The card family: a bordered panel with a header (title and description), a body and a
// footer. Each part writes one element with its fixed classes, the caller's extra class
// and a `data-card*` marker hook; no behaviour is bound to them.
//
// Example:
//   return Card{.children = Seq{CardHeader{.children = Seq{CardTitle{.children = "Notifications"},
//                                                          CardDescription{.children = "Unread: 3"}}},
//                               CardContent{.children = "..."}}}
//       .render(cx);
//
// As Markdown, a card raises the heading base level while its parts are written, so a
// title's heading follows the nesting of cards; descriptions and bodies are paragraphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/md/context.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"

namespace qovi_ui::card {

using qovi_ui::Seq;

// Declares a container part: its extra class, its children and both render forms.
#define QOVI_CARD_CONTAINER(Name, open) \
  template <class Children = std::string_view> \
  struct Name { \
    std::optional<std::string_view> class_{}; \
    Children children{}; \
    template <class W> \
    requires qovi_core::render::WebRender<const Children&, W> qovi_core::RenderResult render( \
        qovi_core::web::WebContext<W>& cx) \
    const& { return write_container(cx, open, class_, children, "</div>"); } \
    template <class W> \
    requires qovi_core::render::WebRender<Children, W> qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && \
    { \
      return write_container(cx, open, class_, std::move(children), "</div>"); \
    } \
    void render_md(qovi_core::md::MdContext& md) const requires qovi_core::render::MdRender<const Children&> { \
      detail::Name##_md(children, md); \
    } \
  }

namespace detail {

template <class C>
void Card_md(const C& children, qovi_core::md::MdContext& md) {
  const std::uint8_t saved = md.base_level;
  if (md.base_level < 255) ++md.base_level;  // saturates: nothing wraps
  write_md(children, md);
  md.base_level = saved;
}

template <class C>
void CardHeader_md(const C& children, qovi_core::md::MdContext& md) {
  write_md(children, md);
}

template <class C>
void CardContent_md(const C& children, qovi_core::md::MdContext& md) {
  write_md(children, md);
  md.end_block();
}

template <class C>
void CardFooter_md(const C& children, qovi_core::md::MdContext& md) {
  CardContent_md(children, md);
}

}  // namespace detail

QOVI_CARD_CONTAINER(Card, R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm)");
QOVI_CARD_CONTAINER(CardHeader, R"(<div data-card-header="" class="flex flex-col gap-1.5 p-6)");
QOVI_CARD_CONTAINER(CardContent, R"(<div data-card-content="" class="p-6 pt-0)");
QOVI_CARD_CONTAINER(CardFooter, R"(<div data-card-footer="" class="flex items-center p-6 pt-0)");

#undef QOVI_CARD_CONTAINER

struct CardTitle {
  std::optional<std::string_view> class_{};
  std::string_view children{};  // empty: an empty heading

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    write_text_element(cx, R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight)", class_,
                       children, "</h3>");
    return {};
  }

  // A heading one level below the enclosing card's: the context adds its base level to
  // the level given here, so inside one page-level card the title gets two marks. Its text
  // is escaped as the button's label is, so nothing in it reads as HTML.
  void render_md(qovi_core::md::MdContext& md) const {
    qovi_core::shared::ByteBuf escaped;
    qovi_core::md::MdContext::escape_md<true>(children, escaped);
    md.heading(md.base_level == 0 ? 1 : md.base_level, escaped.view());
  }
};

struct CardDescription {
  std::optional<std::string_view> class_{};
  std::string_view children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    write_text_element(cx, R"(<p data-card-description="" class="text-sm text-muted-foreground)", class_, children,
                       "</p>");
    return {};
  }

  void render_md(qovi_core::md::MdContext& md) const {
    md.text_no_html(children);
    md.end_block();
  }
};

}  // namespace qovi_ui::card
