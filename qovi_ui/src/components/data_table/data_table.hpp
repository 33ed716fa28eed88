// The data table: a table inside a root that the client runtime makes sortable and
// paginated. The server writes markup only: the root (`DataTable`), a sort button per
// column header (`DataTableColumnHeader`, inside a `TableHead`) and the pagination block
// (`DataTablePagination`, inside the root after the table). The runtime reads the rows
// through the table's `data-table-body` and `data-table-row` hooks and recomputes the
// pagination's values from them at load.
//
// Example:
//   #include "qovi_ui/src/components/children_render.hpp"
//   #include "qovi_ui/src/components/table/table.hpp"
//   using namespace qovi_ui::table;
//   auto rows = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((TableHeader{.children = TableRow{.children = TableHead{
//                              .children = DataTableColumnHeader{.column = "email", .title = "Email", .sortable = true}}}}
//                  .render(c)));
//     return TableBody{.children = TableRow{.children = TableCell{.children = "ada@example.com"}}}.render(c);
//   };
//   return DataTable{.id = "users", .children = qovi_ui::Seq{Table{.children = rows}, DataTablePagination{}}}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::data_table {

namespace detail {

template <class W, class C>
qovi_core::RenderResult write_root(qovi_core::web::WebContext<W>& cx, std::optional<std::string_view> class_,
                                   std::optional<std::string_view> id, C&& children) {
  // The root's base class is empty, yet the attribute is always written.
  cx.chunk(R"~(<div data-slot="data-table" data-data-table="" class=")~");
  cx.user_class(class_);
  cx.chunk(R"(")");
  cx.attr_if("id", id);
  cx.chunk(">");
  QOVI_TRY(qovi_core::render::render_child(cx, std::forward<C>(children)));
  cx.chunk("</div>");
  return {};
}

}  // namespace detail

// The root. Its children are usually a bordered wrapper around a `Table`, followed by a
// `DataTablePagination` when the table pages.
template <class Children = std::string_view>
struct DataTable {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};  // attribute-escaped; written also when empty
  Children children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const& {
    return detail::write_root(cx, class_, id, children);
  }
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && {
    return detail::write_root(cx, class_, id, std::move(children));
  }
};

// A column's header button. A sortable one carries the sort icon, whose two chevrons the
// stylesheet shows by direction (first and last child: their order is fixed); the runtime
// finds the column's cells by the position of the enclosing head cell.
struct DataTableColumnHeader {
  std::string_view column{};                 // the column name, a plain identifier
  std::optional<std::string_view> class_{};  // added to the base class, attribute-escaped
  std::optional<std::string_view> title{};   // the visible label
  bool sortable = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"~(<button data-slot="data-table-column-header" data-data-table-sort data-column=")~");
    cx.attr(column);
    cx.chunk(sortable ? R"~(" data-sortable="true" class=")~" : R"~(" data-sortable="false" class=")~");
    cx.chunk(
        "flex items-center gap-1 cursor-pointer select-none hover:text-foreground transition-colors "
        "[&>svg]:h-4 [&>svg]:w-4 [&>svg]:text-muted-foreground");
    cx.user_class(class_);
    cx.chunk(R"~(">)~");
    if (title) cx.text(*title);
    if (sortable)
      cx.chunk(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" )~"
               R"~(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)~"
               R"~(<path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg>)~");
    cx.chunk("</button>");
    return {};
  }
};

// The pagination block with its initial values, which the runtime overwrites from the
// rows at load. The defaults are the values written for a table whose rows the server
// does not count.
struct DataTablePagination {
  std::uint32_t page = 1;  // counted from 1
  std::uint32_t total_pages = 0;
  std::uint32_t page_size = 5;  // rows per page
  std::uint64_t first_shown_row = 0;
  std::uint64_t last_shown_row = 0;
  std::uint64_t total_rows = 0;
  bool previous_disabled = true;
  bool next_disabled = true;

  static constexpr std::string_view kButtonClass =
      "inline-flex items-center justify-center rounded-md border border-input bg-background px-3 py-1.5 text-sm "
      "font-medium hover:bg-accent hover:text-accent-foreground disabled:pointer-events-none "
      "disabled:opacity-50 transition-colors";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"~(<div data-slot="data-table-pagination" data-data-table-pagination data-page=")~");
    cx.num(page);
    cx.chunk(R"~(" data-total-pages=")~");
    cx.num(total_pages);
    cx.chunk(R"~(" data-page-size=")~");
    cx.num(page_size);
    cx.chunk(
        R"~(" class="flex items-center justify-between px-2 py-4"><div class="text-sm text-muted-foreground">Showing )~");
    cx.num(first_shown_row);
    cx.chunk("-");
    cx.num(last_shown_row);
    cx.chunk(" of ");
    cx.num(total_rows);
    cx.chunk(R"~( rows</div><div class="flex items-center gap-2"><button data-data-table-prev class=")~");
    cx.chunk(kButtonClass);
    cx.chunk(previous_disabled ? R"~(" disabled>Previous</button>)~" : R"~(">Previous</button>)~");
    cx.chunk(R"~(<div class="text-sm font-medium">Page )~");
    cx.num(page);
    cx.chunk(" of ");
    cx.num(total_pages);
    cx.chunk(R"~(</div><button data-data-table-next class=")~");
    cx.chunk(kButtonClass);
    cx.chunk(next_disabled ? R"~(" disabled>Next</button>)~" : R"~(">Next</button>)~");
    cx.chunk("</div></div>");
    return {};
  }
};

}  // namespace qovi_ui::data_table
