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

#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog_test {

namespace detail {

// Line breaks written between two tags: the text around each, for the failure message.
std::vector<std::string> line_breaks_between_tags(std::string_view markup);

// Whether any navigation table has an entry for `slug` (slugs are distinct across them).
bool a_table_names(std::string_view slug);

}  // namespace detail

// Runs the generic checks on the page that `render` writes for `slug` (its entry's slug:
// "accordion", "blocks/login", "/" ...).
void expect_generic_page_checks(std::string_view slug, qovi_core::shared::ByteBuf (*render)());

}  // namespace qovi_catalog_test
