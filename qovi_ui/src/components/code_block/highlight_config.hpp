// The highlight configuration: a language, its compiled highlights query, the highlight
// of each capture and the text predicates of each pattern. The Rust one, RUST_CONFIG, is
// built once per process on first use and only read afterwards. An inner part of the
// highlighter: its tree-sitter types are those of the highlighter's own copy, so it is not
// installed.
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/components/code_block/text_pattern.hpp"

namespace qovi_ui::code_block {

// `(#match? @capture "pattern")`: the captured node's text must contain a match.
struct MatchPredicate {
  std::uint32_t capture_id = 0;
  TextPattern pattern;
};

struct HighlightConfig {
  const TSLanguage* language = nullptr;
  std::string_view language_name;
  TSQuery* query = nullptr;
  std::vector<std::optional<std::uint8_t>> capture_highlights;  // by capture id
  std::vector<std::vector<MatchPredicate>> pattern_predicates;  // by pattern index
  std::vector<bool> has_predicates;                             // by pattern index

  // Whether every predicate of the match's pattern holds on the node texts of `code`.
  bool predicates_hold(const TSQueryMatch& match, std::string_view code) const;
};

// Compiles `highlights` for `language`; a query that does not compile, a predicate other
// than `#match?` or a pattern beyond what `TextPattern` reads ends the process (the query
// is fixed at build time).
HighlightConfig build_highlight_config(const TSLanguage* language, std::string_view language_name,
                                       std::string_view highlights);

// The process-wide Rust configuration, built under a one-time guard on first use (first
// callers wait) and never freed.
struct LazyRustConfig {
  const HighlightConfig& get() const;
};
inline constexpr LazyRustConfig RUST_CONFIG{};

// The highlights query published with the Rust grammar, embedded at build time.
std::string_view rust_highlights_query() noexcept;

}  // namespace qovi_ui::code_block
