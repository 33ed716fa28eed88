// Rental home, search and listing pages: render into a reused (reset) chained writer, and
// `render()` with a fresh writer, each beside memcpy of the page's bytes in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

namespace {

namespace home = qovi_showcase::airbnb::home;
namespace search = qovi_showcase::airbnb::search;
namespace listing = qovi_showcase::airbnb::listing;
using qovi_core::shared::PageWriter;

void set_page_bytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["page_bytes"] = static_cast<double>(bytes);
}

// The baseline: copying the finished page once.
void memcpy_page(benchmark::State& state, const std::string& page) {
  qovi_bench::run_memcpy_baseline(state, page);
  set_page_bytes(state, page.size());
}

// Renders into one writer that is reset before each page.
template <class Data, class RenderInto>
void render_reused_writer(benchmark::State& state, const Data& data, RenderInto render_into) {
  PageWriter writer;
  for (auto _ : state) {
    writer.reset();
    render_into(writer, data);
    benchmark::ClobberMemory();
  }
  set_page_bytes(state, writer.size());
}

// Renders each page into a fresh writer and takes it as one buffer.
template <class Render>
void render_fresh(benchmark::State& state, Render render) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto page = render();
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  set_page_bytes(state, bytes);
}

void BM_HomeMemcpy(benchmark::State& state) { memcpy_page(state, home::render().str()); }

void BM_HomeRenderReusedWriter(benchmark::State& state) {
  render_reused_writer(state, home::builtin_home(),
                       [](PageWriter& w, const home::BorrowedHome& data) { home::render_into(w, data); });
}

void BM_HomeRenderFresh(benchmark::State& state) {
  render_fresh(state, [] { return home::render(); });
}

void BM_SearchMemcpy(benchmark::State& state) { memcpy_page(state, search::render().str()); }

void BM_SearchRenderReusedWriter(benchmark::State& state) {
  render_reused_writer(state, search::builtin_search(),
                       [](PageWriter& w, const search::SearchData& data) { search::render_into(w, data); });
}

void BM_SearchRenderFresh(benchmark::State& state) {
  render_fresh(state, [] { return search::render(); });
}

// The listing page as `render()` writes it, with islands built once outside the loop (the
// island builder reads two files' modification times).
const listing::ListingIslands& builtin_islands() {
  static const listing::ListingIslands islands = listing::build_islands(listing::ListingData::malibu());
  return islands;
}

std::string listing_page() {
  PageWriter writer;
  listing::render_into(writer, listing::ListingData::malibu(), builtin_islands());
  return std::move(writer).into_string().str();
}

void BM_ListingMemcpy(benchmark::State& state) { memcpy_page(state, listing_page()); }

void BM_ListingRenderReusedWriter(benchmark::State& state) {
  const listing::ListingIslands& islands = builtin_islands();
  render_reused_writer(state, listing::ListingData::malibu(),
                       [&](PageWriter& w, const listing::ListingData& data) { listing::render_into(w, data, islands); });
}

// Without islands: the server-rendered dates and booking card with their four calendars.
void BM_ListingServerMemcpy(benchmark::State& state) {
  PageWriter writer;
  listing::render_into(writer, listing::ListingData::malibu());
  memcpy_page(state, std::move(writer).into_string().str());
}

void BM_ListingServerRenderReusedWriter(benchmark::State& state) {
  render_reused_writer(state, listing::ListingData::malibu(),
                       [](PageWriter& w, const listing::ListingData& data) { listing::render_into(w, data); });
}

// `render()` as the routes call it: builds the islands and a fresh writer every time.
void BM_ListingRenderFresh(benchmark::State& state) {
  render_fresh(state, [] { return listing::render(); });
}

}  // namespace

BENCHMARK(BM_HomeMemcpy);
QOVI_BENCHMARK_BESIDE(BM_HomeRenderReusedWriter, BM_HomeMemcpy);
QOVI_BENCHMARK_BESIDE(BM_HomeRenderFresh, BM_HomeMemcpy);
BENCHMARK(BM_SearchMemcpy);
QOVI_BENCHMARK_BESIDE(BM_SearchRenderReusedWriter, BM_SearchMemcpy);
QOVI_BENCHMARK_BESIDE(BM_SearchRenderFresh, BM_SearchMemcpy);
BENCHMARK(BM_ListingMemcpy);
QOVI_BENCHMARK_BESIDE(BM_ListingRenderReusedWriter, BM_ListingMemcpy);
BENCHMARK(BM_ListingServerMemcpy);
QOVI_BENCHMARK_BESIDE(BM_ListingServerRenderReusedWriter, BM_ListingServerMemcpy);
QOVI_BENCHMARK_BESIDE(BM_ListingRenderFresh, BM_ListingMemcpy);
