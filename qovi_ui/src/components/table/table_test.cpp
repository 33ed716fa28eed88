// The table parts: each element with its marker hook and classes, text escaping, and a
// whole table composed from the parts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/table/table.hpp"

using namespace qovi_ui::table;
using namespace qovi_test::names;

namespace {

// Head and cell classes are kept without the closing quote, so a test can end the attribute at
// once or add a space and the caller's class first.
const std::string kHeadClass =
    "h-10 px-2 text-left align-middle font-medium text-muted-foreground [&:has([role=checkbox])]:pr-0 "
    "[&>[role=checkbox]]:translate-y-[2px]";
const std::string kCellClass = "p-2 align-middle [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px]";

// A part given no children falls back to an empty string_view, so nothing stands between its tags.
// Table is the one part that writes two elements, the scrolling div and the table inside it, and
// closes both.
TEST(TableParts, EmptyPartsWriteTheirTagsAndBaseClass) {
  EXPECT_EQ(html(Table{}),
            R"~(<div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm"></table></div>)~");
  EXPECT_EQ(html(TableHeader{}), R"~(<thead data-table-header="" class="[&_tr]:border-b"></thead>)~");
  EXPECT_EQ(html(TableBody{}), R"~(<tbody data-table-body="" class="[&_tr:last-child]:border-0"></tbody>)~");
  EXPECT_EQ(html(TableFooter{}),
            R"~(<tfoot data-table-footer="" class="bg-muted/50 border-t font-medium [&>tr]:last:border-b-0"></tfoot>)~");
  EXPECT_EQ(html(TableRow{}),
            R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted"></tr>)~");
  EXPECT_EQ(html(TableHead{}), R"~(<th data-table-head="" class=")~" + kHeadClass + R"~("></th>)~");
  EXPECT_EQ(html(TableCell{}), R"~(<td data-table-cell="" class=")~" + kCellClass + R"~("></td>)~");
  EXPECT_EQ(html(TableCaption{}),
            R"~(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground"></caption>)~");
}

TEST(TableParts, HeadWithClassAndText) {
  // The caller's class follows the base class after a single space, inside the same attribute.
  EXPECT_EQ(html(TableHead{.class_ = "w-[100px]", .children = "Invoice"}),
            R"~(<th data-table-head="" class="h-10 px-2 text-left align-middle font-medium text-muted-foreground [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px] w-[100px]">Invoice</th>)~");
}

TEST(TableParts, ExtraClassIsAddedOnlyWhenNotEmptyAndAttributeEscaped) {
  // An empty class gives the same bytes as no class, so no trailing space is left after the base
  // class.
  EXPECT_EQ(html(TableCell{.class_ = ""}), html(TableCell{}));
  EXPECT_EQ(html(TableCell{.class_ = "text-right", .children = "$250.00"}),
            R"~(<td data-table-cell="" class=")~" + kCellClass + R"~( text-right">$250.00</td>)~");
  // A double quote in the caller's class cannot end the attribute.
  EXPECT_EQ(html(TableCell{.class_ = R"(a"b)"}),
            R"~(<td data-table-cell="" class=")~" + kCellClass + R"~( a&quot;b"></td>)~");
}

TEST(TableParts, TextChildrenAreEscapedByTheContext) {
  // Only the characters that matter in text are changed: < and & are escaped, while both kinds of
  // quote stay as they are. In the class attribute above, a double quote does become &quot;.
  EXPECT_EQ(html(TableCell{.children = R"(a < b & "c" 'd')"}),
            R"~(<td data-table-cell="" class=")~" + kCellClass + R"~(">a &lt; b &amp; "c" 'd'</td>)~");
  // The same part under the script context: the child's </script> becomes <\/script>, so it cannot
  // end a surrounding script element. The part's own </th> is left alone, as escaping applies to
  // the child's text and not to the markup.
  EXPECT_EQ(html(TableHead{.children = "x</script>"}, EscapeContext::Script),
            R"~(<th data-table-head="" class=")~" + kHeadClass + R"~(">x<\/script></th>)~");
}

TEST(TableParts, ChildrenRenderInPlaceAndErrorsPassThrough) {
  // A child rendered once and consumed (a render node) works through the part's rvalue render.
  const auto node = [] {
    // Each call builds a fresh node, since one is used up by rendering. The node's callback takes
    // a context over ByteBuf, so the test makes such a context itself and does not go through
    // html.
    return qovi_core::shared::optimized_html<qovi_core::shared::ByteBuf>(
        [](qovi_core::web::WebContext<qovi_core::shared::ByteBuf>& cx) -> qovi_core::RenderResult {
          cx.chunk("<b>x</b>");
          return {};
        });
  };
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext cx(out);
  // The caption is a temporary, so the rvalue overload of render is chosen and moves the node into
  // the writer. A named caption would take the const overload, which passes its children on
  // without moving them.
  EXPECT_TRUE(TableCaption{.children = node()}.render(cx).ok());
  EXPECT_EQ(out.view(),
            R"~(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground"><b>x</b></caption>)~");

  // A failing child stops the part before its close tag and reports the error.
  out.clear();
  // Writes nothing and fails at once, so whatever reaches the buffer comes from the row itself.
  // The buffer was cleared first, which keeps the caption's bytes out of the check below.
  const auto failing = [](auto&) -> qovi_core::RenderResult { return qovi_core::WriteError::OutOfCapacity; };
  // The child's own error must come back unchanged, not merely some failure.
  EXPECT_EQ(TableRow{.children = failing}.render(cx), qovi_core::RenderResult(qovi_core::WriteError::OutOfCapacity));
  // The output ends with the open tag's last two characters: the row had started before the child
  // failed, and no </tr> followed. What was written before an error stays in the buffer.
  EXPECT_THAT(std::string(out.view()), ::testing::EndsWith(R"(">)"));
}

TEST(TableParts, InvoiceTableComposedFromParts) {
  // The cell closures take any context type, so they do not depend on which writer html uses.
  const auto header_cells = [](auto& cx) -> qovi_core::RenderResult {
    // The second pair of parentheses keeps the macro's argument whole: braces do not shield the
    // comma between the two initializers from the preprocessor. The footer's calls have no such
    // comma and do without.
    QOVI_TRY((TableHead<>{.class_ = "w-[100px]", .children = "Invoice"}.render(cx)));
    return TableHead<>{.class_ = "text-right", .children = "Amount"}.render(cx);
  };
  const auto body_cells = [](auto& cx) -> qovi_core::RenderResult {
    QOVI_TRY((TableCell<>{.class_ = "font-medium", .children = "INV001"}.render(cx)));
    return TableCell<>{.class_ = "text-right", .children = "$250.00"}.render(cx);
  };
  const auto footer_cells = [](auto& cx) -> qovi_core::RenderResult {
    // The footer row holds two cells with neither class nor text, which must still appear as empty
    // td elements.
    QOVI_TRY(TableCell{}.render(cx));
    return TableCell{}.render(cx);
  };
  // The sections are built here and not inside the generic closure below: Clang 19 refuses
  // a part given there a closure it captures as its children (README).
  const auto header = TableHeader{.children = TableRow{.children = header_cells}};
  const auto body = TableBody{.children = TableRow{.children = body_cells}};
  const auto footer = TableFooter{.children = TableRow{.children = footer_cells}};
  // Captures the sections by reference, so they must outlive the render, as locals of this test
  // do. They are const, so the const overload of render is used and their children are not moved
  // from.
  const auto table = Table{.children = [&](auto& cx) -> qovi_core::RenderResult {
    QOVI_TRY(TableCaption<>{.children = "Recent invoices"}.render(cx));
    QOVI_TRY(header.render(cx));
    QOVI_TRY(body.render(cx));
    return footer.render(cx);
  }};
  // The row's complete open tag, bracket included, shared by the header, body and footer rows in
  // the expected text.
  const std::string row =
      R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~";
  // Matches the whole table as one string, so nesting and order are checked too: caption, header,
  // body and footer, each closed before the next begins.
  EXPECT_EQ(html(table),
            R"~(<div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm">)~"
            R"~(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground">Recent invoices</caption>)~"
            R"~(<thead data-table-header="" class="[&_tr]:border-b">)~" +
                row + R"~(<th data-table-head="" class=")~" + kHeadClass + R"~( w-[100px]">Invoice</th>)~" +
                R"~(<th data-table-head="" class=")~" + kHeadClass + R"~( text-right">Amount</th></tr></thead>)~" +
                R"~(<tbody data-table-body="" class="[&_tr:last-child]:border-0">)~" + row +
                R"~(<td data-table-cell="" class=")~" + kCellClass + R"~( font-medium">INV001</td>)~" +
                R"~(<td data-table-cell="" class=")~" + kCellClass + R"~( text-right">$250.00</td></tr></tbody>)~" +
                R"~(<tfoot data-table-footer="" class="bg-muted/50 border-t font-medium [&>tr]:last:border-b-0">)~" +
                row + R"~(<td data-table-cell="" class=")~" + kCellClass + R"~("></td>)~" +
                R"~(<td data-table-cell="" class=")~" + kCellClass + R"~("></td></tr></tfoot></table></div>)~");
}

}  // namespace
