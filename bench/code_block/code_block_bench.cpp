// Highlighting 100 KB of Rust (the test corpus, repeated), through the code block and
// through the highlighter alone, beside its floor: tree-sitter parsing the same code and a
// query cursor running the same highlights query over the tree, with nothing written.
// memcpy of the highlighted output stands beside them too. Last, the worst inputs, which
// the highlighter gives up on, beside cmark-gfm's render of a plain document of their size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "bench/markdown/cmark_floor.hpp"
#include "bench/support/highlight_floor.hpp"
#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

using namespace qovi_ui::code_block;
using qovi_core::shared::ByteBuf;

namespace {

constexpr std::size_t kBytes = 100 * 1024;

// Whole lines of the corpus, over and over, until there are 100 KB.
const std::string& rust_code() {
  static const std::string code = [] {
    std::ifstream in(QOVI_UI_TEST_DATA "/highlight_corpus.rs", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string corpus = s.str();
    if (corpus.empty() || corpus.back() != '\n') std::abort();
    std::string out;
    while (out.size() < kBytes) out += corpus;
    return out;
  }();
  return code;
}

void BM_highlight_to_html(benchmark::State& state) {
  const std::string& code = rust_code();
  for (auto _ : state) {
    ByteBuf out = highlight_to_html(code, CodeLang::Rust);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * code.size()));
}
// Repeated: the ratio to the floor stands on the medians and minimums of five runs.
BENCHMARK(BM_highlight_to_html)->Repetitions(5);
QOVI_BENCH_BESIDE(BM_highlight_to_html, BM_floor_parse_and_query);
QOVI_BENCH_BESIDE(BM_highlight_to_html, BM_memcpy_highlighted_output);

// The floor: parse, then every match of the query, as a highlighter must at the least.
void BM_floor_parse_and_query(benchmark::State& state) {
  const std::string& code = rust_code();
  for (auto _ : state) qovi_bench::parse_and_query(code);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * code.size()));
}
BENCHMARK(BM_floor_parse_and_query)->Repetitions(5);

// The whole code block, rendered into one reused byte vector.
void run_code_block(benchmark::State& state, std::optional<CodeLang> lang) {
  const CodeBlock block{.code = rust_code(), .lang = lang};
  ByteBuf out;
  for (auto _ : state) {
    out.clear();
    qovi_core::web::WebContext<ByteBuf> cx(out);
    benchmark::DoNotOptimize(block.render(cx));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.code.size()));
}

void BM_code_block_rust(benchmark::State& state) { run_code_block(state, CodeLang::Rust); }
BENCHMARK(BM_code_block_rust)->Repetitions(5);
QOVI_BENCH_BESIDE(BM_code_block_rust, BM_floor_parse_and_query);

void BM_code_block_plain(benchmark::State& state) { run_code_block(state, std::nullopt); }
BENCHMARK(BM_code_block_plain);

void BM_memcpy_highlighted_output(benchmark::State& state) {
  const ByteBuf out = highlight_to_html(rust_code(), CodeLang::Rust);
  qovi_bench::run_memcpy_baseline(state, out.view());
}
BENCHMARK(BM_memcpy_highlighted_output);
QOVI_BENCH_BESIDE(BM_code_block_rust, BM_memcpy_highlighted_output);

// The plain code block beside the memcpy of its own output.
void BM_memcpy_plain_block_output(benchmark::State& state) {
  const CodeBlock block{.code = rust_code(), .lang = std::nullopt};
  ByteBuf out;
  qovi_core::web::WebContext<ByteBuf> cx(out);
  benchmark::DoNotOptimize(block.render(cx));
  qovi_bench::run_memcpy_baseline(state, out.view());
}
BENCHMARK(BM_memcpy_plain_block_output);
QOVI_BENCH_BESIDE(BM_code_block_plain, BM_memcpy_plain_block_output);

// Code the parser recovers from slowly; it is written escaped without spans.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}
const std::string& code_100kb_of_quotes() {
  static const std::string code = repeated("'", 100 * 1024);
  return code;
}
const std::string& code_50000_raw_prefixes() {
  static const std::string code = repeated("r#", 50000);
  return code;
}

void run_highlight(benchmark::State& state, const std::string& code) {
  RUST_CONFIG.get();  // built once per process, outside the timing
  for (auto _ : state) {
    ByteBuf out = highlight_to_html(code, CodeLang::Rust);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * code.size()));
}

#define QOVI_HIGHLIGHT_WORST_INPUT(name) \
  void BM_highlight_##name(benchmark::State& state) { run_highlight(state, name()); } \
  BENCHMARK(BM_highlight_##name); \
  QOVI_BESIDE_PLAIN_DOCUMENT(BM_highlight_##name, name)

QOVI_HIGHLIGHT_WORST_INPUT(code_100kb_of_quotes);
QOVI_HIGHLIGHT_WORST_INPUT(code_50000_raw_prefixes);

}  // namespace
