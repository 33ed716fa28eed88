// The Data Table page: the same payments shown plain, sortable and paginated; only the
// third table has a pagination bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/data_table.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace data_table_page_test {

using namespace qovi_catalog_test::page_test;

constexpr std::string_view kRootOpen = R"(<div data-slot="data-table" data-data-table="" class="">)";
constexpr std::string_view kButtonClass =
    "inline-flex items-center justify-center rounded-md border border-input bg-background px-3 py-1.5 text-sm "
    "font-medium hover:bg-accent hover:text-accent-foreground disabled:pointer-events-none disabled:opacity-50 "
    "transition-colors";

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::data_table::content(cx); });
}

// The three example panels' contents, in order.
std::vector<std::string> examples(std::string_view markup) {
  constexpr std::string_view kPanel = R"(<div class="bg-card border border-border rounded-lg p-6">)";
  std::vector<std::string> out = component_page::elements(markup, kPanel, "</section>");
  for (std::string& e : out) e.erase(0, kPanel.size());
  return out;
}

TEST(DataTablePage, ThreeTablesWith54CellsAndOnePaginationBar) {
  const std::string markup = page();
  EXPECT_THAT(markup,
              StartsWith(component_page::body_start("Data Table", "Powerful table with sorting and pagination.")));
  EXPECT_THAT(component_page::section_titles(markup), ElementsAre("Basic", "Sorting", "Pagination"));
  EXPECT_EQ(qovi_test::count(markup, "<td "), 54u);
  EXPECT_EQ(qovi_test::count(markup, "<table "), 3u);
  EXPECT_EQ(qovi_test::count(markup, "<caption"), 0u);
  EXPECT_EQ(qovi_test::count(markup, "<tfoot"), 0u);
  const auto parts = examples(markup);
  ASSERT_EQ(parts.size(), 3u);
  struct Expect {
    std::size_t cells, sort_buttons, pagination;
  };
  const Expect expected[] = {{15, 0, 0}, {15, 2, 0}, {24, 2, 1}};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(
        parts[i],
        StartsWith(
            std::string(kRootOpen) +
            R"(<div class="overflow-hidden rounded-md border"><div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm"><thead )"));
    EXPECT_EQ(qovi_test::count(parts[i], "<td "), expected[i].cells);
    EXPECT_EQ(qovi_test::count(parts[i], "data-data-table-sort"), expected[i].sort_buttons);
    EXPECT_EQ(qovi_test::count(parts[i], "data-data-table-pagination"), expected[i].pagination);
    EXPECT_EQ(qovi_test::count(parts[i], kRootOpen), 1u);
  }
  EXPECT_THAT(parts[0], EndsWith("</tbody></table></div></div></div></div></section>"));
  EXPECT_THAT(parts[1], EndsWith("</tbody></table></div></div></div></div></section>"));
  // The bar follows the bordered wrapper inside the data table's root.
  const std::string bar =
      R"(<div data-slot="data-table-pagination" data-data-table-pagination data-page="1" data-total-pages="0" data-page-size="5" class="flex items-center justify-between px-2 py-4"><div class="text-sm text-muted-foreground">Showing 0-0 of 0 rows</div><div class="flex items-center gap-2"><button data-data-table-prev class=")" +
      std::string(kButtonClass) +
      R"(" disabled>Previous</button><div class="text-sm font-medium">Page 1 of 0</div><button data-data-table-next class=")" +
      std::string(kButtonClass) + R"(" disabled>Next</button></div></div>)";
  EXPECT_THAT(parts[2], EndsWith("</tbody></table></div></div>" + bar + "</div></div></section>"));
}

TEST(DataTablePage, HeadersAndCellClassesPerTable) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 3u);
  const std::string head =
      R"(<th data-table-head="" class="h-10 px-2 text-left align-middle font-medium text-muted-foreground [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px])";
  EXPECT_THAT(parts[0], HasSubstr(head + R"( w-[100px]">Status</th>)" + head + R"(">Email</th>)" + head +
                                  R"( text-right">Amount</th></tr></thead>)"));
  EXPECT_THAT(parts[0], Not(HasSubstr("lowercase")));
  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE(i);
    EXPECT_THAT(
        parts[i],
        HasSubstr(
            head +
            R"( w-[100px]"><button data-slot="data-table-column-header" data-data-table-sort data-column="status" data-sortable="true" class=")"));
    EXPECT_THAT(
        parts[i],
        HasSubstr(
            head +
            R"("><button data-slot="data-table-column-header" data-data-table-sort data-column="email" data-sortable="true" class=")"));
    EXPECT_THAT(parts[i], HasSubstr(head + R"( text-right"><div class="text-right">Amount</div></th></tr></thead>)"));
    EXPECT_THAT(parts[i], HasSubstr(R"(">Status<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16")"));
    EXPECT_THAT(parts[i], HasSubstr(R"(">Email<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16")"));
    EXPECT_EQ(qovi_test::count(parts[i], R"( lowercase">)"), i == 1 ? 5u : 8u);
  }
}

TEST(DataTablePage, RowsKeepTheirOrderAndAddressesSortAsGiven) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 3u);
  const auto statuses = qovi_test::values_between(parts[2], R"( font-medium">)", "</td>");
  EXPECT_THAT(statuses,
              ElementsAre("Success", "Success", "Processing", "Failed", "Success", "Pending", "Success", "Failed"));
  EXPECT_THAT(qovi_test::values_between(parts[2], R"( text-right">)", "</td>"),
              ElementsAre("$316.00", "$242.00", "$837.00", "$874.00", "$721.00", "$150.00", "$523.00", "$99.00"));
  const auto emails = qovi_test::values_between(parts[2], R"( lowercase">)", "</td>");
  ASSERT_EQ(emails.size(), 8u);
  std::vector<std::size_t> order(8);
  for (std::size_t i = 0; i < 8; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return emails[a] < emails[b]; });
  EXPECT_THAT(order, ElementsAre(1, 7, 4, 5, 0, 6, 2, 3));  // rows B, H, E, F, A, G, C, D
  for (const std::string& e : emails)
    EXPECT_TRUE(std::none_of(e.begin(), e.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << e;
  // The same address for the same row in every table.
  const auto basic = qovi_test::values_between(parts[0], R"([&>[role=checkbox]]:translate-y-[2px]">)", "</td>");
  EXPECT_THAT(basic, ElementsAre(emails[0], emails[1], emails[2], emails[3], emails[4]));
}

TEST(DataTablePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("data_table", &qovi_catalog::pages::data_table::render);
}

}  // namespace data_table_page_test
