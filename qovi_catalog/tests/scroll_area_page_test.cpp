// The Scroll Area page body: three scrolling boxes around a list, a row of cards and a table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/scroll_area.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace scroll_area_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Scroll Area page body to a string and checks its markup. The tests call page(), then
// match the result against exact substrings, occurrence counts and regex captures, so a changed
// class or attribute order fails them. Each test renders its own copy and shares just constants
// with the others, so they can run in any order. The generic test is different: it hands the
// page's render function to a shared checker instead of using the rendered body.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::scroll_area::content(cx); });
}

// A complete start tag. Placed between a box's tag and its child's tag, it proves that the three
// are directly nested with nothing in between.
constexpr std::string_view kViewport =
    R"(<div data-scroll-area-viewport="" class="relative overflow-auto h-full w-full rounded-[inherit]">)";

TEST(ScrollAreaPage, ThreeBoxesEachWithOneViewport) {
  const std::string body = page();
  // The pattern needs ="" straight after data-scroll-area, so the viewport divs, whose attribute
  // name continues with -viewport, are not captured.
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(<div data-scroll-area="" class="([^"]*)">)re"),
              ElementsAre("relative h-48", "relative", "relative h-48"));
  EXPECT_EQ(count(body, "data-scroll-area-viewport"), 3u);
  // Two boxes share the class "relative h-48", so the first child's class is what tells the list's
  // box from the table's.
  EXPECT_EQ(count(body, R"(<div data-scroll-area="" class="relative h-48">)" + std::string(kViewport) +
                            R"(<div class="p-4 space-y-2">)"),
            1u);
  EXPECT_EQ(count(body, R"(<div data-scroll-area="" class="relative">)" + std::string(kViewport) +
                            R"(<div class="flex gap-4 p-4 w-[800px]">)"),
            1u);
  EXPECT_EQ(count(body, R"(<div data-scroll-area="" class="relative h-48">)" + std::string(kViewport) +
                            R"(<div class="p-4 w-[600px]"><table)"),
            1u);
  EXPECT_EQ(count(body, "data-scroll-bar"), 0u);
}

TEST(ScrollAreaPage, ListCardsAndTableHaveTheirCounts) {
  const std::string body = page();
  const auto items = qovi_catalog_test::all_matches(body, R"re(<p class="text-sm text-foreground">(Item [^<]*)</p>)re");
  // Has to be fatal: front(), items[6] and back() below would read outside a vector that is too
  // short.
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(items.front(), "Item 1 - Introduction");
  EXPECT_EQ(items[6], "Item 7 - API Reference");
  EXPECT_EQ(items.back(), "Item 15 - FAQ");
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(text-muted-foreground">(Card \d)</div>)re"),
              ElementsAre("Card 1", "Card 2", "Card 3", "Card 4", "Card 5"));
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(<th class="[^"]*">([A-Za-z]+)</th>)re"),
              ElementsAre("Name", "Email", "Role", "Status", "Created"));
  // The </tr> directly after the cell fixes Created as the last column, and its class lacks the
  // right padding too.
  EXPECT_EQ(count(body, R"(<th class="pb-2 text-left font-medium">Created</th></tr>)"), 1u);
  // Ten rows of five cells; only the last cell of a row goes without "pr-8".
  EXPECT_EQ(count(body, "<tr><td "), 10u);
  // Four padded cells in each of ten rows give 40, and the ten last cells counted next bring the
  // table to 50.
  EXPECT_EQ(count(body, R"(<td class="pr-8 py-1">)"), 40u);
  EXPECT_EQ(count(body, R"(<td class="py-1">)"), 10u);
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(<td class="py-1">([0-9-]+)</td></tr>)re"),
              ElementsAre("2024-01-15", "2024-02-20", "2024-03-10", "2024-04-05", "2024-05-12", "2024-06-01",
                          "2024-07-18", "2024-08-25", "2024-09-30", "2024-10-14"));
  // Anchoring on <tr> picks the first cell of a row. Just the initial is captured, so the row
  // order A to J is fixed while the full names are left free.
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(<tr><td class="pr-8 py-1">([A-J])[a-z]+ [A-Za-z]+</td>)re"),
              ElementsAre("A", "B", "C", "D", "E", "F", "G", "H", "I", "J"));
}

TEST(ScrollAreaPage, FrameAndClose) {
  const std::string body = page();
  // The expected prefix stops inside the first box's tag, because the box's attributes are
  // compared in the first test.
  EXPECT_THAT(
      body,
      StartsWith(
          component_page::body_start("Scroll Area", "A container with custom cross-browser scrollbar styling.") +
          component_page::section_start("Vertical Scroll", "A fixed-height container with vertically scrollable content.") +
          R"(<div class="bg-card border border-border rounded-lg p-6"><div class="h-48 w-64 rounded-md border border-border"><div data-scroll-area)"));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Vertical Scroll", "Horizontal Scroll", "Both Axes"));
  EXPECT_THAT(body, EndsWith("</tr></tbody></table></div></div></div></div></div></section></div>"));
}

TEST(ScrollAreaPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("scroll_area", &qovi_catalog::pages::scroll_area::render);
}

}  // namespace scroll_area_page_test
