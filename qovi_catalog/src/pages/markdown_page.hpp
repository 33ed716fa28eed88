// The catalog's Markdown page: a full document, inline formatting, a blockquote and lists,
// each rendered by the Markdown component, and how the rendering works.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::markdown_page {

// The page's stylesheet for rendered Markdown: code blocks inside it keep the dark theme.
inline constexpr std::string_view kMarkdownPageCss = R"(
[data-markdown] pre { background: #0d1117; color: #e6edf3; }
[data-markdown] pre code { font-size: inherit; padding: 0; background: none; }
)";

// The page body: title, description and the example sections, appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::markdown_page
