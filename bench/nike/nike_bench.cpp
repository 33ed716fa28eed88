// Sportswear product grid and product detail pages rendered into a reused page writer,
// each beside memcpy of the page's bytes in the same run.
#include <benchmark/benchmark.h>

#include "bench/support/page_bench.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"

namespace {

namespace catalog = qovi_showcase::nike::catalog;
namespace product = qovi_showcase::nike::product;
using qovi_core::shared::PageWriter;

// The page that render() returns is a temporary, which lives until the end of the full expression,
// so the view of its bytes stays valid for the whole memcpy_page call.
void BM_NikeCatalogMemcpy(benchmark::State& state) { qovi_bench::memcpy_page(state, catalog::render().view()); }

void BM_NikeCatalogRenderReusedWriter(benchmark::State& state) {
  // Built once, ahead of the lambda, so that a call of the lambda covers render_into alone and not
  // the making of its input.
  const catalog::NikeCatalogData data{.title = catalog::kDefaultTitle, .products = catalog::DEFAULT_PRODUCTS};
  qovi_bench::render_reused_writer(state, [&](PageWriter& w) { catalog::render_into(w, data); });
}

void BM_NikeProductMemcpy(benchmark::State& state) { qovi_bench::memcpy_page(state, product::render().view()); }

void BM_NikeProductRenderReusedWriter(benchmark::State& state) {
  // builtin_pdp() runs once here; inside the lambda its cost would count towards each render.
  const product::NikePdpData data = product::builtin_pdp();
  qovi_bench::render_reused_writer(state, [&](PageWriter& w) { product::render_into(w, data); });
}

}  // namespace

BENCHMARK(BM_NikeCatalogMemcpy);
// The figure is named first and its baseline second.
QOVI_BENCHMARK_BESIDE(BM_NikeCatalogRenderReusedWriter, BM_NikeCatalogMemcpy);
BENCHMARK(BM_NikeProductMemcpy);
QOVI_BENCHMARK_BESIDE(BM_NikeProductRenderReusedWriter, BM_NikeProductMemcpy);
