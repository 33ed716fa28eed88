// Reading page inputs into typed records, each figure beside nlohmann::json::parse of the
// same text in the same run (a generic tree, the usual way to read JSON in C++).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/support/baseline.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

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

BENCHMARK(BM_Listing_Pretty_Typed);
BENCHMARK(BM_Listing_Pretty_NlohmannParse);
BENCHMARK(BM_Listing_Compact_Typed);
BENCHMARK(BM_Listing_Compact_NlohmannParse);
BENCHMARK(BM_ProductDetail_Compact_Typed);
BENCHMARK(BM_ProductDetail_Compact_NlohmannParse);

}  // namespace

// The typed reader beside nlohmann's parse of the same text into its document tree.
const qovi_bench::Baseline kListingPrettyBaseline{"BM_Listing_Pretty_NlohmannParse", {"BM_Listing_Pretty_Typed"}};
const qovi_bench::Baseline kListingCompactBaseline{"BM_Listing_Compact_NlohmannParse", {"BM_Listing_Compact_Typed"}};
const qovi_bench::Baseline kProductBaseline{"BM_ProductDetail_Compact_NlohmannParse", {"BM_ProductDetail_Compact_Typed"}};
