// Sportswear product grid and product detail pages rendered into a reused page writer,
// each beside memcpy of the page's bytes in the same run.
#include <benchmark/benchmark.h>

#include "bench/support/baseline.hpp"
#include "bench/support/page_bench.hpp"
#include "qovi_catalog/src/pages/showcase/nike/catalog/catalog.hpp"
#include "qovi_catalog/src/pages/showcase/nike/product/product.hpp"

namespace {

namespace catalog = qovi_catalog::pages::showcase::nike::catalog;
namespace product = qovi_catalog::pages::showcase::nike::product;
using qovi_core::shared::PageWriter;

void BM_NikeCatalogMemcpy(benchmark::State& state) { qovi_bench::memcpy_page(state, catalog::render().view()); }

void BM_NikeCatalogRenderReusedWriter(benchmark::State& state) {
  const catalog::NikeCatalogData data{.title = catalog::kDefaultTitle, .products = catalog::DEFAULT_PRODUCTS};
  qovi_bench::render_reused_writer(state, [&](PageWriter& w) { catalog::render_into(w, data); });
}

void BM_NikeProductMemcpy(benchmark::State& state) { qovi_bench::memcpy_page(state, product::render().view()); }

void BM_NikeProductRenderReusedWriter(benchmark::State& state) {
  const product::NikePdpData data = product::builtin_pdp();
  qovi_bench::render_reused_writer(state, [&](PageWriter& w) { product::render_into(w, data); });
}

}  // namespace

BENCHMARK(BM_NikeCatalogMemcpy);
BENCHMARK(BM_NikeCatalogRenderReusedWriter);
BENCHMARK(BM_NikeProductMemcpy);
BENCHMARK(BM_NikeProductRenderReusedWriter);

const qovi_bench::Baseline kCatalogBaseline{"BM_NikeCatalogMemcpy", {"BM_NikeCatalogRenderReusedWriter"}};
const qovi_bench::Baseline kProductBaseline{"BM_NikeProductMemcpy", {"BM_NikeProductRenderReusedWriter"}};
