// The catalog's Resizable page: side-by-side, stacked, gripped and nested panel groups.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::resizable {

// The page body: title, lead and the four example sections, appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

// The children of one panel group each (panels and handles alternating, a panel at both
// ends); the group element around them is the caller's.
template <class W>
void default_example(qovi_core::web::WebContext<W>& cx);  // "One" 50 | "Two" 50
template <class W>
void vertical_example(qovi_core::web::WebContext<W>& cx);  // "Top" 40 / "Bottom" 60
template <class W>
void with_handle_example(qovi_core::web::WebContext<W>& cx);  // "Sidebar" 30 | grip | "Content" 70
template <class W>
void nested_example(qovi_core::web::WebContext<W>& cx);  // "Sidebar" 30 | grip | ("Main" 60 / "Terminal" 40)

#define QOVI_CATALOG_RESIZABLE_DECLARE(W) \
  extern template void content(qovi_core::web::WebContext<W>&); \
  extern template void default_example(qovi_core::web::WebContext<W>&); \
  extern template void vertical_example(qovi_core::web::WebContext<W>&); \
  extern template void with_handle_example(qovi_core::web::WebContext<W>&); \
  extern template void nested_example(qovi_core::web::WebContext<W>&);
QOVI_CATALOG_RESIZABLE_DECLARE(qovi_core::shared::ByteBuf)
QOVI_CATALOG_RESIZABLE_DECLARE(qovi_core::shared::PageWriter)
#undef QOVI_CATALOG_RESIZABLE_DECLARE

}  // namespace qovi_catalog::pages::resizable
