// The charts' samples: line, area and bar charts at the default and a small size (one of
// many points around zero), and a donut with a hostile label and colour.
#pragma once

#include <array>

#include "qovi_ui/src/components/chart/chart.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::chart {

using namespace qovi_ui::components::chart::chart;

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

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"lines", lines<W>},
    {"areas", areas<W>},
    {"bars", bars<W>},
    {"donut", donut<W>},
};

}  // namespace qovi_ui::samples::chart
