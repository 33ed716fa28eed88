// Markdown of a 100 KB document (headings, paragraphs with inline markup, lists, task
// lists, tables, plain and Rust code), beside its floor: cmark-gfm parsing the same text
// with the same extensions and writing it with its own HTML renderer; then the same with
// the highlighting floor of its Rust fences added, and the same text with plain code only.
// memcpy of the component's output stands beside them too.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/markdown/cmark_floor.hpp"
#include "bench/support/highlight_floor.hpp"
#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"

using namespace qovi_ui::markdown;
using qovi_core::shared::ByteBuf;

namespace {

constexpr std::string_view kSection = R"(## Release notes

The renderer writes **markup** straight into the writer, with *no* intermediate tree.
See [the guide](https://example.com/guide "Guide") and `render_events` for details;
values such as `a < b && c > d` are escaped, and ~~old~~ text is struck through.

- [x] stream headings and paragraphs
- [ ] measure tables
- plain item with <kbd>Ctrl</kbd> and a line  
  break

1. first
2. second

| Name | Kind | Size |
|------|:----:|-----:|
| header | chunk | 12 |
| body | text | 4096 |

```rust
fn main() {
    let total: u32 = (1..=10).map(|n| n * n).sum();
    println!("{total}");
}
```

```text
plain <code> with "quotes" & ampersands
```

> A quoted remark, with an ![image](https://example.com/a.png) inside.

---

)";

// The document, and the same text with its Rust fences marked "text" (plain code).
std::string repeat_section(std::string_view rust_info) {
  std::string section(kSection);
  section.replace(section.find("```rust"), 7, "```" + std::string(rust_info));
  std::string d;
  while (d.size() < 100 * 1024) d += section;
  return d;
}
const std::string& document() {
  static const std::string doc = repeat_section("rust");
  return doc;
}
const std::string& document_plain_code() {
  static const std::string doc = repeat_section("text");
  return doc;
}

// The code of the document's Rust fences.
const std::vector<std::string>& rust_fences() {
  static const std::vector<std::string> fences = [] {
    std::vector<std::string> out;
    const std::string& doc = document();
    for (std::size_t at = doc.find("```rust\n"); at != std::string::npos; at = doc.find("```rust\n", at)) {
      at += 8;
      const std::size_t end = doc.find("```\n", at);
      out.push_back(doc.substr(at, end - at));
      at = end;
    }
    return out;
  }();
  return fences;
}

void run_markdown(benchmark::State& state, const std::string& doc) {
  qovi_ui::code_block::RUST_CONFIG.get();  // built once per process, outside the timing
  const Markdown md{.content = doc};
  ByteBuf out;
  for (auto _ : state) {
    out.clear();
    qovi_core::web::WebContext<ByteBuf> cx(out);
    benchmark::DoNotOptimize(md.render(cx));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

using qovi_bench::cmark_gfm_html;
using qovi_bench::run_cmark_gfm_html;

// Repeated: each ratio to a floor stands on the medians and minimums of five runs.
void BM_markdown_100kb(benchmark::State& state) { run_markdown(state, document()); }
BENCHMARK(BM_markdown_100kb)->Repetitions(5);
void BM_floor_cmark_gfm_html(benchmark::State& state) { run_cmark_gfm_html(state, document()); }
BENCHMARK(BM_floor_cmark_gfm_html)->Repetitions(5);
QOVI_BENCH_BESIDE(BM_markdown_100kb, BM_floor_cmark_gfm_html);

// cmark-gfm does not highlight: the document's Rust fences also cost their highlighting
// floor (tree-sitter's parse and query cursor over each), beside which the component's own
// share shows.
void BM_floor_cmark_gfm_html_and_rust_fences(benchmark::State& state) {
  for (auto _ : state) {
    cmark_gfm_html(document());
    for (const std::string& code : rust_fences()) qovi_bench::parse_and_query(code);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_floor_cmark_gfm_html_and_rust_fences)->Repetitions(5);
QOVI_BENCH_BESIDE(BM_markdown_100kb, BM_floor_cmark_gfm_html_and_rust_fences);

// The same text with plain code only: Markdown alone beside cmark-gfm alone.
void BM_markdown_100kb_plain_code(benchmark::State& state) { run_markdown(state, document_plain_code()); }
BENCHMARK(BM_markdown_100kb_plain_code)->Repetitions(5);
void BM_floor_cmark_gfm_html_plain_code(benchmark::State& state) { run_cmark_gfm_html(state, document_plain_code()); }
BENCHMARK(BM_floor_cmark_gfm_html_plain_code)->Repetitions(5);
QOVI_BENCH_BESIDE(BM_markdown_100kb_plain_code, BM_floor_cmark_gfm_html_plain_code);

void BM_memcpy_markdown_output(benchmark::State& state) {
  ByteBuf out;
  qovi_core::web::WebContext<ByteBuf> cx(out);
  (void)Markdown{.content = document()}.render(cx);
  qovi_bench::run_memcpy_baseline(state, out.view());
}
BENCHMARK(BM_memcpy_markdown_output);
QOVI_BENCH_BESIDE(BM_markdown_100kb, BM_memcpy_markdown_output);

// The worst inputs: tables past the bound, which are written as text, and Rust fences the
// highlighter gives up on, each beside cmark-gfm's render of a plain document of the same
// size (the time a text that long costs when nothing in it is hard).
std::string pipe_table(std::size_t columns, std::size_t rows) {
  std::string header = "|", delimiter = "|";
  for (std::size_t i = 0; i < columns; ++i) {
    header += "a|";
    delimiter += "-|";
  }
  std::string out = header + "\n" + delimiter + "\n";
  for (std::size_t i = 2; i < rows; ++i) out += header + "\n";
  return out;
}
std::string rust_fence(std::string_view piece, std::size_t times) {
  std::string out = "```rust\n";
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out + "\n```\n";
}
const std::string& table_20000_columns() {
  static const std::string text = pipe_table(20000, 3);
  return text;
}
const std::string& table_10000_by_200() {
  static const std::string text = pipe_table(10000, 200);
  return text;
}
// A header row and three delimiter rows: each delimiter row could read the one above it
// as its header. At 20,000 and at 60,000 columns, so that the two figures show the cost
// growing as the text does.
std::string delimiter_rows(std::size_t columns) {
  const std::string table = pipe_table(columns, 2);
  const std::string delimiter = table.substr(table.find('\n') + 1);
  return table + delimiter + delimiter;
}
const std::string& table_20000_columns_three_delimiter_rows() {
  static const std::string text = delimiter_rows(20000);
  return text;
}
const std::string& table_60000_columns_three_delimiter_rows() {
  static const std::string text = delimiter_rows(60000);
  return text;
}
const std::string& fence_100kb_of_quotes() {
  static const std::string text = rust_fence("'", 100 * 1024);
  return text;
}
const std::string& fence_50000_raw_prefixes() {
  static const std::string text = rust_fence("r#", 50000);
  return text;
}

#define QOVI_MARKDOWN_WORST_INPUT(name) \
  void BM_markdown_##name(benchmark::State& state) { run_markdown(state, name()); } \
  BENCHMARK(BM_markdown_##name); \
  QOVI_BESIDE_PLAIN_DOCUMENT(BM_markdown_##name, name)

QOVI_MARKDOWN_WORST_INPUT(table_20000_columns);
QOVI_MARKDOWN_WORST_INPUT(table_10000_by_200);
QOVI_MARKDOWN_WORST_INPUT(table_20000_columns_three_delimiter_rows);
QOVI_MARKDOWN_WORST_INPUT(table_60000_columns_three_delimiter_rows);
QOVI_MARKDOWN_WORST_INPUT(fence_100kb_of_quotes);
QOVI_MARKDOWN_WORST_INPUT(fence_50000_raw_prefixes);

// A table, then directly a 1 MB line that ends it and holds many pipes: a heading, a line
// of one tag, a line of indented code. cmark-gfm's table extension splits that line into
// cells, at a cost in the square of their number, before the block it opens ends the
// table; the bound counts them, and the text renders as fast as the same text with a blank
// line before that line, which no table reads (the baseline).
std::string table_then_wide_line(std::string_view start, std::string_view finish, bool blank_between) {
  std::string line(start);
  for (int i = 0; line.size() < (std::size_t{1} << 20); ++i) line += " w" + std::to_string(i) + " |";
  return "| A | B | C |\n|---|---|---|\n| 1 | 2 | 3 |\n" + std::string(blank_between ? "\n" : "") + line +
         std::string(finish) + "\n";
}

#define QOVI_MARKDOWN_TABLE_THEN_WIDE_LINE(name, start, finish) \
  void BM_markdown_table_then_1mb_##name(benchmark::State& state) { \
    static const std::string text = table_then_wide_line(start, finish, false); \
    run_markdown(state, text); \
  } \
  BENCHMARK(BM_markdown_table_then_1mb_##name); \
  void BM_markdown_table_blank_line_then_1mb_##name(benchmark::State& state) { \
    static const std::string text = table_then_wide_line(start, finish, true); \
    run_markdown(state, text); \
  } \
  BENCHMARK(BM_markdown_table_blank_line_then_1mb_##name); \
  QOVI_BENCH_BESIDE(BM_markdown_table_then_1mb_##name, BM_markdown_table_blank_line_then_1mb_##name)

QOVI_MARKDOWN_TABLE_THEN_WIDE_LINE(heading, "# H", "");
QOVI_MARKDOWN_TABLE_THEN_WIDE_LINE(tag, "<x-card title=\"", "\">");
QOVI_MARKDOWN_TABLE_THEN_WIDE_LINE(indented_code, "    x", "");

}  // namespace
