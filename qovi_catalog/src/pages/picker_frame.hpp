// The frame of the catalog's picker pages: title block and sections whose classes list the
// margin first, with each example standing in a flex row that is itself the card, and
// labelled columns for several pickers side by side. Every text is a page literal,
// written as it stands.
#pragma once

#include <string_view>

#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::picker_frame {

// Opens the page's `<div>` and writes its title and lead sentence.
template <class W>
void title(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view lead) {
  cx.chunk(R"(<div><h1 class="mb-2 text-3xl font-bold text-foreground">)");
  cx.chunk(title);
  cx.chunk(R"(</h1><p class="mb-8 text-lg text-muted-foreground">)");
  cx.chunk(lead);
  cx.chunk("</p>");
}

enum class Row : bool { Single, Wrapping };

// Opens a section up to the inside of its card row; close it with `kEndSection`.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
             Row row = Row::Single) {
  cx.chunk(R"(<section class="mb-12"><h2 class="mb-2 text-lg font-semibold text-foreground">)");
  cx.chunk(heading);
  cx.chunk(R"(</h2><p class="mb-4 text-muted-foreground">)");
  cx.chunk(sentence);
  cx.chunk(row == Row::Single
               ? R"(</p><div class="flex items-start gap-6 rounded-lg border border-border bg-card p-6">)"
               : R"(</p><div class="flex flex-wrap items-start gap-6 rounded-lg border border-border bg-card p-6">)");
}

// Opens a labelled column of a wrapping row; close it with `kEndColumn`.
template <class W>
void column(qovi_core::web::WebContext<W>& cx, std::string_view label) {
  cx.chunk(R"(<div class="space-y-2"><label class="text-sm font-medium text-foreground">)");
  cx.chunk(label);
  cx.chunk("</label>");
}

inline constexpr std::string_view kEndColumn = "</div>";
// Closes a section's card row and the section.
inline constexpr std::string_view kEndSection = "</div></section>";
// Closes the title block's `<div>` after the last section.
inline constexpr std::string_view kPageEnd = "</div>";

}  // namespace qovi_catalog::pages::picker_frame
