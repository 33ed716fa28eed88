// The code-highlight theme: a dark background for code blocks and one colour per
// highlight class that the code block writes. Pages that show highlighted code write it
// once in a `style` element.
#pragma once

#include <string_view>

namespace qovi_catalog::pages {

inline constexpr std::string_view SYNTAX_THEME_CSS = R"(
[data-code-block] { background: #0d1117; }
[data-code-block] code { color: #e6edf3; }
.hl-keyword { color: #ff7b72; }
.hl-string { color: #a5d6ff; }
.hl-string-special { color: #a5d6ff; }
.hl-comment { color: #8b949e; font-style: italic; }
.hl-function { color: #d2a8ff; }
.hl-function-builtin { color: #d2a8ff; }
.hl-function-macro { color: #d2a8ff; }
.hl-type { color: #79c0ff; }
.hl-type-builtin { color: #79c0ff; }
.hl-constant { color: #79c0ff; }
.hl-constant-builtin { color: #79c0ff; }
.hl-number { color: #79c0ff; }
.hl-operator { color: #ff7b72; }
.hl-punctuation { color: #e6edf3; }
.hl-punctuation-bracket { color: #e6edf3; }
.hl-punctuation-delimiter { color: #e6edf3; }
.hl-variable { color: #e6edf3; }
.hl-variable-builtin { color: #ffa657; }
.hl-variable-parameter { color: #e6edf3; }
.hl-property { color: #e6edf3; }
.hl-attribute { color: #79c0ff; }
.hl-constructor { color: #ffa657; }
.hl-tag { color: #7ee787; }
.hl-label { color: #e6edf3; }
)";

}  // namespace qovi_catalog::pages
