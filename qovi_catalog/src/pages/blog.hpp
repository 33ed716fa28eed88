// The catalog's blog page ("/blog"): one fixed article on agent-driven web traffic, with a
// hero graphic and six inline SVG charts and diagrams.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::blog {

// The article: fixed markup, nothing escaped, the same in every escape context.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blog
