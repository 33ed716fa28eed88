// Writes a Markdown document with every kind of element, and Rust and plain code blocks,
// for the HTML check. Its table has a head only: body rows stand directly in the table,
// on purpose, and a browser wraps them in a tbody of its own.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"

constexpr std::string_view kDocument = R"(# Title

A paragraph with *emphasis*, **strong**, ~~struck~~ text, `code <b>`, a [link](u "t"),
an <x@y.z> autolink and an ![image](i.png "pic") with "quotes" & ampersands.  
After a hard break.

> Quoted
> - list in a quote

- [x] done
- [ ] open
  1. nested
  2. ordered

- loose

- list

| A | **B** |
|---|:-:|

```rust
#[derive(Debug)]
struct S<'a> { f: &'a str }
fn main() { let s = "<&>"; println!("{s}"); }
```

```
plain < code
```

    indented

***

###### Small
)";

int main() {
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
  (void)qovi_ui::markdown::Markdown{.content = kDocument, .class_ = "prose"}.render(cx);
  (void)qovi_ui::code_block::CodeBlock{.code = "fn f() -> Option<&'static str> { None }", .class_ = "shadow-lg", .lang = qovi_ui::code_block::CodeLang::Rust}.render(cx);
  (void)qovi_ui::code_block::CodeBlock{.code = "<b>\"x\" & 'y'</b>"}.render(cx);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
