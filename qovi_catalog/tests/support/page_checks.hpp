// The checks every catalog page must pass, whatever its content:
// - two renders give the same bytes;
// - the document runs from the doctype to "</html>", followed directly by the tools script;
// - every label's `for` names an `id` on the page;
// - exactly one sidebar item is active when a navigation table names the page's slug,
//   none otherwise;
// - the main column writes no line break between tags (outside pre, textarea, script,
//   style and comments, the one line feed a resizable panel or group or a progress bar
//   writes after its opening tag, and the lines of a chat input), so pages do not leak
//   source formatting into their markup.
// The browser-parser checks (no parse error, no duplicate id) run in CMake over the same
// list of pages (tools/html_check).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog_test {

namespace detail {

// The values of attribute `name` in the page's tags, in order (the scan looks for
// ` name="`, which escaped text and other attributes such as `data-name` never contain).
inline std::vector<std::string_view> attribute_values(std::string_view page, std::string_view name) {
  const std::string needle = " " + std::string(name) + "=\"";
  std::vector<std::string_view> values;
  for (std::size_t at = page.find(needle); at != std::string_view::npos; at = page.find(needle, at + 1)) {
    const std::size_t start = at + needle.size();
    const std::size_t end = page.find('"', start);
    if (end == std::string_view::npos) break;
    values.push_back(page.substr(start, end - start));
  }
  return values;
}

// The page's main column: what the content render wrote.
inline std::string_view main_column(std::string_view page) {
  constexpr std::string_view kOpen = R"(<main class="flex-1 overflow-y-auto"><div class="max-w-4xl mx-auto p-8">)";
  constexpr std::string_view kClose = "</div></main></div></body></html>";
  const std::size_t open = page.find(kOpen);
  const std::size_t close = page.rfind(kClose);
  if (open == std::string_view::npos || close == std::string_view::npos || close < open + kOpen.size()) return {};
  return page.substr(open + kOpen.size(), close - open - kOpen.size());
}

// `markup` with the contents of the elements (and comments) whose text is written as it
// stands removed: there a line break is the content's own.
inline std::string without_verbatim_parts(std::string_view markup) {
  struct Verbatim {
    std::string_view open, close;
  };
  constexpr Verbatim kVerbatim[] = {{"<pre", "</pre>"},
                                    {"<textarea", "</textarea>"},
                                    {"<script", "</script>"},
                                    {"<style", "</style>"},
                                    {"<!--", "-->"}};
  std::string out;
  std::size_t at = 0;
  while (at < markup.size()) {
    std::size_t next = std::string_view::npos;
    const Verbatim* which = nullptr;
    for (const Verbatim& v : kVerbatim) {
      const std::size_t found = markup.find(v.open, at);
      if (found < next) next = found, which = &v;
    }
    if (which == nullptr) break;
    out.append(markup.substr(at, next - at));
    const std::size_t end = markup.find(which->close, next);
    out.append(which->open);  // keeps the tag boundary visible
    at = end == std::string_view::npos ? markup.size() : end + which->close.size();
    out.append(which->close);
  }
  if (at < markup.size()) out.append(markup.substr(at));
  return out;
}

// The resizable panel group and panel and the progress bar write one line feed after their
// opening tag as part of their own markup.
inline bool is_own_line_feed(std::string_view flat, std::size_t gt, std::size_t next) {
  const std::size_t open = flat.rfind('<', gt);
  if (next != gt + 2 || flat[gt + 1] != '\n' || open == std::string_view::npos) return false;
  const std::string_view tag = flat.substr(open);
  return tag.starts_with(R"(<div data-slot="resizable-panel)") || tag.starts_with("<div data-progress ");
}

// The chat input writes its text area, send button and icon on lines of their own, up to
// and including the line feed before its closing tag.
inline bool is_chat_input_line_feed(std::string_view flat, std::size_t gt) {
  constexpr std::string_view kOpen = "<div data-chat-input", kEnd = "</button>\n</div>";
  const std::size_t open = flat.rfind(kOpen, gt);
  if (open == std::string_view::npos) return false;
  const std::size_t end = flat.find(kEnd, open);
  return end != std::string_view::npos && gt < end + kEnd.size() - 1;
}

// Line breaks written between two tags: the text around each, for the failure message.
inline std::vector<std::string> line_breaks_between_tags(std::string_view markup) {
  const std::string flat = without_verbatim_parts(markup);
  std::vector<std::string> found;
  for (std::size_t gt = flat.find('>'); gt != std::string::npos; gt = flat.find('>', gt + 1)) {
    const std::size_t next = flat.find_first_not_of(" \t\r\n", gt + 1);
    if (next == std::string::npos || flat[next] != '<') continue;
    if (flat.substr(gt + 1, next - gt - 1).find('\n') == std::string::npos) continue;
    if (is_own_line_feed(flat, gt, next) || is_chat_input_line_feed(flat, gt)) continue;
    const std::size_t from = gt >= 40 ? gt - 40 : 0;
    found.push_back(flat.substr(from, next + 40 - from));
  }
  return found;
}

// Whether any navigation table has an entry for `slug` (slugs are distinct across them).
inline bool a_table_names(std::string_view slug) {
  for (const auto& items : {qovi_catalog::layout::component_nav_items(slug),
                            qovi_catalog::layout::block_nav_items(slug), qovi_catalog::layout::showcase_nav_items(slug)})
    for (const qovi_catalog::layout::NavItem& item : items)
      if (item.active) return true;
  return false;
}

inline std::size_t count(std::string_view haystack, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

}  // namespace detail

// Runs the generic checks on the page that `render` writes for `slug` (its entry's slug:
// "accordion", "blocks/login", "/" ...).
inline void expect_generic_page_checks(std::string_view slug, qovi_core::shared::ByteBuf (*render)()) {
  SCOPED_TRACE("catalog page \"" + std::string(slug) + "\"");
  const qovi_core::shared::ByteBuf first = render();
  const qovi_core::shared::ByteBuf second = render();
  const std::string_view page = first.view();
  EXPECT_EQ(page, second.view()) << "two renders differ";

  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  const std::string tail = "</html>" + std::string(qovi_catalog::pages::kToolsScript);
  EXPECT_TRUE(page.ends_with(tail)) << "the tools script does not follow \"</html>\" directly";
  EXPECT_EQ(detail::count(page, "</html>"), 1u);
  const std::string_view document = page.substr(0, page.size() - qovi_catalog::pages::kToolsScript.size());

  const std::vector<std::string_view> ids = detail::attribute_values(document, "id");
  for (std::string_view target : detail::attribute_values(document, "for"))
    EXPECT_NE(std::find(ids.begin(), ids.end(), target), ids.end()) << "for=\"" << target << "\" names no id";

  const std::size_t nav_open = document.find(R"(data-slot="sidebar-nav">)");
  const std::size_t nav_close = document.find("</ul></nav>", nav_open);
  ASSERT_NE(nav_open, std::string_view::npos);
  ASSERT_NE(nav_close, std::string_view::npos);
  const std::string active_class = "class=\"" + std::string(qovi_catalog::layout::NavItem::kActiveClass) + "\"";
  EXPECT_EQ(detail::count(document.substr(nav_open, nav_close - nav_open), active_class),
            detail::a_table_names(slug) ? 1u : 0u)
      << "active navigation items";

  const std::string_view main = detail::main_column(document);
  EXPECT_FALSE(main.empty()) << "no main column";
  for (const std::string& at : detail::line_breaks_between_tags(main))
    ADD_FAILURE() << "line break between tags in the content: " << at;
}

}  // namespace qovi_catalog_test
