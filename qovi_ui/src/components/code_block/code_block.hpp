// The code block: source code in a bordered, horizontally scrollable block. Rust code is
// highlighted (`hl-*` spans that a page's theme stylesheet colours); code without a
// language is shown escaped. `data-code-block` and `data-lang` are markers for styling.
//
// tree-sitter: the highlighter links a copy of tree-sitter of its own, whose symbols are
// hidden inside it, and sets that copy's allocator to measure each parse's work. It never
// touches the tree-sitter a program uses itself: that library's allocator, parsers and
// trees stay the program's, set before or after Qovi's first code block alike.
//
// Example:
//   return CodeBlock{.code = "fn main() { println!(\"hi\"); }", .lang = CodeLang::Rust}.render(cx);
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/highlight.hpp"

namespace qovi_ui::code_block {

struct CodeBlock {
  std::string_view code = {};
  std::optional<std::string_view> class_ = {};  // appended to the wrapper's classes, attribute-escaped
  std::optional<CodeLang> lang = {};            // absent: plain text

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    // The body is made first, in a buffer of its own, then copied in.
    const qovi_core::shared::ByteBuf body = highlight_to_html(code, lang);
    cx.chunk(lang ? R"(<div data-code-block="" data-lang="rust")" : R"(<div data-code-block="" data-lang="plain")");
    qovi_core::shared::ClassParts<2> classes;
    classes.add("relative rounded-lg border border-border overflow-hidden").add_user(class_);
    cx.classes(classes);
    cx.chunk(R"(><pre class="overflow-x-auto p-4 text-sm leading-relaxed"><code class="font-mono">)");
    cx.raw(body.view());
    cx.chunk("</code></pre></div>");
    return {};
  }
};

static_assert(qovi_core::render::WebRender<const CodeBlock&, qovi_core::shared::ByteBuf>);
static_assert(qovi_core::render::WebRender<const CodeBlock&, qovi_core::shared::PageWriter>);

}  // namespace qovi_ui::code_block
