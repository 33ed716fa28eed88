// The charts' samples: line, area and bar charts at the default and a small size (one of
// many points around zero), a donut with a hostile label and colour, and the catalog page's
// four full-size charts over its data.
#pragma once

#include <array>

#include "qovi_ui/src/components/chart/chart.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::chart {

using namespace qovi_ui::chart;

inline constexpr ChartPoint kWeek[] = {{"Mon", 1200}, {"Tue", 1450}, {"Wed", 1380}, {"Thu", 1600},
                                       {"Fri", 1520}, {"Sat", 980},  {"Sun", 860}};
inline constexpr ChartPoint kMonths[] = {{"Jan", 4200}, {"Feb", 5100}, {"Mar", 3900},
                                         {"Apr", 7800}, {"May", 6400}, {"Jun", 5300}};
// Twenty points from -2.5 to 3.5, some below zero.
inline constexpr std::array<ChartPoint, 20> kMany = [] {
  std::array<ChartPoint, 20> points{};
  for (int i = 0; i < 20; ++i) points[static_cast<std::size_t>(i)] = {"d", static_cast<double>(i % 7) - 2.5};
  return points;
}();

// A week's line at the default size, then many points with dots in a small red chart.
template <class W>
RenderResult lines(WebContext<W>& cx) {
  QOVI_TRY((LineChart{.data = kWeek, .color = "var(--primary)"}.render(cx)));
  return LineChart{.data = kMany, .color = "#e11d48", .width = 340, .height = 200, .show_dots = true}.render(cx);
}

// Months under a quoted class, then a week's area in a small chart.
template <class W>
RenderResult areas(WebContext<W>& cx) {
  QOVI_TRY((AreaChart{.data = kMonths, .class_ = R"(w-full "x")"}.render(cx)));
  return AreaChart{.data = kWeek, .color = "var(--chart-2)", .width = 200, .height = 80}.render(cx);
}

// Months' bars, then many bars around zero in a small chart.
template <class W>
RenderResult bars(WebContext<W>& cx) {
  QOVI_TRY((BarChart{.data = kMonths}.render(cx)));
  return BarChart{.data = kMany, .color = "var(--chart-3)", .width = 200, .height = 80}.render(cx);
}

// Five traffic sources, one with markup in its label and a quote in its colour.
template <class W>
RenderResult donut(WebContext<W>& cx) {
  static constexpr DonutSegment kTraffic[] = {{"Direct", "var(--chart-1)", 4200},
                                              {"Organic", "var(--chart-2)", 3500},
                                              {"Referral <b>&amp;</b>", R"(red" x=")", 1800},
                                              {"Social", "var(--chart-4)", 1200},
                                              {"Email", "var(--chart-5)", 800}};
  return DonutChart{.data = kTraffic, .size = 220, .thickness = 36}.render(cx);
}

// The catalog page's data: monthly revenue, daily users, quarterly growth and traffic
// sources.
inline constexpr ChartPoint kMonthlyRevenue[] = {
    {"Jan", 4200}, {"Feb", 3800}, {"Mar", 5100}, {"Apr", 4600}, {"May", 6200}, {"Jun", 7800},
};
inline constexpr ChartPoint kDailyUsers[] = {
    {"Mon", 1200}, {"Tue", 1450}, {"Wed", 1380}, {"Thu", 1600}, {"Fri", 1520}, {"Sat", 980}, {"Sun", 860},
};
inline constexpr ChartPoint kQuarterlyGrowth[] = {
    {"Q1 '24", 12000}, {"Q2 '24", 18500}, {"Q3 '24", 24000}, {"Q4 '24", 31000}, {"Q1 '25", 42000}, {"Q2 '25", 56000},
};
inline constexpr DonutSegment kTrafficSources[] = {
    {"Direct", "hsl(221, 83%, 53%)", 4200},      {"Organic Search", "hsl(142, 71%, 45%)", 3500},
    {"Social Media", "hsl(38, 92%, 50%)", 1800}, {"Referral", "hsl(262, 83%, 58%)", 1200},
    {"Email", "hsl(330, 81%, 60%)", 800},
};

// The catalog page's full-size charts.
template <class W>
RenderResult revenue(WebContext<W>& cx) {
  return BarChart{.data = kMonthlyRevenue, .color = "var(--primary)", .width = 600, .height = 300}.render(cx);
}

template <class W>
RenderResult daily_users(WebContext<W>& cx) {
  return LineChart{.data = kDailyUsers, .color = "var(--primary)", .width = 600, .height = 300, .show_dots = true}.render(
      cx);
}

template <class W>
RenderResult growth(WebContext<W>& cx) {
  return AreaChart{.data = kQuarterlyGrowth, .color = "var(--primary)", .width = 600, .height = 300}.render(cx);
}

template <class W>
RenderResult traffic(WebContext<W>& cx) {
  return DonutChart{.data = kTrafficSources, .size = 220, .thickness = 36}.render(cx);
}

QOVI_UI_SAMPLES(lines, areas, bars, donut, revenue, daily_users, growth, traffic);

}  // namespace qovi_ui::samples::chart
