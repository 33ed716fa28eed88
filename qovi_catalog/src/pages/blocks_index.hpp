// The blocks section's index page ("/blocks"): a heading and one link per login block.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::blocks_index {

// The page body: fixed markup, the same on every call.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blocks_index
