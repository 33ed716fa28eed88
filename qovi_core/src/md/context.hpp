// Markdown output for the Markdown renditions of pages and components.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_core::md {

struct MdContext {
  shared::ByteBuf& out;
  std::uint8_t base_level = 0;  // added to every heading level
  std::uint8_t reserved = 0;    // read by nothing
  bool at_block_start = true;   // true at the start and after a heading

  explicit MdContext(shared::ByteBuf& o) noexcept : out(o) {}

  // "#" x min(base+level, 6), a space, the text unchanged, and a blank line.
  void heading(std::uint8_t level, std::string_view text) {
    std::uint8_t n = static_cast<std::uint8_t>(base_level + level);
    if (n > 6) n = 6;
    for (std::uint8_t i = 0; i < n; ++i) out.push('#');
    out.push(' ');
    out.extend(text);
    out.extend_static("\n\n");
    at_block_start = true;
  }

  // "[text](url)" with the text escaped and the url unchanged.
  void link(std::string_view text, std::string_view url) {
    out.push('[');
    escape_md(text, out);
    out.extend_static("](");
    out.extend(url);
    out.push(')');
    at_block_start = false;
  }

  // Ends the current block with a blank line, unless it already ends with one.
  void end_block() {
    if (at_block_start) return;
    out.extend_static("\n\n");
    at_block_start = true;
  }

  // Markdown rendition of text: each byte of the escape set gets a backslash before it.
  void text(std::string_view t) {
    if (t.empty()) return;
    escape_md(t, out);
    at_block_start = false;
  }

  // As `text`, and "<", ">" and "&" get a backslash too, so that the text can never read
  // as inline HTML or an entity.
  void text_no_html(std::string_view t) {
    if (t.empty()) return;
    escape_md<true>(t, out);
    at_block_start = false;
  }

  static constexpr bool is_md_special(char c) noexcept {
    switch (c) {
      case '#':
      case '*':
      case '[':
      case '\\':
      case ']':
      case '_':
      case '`':
      case '|': return true;
      default: return false;
    }
  }
  static constexpr bool is_html_special(char c) noexcept { return c == '<' || c == '>' || c == '&'; }

  template <bool NoHtml = false>
  static void escape_md(std::string_view t, shared::ByteBuf& out) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (is_md_special(t[i]) || (NoHtml && is_html_special(t[i]))) {
        out.extend(t.data() + run, i - run);
        out.push('\\');
        run = i;  // the special byte itself starts the next run
      }
    }
    out.extend(t.data() + run, t.size() - run);
  }
};

// `render_md` of text.
inline void render_md(std::string_view text, MdContext& cx) { cx.text(text); }

}  // namespace qovi_core::md
