// The data table's samples: invoice rows under sortable column headers, with pagination
// by a page size or without, and a bordered table with a caption and a footer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace qovi_ui::samples::data_table {

using namespace qovi_ui::components::data_table::data_table;
namespace table = qovi_ui::components::table::table;

// Invoice-like rows: status, e-mail and amount.
struct Order {
  std::string_view status, email, amount;
};
inline constexpr Order kOrders[] = {
    {"Success", "ken99@example.com", "$316.00"},     {"Success", "abe45@example.com", "$242.00"},
    {"Processing", "monserrat44@example.com", "$837.00"}, {"Failed", "carmella@example.com", "$99.00"},
    {"Pending", "jason78@example.com", "$1,450.00"}, {"Success", "sarah23@example.com", "$450.00"},
    {"Processing", "mike56@example.com", "$125.00"}, {"Failed", "lisa89@example.com", "$675.00"},
    {"Success", "david12@example.com", "$920.00"},   {"Pending", "emma34@example.com", "$380.00"},
    {"Success", "noah77@example.com", "$55.50"},     {"Processing", "olivia@example.com", "$710.00"},
};

// The first `Rows` orders under the headers Status, Email and Amount (Email not sortable),
// then pagination by `PageSize` rows (0: no pagination block).
template <class W, std::size_t Rows, std::uint32_t PageSize>
RenderResult orders(WebContext<W>& cx) {
  static_assert(Rows <= std::size(kOrders));
  const auto head = [](WebContext<W>& c) -> RenderResult {
    for (auto [column, title] : {std::pair{"status", "Status"}, {"email", "Email"}, {"amount", "Amount"}}) {
      QOVI_TRY((table::TableHead{.children = DataTableColumnHeader{
                                     .column = column, .title = title, .sortable = column != std::string_view("email")}}
                    .render(c)));
    }
    return {};
  };
  const auto body = [](WebContext<W>& c) -> RenderResult {
    for (std::size_t i = 0; i < Rows; ++i) {
      const Order& o = kOrders[i];
      QOVI_TRY(table::TableRow{.children = [&](WebContext<W>& r) -> RenderResult {
                 QOVI_TRY(table::TableCell{.children = o.status}.render(r));
                 QOVI_TRY(table::TableCell{.children = o.email}.render(r));
                 return table::TableCell{.children = o.amount}.render(r);
               }}
                   .render(c));
    }
    return {};
  };
  const auto children = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(table::Table{.children = [&](WebContext<W>& t) -> RenderResult {
               QOVI_TRY(table::TableHeader{.children = table::TableRow{.children = head}}.render(t));
               return table::TableBody{.children = body}.render(t);
             }}
                 .render(c));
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
    QOVI_TRY((table::TableHead{
        .class_ = "w-[100px]",
        .children = DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}}
                  .render(c)));
    QOVI_TRY((table::TableHead{.children = DataTableColumnHeader{.column = "email", .title = "Email"}}.render(c)));
    return table::TableHead{.class_ = "text-right", .children = [](WebContext<W>& h) {
                              h.chunk(R"(<div class="text-right">Amount</div>)");
                            }}
        .render(c);
  };
  const auto body_rows = [](WebContext<W>& c) -> RenderResult {
    for (const char* status : {"success", "processing", "failed"}) {
      const auto cells = [&](WebContext<W>& r) -> RenderResult {
        QOVI_TRY((table::TableCell{.class_ = "font-medium", .children = status}.render(r)));
        QOVI_TRY((table::TableCell{.class_ = "lowercase", .children = "a&b@example.com"}.render(r)));
        return table::TableCell{.class_ = "text-right", .children = "$316.00"}.render(r);
      };
      QOVI_TRY(table::TableRow{.children = cells}.render(c));
    }
    return {};
  };
  const auto framed = [&](WebContext<W>& c) -> RenderResult {
    c.chunk(R"(<div class="overflow-hidden rounded-md border">)");
    QOVI_TRY(table::Table{.children = [&](WebContext<W>& t) -> RenderResult {
               QOVI_TRY(table::TableCaption{.children = "Orders"}.render(t));
               QOVI_TRY(table::TableHeader{.children = table::TableRow{.children = head_cells}}.render(t));
               QOVI_TRY(table::TableBody{.children = body_rows}.render(t));
               return table::TableFooter{.children = table::TableRow{.children = [](WebContext<W>& r) {
                                           return table::TableCell{.children = "Total"}.render(r);
                                         }}}
                   .render(t);
             }}
                 .render(c));
    c.chunk("</div>");
    return DataTablePagination{}.render(c);
  };
  return DataTable{.id = "orders", .children = framed}.render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"10-rows-by-10", orders<W, 10, 10>},
    {"11-rows-by-10", orders<W, 11, 10>},
    {"0-rows-by-5", orders<W, 0, 5>},
    {"12-rows-by-5", orders<W, 12, 5>},
    {"5-rows", orders<W, 5, 0>},
    {"3-rows", orders<W, 3, 0>},
    {"bordered", bordered<W>},
};

}  // namespace qovi_ui::samples::data_table
