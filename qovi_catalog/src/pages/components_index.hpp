// The components section's index page ("/components"): a heading and a grid with one link
// per component page, built from the component navigation table.
#pragma once

#include <span>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::components_index {

// The page body: one link per item (label and href, escaped), except the section's own
// "/components" item wherever it stands. `active` is not read.
template <class W>
void content(std::span<const layout::NavItem> items, qovi_core::web::WebContext<W>& cx);

// The whole page.
qovi_core::shared::ByteBuf render();

extern template void content(std::span<const layout::NavItem>, qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(std::span<const layout::NavItem>,
                             qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::components_index
