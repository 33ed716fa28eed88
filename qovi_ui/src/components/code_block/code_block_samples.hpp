// The code block's samples: highlighted Rust, and plain text to escape.
#pragma once

#include "qovi_ui/src/components/code_block/code_block.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::code_block {

using namespace qovi_ui::code_block;

// A Rust function, highlighted, with a class of the caller's.
template <class W>
RenderResult rust(WebContext<W>& cx) {
  return CodeBlock{.code = "fn f() -> Option<&'static str> { None }", .class_ = "shadow-lg", .lang = CodeLang::Rust}.render(
      cx);
}

// Markup as plain code.
template <class W>
RenderResult plain(WebContext<W>& cx) {
  return CodeBlock{.code = "<b>\"x\" & 'y'</b>"}.render(cx);
}

QOVI_UI_SAMPLES(rust, plain);

}  // namespace qovi_ui::samples::code_block
