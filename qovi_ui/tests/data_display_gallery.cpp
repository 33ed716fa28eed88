// Writes every chart kind, a composed table and a paginated data table to standard
// output as one fragment, for the browser-parse check.
#include <cstdio>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/chart/chart.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/table/table.hpp"

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

// The data sets are shared between the charts, so the same points are drawn at default and at
// small sizes. The vectors live until the last render call has returned.
RenderResult charts(WebContext<ByteBuf>& cx) {
  const std::vector<qovi_ui::chart::ChartPoint> week = {{"Mon", 1200}, {"Tue", 1450}, {"Wed", 1380}, {"Thu", 1600},
                                               {"Fri", 1520}, {"Sat", 980},  {"Sun", 860}};
  const std::vector<qovi_ui::chart::ChartPoint> months = {{"Jan", 4200}, {"Feb", 5100}, {"Mar", 3900},
                                                 {"Apr", 7800}, {"May", 6400}, {"Jun", 5300}};
  std::vector<qovi_ui::chart::ChartPoint> many;
  // The values run from -2.5 to 3.5 in steps of 1 and then start again: i = 6 gives 3.5 and i = 7
  // gives -2.5. So the charts meet negative values, repeated values and twenty equal labels.
  for (int i = 0; i < 20; ++i) many.push_back({"d", static_cast<double>(i % 7) - 2.5});
  // The third segment has tags and a ready-made entity in its label and a double quote in its
  // colour, so characters with a meaning in HTML reach both fields.
  const std::vector<qovi_ui::chart::DonutSegment> traffic = {{"Direct", "var(--chart-1)", 4200},
                                                    {"Organic", "var(--chart-2)", 3500},
                                                    {"Referral <b>&amp;</b>", R"(red" x=")", 1800},
                                                    {"Social", "var(--chart-4)", 1200},
                                                    {"Email", "var(--chart-5)", 800}};
  // Braces do not protect commas in a macro argument. The extra parentheses keep the whole
  // initialiser one argument.
  QOVI_TRY((qovi_ui::chart::LineChart{.data = week, .color = "var(--primary)"}.render(cx)));
  QOVI_TRY((qovi_ui::chart::LineChart{.data = many, .color = "#e11d48", .width = 340, .height = 200, .show_dots = true}.render(cx)));
  QOVI_TRY((qovi_ui::chart::AreaChart{.data = months, .class_ = R"(w-full "x")"}.render(cx)));
  QOVI_TRY((qovi_ui::chart::AreaChart{.data = week, .color = "var(--chart-2)", .width = 200, .height = 80}.render(cx)));
  QOVI_TRY((qovi_ui::chart::BarChart{.data = months}.render(cx)));
  QOVI_TRY((qovi_ui::chart::BarChart{.data = many, .color = "var(--chart-3)", .width = 200, .height = 80}.render(cx)));
  return qovi_ui::chart::DonutChart{.data = traffic, .size = 220, .thickness = 36}.render(cx);
}

// Writes three header cells without a row around them; the function is handed as children to the
// TableRow in the table header, which supplies the row.
RenderResult head_cells(WebContext<ByteBuf>& cx) {
  QOVI_TRY((qovi_ui::table::TableHead{
      .class_ = "w-[100px]",
      .children = qovi_ui::data_table::DataTableColumnHeader{.column = "status", .title = "Status", .sortable = true}}
                .render(cx)));
  QOVI_TRY((qovi_ui::table::TableHead{.children = qovi_ui::data_table::DataTableColumnHeader{.column = "email", .title = "Email"}}
                .render(cx)));
  // This child is a function that returns nothing and writes its own markup, while other children
  // here return a RenderResult; a cell accepts both forms.
  return qovi_ui::table::TableHead{.class_ = "text-right", .children = [](WebContext<ByteBuf>& cx) {
                            cx.chunk(R"(<div class="text-right">Amount</div>)");
                          }}
      .render(cx);
}

RenderResult body_rows(WebContext<ByteBuf>& cx) {
  for (const char* status : {"success", "processing", "failed"}) {
    // The lambda captures the loop's status by reference, which holds because the row is rendered
    // in the same pass of the loop. Its own cx parameter hides the outer one, so the cells go to
    // the context the row hands over.
    const auto cells = [&](WebContext<ByteBuf>& cx) -> RenderResult {
      QOVI_TRY((qovi_ui::table::TableCell{.class_ = "font-medium", .children = status}.render(cx)));
      QOVI_TRY((qovi_ui::table::TableCell{.class_ = "lowercase", .children = "a&b@example.com"}.render(cx)));
      return qovi_ui::table::TableCell{.class_ = "text-right", .children = "$316.00"}.render(cx);
    };
    // A single field has no comma, so no extra parentheses are needed; a second field would need
    // them.
    QOVI_TRY(qovi_ui::table::TableRow{.children = cells}.render(cx));
  }
  return {};
}

RenderResult tables(WebContext<ByteBuf>& cx) {
  const auto bordered_table = [](WebContext<ByteBuf>& cx) -> RenderResult {
    // The border box is opened by hand and closed after the table, so the two chunks must stay in
    // a pair around it. The pagination follows the closing tag and stands outside the border, but
    // still inside the data table.
    cx.chunk(R"(<div class="overflow-hidden rounded-md border">)");
    QOVI_TRY(qovi_ui::table::Table{.children = [](WebContext<ByteBuf>& cx) -> RenderResult {
               QOVI_TRY(qovi_ui::table::TableCaption{.children = "Orders"}.render(cx));
               QOVI_TRY(qovi_ui::table::TableHeader{.children = qovi_ui::table::TableRow{.children = head_cells}}.render(cx));
               QOVI_TRY(qovi_ui::table::TableBody{.children = body_rows}.render(cx));
               return qovi_ui::table::TableFooter{.children = qovi_ui::table::TableRow{.children = [](WebContext<ByteBuf>& cx) {
                                           return qovi_ui::table::TableCell{.children = "Total"}.render(cx);
                                         }}}
                   .render(cx);
             }}
                 .render(cx));
    cx.chunk("</div>");
    return qovi_ui::data_table::DataTablePagination{}.render(cx);
  };
  return qovi_ui::data_table::DataTable{.id = "orders", .children = bordered_table}.render(cx);
}

}  // namespace

int main() {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  // The tables are not attempted when the charts fail, and in either case nothing has been written
  // to standard output yet, so no partial fragment reaches the check.
  if (!charts(cx).ok() || !tables(cx).ok()) return 1;
  // A short write also ends with exit code 1, so a cut-off fragment is not taken for a complete
  // one.
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
