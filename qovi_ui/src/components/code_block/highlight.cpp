// Rust highlighting over tree-sitter: parse the code, run the highlights query, decide
// one capture per node (the pattern that stands last in the query wins), and write the
// decided highlights as nested spans around the escaped code.
#include "qovi_ui/src/components/code_block/highlight.hpp"

#include <tree_sitter/api.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "qovi_ui/src/components/code_block/highlight_budget.hpp"
#include "qovi_ui/src/components/code_block/highlight_config.hpp"

extern "C" const TSLanguage* tree_sitter_rust(void);

namespace qovi_ui::code_block {

namespace detail {
// Written by the build from the grammar package's queries/highlights.scm.
extern const unsigned char kRustHighlightsQuery[];
extern const std::size_t kRustHighlightsQuerySize;
}  // namespace detail

std::string_view rust_highlights_query() noexcept {
  return {reinterpret_cast<const char*>(detail::kRustHighlightsQuery), detail::kRustHighlightsQuerySize};
}

namespace {

[[noreturn]] void config_failure(const char* what, unsigned detail_value) {
  std::fprintf(stderr, "qovi: highlight configuration: %s (%u)\n", what, detail_value);
  std::abort();
}

std::string_view query_string(const TSQuery* query, std::uint32_t id) {
  std::uint32_t len = 0;
  const char* s = ts_query_string_value_for_id(query, id, &len);
  return {s, len};
}

// The `#match?` predicates of one pattern; any other predicate is refused.
std::vector<MatchPredicate> pattern_predicates(const TSQuery* query, std::uint32_t pattern) {
  std::vector<MatchPredicate> out;
  std::uint32_t count = 0;
  const TSQueryPredicateStep* steps = ts_query_predicates_for_pattern(query, pattern, &count);
  for (std::uint32_t first = 0; first < count;) {
    std::uint32_t done = first;
    while (done < count && steps[done].type != TSQueryPredicateStepTypeDone) ++done;
    const TSQueryPredicateStep* p = steps + first;
    const bool is_match = done - first == 3 && p[0].type == TSQueryPredicateStepTypeString &&
                          query_string(query, p[0].value_id) == "match?" &&
                          p[1].type == TSQueryPredicateStepTypeCapture && p[2].type == TSQueryPredicateStepTypeString;
    if (!is_match) config_failure("unsupported predicate in pattern", pattern);
    std::optional<TextPattern> text_pattern = TextPattern::compile(query_string(query, p[2].value_id));
    if (!text_pattern) config_failure("unsupported text pattern in pattern", pattern);
    out.push_back({p[1].value_id, std::move(*text_pattern)});
    first = done + 1;
  }
  return out;
}

}  // namespace

HighlightConfig build_highlight_config(const TSLanguage* language, std::string_view language_name,
                                       std::string_view highlights) {
  HighlightConfig config;
  config.language = language;
  config.language_name = language_name;
  std::uint32_t error_offset = 0;
  TSQueryError error = TSQueryErrorNone;
  config.query =
      ts_query_new(language, highlights.data(), static_cast<std::uint32_t>(highlights.size()), &error_offset, &error);
  if (!config.query) config_failure("highlights query does not compile at byte", error_offset);
  const std::uint32_t captures = ts_query_capture_count(config.query);
  for (std::uint32_t id = 0; id < captures; ++id) {
    std::uint32_t len = 0;
    const char* name = ts_query_capture_name_for_id(config.query, id, &len);
    config.capture_highlights.push_back(highlight_for_capture({name, len}));
  }
  const std::uint32_t patterns = ts_query_pattern_count(config.query);
  for (std::uint32_t p = 0; p < patterns; ++p) {
    config.pattern_predicates.push_back(pattern_predicates(config.query, p));
    config.has_predicates.push_back(!config.pattern_predicates.back().empty());
  }
  return config;
}

bool HighlightConfig::predicates_hold(const TSQueryMatch& match, std::string_view code) const {
  for (const MatchPredicate& pred : pattern_predicates[match.pattern_index]) {
    for (std::uint16_t i = 0; i < match.capture_count; ++i) {
      const TSQueryCapture& c = match.captures[i];
      if (c.index != pred.capture_id) continue;
      const std::uint32_t start = ts_node_start_byte(c.node);
      if (!pred.pattern.search(code.substr(start, ts_node_end_byte(c.node) - start))) return false;
    }
  }
  return true;
}

const HighlightConfig& LazyRustConfig::get() const {
  // A function-local static is the one-time guard: concurrent first callers wait for the
  // one that builds it. Held by pointer so that it is never destroyed.
  static const HighlightConfig* const config = [] {
    count_tree_sitter_allocations();
    return new HighlightConfig(build_highlight_config(tree_sitter_rust(), "rust", rust_highlights_query()));
  }();
  return *config;
}

namespace {

struct ParserDelete {
  void operator()(TSParser* p) const noexcept { ts_parser_delete(p); }
};
struct TreeDelete {
  void operator()(TSTree* t) const noexcept { ts_tree_delete(t); }
};
struct CursorDelete {
  void operator()(TSQueryCursor* c) const noexcept { ts_query_cursor_delete(c); }
};

// One capture of one node by one pattern, in the order the cursor gave it (`seq`). The
// node itself is kept beside, in `Captures::nodes`, for the rare ties that need it.
struct Capture {
  std::uint32_t start;
  std::uint32_t end;
  const void* node_id;
  std::uint32_t seq;
  std::uint16_t pattern;
  std::uint8_t highlight;  // kNoHighlight: none
};
constexpr std::uint8_t kNoHighlight = 0xFF;

struct Captures {
  std::vector<Capture> list;
  std::vector<TSNode> nodes;  // by seq
};

std::uint32_t depth_of(TSNode node) {
  std::uint32_t depth = 0;
  for (TSNode p = ts_node_parent(node); !ts_node_is_null(p); p = ts_node_parent(p)) ++depth;
  return depth;
}

// Every capture whose pattern's predicates hold, in document order: outer nodes before
// inner ones, one node's captures together in pattern order.
Captures collect_captures(const HighlightConfig& config, TSNode root, std::string_view code) {
  Captures out;
  // About one capture for every four bytes of code.
  out.list.reserve(code.size() / 4 + 16);
  out.nodes.reserve(code.size() / 4 + 16);
  std::unique_ptr<TSQueryCursor, CursorDelete> cursor(ts_query_cursor_new());
  ts_query_cursor_exec(cursor.get(), config.query, root);
  TSQueryMatch match;
  while (ts_query_cursor_next_match(cursor.get(), &match)) {
    if (config.has_predicates[match.pattern_index] && !config.predicates_hold(match, code)) continue;
    for (std::uint16_t i = 0; i < match.capture_count; ++i) {
      const TSQueryCapture& c = match.captures[i];
      const std::optional<std::uint8_t> highlight = config.capture_highlights[c.index];
      out.list.push_back({ts_node_start_byte(c.node), ts_node_end_byte(c.node), c.node.id,
                          static_cast<std::uint32_t>(out.nodes.size()), static_cast<std::uint16_t>(match.pattern_index),
                          highlight ? *highlight : kNoHighlight});
      out.nodes.push_back(c.node);
    }
  }
  std::sort(out.list.begin(), out.list.end(), [](const Capture& a, const Capture& b) {
    if (a.start != b.start) return a.start < b.start;
    if (a.end != b.end) return a.end > b.end;
    if (a.node_id != b.node_id) return a.node_id < b.node_id;
    if (a.pattern != b.pattern) return a.pattern < b.pattern;
    return a.seq < b.seq;
  });
  return out;
}

// One capture per node (the last pattern's), keeping only those that open a span.
void decide(Captures& captures) {
  std::vector<Capture>& list = captures.list;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool last_of_node = i + 1 == list.size() || list[i + 1].node_id != list[i].node_id;
    // A zero-width node (one the parser inserted to recover from an error) has no text to mark.
    if (last_of_node && list[i].highlight != kNoHighlight && list[i].start < list[i].end) list[kept++] = list[i];
  }
  list.resize(kept);
  // Distinct nodes over the same bytes: the parent opens first.
  for (std::size_t i = 0; i < list.size();) {
    std::size_t j = i + 1;
    while (j < list.size() && list[j].start == list[i].start && list[j].end == list[i].end) ++j;
    if (j - i > 1) {
      std::vector<std::pair<std::uint32_t, Capture>> run;
      for (std::size_t k = i; k < j; ++k) run.emplace_back(depth_of(captures.nodes[list[k].seq]), list[k]);
      std::stable_sort(run.begin(), run.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t k = i; k < j; ++k) list[k] = run[k - i].second;
    }
    i = j;
  }
}

// Writes the code with a span around each decided capture; spans nest as the nodes do.
void write_spans(std::string_view code, const std::vector<Capture>& spans, qovi_core::shared::ByteBuf& out) {
  std::uint32_t pos = 0;
  std::vector<std::uint32_t> open_ends;
  auto text_to = [&](std::uint32_t to) {
    html_escape_into(code.substr(pos, to - pos), out);
    pos = to;
  };
  auto close_one = [&] {
    text_to(open_ends.back());
    out.extend_static("</span>");
    open_ends.pop_back();
  };
  for (const Capture& c : spans) {
    while (!open_ends.empty() && open_ends.back() <= c.start) close_one();
    text_to(c.start);
    out.extend_static("<span class=\"");
    out.extend_static(HIGHLIGHT_CLASSES[c.highlight]);
    out.extend_static("\">");
    open_ends.push_back(open_ends.empty() ? c.end : std::min(c.end, open_ends.back()));
  }
  while (!open_ends.empty()) close_one();
  text_to(static_cast<std::uint32_t>(code.size()));
}

qovi_core::shared::ByteBuf escaped_only(std::string_view code) {
  qovi_core::shared::ByteBuf out(code.size());
  html_escape_into(code, out);
  return out;
}

}  // namespace

qovi_core::shared::ByteBuf highlight_to_html(std::string_view code, std::optional<CodeLang> lang) {
  if (!lang || code.size() > UINT32_MAX) return escaped_only(code);
  const HighlightConfig& config = RUST_CONFIG.get();

  std::unique_ptr<TSParser, ParserDelete> parser(ts_parser_new());
  if (!ts_parser_set_language(parser.get(), config.language)) return escaped_only(code);
  // Code that would take the parser or the query far longer than real code is shown
  // escaped without spans.
  ParseBudget budget(code);
  std::unique_ptr<TSTree, TreeDelete> tree(budget.parse(parser.get()));
  if (!tree) return escaped_only(code);
  if (!query_within_budget(ts_tree_root_node(tree.get()))) return escaped_only(code);

  Captures captures = collect_captures(config, ts_tree_root_node(tree.get()), code);
  decide(captures);
  qovi_core::shared::ByteBuf out(code.size() * 2);
  write_spans(code, captures.list, out);
  return out;
}

}  // namespace qovi_ui::code_block
