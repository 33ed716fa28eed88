// The product grid page, section by section in document order.
#include "qovi_showcase/src/nike/catalog/catalog.hpp"

#include <cstddef>
#include <utility>

#include "qovi_showcase/src/nike/filters.hpp"
#include "qovi_showcase/src/nike/shell.hpp"

namespace qovi_showcase::nike::catalog {

// Builds the catalogue page by appending fixed markup and data in document order. render makes a
// page writer, passes it the built-in data through render_into and hands back the writer's buffer.
// render_into supplies the document title and description and a callback that runs render_content
// for the main element. The data is only borrowed, as a reference holding views, so its texts must
// outlive the call.
template <class W>
void render_content(const NikeCatalogData& data, WebContext<W>& cx) {
  cx.chunk(R"(<main><div class="nike-page-container"><div class="nike-page-header"><h1 class="nike-page-title">)");
  cx.text(data.title);
  cx.chunk(R"(</h1></div><div class="nike-results-bar"><span class="nike-results-count">)");
  cx.num(data.products.size());
  // Always "Results", also for one product: intended.
  cx.chunk(
      R"( Results</span><div class="nike-sort"><span class="nike-sort-label">Sort By</span><span class="nike-sort-value">Featured</span></div></div><div class="nike-layout">)");
  render_filters(cx);
  // Position 0 loads its image with high priority, positions 1 to 5 eagerly, and the rest lazily.
  cx.chunk(R"(<div class="nike-grid"><div class="nike-grid__items">)");
  for (std::size_t i = 0; i < data.products.size(); ++i) render_product_card(data.products[i], i, i < 6, cx);
  cx.chunk(R"(</div></div></div></div></main>)");
}

template <class W>
void render_into(W& writer, const NikeCatalogData& data) {
  render_document(writer, "Men's Shoes & Sneakers. Nike.com",
                  "Shop Men's shoes and sneakers at Nike.com. Browse the latest styles, filter by sport, price, and more.",
                  [&](WebContext<W>& cx) { render_content(data, cx); });
}

qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  render_into(writer, NikeCatalogData{.title = kDefaultTitle, .products = DEFAULT_PRODUCTS});
  return std::move(writer).into_string();
}

// These template bodies are visible only in this source file, so a new writer type needs its own
// instantiations here and matching extern lines in the header, or callers fail to link.
template void render_into(qovi_core::shared::ByteBuf&, const NikeCatalogData&);
template void render_into(qovi_core::shared::PageWriter&, const NikeCatalogData&);
template void render_content(const NikeCatalogData&, WebContext<qovi_core::shared::ByteBuf>&);
template void render_content(const NikeCatalogData&, WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_showcase::nike::catalog
