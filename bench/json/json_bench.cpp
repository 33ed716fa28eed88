// Reading page inputs into typed records: the five default page inputs, each beside memcpy
// of the same text (the rate is printed as bytes per second, and each read's allocations
// as `allocs`); and the sample documents beside nlohmann::json::parse of the same text in
// the same run (a generic tree, the usual way to read JSON in C++).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <map>
#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/tests/sample_documents.hpp"
#ifdef QOVI_BENCH_DEFAULT_PROPS
#include "qovi_demo/src/playground/default_props.hpp"
#endif

// Every allocation of the program is counted, so that a read's own can be shown. (GCC
// takes the free() below for a mismatch with the new it cannot see through.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::size_t g_allocations = 0;
}
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace qovi_demo::json_types;

std::string compact(std::string_view pretty) { return nlohmann::ordered_json::parse(pretty).dump(); }

template <class T>
void typed_read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto result = from_json<T>(text);
    if (!result.ok()) state.SkipWithError(result.error().to_string().c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void tree_parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const std::string& listing_pretty() {
  static const std::string s(samples::kListingJson);
  return s;
}
const std::string& listing_compact() {
  static const std::string s = compact(samples::kListingJson);
  return s;
}
const std::string& pdp_compact() {
  static const std::string s = compact(samples::kNikePdpJson);
  return s;
}

void BM_Listing_Pretty_Typed(benchmark::State& s) { typed_read<ListingDataOwned>(s, listing_pretty()); }
void BM_Listing_Pretty_NlohmannParse(benchmark::State& s) { tree_parse(s, listing_pretty()); }
void BM_Listing_Compact_Typed(benchmark::State& s) { typed_read<ListingDataOwned>(s, listing_compact()); }
void BM_Listing_Compact_NlohmannParse(benchmark::State& s) { tree_parse(s, listing_compact()); }
void BM_ProductDetail_Compact_Typed(benchmark::State& s) { typed_read<NikePdpDataOwned>(s, pdp_compact()); }
void BM_ProductDetail_Compact_NlohmannParse(benchmark::State& s) { tree_parse(s, pdp_compact()); }

#ifdef QOVI_BENCH_DEFAULT_PROPS
// A default page input, read as the render API reads a request's props.
const std::string& props(const char* page) {
  static std::map<std::string, std::string> texts;
  auto [it, added] = texts.try_emplace(page);
  if (added) it->second = *qovi_demo::playground::default_props_for(page);
  return it->second;
}

template <class T>
void read_props(benchmark::State& state, const char* page) {
  const std::string& text = props(page);
  const std::size_t before = g_allocations;
  {
    auto once = from_json<T>(text);
    benchmark::DoNotOptimize(once);
  }
  state.counters["allocs"] = static_cast<double>(g_allocations - before);
  typed_read<T>(state, text);
}

void memcpy_props(benchmark::State& state, const char* page) { qovi_bench::run_memcpy_baseline(state, props(page)); }

#define QOVI_PROPS_BENCHES(Name, page, Record) \
  void BM_Props_##Name##_Memcpy(benchmark::State& s) { memcpy_props(s, page); } \
  void BM_Props_##Name##_Read(benchmark::State& s) { read_props<Record>(s, page); } \
  BENCHMARK(BM_Props_##Name##_Memcpy); \
  QOVI_BENCHMARK_BESIDE(BM_Props_##Name##_Read, BM_Props_##Name##_Memcpy);

QOVI_PROPS_BENCHES(Home, "home", HomeDataOwned)
QOVI_PROPS_BENCHES(Search, "search", SearchDataOwned)
QOVI_PROPS_BENCHES(Listing, "listing", ListingDataOwned)
QOVI_PROPS_BENCHES(NikeCatalog, "nike-catalog", NikeCatalogDataOwned)
QOVI_PROPS_BENCHES(NikePdp, "nike-pdp", NikePdpDataOwned)
#endif

BENCHMARK(BM_Listing_Pretty_Typed);
QOVI_BENCHMARK_BESIDE(BM_Listing_Pretty_NlohmannParse, BM_Listing_Pretty_Typed);
BENCHMARK(BM_Listing_Compact_Typed);
QOVI_BENCHMARK_BESIDE(BM_Listing_Compact_NlohmannParse, BM_Listing_Compact_Typed);
BENCHMARK(BM_ProductDetail_Compact_Typed);
QOVI_BENCHMARK_BESIDE(BM_ProductDetail_Compact_NlohmannParse, BM_ProductDetail_Compact_Typed);

}  // namespace
