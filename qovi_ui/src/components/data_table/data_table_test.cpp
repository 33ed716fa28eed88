// The data table: root, sort header and pagination block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/table/table.hpp"

using namespace qovi_ui::data_table;
using namespace qovi_test::names;

namespace {

// Repeats the class text that the header writes inline, so a change there must be made here too.
// It has no trailing space: the separator comes with the caller's class, as in " ml-auto".
const std::string kSortBase =
    "flex items-center gap-1 cursor-pointer select-none hover:text-foreground transition-colors [&>svg]:h-4 "
    "[&>svg]:w-4 [&>svg]:text-muted-foreground";
// The first path runs (7,15), (12,20), (17,15) and points down; the second runs (7,9), (12,4),
// (17,9) and points up. Comparing the whole icon pins that order, on which the stylesheet relies.
const std::string kSortIcon =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg>)~";
// Stops inside the open quote of `data-column`, so each expectation continues with the column name
// and its closing quote.
const std::string kOpen = R"~(<button data-slot="data-table-column-header" data-data-table-sort data-column=")~";

TEST(DataTable, Root) {
  EXPECT_EQ(html(DataTable{}), R"~(<div data-slot="data-table" data-data-table="" class=""></div>)~");
  // The space before "border" is the separator put ahead of a caller's class, present even though
  // the root has no base class. An empty class, checked next, adds no space.
  EXPECT_EQ(html(DataTable{.class_ = "border"}),
            R"~(<div data-slot="data-table" data-data-table="" class=" border"></div>)~");
  EXPECT_EQ(html(DataTable{.class_ = ""}), R"~(<div data-slot="data-table" data-data-table="" class=""></div>)~");
  EXPECT_EQ(html(DataTable{.id = R"(a"b)"}),
            R"~(<div data-slot="data-table" data-data-table="" class="" id="a&quot;b"></div>)~");
  // For the id, presence decides and not content: an empty one is written as `id=""`, while an
  // absent one leaves the attribute out.
  EXPECT_EQ(html(DataTable{.id = ""}), R"~(<div data-slot="data-table" data-data-table="" class="" id=""></div>)~");
  // The expected child is the pagination rendered on its own, so this checks nesting and attribute
  // order and leaves the block's content to its own tests.
  EXPECT_EQ(html(DataTable{.class_ = "my-4", .id = "orders", .children = DataTablePagination{}}),
            R"~(<div data-slot="data-table" data-data-table="" class=" my-4" id="orders">)~" +
                html(DataTablePagination{}) + "</div>");
}

TEST(DataTableColumnHeader, SortableWithTitle) {
  EXPECT_EQ(html(DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}),
            kOpen + R"~(status" data-sortable="true" class=")~" + kSortBase + R"~(">Status)~" + kSortIcon + "</button>");
}

TEST(DataTableColumnHeader, NotSortableHasNoIcon) {
  EXPECT_EQ(html(DataTableColumnHeader{.column = "email", .title = "Email"}),
            kOpen + R"~(email" data-sortable="false" class=")~" + kSortBase + R"~(">Email</button>)~");
  // Without a title nothing stands between the tag and the icon.
  EXPECT_EQ(html(DataTableColumnHeader{.column = "amount", .class_ = "ml-auto", .sortable = true}),
            kOpen + R"~(amount" data-sortable="true" class=")~" + kSortBase + R"~( ml-auto">)~" + kSortIcon + "</button>");
}

// One value is tried per position: quotes in the column, which would end the attribute, and angle
// brackets with an ampersand in the title.
TEST(DataTableColumnHeader, EscapesTitleAsTextAndColumnAsAttribute) {
  const std::string out = html(DataTableColumnHeader{.column = R"(x" onclick="y)", .title = "<b>&"});
  EXPECT_THAT(out, HasSubstr(R"~(data-column="x&quot; onclick=&quot;y" data-sortable="false")~"));
  EXPECT_THAT(out, HasSubstr(R"~(">&lt;b&gt;&amp;</button>)~"));
  // In the script context the title's `</script>` becomes `<\/script>` instead of entities, so it
  // cannot end a surrounding script element. The component's own markup is unchanged.
  EXPECT_EQ(html(DataTableColumnHeader{.column = "a", .title = "</script>"}, qovi_core::web::EscapeContext::Script),
            kOpen + R"~(a" data-sortable="false" class=")~" + kSortBase + R"~("><\/script></button>)~");
}

TEST(DataTablePagination, ZeroRowBlock) {
  const std::string button_class = std::string(DataTablePagination::kButtonClass);
  // The class is written on both buttons, so it accounts for 456 of the 921 characters below.
  // Lengthening it by one moves this count by one and the total by two.
  EXPECT_EQ(button_class.size(), 228u);
  const std::string out = html(DataTablePagination{});
  EXPECT_EQ(out.size(), 921u);
  EXPECT_EQ(out,
            R"~(<div data-slot="data-table-pagination" data-data-table-pagination data-page="1" data-total-pages="0" data-page-size="5" class="flex items-center justify-between px-2 py-4">)~"
            R"~(<div class="text-sm text-muted-foreground">Showing 0-0 of 0 rows</div><div class="flex items-center gap-2">)~"
            R"~(<button data-data-table-prev class=")~" +
                button_class + R"~(" disabled>Previous</button>)~" +
                R"~(<div class="text-sm font-medium">Page 1 of 0</div>)~" + R"~(<button data-data-table-next class=")~" +
                button_class + R"~(" disabled>Next</button></div></div>)~");
}

// The figures belong together: page 2 at 10 rows a page shows 11 to 20, and 25 rows need 3 pages.
// The block only prints what it is given and derives none of them.
TEST(DataTablePagination, ValuesAndEnabledButtons) {
  const std::string out = html(DataTablePagination{.page = 2,
                                                   .total_pages = 3,
                                                   .page_size = 10,
                                                   .first_shown_row = 11,
                                                   .last_shown_row = 20,
                                                   .total_rows = 25,
                                                   .previous_disabled = false,
                                                   .next_disabled = false});
  EXPECT_THAT(out, HasSubstr(R"~(data-page="2" data-total-pages="3" data-page-size="10" )~"));
  EXPECT_THAT(out, HasSubstr("Showing 11-20 of 25 rows"));
  EXPECT_THAT(out, HasSubstr("Page 2 of 3"));
  // The tag closing right after the class attribute shows that `disabled` was left out; the same
  // holds for the next button.
  EXPECT_THAT(out, HasSubstr(R"~(transition-colors">Previous</button>)~"));
  EXPECT_THAT(out, HasSubstr(R"~(transition-colors">Next</button>)~"));
}

}  // namespace
