// The Markdown component's sample: a document with every kind of element.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/markdown/markdown.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::markdown {

using namespace qovi_ui::markdown;

// Its table has a head only: body rows would stand directly in the table, and a browser
// wraps them in a tbody of its own.
inline constexpr std::string_view kDocument = R"(# Title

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

template <class W>
RenderResult document(WebContext<W>& cx) {
  return Markdown{.content = kDocument, .class_ = "prose"}.render(cx);
}

QOVI_UI_SAMPLES(document);

}  // namespace qovi_ui::samples::markdown
