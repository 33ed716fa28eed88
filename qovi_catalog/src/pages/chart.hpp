// The catalog's Chart page: bar, line, area and donut charts, charts in custom colours and
// compact charts for stat cards.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::chart {

// The page body: title, two lead paragraphs and the six example sections.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::chart
