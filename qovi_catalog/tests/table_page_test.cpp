// The Table page: its fixed frame around one invoice table of seven rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/table.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace table_page_test {

namespace table = qovi_catalog::pages::table;
using namespace qovi_catalog_test::page_test;

// Opens two elements, the scrolling wrapper and the table, so whoever uses it must close both in
// reverse order.
constexpr std::string_view kTableOpen =
    R"(<div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm">)";
// A complete opening tag, shared by header, body and footer rows.
constexpr std::string_view kRowOpen =
    R"(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)";
// Stops inside the class attribute on purpose of use: callers append either further classes or
// just the closing quote and bracket.
constexpr std::string_view kCellOpen =
    R"(<td data-table-cell="" class="p-2 align-middle [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px])";

std::string page() {
  return qovi_test::html([](auto& cx) { table::content(cx); });
}

// Renders only what goes inside the table element, from the caption to the footer, so that the
// page test can place it between the fixed parts.
std::string invoices() {
  return qovi_test::html([](auto& cx) { table::invoice_table(cx); });
}

TEST(TablePage, FixedMarkupAroundTheTableIsTwoChunksOf411And22Bytes) {
  // These are byte counts of the fixed markup, so any edit to the heading or intro text changes
  // the 411. The 22 is the three closing tags: 6 + 10 + 6.
  EXPECT_EQ(table::kBodyStart.size(), 411u);
  EXPECT_EQ(table::kBodyEnd.size(), 22u);
  EXPECT_THAT(table::kBodyStart, StartsWith(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Table</h1>)"));
  EXPECT_THAT(table::kBodyStart, EndsWith(R"(</p><div class="bg-card border border-border rounded-lg p-6">)"));
  EXPECT_EQ(table::kBodyEnd, "</div></section></div>");
}

TEST(TablePage, TheInvoiceTableSitsDirectlyInsideTheTableElement) {
  // Rebuilds the page from its parts. Equality shows that nothing is written between the fixed
  // chunks, the wrapper and the table's contents.
  EXPECT_EQ(page(), std::string(table::kBodyStart) + std::string(kTableOpen) + invoices() + "</table></div>" +
                        std::string(table::kBodyEnd));
}

TEST(TablePage, InvoiceTableHasCaptionFirstThenSevenRowsOfFourCells) {
  const std::string t = invoices();
  EXPECT_THAT(
      t,
      StartsWith(
          R"(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground">A list of your recent invoices.</caption><thead data-table-header="" class="[&_tr]:border-b">)"));
  // Seven is one header row, five invoices and one totals row. The bare tag count that follows is
  // also seven, so no row has a different class list.
  EXPECT_EQ(qovi_test::count(t, kRowOpen), 7u);
  EXPECT_EQ(qovi_test::count(t, "<tr"), 7u);
  // The trailing space keeps the thead tag from being counted as a heading cell.
  EXPECT_EQ(qovi_test::count(t, "<th "), 4u);
  // Six rows hold data cells, the five invoices and the total, with four each: 6 * 4 = 24.
  EXPECT_EQ(qovi_test::count(t, "<td "), 24u);
  // The bold class marks the first cell of each of those rows, so this reads the leading column
  // from top to bottom.
  EXPECT_THAT(qovi_test::values_between(t, R"( font-medium">)", "</td>"),
              ElementsAre("INV001", "INV002", "INV003", "INV004", "INV005", "Total"));
  // The class prefix common to all four headings; the width and alignment classes come after it.
  const std::string head =
      "h-10 px-2 text-left align-middle font-medium text-muted-foreground "
      "[&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px]";
  // The captured group starts inside the class attribute and runs on through the heading text,
  // which is why each expected value contains the quote and bracket between them.
  EXPECT_THAT(qovi_catalog_test::all_matches(t, R"re(<th data-table-head="" class="([^"]*">[^<]*)</th>)re"),
              ElementsAre(head + R"( w-[100px]">Invoice)", head + R"(">Status)", head + R"(">Method)",
                          head + R"( text-right">Amount)"));
  // The totals row: bold label, two empty cells, the fixed right-aligned total.
  EXPECT_THAT(t,
              EndsWith(R"(<tfoot data-table-footer="" class="bg-muted/50 border-t font-medium [&>tr]:last:border-b-0">)" +
                       std::string(kRowOpen) + std::string(kCellOpen) + R"( font-medium">Total</td>)" +
                       std::string(kCellOpen) + R"("></td>)" + std::string(kCellOpen) + R"("></td>)" +
                       std::string(kCellOpen) + R"( text-right">$1,750.00</td></tr></tfoot>)"));
  // Ending at any closing tag, not just a td, lets the Amount heading into the list as well. The
  // five invoice amounts add up to the total: 250 + 150 + 350 + 450 + 550 = 1750.
  EXPECT_THAT(qovi_test::values_between(t, R"( text-right">)", "</"),
              ElementsAre("Amount", "$250.00", "$150.00", "$350.00", "$450.00", "$550.00", "$1,750.00"));
}

TEST(TablePage, GenericChecks) { qovi_catalog_test::expect_generic_page_checks("table", &table::render); }

}  // namespace table_page_test
