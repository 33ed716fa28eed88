// The library's C exports as a host calls them, for each built-in page: the owned form
// (`render_*`, then `qovi_free`), the copying form into the caller's buffer (`_into`), and
// memcpy of the page's bytes beside both; and the JSON exports with the sample documents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_demo/include/qovi_demo.h"
#include "qovi_demo/tests/sample_documents.hpp"

namespace {

namespace samples = qovi_demo::json_types::samples;
using PlainFn = int32_t (*)(uint8_t**, uint64_t*) noexcept;
using IntoFn = int32_t (*)(uint8_t*, uint64_t, uint64_t*) noexcept;
using JsonFn = int32_t (*)(const uint8_t*, uint64_t, uint8_t**, uint64_t*) noexcept;

std::string owned_page(PlainFn render) {
  uint8_t* p = nullptr;
  uint64_t len = 0;
  render(&p, &len);
  std::string page(reinterpret_cast<const char*>(p), len);
  qovi_free(p, len);
  return page;
}

void set_page_bytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["page_bytes"] = static_cast<double>(bytes);
}

void memcpy_of(benchmark::State& state, PlainFn render) {
  const std::string page = owned_page(render);
  qovi_bench::run_memcpy_baseline(state, page);
  set_page_bytes(state, page.size());
}

// The page handed out and released, as a host that shows it and frees it would.
void owned(benchmark::State& state, PlainFn render) {
  uint64_t bytes = 0;
  for (auto _ : state) {
    uint8_t* p = nullptr;
    render(&p, &bytes);
    benchmark::DoNotOptimize(p);
    qovi_free(p, bytes);
  }
  set_page_bytes(state, bytes);
}

// The page copied into one buffer of the caller's, large enough.
void into(benchmark::State& state, PlainFn render, IntoFn render_into) {
  std::vector<uint8_t> dst(owned_page(render).size());
  uint64_t bytes = 0;
  for (auto _ : state) {
    if (render_into(dst.data(), dst.size(), &bytes) != 0) state.SkipWithError("buffer too small");
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  set_page_bytes(state, bytes);
}

std::string json_page(JsonFn render, std::string_view json) {
  uint8_t* p = nullptr;
  uint64_t len = 0;
  if (render(reinterpret_cast<const uint8_t*>(json.data()), json.size(), &p, &len) != 0) return {};
  std::string page(reinterpret_cast<const char*>(p), len);
  qovi_free(p, len);
  return page;
}

void json_memcpy_of(benchmark::State& state, JsonFn render, std::string_view json) {
  const std::string page = json_page(render, json);
  qovi_bench::run_memcpy_baseline(state, page);
  set_page_bytes(state, page.size());
}

// Reading the document, writing the page, handing it out and releasing it.
void json_owned(benchmark::State& state, JsonFn render, std::string_view json) {
  uint64_t bytes = 0;
  for (auto _ : state) {
    uint8_t* p = nullptr;
    if (render(reinterpret_cast<const uint8_t*>(json.data()), json.size(), &p, &bytes) != 0)
      state.SkipWithError("document rejected");
    benchmark::DoNotOptimize(p);
    qovi_free(p, bytes);
  }
  set_page_bytes(state, bytes);
}

#define QOVI_EXPORT_BENCHES(Page, plain) \
  void BM_##Page##Memcpy(benchmark::State& s) { memcpy_of(s, plain); } \
  void BM_##Page##Owned(benchmark::State& s) { owned(s, plain); } \
  void BM_##Page##Into(benchmark::State& s) { into(s, plain, plain##_into); } \
  BENCHMARK(BM_##Page##Memcpy); \
  QOVI_BENCHMARK_BESIDE(BM_##Page##Into, BM_##Page##Memcpy); \
  QOVI_BENCHMARK_BESIDE(BM_##Page##Owned, BM_##Page##Memcpy); \
  QOVI_BENCH_BESIDE(BM_##Page##Owned, BM_##Page##Into);

QOVI_EXPORT_BENCHES(Home, render_airbnb_home)
QOVI_EXPORT_BENCHES(Search, render_airbnb_search)
QOVI_EXPORT_BENCHES(Listing, render_airbnb_listing)
QOVI_EXPORT_BENCHES(NikeCatalog, render_nike_catalog)
QOVI_EXPORT_BENCHES(NikePdp, render_nike_pdp)

#define QOVI_JSON_EXPORT_BENCHES(Page, render, json) \
  void BM_##Page##JsonMemcpy(benchmark::State& s) { json_memcpy_of(s, render, json); } \
  void BM_##Page##JsonOwned(benchmark::State& s) { json_owned(s, render, json); } \
  BENCHMARK(BM_##Page##JsonMemcpy); \
  QOVI_BENCHMARK_BESIDE(BM_##Page##JsonOwned, BM_##Page##JsonMemcpy);

QOVI_JSON_EXPORT_BENCHES(Listing, render_airbnb_listing_json, samples::kListingJson)
QOVI_JSON_EXPORT_BENCHES(NikeCatalog, render_nike_catalog_json, samples::kNikeCatalogJson)
QOVI_JSON_EXPORT_BENCHES(NikePdp, render_nike_pdp_json, samples::kNikePdpJson)

}  // namespace
