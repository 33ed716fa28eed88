// The blocks the Markdown versions of catalog pages are written from, besides the
// context's own headings and links: paragraphs, escaped lines, list items, section breaks
// and the raised heading level inside a card.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_core/src/md/context.hpp"

namespace qovi_catalog::pages::md_blocks {

using qovi_core::md::MdContext;

// A paragraph of fixed text, written as it stands (it holds nothing Markdown would read).
inline void paragraph(MdContext& md, std::string_view text) {
  md.out.extend(text);
  md.out.extend_static("\n\n");
  md.at_block_start = true;
}

// A line of text with Markdown's special characters escaped, then a blank line.
inline void escaped_line(MdContext& md, std::string_view text) {
  MdContext::escape_md(text, md.out);
  md.out.extend_static("\n\n");
  md.at_block_start = true;
}

// "- [label](href)" and the tail, on a line of its own.
inline void list_item(MdContext& md, std::string_view label, std::string_view href, std::string_view tail = {}) {
  md.out.extend_static("- ");
  md.link(label, href);
  md.out.extend(tail);
  md.out.push('\n');
  md.at_block_start = false;
}

// A thematic break on a line of its own, then a blank line.
inline void section_end(MdContext& md) {
  if (!md.out.empty() && md.out.view().back() != '\n') md.out.push('\n');
  md.out.extend_static("---\n\n");
  md.at_block_start = true;
}

// Inside a card, headings sit one level deeper; the level is put back when the card ends.
class CardLevel {
 public:
  explicit CardLevel(MdContext& md) noexcept : md_(md), saved_(md.base_level) {
    if (md.base_level < UINT8_MAX) ++md.base_level;
  }
  ~CardLevel() { md_.base_level = saved_; }
  CardLevel(const CardLevel&) = delete;
  CardLevel& operator=(const CardLevel&) = delete;

 private:
  MdContext& md_;
  std::uint8_t saved_;
};

}  // namespace qovi_catalog::pages::md_blocks
