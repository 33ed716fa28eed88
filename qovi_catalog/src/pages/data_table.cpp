// The Data Table page body, in document order.
#include "qovi_catalog/src/pages/data_table.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/table/table.hpp"

namespace qovi_catalog::pages::data_table {

namespace {

using live_example::Markup;
using live_example::show;
using qovi_ui::data_table::DataTable;
using qovi_ui::data_table::DataTableColumnHeader;
using qovi_ui::data_table::DataTablePagination;
using qovi_ui::table::TableCell;
using qovi_ui::table::TableHead;

struct Payment {
  std::string_view status, email, amount;
};

// Sorted by address, the rows run 2, 8, 5, 6, 1, 7, 3, 4: a sort visibly reorders them.
constexpr Payment kPayments[] = {
    {"Success", "elena@example.com", "$316.00"},  {"Success", "alice@example.com", "$242.00"},
    {"Processing", "grace@example.com", "$837.00"}, {"Failed", "hiro@example.com", "$874.00"},
    {"Success", "carmen@example.com", "$721.00"}, {"Pending", "dmitri@example.com", "$150.00"},
    {"Success", "felix@example.com", "$523.00"},  {"Failed", "bruno@example.com", "$99.00"},
};

// The plain header row and the sortable one, whose amount header has no sort button.
template <class W>
void plain_headers(qovi_core::web::WebContext<W>& cx) {
  show(cx, TableHead{.class_ = "w-[100px]", .children = "Status"});
  show(cx, TableHead{.children = "Email"});
  show(cx, TableHead{.class_ = "text-right", .children = "Amount"});
}

template <class W>
void sortable_headers(qovi_core::web::WebContext<W>& cx) {
  show(cx, TableHead{.class_ = "w-[100px]",
                     .children = DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}});
  show(cx, TableHead{.children = DataTableColumnHeader{.column = "email", .title = "Email", .sortable = true}});
  show(cx, TableHead{.class_ = "text-right", .children = Markup{R"~(<div class="text-right">Amount</div>)~"}});
}

// The bordered table: header row, then one row per payment with the address cell's class.
template <class W, class Headers>
void payments_table(qovi_core::web::WebContext<W>& cx, Headers headers, std::span<const Payment> rows,
                    std::optional<std::string_view> email_class) {
  cx.chunk(
      R"~(<div class="overflow-hidden rounded-md border"><div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm"><thead data-table-header="" class="[&_tr]:border-b"><tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~");
  headers(cx);
  cx.chunk(R"~(</tr></thead><tbody data-table-body="" class="[&_tr:last-child]:border-0">)~");
  for (const Payment& p : rows) {
    cx.chunk(
        R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted">)~");
    show(cx, TableCell{.class_ = "font-medium", .children = p.status});
    show(cx, TableCell{.class_ = email_class, .children = p.email});
    show(cx, TableCell{.class_ = "text-right", .children = p.amount});
    cx.chunk("</tr>");
  }
  cx.chunk("</tbody></table></div></div>");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  const std::span<const Payment> first_five(kPayments, 5);
  // The runtime sorts and pages a data table; it does not filter one.
  demo_frame::header(cx, "Data Table", "Powerful table with sorting and pagination.");

  demo_frame::section(cx, "Basic", "A simple payments table.");
  show(cx, DataTable{.children = [&](auto& inner) {
                       payments_table(inner, [](auto& c) { plain_headers(c); }, first_five, std::nullopt);
                     }});
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Sorting", "Click a column header to sort. Click again to reverse.");
  show(cx, DataTable{.children = [&](auto& inner) {
                       payments_table(inner, [](auto& c) { sortable_headers(c); }, first_five, "lowercase");
                     }});
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Pagination", "Navigate through pages of data.");
  // The bar's figures are the server's starting values; the runtime counts the rows.
  show(cx, DataTable{.children = [](auto& inner) {
                       payments_table(inner, [](auto& c) { sortable_headers(c); }, kPayments, "lowercase");
                       show(inner, DataTablePagination{});
                     }});
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Data Table", "data_table", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::data_table
