// The frame shared by the catalog's demo pages: page header, demo sections with one card
// each (optionally with an inner layout box, or a panel of the page's own), captions, a key
// list, a closing notes list and the page end. Every page writes its frame through these. Every text is a page literal,
// written as it stands (reserved characters are stored escaped).
#pragma once

#include <cstddef>
#include <string_view>

#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::demo_frame {

// Writes the page's title and description, inside a wrapper that the page opened itself
// (one that starts with a style sheet).
template <class W>
void title(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view description) {
  cx.chunk(R"(<h1 class="text-3xl font-bold text-foreground mb-2">)");
  cx.chunk(title);
  cx.chunk(R"(</h1><p class="text-lg text-muted-foreground mb-8">)");
  cx.chunk(description);
  cx.chunk("</p>");
}

// Opens the page's wrapper and writes its title and description.
template <class W>
void header(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view description) {
  cx.chunk("<div>");
  demo_frame::title(cx, title, description);
}

// Opens the page's wrapper and writes its title, its description and a smaller note under it.
template <class W>
void header(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view description,
            std::string_view note) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)");
  cx.chunk(title);
  cx.chunk(R"(</h1><p class="text-lg text-muted-foreground mb-2">)");
  cx.chunk(description);
  cx.chunk(R"(</p><p class="text-sm text-muted-foreground mb-8">)");
  cx.chunk(note);
  cx.chunk("</p>");
}

// Opens a section and writes its heading, for a section with no description.
template <class W>
void section_open(qovi_core::web::WebContext<W>& cx, std::string_view heading) {
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)");
  cx.chunk(heading);
  cx.chunk("</h2>");
}

namespace detail {

inline constexpr std::string_view kPlainCard = R"(<div class="bg-card border border-border rounded-lg p-6">)";

}  // namespace detail

// Opens a section and writes its heading and description, for a page that frames its demo
// in a panel of its own.
template <class W>
void section_head(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view description) {
  section_open(cx, heading);
  cx.chunk(R"(<p class="text-muted-foreground mb-4">)");
  cx.chunk(description);
  cx.chunk("</p>");
}

enum class Card : bool { Plain, Centred };

// Opens a demo card, for a section opened by `section_open`.
template <class W>
void card(qovi_core::web::WebContext<W>& cx, Card card = Card::Plain) {
  cx.chunk(card == Card::Plain
               ? detail::kPlainCard
               : R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)");
}

// Opens a demo section up to the inside of its card. Close it with `section_end`.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view description,
             Card card = Card::Plain) {
  section_head(cx, heading, description);
  demo_frame::card(cx, card);
}

// Opens a demo section with a plain card up to the inside of a layout box of that class
// in the card; close it with `layout_section_end`. An empty class opens no box (close
// with `section_end` then).
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view description,
             std::string_view layout_class) {
  section_head(cx, heading, description);
  cx.chunk(detail::kPlainCard);
  if (!layout_class.empty()) {
    cx.chunk(R"(<div class=")");
    cx.chunk(layout_class);
    cx.chunk(R"(">)");
  }
}

// Closes a demo section's card and the section.
template <class W>
void section_end(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("</div></section>");
}

// Closes a demo section's layout box, its card and the section.
template <class W>
void layout_section_end(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("</div></div></section>");
}

template <class W>
void caption(qovi_core::web::WebContext<W>& cx, std::string_view text) {
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">)");
  cx.chunk(text);
  cx.chunk("</p>");
}

// A key list entry: the keys and what they do.
struct KeyEntry {
  std::string_view keys;
  std::string_view action;
};

// The key list inside a demo card with no layout box.
template <class W, class Entries>
void key_list(qovi_core::web::WebContext<W>& cx, const Entries& entries) {
  cx.chunk(R"(<ul class="list-disc list-inside space-y-2 text-sm text-muted-foreground">)");
  for (const KeyEntry& e : entries) {
    cx.chunk(R"(<li><code class="bg-muted px-1 rounded">)");
    cx.chunk(e.keys);
    cx.chunk("</code> - ");
    cx.chunk(e.action);
    cx.chunk("</li>");
  }
  cx.chunk("</ul>");
}

// The closing notes section: one list item per note.
template <class W, std::size_t N>
void notes(qovi_core::web::WebContext<W>& cx, std::string_view heading, const std::string_view (&items)[N]) {
  section_open(cx, heading);
  cx.chunk(
      R"(<div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1">)");
  for (std::string_view item : items) {
    cx.chunk("<li>");
    cx.chunk(item);
    cx.chunk("</li>");
  }
  cx.chunk("</ul></div></section>");
}

// Closes the page's wrapper.
template <class W>
void page_end(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("</div>");
}

}  // namespace qovi_catalog::pages::demo_frame
