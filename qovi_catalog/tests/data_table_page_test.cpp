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
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace data_table_page_test {

using namespace qovi_catalog_test::page_test;

using qovi_ui::data_table::DataTableColumnHeader;
using qovi_ui::table::TableHead;

// The opening tags a component writes before its children: its output without `close`.
std::string opening(const std::string& written, std::string_view close) {
  // A mismatch is recorded but does not stop the helper, because fatal assertions work only in
  // functions that return void. The cut below is by length alone, so its result is meaningful only
  // when this check holds.
  EXPECT_THAT(written, EndsWith(close));
  return written.substr(0, written.size() - close.size());
}

// The data table's root, the table's frame and a body cell's start tag, as the components
// write them.
std::string root_open() { return opening(html(qovi_ui::data_table::DataTable{}), "</div>"); }
// Two closing tags are removed because the component wraps the table in a div of its own, and both
// openings are wanted.
std::string table_open() { return opening(html(qovi_ui::table::Table{}), "</table></div>"); }
// This is the start tag of a cell without extra classes, which makes it usable for picking out
// just the plain cells.
std::string cell_open() { return opening(html(qovi_ui::table::TableCell{}), "</td>"); }

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::data_table::content(cx); });
}

// The three example panels' contents, in order.
std::vector<std::string> examples(std::string_view markup) {
  // Panels contain nested divs, so they are cut at the end of their section and not at a closing
  // div. The panel's own opening is then erased, so each piece begins with the data table's root
  // and still ends with the closing tags of the panel and section.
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
  // The total is the sum of the panels: 15, 15 and 24 cells.
  EXPECT_EQ(qovi_test::count(markup, "<td "), 54u);
  EXPECT_EQ(qovi_test::count(markup, "<table "), 3u);
  EXPECT_EQ(qovi_test::count(markup, "<caption"), 0u);
  EXPECT_EQ(qovi_test::count(markup, "<tfoot"), 0u);
  const auto parts = examples(markup);
  ASSERT_EQ(parts.size(), 3u);
  const std::string root = root_open();
  struct Expect {
    std::size_t cells, sort_buttons, pagination;
  };
  // With three columns, 15 cells are five rows and 24 are eight. Two sort buttons belong to Status
  // and Email, as the Amount header is plain text.
  const Expect expected[] = {{15, 0, 0}, {15, 2, 0}, {24, 2, 1}};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(parts[i],
                StartsWith(root + R"(<div class="overflow-hidden rounded-md border">)" + table_open() + "<thead "));
    EXPECT_EQ(qovi_test::count(parts[i], "<td "), expected[i].cells);
    EXPECT_EQ(qovi_test::count(parts[i], "data-data-table-sort"), expected[i].sort_buttons);
    EXPECT_EQ(qovi_test::count(parts[i], "data-data-table-pagination"), expected[i].pagination);
    // Finding the root once per panel shows that each piece holds one data table and that the cut
    // did not run into the next section.
    EXPECT_EQ(qovi_test::count(parts[i], root), 1u);
  }
  // The four divs close, from the inside out, the table's frame, the bordered wrapper, the data
  // table's root and the panel.
  EXPECT_THAT(parts[0], EndsWith("</tbody></table></div></div></div></div></section>"));
  EXPECT_THAT(parts[1], EndsWith("</tbody></table></div></div></div></div></section>"));
  // The bar follows the bordered wrapper inside the data table's root, with the values the
  // server writes when it does not count the rows.
  const std::string bar = html(qovi_ui::data_table::DataTablePagination{});
  EXPECT_THAT(parts[2], EndsWith("</tbody></table></div></div>" + bar + "</div></div></section>"));
}

TEST(DataTablePage, HeadersAndCellClassesPerTable) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 3u);
  // The heads are joined without gaps and followed by the end of the header row, so they must be
  // adjacent, in this order, with Amount last.
  EXPECT_THAT(parts[0], HasSubstr(html(TableHead{.class_ = "w-[100px]", .children = "Status"}) +
                                  html(TableHead{.children = "Email"}) +
                                  html(TableHead{.class_ = "text-right", .children = "Amount"}) + "</tr></thead>"));
  EXPECT_THAT(parts[0], Not(HasSubstr("lowercase")));
  // The sortable and the paginated table share the same header, so both are checked against one
  // expectation.
  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE(i);
    // In these two tables the Amount text sits in a right-aligned div inside the head, unlike the
    // basic table, where the head holds the bare word.
    const auto amount = [](auto& cx) { cx.chunk(R"(<div class="text-right">Amount</div>)"); };
    EXPECT_THAT(parts[i],
                HasSubstr(
                    html(TableHead{.class_ = "w-[100px]",
                                   .children =
                                       DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}}) +
                    html(TableHead{.children =
                                       DataTableColumnHeader{.column = "email", .title = "Email", .sortable = true}}) +
                    html(TableHead{.class_ = "text-right", .children = amount}) + "</tr></thead>"));
    // The icon has to follow the title directly, which the comparison with the component's own
    // output would not show if the component itself changed.
    EXPECT_THAT(parts[i], HasSubstr(R"(">Status<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16")"));
    EXPECT_THAT(parts[i], HasSubstr(R"(">Email<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16")"));
    // One email cell per row carries the class, so the count equals the rows: five in the second
    // table and eight in the third.
    EXPECT_EQ(qovi_test::count(parts[i], R"( lowercase">)"), i == 1 ? 5u : 8u);
  }
}

TEST(DataTablePage, RowsKeepTheirOrderAndAddressesSortAsGiven) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 3u);
  // Each column is picked out by the class that ends its cell's class attribute, so the values
  // come in row order without splitting the rows.
  const auto statuses = qovi_test::values_between(parts[2], R"( font-medium">)", "</td>");
  EXPECT_THAT(statuses,
              ElementsAre("Success", "Success", "Processing", "Failed", "Success", "Pending", "Success", "Failed"));
  EXPECT_THAT(qovi_test::values_between(parts[2], R"( text-right">)", "</td>"),
              ElementsAre("$316.00", "$242.00", "$837.00", "$874.00", "$721.00", "$150.00", "$523.00", "$99.00"));
  const auto emails = qovi_test::values_between(parts[2], R"( lowercase">)", "</td>");
  // The sort below indexes the addresses with 0 to 7, so there must be exactly eight.
  ASSERT_EQ(emails.size(), 8u);
  // Row numbers are sorted instead of the addresses, which stay in place for the later checks.
  // Afterwards order[0] is the row whose address comes first, here 1, the second row.
  std::vector<std::size_t> order(8);
  for (std::size_t i = 0; i < 8; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return emails[a] < emails[b]; });
  EXPECT_THAT(order, ElementsAre(1, 7, 4, 5, 0, 6, 2, 3));  // rows B, H, E, F, A, G, C, D
  // Strings compare by character code, where capitals come before small letters. Without capitals
  // in the addresses, the order above does not depend on case.
  for (const std::string& e : emails)
    EXPECT_TRUE(std::none_of(e.begin(), e.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << e;
  // The same address for the same row in every table.
  const auto basic = qovi_test::values_between(parts[0], cell_open(), "</td>");
  // Only the email cells of the basic table have no extra class, so the plain start tag selects
  // one value per row. They must equal the first five of the eight addresses.
  EXPECT_THAT(basic, ElementsAre(emails[0], emails[1], emails[2], emails[3], emails[4]));
}

TEST(DataTablePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("data_table", &qovi_catalog::pages::data_table::render);
}

}  // namespace data_table_page_test
