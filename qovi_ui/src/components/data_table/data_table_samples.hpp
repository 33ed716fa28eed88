// The data table's samples: invoice rows under sortable column headers, with pagination
// by a page size or without, a bordered table with a caption and a footer, and the catalog
// page's payments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace qovi_ui::samples::data_table {

using namespace qovi_ui::data_table;

// Invoice-like rows: status, e-mail and amount.
struct Order {
  // Views of string literals, which last for the whole run, so an Order is cheap to copy and
  // references to its text stay valid.
  std::string_view status, email, amount;
};
// Twelve rows, which is the upper bound for `Rows` in `orders`; the samples take a prefix of the
// list, so reordering it changes their markup.
inline constexpr Order kOrders[] = {
    {"Success", "ken99@example.com", "$316.00"},          {"Success", "abe45@example.com", "$242.00"},
    {"Processing", "monserrat44@example.com", "$837.00"}, {"Failed", "carmella@example.com", "$99.00"},
    {"Pending", "jason78@example.com", "$1,450.00"},      {"Success", "sarah23@example.com", "$450.00"},
    {"Processing", "mike56@example.com", "$125.00"},      {"Failed", "lisa89@example.com", "$675.00"},
    {"Success", "david12@example.com", "$920.00"},        {"Pending", "emma34@example.com", "$380.00"},
    {"Success", "noah77@example.com", "$55.50"},          {"Processing", "olivia@example.com", "$710.00"},
};

// The first `Rows` orders under the headers Status, Email and Amount (Email not sortable),
// then pagination by `PageSize` rows (0: no pagination block).
template <class W, std::size_t Rows, std::uint32_t PageSize>
RenderResult orders(WebContext<W>& cx) {
  // The body indexes `kOrders` without a check at run time, so the bound is enforced here: 12
  // compiles, 13 does not, and 0 is allowed.
  static_assert(Rows <= std::size(kOrders));
  const auto head = [](WebContext<W>& c) -> RenderResult {
    // The first element names its type because the bare braces after it cannot be deduced.
    // `std::pair` turns the literals into `const char*`, so names of different lengths share one
    // type.
    for (auto [column, title] : {std::pair{"status", "Status"}, {"email", "Email"}, {"amount", "Amount"}}) {
      // The extra parentheses keep the commas between the initialisers from splitting the macro's
      // argument, since the preprocessor does not group by braces. Comparing with a `string_view`
      // compares the characters, not the pointers: status and amount come out sortable, email does
      // not.
      QOVI_TRY((qovi_ui::table::TableHead{
          .children =
              DataTableColumnHeader{.column = column, .title = title, .sortable = column != std::string_view("email")}}
                    .render(c)));
    }
    return {};
  };
  const auto body = [](WebContext<W>& c) -> RenderResult {
    // With `Rows` at 0 the loop writes nothing, but the table body element around it is still
    // rendered, so the table is empty rather than missing.
    for (std::size_t i = 0; i < Rows; ++i) {
      const Order& o = kOrders[i];
      // The cells must keep the order of the headers, status, email, amount, because the runtime
      // matches a column to its cells by position. The lambda captures `o` by reference and is
      // rendered within the same iteration.
      QOVI_TRY(qovi_ui::table::TableRow{.children = [&](WebContext<W>& r) -> RenderResult {
                 QOVI_TRY(qovi_ui::table::TableCell{.children = o.status}.render(r));
                 QOVI_TRY(qovi_ui::table::TableCell{.children = o.email}.render(r));
                 return qovi_ui::table::TableCell{.children = o.amount}.render(r);
               }}.render(c));
    }
    return {};
  };
  // Holds `head` and `body` by reference, so it must be rendered before `orders` returns; the last
  // statement does that. The declared return type is needed for the bare `return {}` below, which
  // has no type to deduce.
  const auto children = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(qovi_ui::table::Table{.children = [&](WebContext<W>& t) -> RenderResult {
               QOVI_TRY(qovi_ui::table::TableHeader{.children = qovi_ui::table::TableRow{.children = head}}.render(t));
               return qovi_ui::table::TableBody{.children = body}.render(t);
             }}.render(c));
    // Only the page size is passed on. For 11 rows by 10 the block still starts as "Showing 0-0 of
    // 0 rows" and "Page 1 of 0", with both buttons disabled, until the runtime counts the rows.
    if (PageSize == 0) return {};
    return DataTablePagination{.page_size = PageSize}.render(c);
  };
  return DataTable{.children = children}.render(cx);
}

