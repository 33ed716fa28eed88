// The table's sample.
#pragma once

#include <utility>

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace qovi_ui::samples::table {

using namespace qovi_ui::table;

// A table with a caption, a header row, two body rows and a footer row.
template <class W>
RenderResult invoices(WebContext<W>& cx) {
  // The closure is the table's children: it runs when Table has written its open tags and writes
  // to the context it is handed, so calls made in it land between the tags in call order. The
  // caption goes first because HTML requires it to be the table's first child.
  return Table{.children = [](WebContext<W>& t) -> RenderResult {
           QOVI_TRY(TableCaption<>{.children = "Recent invoices"}.render(t));
           // Only defined here; it runs when the row renders its children, which puts the two head
           // cells inside the tr.
           auto head = [](WebContext<W>& r) -> RenderResult {
             QOVI_TRY(TableHead<>{.children = "Invoice"}.render(r));
             return TableHead<>{.class_ = "text-right", .children = "Amount"}.render(r);
           };
           QOVI_TRY(TableHeader{.children = TableRow{.children = head}}.render(t));
           auto rows = [](WebContext<W>& b) -> RenderResult {
             for (auto [invoice, amount] : {std::pair{"INV001", "$250.00"}, std::pair{"INV002", "$150.00"}}) {
               // Captures the loop's invoice and amount by reference, which holds because the row
               // is rendered before the iteration ends. Keeping the closure for later would leave
               // it with dangling references.
               auto cells = [&](WebContext<W>& r) -> RenderResult {
                 QOVI_TRY(TableCell{.children = invoice}.render(r));
                 return TableCell{.class_ = "text-right", .children = amount}.render(r);
               };
               QOVI_TRY(TableRow{.children = cells}.render(b));
             }
             return {};
           };
           QOVI_TRY(TableBody{.children = rows}.render(t));
           // The total is fixed text, not a sum taken from the rows: 250 + 150 = 400, so a change
           // to an amount above needs a change here.
           return TableFooter{.children = TableRow{.children = [](WebContext<W>& r) -> RenderResult {
                                QOVI_TRY(TableCell<>{.children = "Total"}.render(r));
                                return TableCell<>{.class_ = "text-right", .children = "$400.00"}.render(r);
                              }}}
               .render(t);
         }}
      .render(cx);
}

QOVI_UI_SAMPLES(invoices);

}  // namespace qovi_ui::samples::table
