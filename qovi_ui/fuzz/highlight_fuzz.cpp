// libFuzzer target: Rust highlighting over arbitrary bytes. The fragment must give back
// the code, byte for byte, once its spans are taken out and its escapes read, with every
// span closed; never a crash, a hang or undefined behaviour, whatever the parser makes
// of the code or wherever its work budget stops it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qovi_ui/src/components/code_block/highlight.hpp"

namespace {

using qovi_ui::code_block::CodeLang;
using qovi_ui::code_block::highlight_to_html;

// The text of a fragment; aborts on markup the highlighter does not write.
std::string text_of(std::string_view html) {
  constexpr std::string_view kOpen = "<span class=\"hl-", kClose = "</span>";
  constexpr std::string_view kEntities[][2] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
  std::string text;
  int depth = 0;
  while (!html.empty()) {
    if (html.starts_with(kOpen)) {
      const std::size_t end = html.find("\">");
      if (end == std::string_view::npos) std::abort();
      html.remove_prefix(end + 2);
      ++depth;
    } else if (html.starts_with(kClose)) {
      if (--depth < 0) std::abort();
      html.remove_prefix(kClose.size());
    } else if (html.front() == '&') {
      bool known = false;
      for (const auto& e : kEntities) {
        if (!html.starts_with(e[0])) continue;
        text += e[1];
        html.remove_prefix(e[0].size());
        known = true;
        break;
      }
      if (!known) std::abort();
    } else if (html.front() == '<' || html.front() == '>' || html.front() == '"') {
      std::abort();
    } else {
      text += html.front();
      html.remove_prefix(1);
    }
  }
  if (depth != 0) std::abort();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  if (text_of(highlight_to_html(code, CodeLang::Rust).view()) != code) std::abort();
  if (text_of(highlight_to_html(code, std::nullopt).view()) != code) std::abort();
  return 0;
}
