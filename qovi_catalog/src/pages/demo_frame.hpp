// The frame shared by the form-field and navigation demo pages: page header, demo
// sections with one card each, captions and a closing notes list. Every text is a
// page literal, written as it stands (reserved characters are stored escaped).
#pragma once

#include <cstddef>
#include <string_view>

#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::demo_frame {

// Opens the page's wrapper and writes its title and description.
template <class W>
void header(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view description) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)");
  cx.chunk(title);
  cx.chunk(R"(</h1><p class="text-lg text-muted-foreground mb-8">)");
  cx.chunk(description);
  cx.chunk("</p>");
}

enum class Card : bool { Plain, Centred };

// Opens a demo section up to the inside of its card.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view description,
             Card card = Card::Plain) {
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)");
  cx.chunk(heading);
  cx.chunk(R"(</h2><p class="text-muted-foreground mb-4">)");
  cx.chunk(description);
  cx.chunk(card == Card::Plain ? R"(</p><div class="bg-card border border-border rounded-lg p-6">)"
                               : R"(</p><div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)");
}

// Closes a demo section's card and the section.
template <class W>
void section_end(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("</div></section>");
}

template <class W>
void caption(qovi_core::web::WebContext<W>& cx, std::string_view text) {
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">)");
  cx.chunk(text);
  cx.chunk("</p>");
}

// The closing notes section: one list item per note.
template <class W, std::size_t N>
void notes(qovi_core::web::WebContext<W>& cx, std::string_view heading, const std::string_view (&items)[N]) {
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)");
  cx.chunk(heading);
  cx.chunk(R"(</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1">)");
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
