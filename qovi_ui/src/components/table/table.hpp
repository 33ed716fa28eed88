// The table parts: a scrolling wrapper with the table, and its header, body, footer, row,
// head cell, cell and caption. Each writes one element with its `data-table*` marker hook
// and fixed classes; head and body cells also take an extra class. Callers compose them:
//
// Example:
//   return Table{.children = TableBody{.children = TableRow{.children = TableCell{.children = "INV001"}}}}.render(cx);
//
// Children are anything a render accepts (text is escaped, components and callables are
// rendered in place); absent children write nothing between the tags.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"

namespace qovi_ui::table {

// Declares a container part: its children, and a render for both lvalues and rvalues (a
// child that is consumed by rendering needs the latter).
#define QOVI_TABLE_CONTAINER(Name, open, close) \
  template <class Children = std::string_view> \
  struct Name { \
    Children children{}; \
    template <class W> \
    qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const& { \
      return write_container(cx, open, std::nullopt, children, close); \
    } \
    template <class W> \
    qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && { \
      return write_container(cx, open, std::nullopt, std::move(children), close); \
    } \
  }

// The same with an extra class after the base class.
#define QOVI_TABLE_CELL(Name, open, close) \
  template <class Children = std::string_view> \
  struct Name { \
    std::optional<std::string_view> class_{}; \
    Children children{}; \
    template <class W> \
    qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const& { \
      return write_container(cx, open, class_, children, close); \
    } \
    template <class W> \
    qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && { \
      return write_container(cx, open, class_, std::move(children), close); \
    } \
  }

QOVI_TABLE_CONTAINER(
    Table, R"~(<div class="relative w-full overflow-auto"><table data-table="" class="w-full caption-bottom text-sm)~",
    "</table></div>");
QOVI_TABLE_CONTAINER(TableHeader, R"~(<thead data-table-header="" class="[&_tr]:border-b)~", "</thead>");
QOVI_TABLE_CONTAINER(TableBody, R"~(<tbody data-table-body="" class="[&_tr:last-child]:border-0)~", "</tbody>");
QOVI_TABLE_CONTAINER(TableFooter,
                     R"~(<tfoot data-table-footer="" class="bg-muted/50 border-t font-medium [&>tr]:last:border-b-0)~",
                     "</tfoot>");
// The row's selected style applies only when something else sets data-state="selected".
QOVI_TABLE_CONTAINER(
    TableRow,
    R"~(<tr data-table-row="" class="border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted)~",
    "</tr>");
QOVI_TABLE_CONTAINER(TableCaption, R"~(<caption data-table-caption="" class="mt-4 text-sm text-muted-foreground)~",
                     "</caption>");
QOVI_TABLE_CELL(
    TableHead,
    R"~(<th data-table-head="" class="h-10 px-2 text-left align-middle font-medium text-muted-foreground [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px])~",
    "</th>");
QOVI_TABLE_CELL(
    TableCell,
    R"~(<td data-table-cell="" class="p-2 align-middle [&:has([role=checkbox])]:pr-0 [&>[role=checkbox]]:translate-y-[2px])~",
    "</td>");

#undef QOVI_TABLE_CONTAINER
#undef QOVI_TABLE_CELL

}  // namespace qovi_ui::table
