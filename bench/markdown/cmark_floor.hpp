// The floor of Markdown: cmark-gfm parsing a text with the component's three extensions
// and writing it with its own HTML renderer. A plain document of prose stands beside the
// renders of the worst inputs (wide tables, pathological Rust code) as the time a text of
// that size costs when nothing in it is hard.
#pragma once

#include <benchmark/benchmark.h>
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/support/ratio.hpp"

namespace qovi_bench {

// cmark-gfm's own rendering: parse with the same extensions, then its HTML renderer.
inline void cmark_gfm_html(std::string_view doc) {
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  for (const char* name : {"table", "strikethrough", "tasklist"})
    cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
  cmark_parser_feed(parser, doc.data(), doc.size());
  cmark_node* root = cmark_parser_finish(parser);
  char* html = cmark_render_html(root, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
  benchmark::DoNotOptimize(html);
  std::free(html);
  cmark_node_free(root);
  cmark_parser_free(parser);
}

inline void run_cmark_gfm_html(benchmark::State& state, std::string_view doc) {
  for (auto _ : state) cmark_gfm_html(doc);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

// Paragraphs of prose, `bytes` long or a paragraph longer.
inline std::string plain_document(std::size_t bytes) {
  constexpr std::string_view kParagraph =
      "The renderer writes markup straight into the writer, with no intermediate tree,\n"
      "and every value is escaped on its way into the page.\n\n";
  std::string doc;
  while (doc.size() < bytes) doc += kParagraph;
  return doc;
}

}  // namespace qovi_bench

// Registers cmark-gfm's render of a plain document as long as `input()` and prints the
// benchmark `figure` beside it.
#define QOVI_BESIDE_PLAIN_DOCUMENT(figure, input) \
  void BM_floor_plain_document_as_##input(benchmark::State& state) { \
    static const std::string doc = ::qovi_bench::plain_document(input().size()); \
    ::qovi_bench::run_cmark_gfm_html(state, doc); \
  } \
  BENCHMARK(BM_floor_plain_document_as_##input); \
  QOVI_BENCH_BESIDE(figure, BM_floor_plain_document_as_##input)
