// The Table page body and its invoice table, in document order.
#include "qovi_catalog/src/pages/table.hpp"

#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace qovi_catalog::pages::table {

namespace {

using live_example::show;
using qovi_ui::table::Table;
using qovi_ui::table::TableCell;
using qovi_ui::table::TableHead;

// Every field is ready text, the amount included, so nothing on the page is calculated from an
// invoice.
struct Invoice {
  std::string_view number, status, method, amount;
};

// The amounts add up to the footer's figure: 250 + 150 + 350 + 450 + 550 = 1,750. Adding a row or
// changing an amount means correcting the footer text by hand.
constexpr Invoice kInvoices[] = {
    {"INV001", "Paid", "Credit Card", "$250.00"},     {"INV002", "Pending", "PayPal", "$150.00"},
    {"INV003", "Unpaid", "Bank Transfer", "$350.00"}, {"INV004", "Paid", "Credit Card", "$450.00"},
    {"INV005", "Paid", "PayPal", "$550.00"},
};

// Used for the heading row as well as by row(), so header, body and footer rows share one set of
// border and hover classes.
constexpr std::string_view kRowOpen =
    R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~";

// One row of four cells: first in bold, last right-aligned, the middle two plain.
template <class W>
void row(qovi_core::web::WebContext<W>& cx, std::string_view first, std::string_view second, std::string_view third,
         std::string_view last) {
  // The four cells are written whatever they hold, so the footer row, with its empty second and
  // third, still lines up under the four headings.
  cx.chunk(kRowOpen);
  show(cx, TableCell{.class_ = "font-medium", .children = first});
  show(cx, TableCell{.children = second});
  show(cx, TableCell{.children = third});
  show(cx, TableCell{.class_ = "text-right", .children = last});
  cx.chunk("</tr>");
}

}  // namespace

// A constexpr variable at namespace scope has internal linkage unless an earlier declaration says
// otherwise. The extern declaration in the header does so, and both strings must therefore stay
// outside the unnamed namespace. The header also notes their byte counts, which have to follow an
// edit.
constexpr std::string_view kBodyStart =
    R"~(<div><h1 class="text-3xl font-bold text-foreground mb-2">Table</h1><p class="text-lg text-muted-foreground mb-8">A responsive table component for displaying tabular data.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Invoice Table</h2><p class="text-muted-foreground mb-4">A table showing a list of recent invoices.</p><div class="bg-card border border-border rounded-lg p-6">)~";
// Closes, from the inside out, the card div, the section and the outer div that kBodyStart leaves
// open.
constexpr std::string_view kBodyEnd = "</div></section></div>";

template <class W>
void invoice_table(qovi_core::web::WebContext<W>& cx) {
  // HTML requires a caption to be the first child of its table, so it is written before the head.
  cx.chunk(R"~(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground">)~");
  cx.text("A list of your recent invoices.");
  cx.chunk(R"~(</caption><thead data-table-header="" class="[&_tr]:border-b">)~");
  cx.chunk(kRowOpen);
  show(cx, TableHead<>{.class_ = "w-[100px]", .children = "Invoice"});
  show(cx, TableHead<>{.children = "Status"});
  show(cx, TableHead<>{.children = "Method"});
  show(cx, TableHead<>{.class_ = "text-right", .children = "Amount"});
  // Each row brings a bottom border from kRowOpen; the class on this tbody takes it off the last
  // one.
  cx.chunk(R"~(</tr></thead><tbody data-table-body="" class="[&_tr:last-child]:border-0">)~");
  for (const Invoice& invoice : kInvoices) row(cx, invoice.number, invoice.status, invoice.method, invoice.amount);
  cx.chunk(R"~(</tbody><tfoot data-table-footer="" class="bg-muted/50 border-t font-medium [&>tr]:last:border-b-0">)~");
  // The total is fixed text, like the amounts above it; the two middle cells stay empty.
  row(cx, "Total", {}, {}, "$1,750.00");
  cx.chunk("</tfoot>");
}

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(kBodyStart);
  // The children are a callable, run while Table writes itself, so the rows land between the
  // table's own tags.
  show(cx, Table{.children = [](auto& inner) { invoice_table(inner); }});
  cx.chunk(kBodyEnd);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Table", "table", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The header declares these four instantiations extern, so they must be defined in one source
// file, which is this one.
template void invoice_table(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void invoice_table(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::table