// A table (id "orders") in a bordered frame, with a caption, a sortable and a plain column
// header, a right-aligned header of the caller's markup, three rows and a footer; then
// the default pagination.
template <class W>
RenderResult bordered(WebContext<W>& cx) {
  const auto head_cells = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((qovi_ui::table::TableHead{.class_ = "w-[100px]",
                                        .children =
                                            DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}}
                  .render(c)));
    // Leaving `sortable` at its default still writes the button, marked `data-sortable="false"`
    // and without the icon.
    QOVI_TRY(
        (qovi_ui::table::TableHead{.children = DataTableColumnHeader{.column = "email", .title = "Email"}}.render(c)));
    // This child is a callable that writes its markup straight to the context. `chunk` takes it as
    // finished HTML, so it suits constant markup like this and not text that needs escaping.
    return qovi_ui::table::TableHead{.class_ = "text-right",
                                     .children =
                                         [](WebContext<W>& h) { h.chunk(R"(<div class="text-right">Amount</div>)"); }}
        .render(c);
  };
  const auto body_rows = [](WebContext<W>& c) -> RenderResult {
    // The three rows differ only in their status; address and amount are the same in each, so
    // sorting by status is the only sort that can reorder them.
    for (const char* status : {"success", "processing", "failed"}) {
      const auto cells = [&](WebContext<W>& r) -> RenderResult {
        QOVI_TRY((qovi_ui::table::TableCell{.class_ = "font-medium", .children = status}.render(r)));
        // `TableCell<>` names the default child type instead of deducing one from the literal. The
        // address holds an ampersand, a character that HTML text writes as `&amp;`.
        QOVI_TRY((qovi_ui::table::TableCell<>{.class_ = "lowercase", .children = "a&b@example.com"}.render(r)));
        return qovi_ui::table::TableCell<>{.class_ = "text-right", .children = "$316.00"}.render(r);
      };
      QOVI_TRY(qovi_ui::table::TableRow{.children = cells}.render(c));
    }
    return {};
  };
  const auto framed = [&](WebContext<W>& c) -> RenderResult {
    // The frame is written by hand around the table alone. It is closed before the pagination,
    // which therefore stands below the border but still inside the root.
    c.chunk(R"(<div class="overflow-hidden rounded-md border">)");
    QOVI_TRY(
        qovi_ui::table::Table{.children = [&](WebContext<W>& t) -> RenderResult {
          // HTML requires a caption to be the first child of its table, so this must stay ahead of
          // the header.
          QOVI_TRY(qovi_ui::table::TableCaption<>{.children = "Orders"}.render(t));
          QOVI_TRY(qovi_ui::table::TableHeader{.children = qovi_ui::table::TableRow{.children = head_cells}}.render(t));
          QOVI_TRY(qovi_ui::table::TableBody{.children = body_rows}.render(t));
          // The total sits in the footer, not the body, which keeps it apart from the body rows
          // that the runtime reads for sorting and paging.
          return qovi_ui::table::TableFooter{
              .children =
                  qovi_ui::table::TableRow{
                      .children =
                          [](WebContext<W>& r) { return qovi_ui::table::TableCell<>{.children = "Total"}.render(r); }}}
              .render(t);
        }}.render(c));
    c.chunk("</div>");
    return DataTablePagination{}.render(c);
  };
  return DataTable{.id = "orders", .children = framed}.render(cx);
}

namespace detail {

// The catalog page's payments. Sorted by address, the rows run 2, 8, 5, 6, 1, 7, 3, 4: a
// sort visibly reorders them.
inline constexpr Order kPayments[] = {
    {"Success", "elena@example.com", "$316.00"},    {"Success", "alice@example.com", "$242.00"},
    {"Processing", "grace@example.com", "$837.00"}, {"Failed", "hiro@example.com", "$874.00"},
    {"Success", "carmen@example.com", "$721.00"},   {"Pending", "dmitri@example.com", "$150.00"},
    {"Success", "felix@example.com", "$523.00"},    {"Failed", "bruno@example.com", "$99.00"},
};

// The plain header row and the sortable one, whose amount header has no sort button.
template <class W>
RenderResult plain_headers(WebContext<W>& cx) {
  QOVI_TRY((qovi_ui::table::TableHead<>{.class_ = "w-[100px]", .children = "Status"}.render(cx)));
  QOVI_TRY((qovi_ui::table::TableHead<>{.children = "Email"}.render(cx)));
  return qovi_ui::table::TableHead<>{.class_ = "text-right", .children = "Amount"}.render(cx);
}

// Width and alignment classes match those of `plain_headers`, so the two variants differ in their
// header buttons and not in their column layout. Unlike in `orders`, the email column is sortable
// here.
template <class W>
RenderResult sortable_headers(WebContext<W>& cx) {
  QOVI_TRY((qovi_ui::table::TableHead{.class_ = "w-[100px]",
                                      .children =
                                          DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}}
                .render(cx)));
  QOVI_TRY((qovi_ui::table::TableHead{.children =
                                          DataTableColumnHeader{.column = "email", .title = "Email", .sortable = true}}
                .render(cx)));
  return qovi_ui::table::TableHead{.class_ = "text-right",
                                   .children =
                                       [](WebContext<W>& h) { h.chunk(R"~(<div class="text-right">Amount</div>)~"); }}
      .render(cx);
}

