// The escaper of code and Markdown text: "&", "<", ">" and the double quote become
// entities, every other byte is copied (the apostrophe, NUL and U+00A0 included). The
// output is fit for element text and for double-quoted attribute values.
#pragma once

#include <cstddef>
#include <string_view>

namespace qovi_ui::code_block {

namespace detail {
constexpr std::string_view entity_for(char c) noexcept {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return {};
  }
}
}  // namespace detail

// Appends `text` escaped to the writer `out`, in runs of unchanged bytes.
template <class W>
void html_escape_into(std::string_view text, W& out) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view entity = detail::entity_for(text[i]);
    if (entity.empty()) continue;
    out.extend(text.data() + run, i - run);
    out.extend_static(entity);
    run = i + 1;
  }
  out.extend(text.data() + run, text.size() - run);
}

}  // namespace qovi_ui::code_block
