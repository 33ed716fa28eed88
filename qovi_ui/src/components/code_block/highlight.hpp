// Syntax highlighting of Rust code into HTML: every recognised token becomes a
// `<span class="hl-...">` (the classes carry no colours; pages style them), and all text
// is escaped. Code without a language is escaped only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ui/src/components/code_block/html_escape.hpp"

namespace qovi_ui::code_block {

// The languages a code block knows; absent means plain text.
enum class CodeLang : std::uint8_t { Rust };

inline constexpr std::size_t kHighlightCount = 24;

// The recognised highlight names and their classes, indexed by highlight index. A class
// is "hl-" and the name with every "." turned into "-".
inline constexpr std::array<std::string_view, kHighlightCount> HIGHLIGHT_NAMES = {
    "attribute",
    "comment",
    "constant",
    "constant.builtin",
    "constructor",
    "function",
    "function.builtin",
    "function.macro",
    "keyword",
    "label",
    "number",
    "operator",
    "property",
    "punctuation",
    "punctuation.bracket",
    "punctuation.delimiter",
    "string",
    "string.special",
    "tag",
    "type",
    "type.builtin",
    "variable",
    "variable.builtin",
    "variable.parameter",
};
inline constexpr std::array<std::string_view, kHighlightCount> HIGHLIGHT_CLASSES = {
    "hl-attribute",
    "hl-comment",
    "hl-constant",
    "hl-constant-builtin",
    "hl-constructor",
    "hl-function",
    "hl-function-builtin",
    "hl-function-macro",
    "hl-keyword",
    "hl-label",
    "hl-number",
    "hl-operator",
    "hl-property",
    "hl-punctuation",
    "hl-punctuation-bracket",
    "hl-punctuation-delimiter",
    "hl-string",
    "hl-string-special",
    "hl-tag",
    "hl-type",
    "hl-type-builtin",
    "hl-variable",
    "hl-variable-builtin",
    "hl-variable-parameter",
};

// The highlight of a query capture name: the recognised name all of whose dot-separated
// parts occur among the capture's parts, the one with the most parts winning (the
// earlier on a tie); none when no name fits. "function.method" gives "function".
constexpr std::optional<std::uint8_t> highlight_for_capture(std::string_view capture) noexcept {
  auto has_part = [capture](std::string_view part) {
    for (std::size_t start = 0;;) {
      std::size_t dot = capture.find('.', start);
      std::string_view piece = capture.substr(start, dot == std::string_view::npos ? dot : dot - start);
      if (piece == part) return true;
      if (dot == std::string_view::npos) return false;
      start = dot + 1;
    }
  };
  std::optional<std::uint8_t> best;
  std::size_t best_parts = 0;
  for (std::size_t i = 0; i < kHighlightCount; ++i) {
    std::string_view name = HIGHLIGHT_NAMES[i];
    std::size_t parts = 0;
    bool all = true;
    for (std::size_t start = 0; all;) {
      std::size_t dot = name.find('.', start);
      all = has_part(name.substr(start, dot == std::string_view::npos ? dot : dot - start));
      ++parts;
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    if (all && parts > best_parts) {
      best = static_cast<std::uint8_t>(i);
      best_parts = parts;
    }
  }
  return best;
}

// The highlighted fragment of `code` for Rust, the escaped code when `lang` is absent.
// Never fails: code the highlighter cannot start on comes back escaped only.
qovi_core::shared::ByteBuf highlight_to_html(std::string_view code, std::optional<CodeLang> lang);

}  // namespace qovi_ui::code_block
