// The sportswear product grid page: heading, result count and sort control, the filter
// panel and one card per product, inside the sportswear shell.
#pragma once

#include <span>
#include <string_view>

#include "qovi_showcase/src/nike/catalog/product_card.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::nike::catalog {

// What the page shows: the heading and the products, in grid order. Built over the
// built-in table or over a record read from JSON.
struct NikeCatalogData {
  std::string_view title = {};
  std::span<const NikeProduct> products = {};
};

// The built-in products, in grid order (117 of them).
extern const std::span<const NikeProduct> DEFAULT_PRODUCTS;

// The heading of the built-in page: "Men's Shoes & Sneakers".
extern const std::string_view kDefaultTitle;

// The built-in page as one buffer (the first block of a page writer, handed over).
qovi_core::shared::ByteBuf render();

// The whole document for any data, appended to what the writer holds. The document title
// and description are the site's own whatever the heading says.
template <class W>
void render_into(W& writer, const NikeCatalogData& data);

// The page's main element alone, in the context's escape setting.
template <class W>
void render_content(const NikeCatalogData& data, qovi_core::web::WebContext<W>& cx);

extern template void render_into(qovi_core::shared::ByteBuf&, const NikeCatalogData&);
extern template void render_into(qovi_core::shared::PageWriter&, const NikeCatalogData&);
extern template void render_content(const NikeCatalogData&, qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void render_content(const NikeCatalogData&, qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_showcase::nike::catalog
