// The chart family: line, area, bar and donut charts drawn as inline SVG on the server,
// with their shared scale, grid and number texts.
//
// Example:
//   static constexpr ChartPoint kVisits[] = {{"Jan", 186}, {"Feb", 305}, {"Mar", 237}};
//   QOVI_TRY(BarChart{.data = kVisits}.render(cx));
//   return LineChart{.data = kVisits, .show_dots = true}.render(cx);
#pragma once

#include "qovi_ui/src/components/chart/bar_chart.hpp"
#include "qovi_ui/src/components/chart/donut_chart.hpp"
#include "qovi_ui/src/components/chart/line_chart.hpp"
#include "qovi_ui/src/components/chart/number_text.hpp"
#include "qovi_ui/src/components/chart/scale.hpp"