// The bordered table: header row, then one row per payment with the address cell's class.
template <class W, class Headers>
RenderResult payments_table(WebContext<W>& cx, Headers headers, std::span<const Order> rows,
                            std::optional<std::string_view> email_class) {
  // The frame, scroll container, table and header row are written as raw markup with the data
  // hooks included. The row is left open, so `headers` must write head cells only and no row of
  // its own.
  cx.chunk(
      R"~(<div class="overflow-hidden rounded-md border"><div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm"><thead data-table-header="" class="[&_tr]:border-b"><tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~");
  QOVI_TRY(headers(cx));
  // Ends the header row opened above and starts the body. The `data-table-body` hook here and
  // `data-table-row` on each row below are what the runtime finds the rows by, so both must stay.
  cx.chunk(R"~(</tr></thead><tbody data-table-body="" class="[&_tr:last-child]:border-0">)~");
  for (const Order& p : rows) {
    cx.chunk(
        R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~");
    QOVI_TRY((qovi_ui::table::TableCell{.class_ = "font-medium", .children = p.status}.render(cx)));
    // The class is passed on as an optional: `payments` gives none, while the two sortable
    // variants give "lowercase".
    QOVI_TRY((qovi_ui::table::TableCell{.class_ = email_class, .children = p.email}.render(cx)));
    QOVI_TRY((qovi_ui::table::TableCell{.class_ = "text-right", .children = p.amount}.render(cx)));
    cx.chunk("</tr>");
  }
  // Closes, from the inside out, the body, the table and the two wrappers opened in the first
  // chunk; a change to that chunk has to be mirrored here.
  cx.chunk("</tbody></table></div></div>");
  return {};
}

}  // namespace detail

// The catalog page's tables: five payments under plain headers; the same under sortable
// headers; all eight, sortable and paged by the default page size.
template <class W>
RenderResult payments(WebContext<W>& cx) {
  return DataTable{.children =
                       [](WebContext<W>& c) {
                         // The lambda is needed because the bare name of a function template gives
                         // `Headers` no type to deduce. The span covers the first five payments
                         // and copies none of them.
                         return detail::payments_table(
                             c, [](WebContext<W>& h) { return detail::plain_headers(h); },
                             std::span(detail::kPayments, 5), std::nullopt);
                       }}
      .render(cx);
}

template <class W>
RenderResult payments_sortable(WebContext<W>& cx) {
  return DataTable{.children =
                       [](WebContext<W>& c) {
                         // Within these five rows a sort by address gives 2, 5, 1, 3, 4: alice,
                         // carmen, elena, grace, hiro.
                         return detail::payments_table(
                             c, [](WebContext<W>& h) { return detail::sortable_headers(h); },
                             std::span(detail::kPayments, 5), "lowercase");
                       }}
      .render(cx);
}

template <class W>
RenderResult payments_paged(WebContext<W>& cx) {
  return DataTable{.children = [](WebContext<W>& c) -> RenderResult {
           // All eight rows go into the markup, whatever the page size. At the default of 5 they
           // make two pages, of five and three rows.
           QOVI_TRY(detail::payments_table(
               c, [](WebContext<W>& h) { return detail::sortable_headers(h); }, std::span(detail::kPayments),
               "lowercase"));
           // The bar's figures are the server's starting values; the runtime counts the rows.
           return DataTablePagination{}.render(c);
         }}
      .render(cx);
}

// A name such as "12-rows-by-5" gives the row count and then the page size, in the order of the
// template arguments. The paged cases cover one full page (10 by 10), a single row left over (11
// by 10), no rows at all, and three pages of 5, 5 and 2. Listing a sample here also instantiates
// it for `W`, which triggers the bound check in `orders`.
template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"10-rows-by-10", orders<W, 10, 10>},
    {"11-rows-by-10", orders<W, 11, 10>},
    {"0-rows-by-5", orders<W, 0, 5>},
    {"12-rows-by-5", orders<W, 12, 5>},
    {"5-rows", orders<W, 5, 0>},
    {"3-rows", orders<W, 3, 0>},
    {"bordered", bordered<W>},
    {"payments", payments<W>},
    {"payments-sortable", payments_sortable<W>},
    {"payments-paged", payments_paged<W>},
};

}  // namespace qovi_ui::samples::data_table
