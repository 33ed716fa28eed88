// The catalog's Table page: one invoice table built from the table parts.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::table {

// Everything inside the invoice table's `table` element: caption, header row, five
// invoice rows and the totals row.
template <class W>
void invoice_table(qovi_core::web::WebContext<W>& cx);

// The page body: title, lead and the one section up to the table, the table, the end.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

// The body's fixed markup before the table (411 bytes) and after it (22 bytes).
extern const std::string_view kBodyStart;
extern const std::string_view kBodyEnd;

extern template void invoice_table(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void invoice_table(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::table
