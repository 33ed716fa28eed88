// The Markdown page body, in document order: the theme and page stylesheets, four Markdown
// sources rendered by the component, and the notes on how the rendering works.
#include "qovi_catalog/src/pages/markdown_page.hpp"

#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/syntax_theme.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"

namespace qovi_catalog::pages::markdown_page {

namespace {

using live_example::show;

// A getting-started document: headings, emphasis, two fenced Rust blocks, a list, a
// table, a blockquote, a rule and a link.
constexpr std::string_view kFullExample = R"md(# Getting Started with Qovi

Qovi is a C++ server-side rendering framework that compiles templates into optimized byte sequences at **compile time**.

## Installation

In a Rust sketch, add Qovi to `Cargo.toml`:

```rust
[dependencies]
qovi-core = "0.1"
qovi-macros = "0.1"
qovi-ui = "0.1"
```

## Your First Component

Components implement `WebRender`:

```rust
use qovi::{WebContext, WebRender, WebWrite};
use qovi::html;

struct Card<'a> {
    title: &'a str,
    body: &'a str,
}

impl<'a, W: WebWrite> WebRender<W> for Card<'a> {
    fn render(self, cx: &mut WebContext<W>) {
        html! {
            div class="card" {
                h3 { (self.title) }
                p { (self.body) }
            }
        }
        .render(cx)
    }
}
```

## Key Features

- **Zero-allocation rendering** — no heap in the hot path
- **Compile-time validation** — catch errors before runtime
- **Dual output** — same component renders HTML *and* Markdown
- **30+ components** — buttons, cards, dialogs, tables, and more

## Benchmarks

| Framework | Render Time | Allocations |
|-----------|-------------|-------------|
| Qovi      | 1.2 µs      | 0           |
| Inja      | 8.4 µs      | 3           |
| Mustache  | 24.1 µs     | 12          |
| Jinja2    | 31.7 µs     | 18          |

> Qovi achieves this by consolidating static HTML into byte literals at compile time. Only dynamic values are written at runtime.

---

See the [component catalog](/components) for live examples.)md";

// One paragraph that holds each inline form named in its section's sentence, so the two should be
// edited together.
constexpr std::string_view kInlineSample =
    "This has **bold**, *italic*, ~~strikethrough~~, `inline code`, and a [link](https://example.com).";

// The middle line with a lone ">" splits the quote into two paragraphs while staying inside it.
// Without that line the attribution would run on in the first paragraph; with a fully blank line
// there would be two separate quotes.
constexpr std::string_view kBlockquote =
    "> The best way to predict the future is to implement it.\n>\n> — Josephine Alvarez-Whitby";

// The blank line after item 3 ends the numbered list. Without it, "Or unordered:" would be read as
// a continuation of that item's text.
constexpr std::string_view kLists =
    "1. Add dependencies\n2. Create a component\n3. Render it\n\nOr unordered:\n\n- Fast\n- Safe\n- Ergonomic";

// One example section; the sentence paragraph only when there is a sentence.
template <class W>
void example(qovi_core::web::WebContext<W>& cx, std::string_view title, std::optional<std::string_view> sentence,
             std::string_view source) {
  // The test is for presence, not for content: an empty string would still take the first branch.
  // Only nullopt leaves the sentence out.
  if (sentence)
    demo_frame::section(cx, title, *sentence);
  else {
    // Opens the heading and the card as separate steps, since section would also write a sentence.
    // Both branches must leave the same elements open, because one section_end below closes
    // either.
    demo_frame::section_open(cx, title);
    demo_frame::card(cx);
  }
  show(cx, qovi_ui::markdown::Markdown{.content = source});
  demo_frame::section_end(cx);
}

constexpr std::string_view kNotes[] = {
    "CommonMark is parsed by cmark-gfm, the parser GitHub renders Markdown with",
    "Each element gets Tailwind prose classes for consistent typography",
    "Fenced code blocks delegate to CodeBlock for tree-sitter highlighting",
    "Tables, blockquotes, task lists, and horizontal rules all supported",
    // No build switch turns the component off: the parser is a C library from the system.
    "Always built in — cmark-gfm is a C library installed from Debian packages",
};

}  // namespace

// The stylesheets come first so that the rules are in place before the rendered Markdown they
// style. The examples then run from the full document to the single features.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // This page opens its outer div by hand and uses title instead of header, so that the styles can
  // sit ahead of the title. Nothing in this function closes the div, which is left to page_end.
  cx.chunk("<div><style>");
  cx.chunk(SYNTAX_THEME_CSS);
  // Two style elements keep the sheets apart: an unclosed rule at the end of the first cannot
  // swallow the start of the second.
  cx.chunk("</style><style>");
  cx.chunk(kMarkdownPageCss);
  cx.chunk("</style>");
  demo_frame::title(cx, "Markdown",
                    "Renders CommonMark as styled HTML with tree-sitter syntax highlighting for code blocks.");
  example(cx, "Full Example", "A realistic markdown document with headings, lists, code, and more.", kFullExample);
  example(cx, "Inline Formatting", "Bold, italic, strikethrough, inline code, and links.", kInlineSample);
  // No sentence is given, so this example and the next take the branch that assembles the section
  // from its parts.
  example(cx, "Blockquote", std::nullopt, kBlockquote);
  example(cx, "Lists", std::nullopt, kLists);
  demo_frame::notes(cx, "How It Works", kNotes);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // The generic lambda is instantiated with the context type that render_page passes in.
  return render_page({"Markdown", "markdown", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The template is defined in this source file, so each writer used from elsewhere has to be listed
// here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::markdown_page
