// Markdown of a 100 KB document (headings, paragraphs with inline markup, lists, task
// lists, tables, plain and Rust code), beside memcpy of the same output.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"

using namespace qovi_ui::components::markdown::markdown;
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

const std::string& document() {
  static const std::string doc = [] {
    std::string d;
    while (d.size() < 100 * 1024) d += kSection;
    return d;
  }();
  return doc;
}

void BM_markdown_100kb(benchmark::State& state) {
  const Markdown md{.content = document()};
  ByteBuf out;
  for (auto _ : state) {
    out.clear();
    qovi_core::web::WebContext<ByteBuf> cx(out);
    benchmark::DoNotOptimize(md.render(cx));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_markdown_100kb);

void BM_memcpy_markdown_output(benchmark::State& state) {
  ByteBuf out;
  qovi_core::web::WebContext<ByteBuf> cx(out);
  (void)Markdown{.content = document()}.render(cx);
  qovi_bench::run_memcpy_baseline(state, out.view());
}
BENCHMARK(BM_memcpy_markdown_output);
QOVI_BENCH_BESIDE(BM_markdown_100kb, BM_memcpy_markdown_output);

}  // namespace
