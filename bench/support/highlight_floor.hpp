// The floor of highlighting: tree-sitter parsing the code with the Rust grammar and a query
// cursor running the highlights query over the tree, with nothing written. Every
// highlighter does this much at the least. The program links a copy of the release the
// highlighter runs (qovi_pinned_tree_sitter), which reads the highlighter's query.
#pragma once

#include <benchmark/benchmark.h>
#include <tree_sitter/api.h>

#include <cstdint>
#include <string_view>

#include "qovi_ui/src/components/code_block/highlight_config.hpp"

namespace qovi_bench {

inline void parse_and_query(std::string_view code) {
  using qovi_ui::code_block::RUST_CONFIG;
  const auto& config = RUST_CONFIG.get();
  TSParser* parser = ts_parser_new();
  ts_parser_set_language(parser, config.language);
  TSTree* tree = ts_parser_parse_string(parser, nullptr, code.data(), static_cast<std::uint32_t>(code.size()));
  TSQueryCursor* cursor = ts_query_cursor_new();
  ts_query_cursor_exec(cursor, config.query, ts_tree_root_node(tree));
  TSQueryMatch match;
  std::uint32_t captures = 0;
  while (ts_query_cursor_next_match(cursor, &match)) captures += match.capture_count;
  benchmark::DoNotOptimize(captures);
  ts_query_cursor_delete(cursor);
  ts_tree_delete(tree);
  ts_parser_delete(parser);
}

}  // namespace qovi_bench
