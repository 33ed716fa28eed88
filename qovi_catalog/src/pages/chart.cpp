// The Chart page body, in document order.
#include "qovi_catalog/src/pages/chart.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/chart/chart_samples.hpp"

namespace qovi_catalog::pages::chart {

namespace {

namespace samples = qovi_ui::samples::chart;
using live_example::show;
using qovi_ui::chart::AreaChart;
using qovi_ui::chart::BarChart;
using qovi_ui::chart::LineChart;
using samples::kDailyUsers;
using samples::kMonthlyRevenue;
using samples::kQuarterlyGrowth;

// Shared by the emerald line chart and the revenue stat card, so both change together.
constexpr std::string_view kEmerald = "hsl(142, 71%, 45%)";

// Opens a section up to the inside of its example card, whose opening tag is `card`.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view sentence,
             std::string_view card = R"~(<div class="bg-card border border-border rounded-lg p-6">)~") {
  demo_frame::section_head(cx, title, sentence);
  // The card must be a single opening div, since section_end is what closes it. The donut section
  // passes its own tag to add centring and keeps to that count.
  cx.chunk(card);
}

// A chart under a small caption, in a grid cell.
template <class W, class Chart>
void captioned(qovi_core::web::WebContext<W>& cx, std::string_view caption, const Chart& chart) {
  cx.chunk(R"~(<div><p class="text-sm font-medium text-muted-foreground mb-3">)~");
  // The caption is written as HTML, so a character such as an ampersand would have to arrive as an
  // entity.
  cx.chunk(caption);
  cx.chunk("</p>");
  show(cx, chart);
  cx.chunk("</div>");
}

// A stat card: label, figure, then a small chart of the figure's history.
template <class W, class Chart>
void stat_card(qovi_core::web::WebContext<W>& cx, std::string_view label, std::string_view figure, const Chart& chart) {
  // The figure is a string typed by the caller, not worked out from the chart's data. When the
  // sample data changes, figures such as "$7.8k" have to be adjusted by hand.
  cx.chunk(R"~(<div class="border border-border rounded-lg p-4"><p class="text-sm text-muted-foreground">)~");
  cx.chunk(label);
  cx.chunk(R"~(</p><p class="text-2xl font-bold text-foreground mb-2">)~");
  cx.chunk(figure);
  cx.chunk("</p>");
  show(cx, chart);
  cx.chunk("</div>");
}

}  // namespace

// The first four sections use ready samples, and the last two build charts from the same kind of
// sample data with their own colours and sizes. Sections with one open div end with section_end,
// those with a grid inside the card with layout_section_end.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Chart", "Pure SVG charts rendered entirely server-side. Zero JavaScript required.",
                     "All charts use CSS variables for theming and automatically adapt to dark mode.");

  section(cx, "Bar Chart", "Monthly revenue displayed as vertical bars.");
  (void)samples::revenue(cx);
  demo_frame::section_end(cx);

  section(cx, "Line Chart", "Daily active users with data point markers.");
  (void)samples::daily_users(cx);
  demo_frame::section_end(cx);

  section(cx, "Area Chart", "Quarterly growth with gradient fill showing trend momentum.");
  (void)samples::growth(cx);
  demo_frame::section_end(cx);

  section(cx, "Donut Chart", "Traffic sources breakdown with integrated legend.",
          R"~(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)~");
  (void)samples::traffic(cx);
  demo_frame::section_end(cx);

  section(cx, "Custom Colors", "Charts accept any CSS color value including theme variables.");
  // The grid is a second div inside the card, hence the different closing call after the two
  // charts.
  cx.chunk(R"~(<div class="grid grid-cols-1 md:grid-cols-2 gap-8">)~");
  captioned(cx, "Destructive",
            BarChart{.data = kMonthlyRevenue, .color = "var(--destructive)", .width = 340, .height = 200});
  captioned(cx, "Emerald",
            LineChart{.data = kDailyUsers, .color = kEmerald, .width = 340, .height = 200, .show_dots = true});
  demo_frame::layout_section_end(cx);

  section(cx, "Compact Charts", "Small-sized charts for dashboards and stat cards.");
  cx.chunk(R"~(<div class="grid grid-cols-1 md:grid-cols-3 gap-6">)~");
  stat_card(cx, "Revenue", "$7.8k", AreaChart{.data = kMonthlyRevenue, .color = kEmerald, .width = 200, .height = 80});
  // At 80 high the chart is a bare trend line, so the point markers are switched off; the 200 high
  // line chart above keeps them.
  stat_card(cx, "Users", "1,520",
            LineChart{.data = kDailyUsers, .color = "var(--primary)", .width = 200, .height = 80, .show_dots = false});
  stat_card(cx, "Growth", "56k",
            BarChart{.data = kQuarterlyGrowth, .color = "hsl(262, 83%, 58%)", .width = 200, .height = 80});
  // Closes the grid, the card, the section and then the page wrapper in one go, so no further
  // closing call may follow.
  cx.chunk("</div></div></section></div>");
}

// The page is drawn through a generic lambda, so that content takes whichever context render_page
// creates.
qovi_core::shared::ByteBuf render() {
  return render_page({"Chart", "chart", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// A writer type that is not listed here would fail to link from another source file.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::chart
