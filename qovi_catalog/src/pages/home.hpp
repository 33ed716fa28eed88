// The catalog's overview page ("/"): what the library is, four feature cards and six
// component cards. Also in Markdown.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::home {

// The page body: fixed markup, the same on every call.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page.
qovi_core::shared::ByteBuf render();

// The page as Markdown: tagline, the four feature cards and the six component links.
qovi_core::shared::ByteBuf render_md();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::home
