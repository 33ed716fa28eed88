// The frame of the catalog's documentation pages for menus, popovers and tooltips: a title
// block, example sections (heading, one sentence, a bordered demo panel with an optional
// inner layout) and the page end. Frame texts are fixed page texts, written unescaped.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::doc_frame {

// A component's child that is either a text (escaped as the context says) or fixed markup
// (an icon, rich content) copied as it stands.
struct Child {
  std::string_view bytes{};
  bool markup = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    if (markup)
      cx.chunk(bytes);
    else
      cx.text(bytes);
    return {};
  }
};

constexpr Child text(std::string_view s) { return {s, false}; }
constexpr Child markup(std::string_view s) { return {s, true}; }

// Opens the page's `<div>` and writes its title and lead sentence.
template <class W>
void title(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view lead) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)");
  cx.chunk(title);
  cx.chunk(R"(</h1><p class="text-lg text-muted-foreground mb-8">)");
  cx.chunk(lead);
  cx.chunk("</p>");
}

// Opens a section and writes its heading and sentence, for a page that frames its demo
// in a panel of its own.
template <class W>
void section_head(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence) {
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)");
  cx.chunk(heading);
  cx.chunk(R"(</h2><p class="text-muted-foreground mb-4">)");
  cx.chunk(sentence);
  cx.chunk("</p>");
}

// Opens a section up to its demo: heading, sentence, the panel and, when `inner_class` is
// not empty, the inner layout `div`. Close it with `kEndInner` or `kEndPanel`.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
             std::string_view inner_class = {}) {
  section_head(cx, heading, sentence);
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6">)");
  if (!inner_class.empty()) {
    cx.chunk(R"(<div class=")");
    cx.chunk(inner_class);
    cx.chunk(R"(">)");
  }
}

// The end of a section with an inner layout, and of one whose demo stands in the panel.
inline constexpr std::string_view kEndInner = "</div></div></section>";
inline constexpr std::string_view kEndPanel = "</div></section>";
// Closes the title block's `<div>` after the last section.
inline constexpr std::string_view kPageEnd = "</div>";

// A key list entry: the keys and what they do.
struct KeyEntry {
  std::string_view keys;
  std::string_view action;
};

// The key list inside a demo panel with no inner layout.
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

}  // namespace qovi_catalog::pages::doc_frame
