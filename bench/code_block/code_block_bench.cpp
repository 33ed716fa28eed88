// Highlighting 1,000 lines of Rust (the test corpus, repeated), through the code block
// and through the highlighter alone, beside memcpy of the same output.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

using namespace qovi_ui::components::code_block::code_block;
using qovi_core::shared::ByteBuf;

namespace {

constexpr int kLines = 1000;

const std::string& thousand_lines() {
  static const std::string code = [] {
    std::ifstream in(QOVI_UI_TEST_DATA "/highlight_corpus.rs", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string corpus = s.str();
    if (corpus.empty()) std::abort();
    std::string out;
    for (int lines = 0; lines < kLines;) {
      for (std::size_t i = 0; i < corpus.size() && lines < kLines; ++i) {
        out.push_back(corpus[i]);
        if (corpus[i] == '\n') ++lines;
      }
    }
    return out;
  }();
  return code;
}

void BM_highlight_to_html(benchmark::State& state) {
  const std::string& code = thousand_lines();
  for (auto _ : state) {
    ByteBuf out = highlight_to_html(code, CodeLang::Rust);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * code.size()));
}
BENCHMARK(BM_highlight_to_html);

// The whole code block, rendered into one reused byte vector.
void run_code_block(benchmark::State& state, std::optional<CodeLang> lang) {
  const CodeBlock block{.code = thousand_lines(), .lang = lang};
  ByteBuf out;
  for (auto _ : state) {
    out.clear();
    qovi_core::web::WebContext<ByteBuf> cx(out);
    benchmark::DoNotOptimize(block.render(cx));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.code.size()));
}

void BM_code_block_rust(benchmark::State& state) { run_code_block(state, CodeLang::Rust); }
BENCHMARK(BM_code_block_rust);

void BM_code_block_plain(benchmark::State& state) { run_code_block(state, std::nullopt); }
BENCHMARK(BM_code_block_plain);

void BM_memcpy_highlighted_output(benchmark::State& state) {
  const ByteBuf out = highlight_to_html(thousand_lines(), CodeLang::Rust);
  qovi_bench::run_memcpy_baseline(state, out.view());
}
BENCHMARK(BM_memcpy_highlighted_output);
QOVI_BENCH_BESIDE(BM_highlight_to_html, BM_memcpy_highlighted_output);
QOVI_BENCH_BESIDE(BM_code_block_rust, BM_memcpy_highlighted_output);
QOVI_BENCH_BESIDE(BM_code_block_plain, BM_memcpy_highlighted_output);

}  // namespace
