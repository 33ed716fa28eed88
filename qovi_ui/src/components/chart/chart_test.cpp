// Line, area, bar and donut charts: whole outputs from small data, the catalog's charts
// at their stated coordinates, empty data, gradient ids on one page and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/chart/chart.hpp"

namespace chart_test {

using namespace qovi_ui::chart;
using namespace qovi_test::names;

// Renders charts to strings through `html` and compares them with exact markup or fragments, which
// pins coordinates, rounding, escaping and element order. The line, area and bar expectations
// share one geometry: the plot runs from x 48 to the width less 16 and from y 20 to the height
// less 32, and a value sits at the plot bottom less its share of the scale times the plot height.
// The donut tests use a circle's circumference instead. Data is constant or local to a test, so
// tests can run in any order; gradient ids are the one thing followed from chart to chart, inside
// a single `html` call.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Used both as a chart value and in a donut sum, where positive and negative infinity together add
// up to NaN.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The peak of 1600 is the top of the scale, so in a 300 high chart 1200 lies at 268 - 1200 / 1600
// * 248 = 82. Changing a value here moves the coordinates stated in the week test.
const std::vector<ChartPoint> kWeek = {{"Mon", 1200}, {"Tue", 1450}, {"Wed", 1380}, {"Thu", 1600},
                                       {"Fri", 1520}, {"Sat", 980},  {"Sun", 860}};
// The peak, 7800, sets the bar test's grid labels and bar heights. The six points also give the
// slot width of 536 / 6 = 89.3 and the marker count in the polygon test.
const std::vector<ChartPoint> kMonths = {{"Jan", 4200}, {"Feb", 5100}, {"Mar", 3900},
                                         {"Apr", 7800}, {"May", 6400}, {"Jun", 5300}};
// The values add up to 11,500, which is the 11.5k in the donut's centre and the divisor of every
// expected percentage and dash length.
const std::vector<DonutSegment> kTraffic = {{"Direct", "var(--chart-1)", 4200},
                                            {"Organic", "var(--chart-2)", 3500},
                                            {"Referral", "var(--chart-3)", 1800},
                                            {"Social", "var(--chart-4)", 1200},
                                            {"Email", "var(--chart-5)", 800}};

// Counts occurrences by searching again one character after each hit, so overlapping matches count
// too. Callers put a closing quote or bracket in `part` where one name is the beginning of
// another, as with `area-grad` and `area-grad-2`.
std::size_t count(const std::string& s, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

TEST(ChartStyles, ByteCounts) {
  // The 217 bytes include the opening and closing style tags, as do the two sizes below. Any edit
  // to a style text, even one space, has to be matched here and in the whole-output tests.
  EXPECT_EQ(detail::kDotStyle.size(), 217u);
  const std::vector<ChartPoint> one = {{"a", 1}};
  const std::string bar = html(BarChart{.data = one});
  // The 8 is the length of the closing style tag, so the cut runs from the first character of the
  // opening tag to the last of the closing one.
  const std::string bar_style = bar.substr(bar.find("<style>"), bar.find("</style>") + 8 - bar.find("<style>"));
  EXPECT_EQ(bar_style.size(), 135u);
  const std::vector<DonutSegment> seg = {{"a", "red", 1}};
  const std::string donut = html(DonutChart{.data = seg});
  // The same measure without cutting the text out: the end of the closing tag less the start of
  // the opening tag.
  EXPECT_EQ(donut.find("</style>") + 8 - donut.find("<style>"), 94u);
}

TEST(LineChart, WholeOutputFromTwoPoints) {
  // With a largest value of 25 and a plot from y 20 to 48, the value 10 lies at 48 - 10 / 25 * 28
  // = 36.8. The five grid lines are a quarter of the scale apart, and their labels show how ties
  // round: 6.25 becomes 6.2 while 18.75 becomes 18.8.
  const std::vector<ChartPoint> data = {{"Mon", 10}, {"Tue", 25}};
  // The order of elements matters as well as their text, since SVG paints later elements over
  // earlier ones: grid, then line, then dots. Within each dot group the wide transparent circle
  // comes before the visible marker. Value texts sit 12 above their point, and the labels under
  // the plot 8 above the chart's bottom edge.
  EXPECT_EQ(
      html(LineChart{.data = data, .color = "red", .width = 200, .height = 80, .show_dots = true}),
      R"~(<svg data-chart="" data-chart-line="" width="200" height="80" viewBox="0 0 200 80" class="" role="img" aria-label="Line chart">)~"
      R"~(<style>)~"
      R"~(.chart-dot{cursor:pointer;transition:transform .15s,opacity .15s}.chart-dot:hover circle.dot-vis{r:5.5}.chart-dot:hover .dot-val{opacity:1}.dot-val{opacity:0;pointer-events:none;transition:opacity .15s}</style>)~"
      R"~(<line x1="48" y1="48.0" x2="184.0" y2="48.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="52.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0</text><line x1="48" y1="41.0" x2="184.0" y2="41.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="45.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(6.2</text><line x1="48" y1="34.0" x2="184.0" y2="34.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="38.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(12.5</text>)~"
      R"~(<line x1="48" y1="27.0" x2="184.0" y2="27.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="31.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(18.8</text>)~"
      R"~(<line x1="48" y1="20.0" x2="184.0" y2="20.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="24.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(25</text>)~"
      R"~(<polyline fill="none" stroke="red" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" points="48.0,36.8 184.0,20.0"/>)~"
      R"~(<g class="chart-dot"><title>Mon: 10</title>)~"
      R"~(<circle cx="48.0" cy="36.8" r="12" fill="transparent"/>)~"
      R"~(<circle class="dot-vis" cx="48.0" cy="36.8" r="3.5" fill="var(--background)" stroke="red" stroke-width="2"/>)~"
      R"~(<text class="dot-val" x="48.0" y="24.8" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui">)~"
      R"~(10</text></g>)~"
      R"~(<text x="48.0" y="72.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(Mon</text><g class="chart-dot"><title>Tue: 25</title>)~"
      R"~(<circle cx="184.0" cy="20.0" r="12" fill="transparent"/>)~"
      R"~(<circle class="dot-vis" cx="184.0" cy="20.0" r="3.5" fill="var(--background)" stroke="red" stroke-width="2"/>)~"
      R"~(<text class="dot-val" x="184.0" y="8.0" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui">)~"
      R"~(25</text></g>)~"
      R"~(<text x="184.0" y="72.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(Tue</text></svg>)~");
}

TEST(AreaChart, WholeOutputFromTwoPoints) {
  // A negative value lies below the plot bottom; the scale is the positive maximum.
  const std::vector<ChartPoint> data = {{"Q1", 0.5}, {"Q2", -2}};
  // The scale is 0.5 over a plot height of 48, so -2 lies at 68 + 2 / 0.5 * 48 = 260, outside the
  // 100 high view box: values are not clamped. The polygon repeats the line's points between two
  // feet at y 68. Grid labels keep one decimal, so 0.125 reads 0.1 and 0.375 reads 0.4.
  EXPECT_EQ(
      html(AreaChart{.data = data, .color = "blue", .class_ = "c", .width = 100, .height = 100}),
      R"~(<svg data-chart="" data-chart-area="" width="100" height="100" viewBox="0 0 100 100" class="c" role="img" aria-label="Area chart">)~"
      R"~(<defs><linearGradient id="area-grad" x1="0" y1="0" x2="0" y2="1">)~"
      R"~(<stop offset="0%" stop-color="blue" stop-opacity="0.3"/>)~"
      R"~(<stop offset="100%" stop-color="blue" stop-opacity="0.02"/></linearGradient></defs><style>)~"
      R"~(.chart-dot{cursor:pointer;transition:transform .15s,opacity .15s}.chart-dot:hover circle.dot-vis{r:5.5}.chart-dot:hover .dot-val{opacity:1}.dot-val{opacity:0;pointer-events:none;transition:opacity .15s}</style>)~"
      R"~(<line x1="48" y1="68.0" x2="84.0" y2="68.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="72.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0</text><line x1="48" y1="56.0" x2="84.0" y2="56.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="60.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0.1</text><line x1="48" y1="44.0" x2="84.0" y2="44.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="48.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0.2</text><line x1="48" y1="32.0" x2="84.0" y2="32.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="36.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0.4</text><line x1="48" y1="20.0" x2="84.0" y2="20.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="24.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0.5</text><polygon points="48.0,68.0 48.0,20.0 84.0,260.0 84.0,68.0" fill="url(#area-grad)"/>)~"
      R"~(<polyline fill="none" stroke="blue" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" points="48.0,20.0 84.0,260.0"/>)~"
      R"~(<g class="chart-dot"><title>Q1: 0.5</title>)~"
      R"~(<circle cx="48.0" cy="20.0" r="12" fill="transparent"/>)~"
      R"~(<circle class="dot-vis" cx="48.0" cy="20.0" r="3" fill="var(--background)" stroke="blue" stroke-width="2"/>)~"
      R"~(<text class="dot-val" x="48.0" y="8.0" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui">)~"
      R"~(0.5</text></g>)~"
      R"~(<text x="48.0" y="92.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(Q1</text><g class="chart-dot"><title>Q2: -2</title>)~"
      R"~(<circle cx="84.0" cy="260.0" r="12" fill="transparent"/>)~"
      R"~(<circle class="dot-vis" cx="84.0" cy="260.0" r="3" fill="var(--background)" stroke="blue" stroke-width="2"/>)~"
      R"~(<text class="dot-val" x="84.0" y="248.0" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui">)~"
      R"~(-2</text></g>)~"
      R"~(<text x="84.0" y="92.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(Q2</text></svg>)~");
}

TEST(BarChart, WholeOutputFromTwoBars) {
  // The values are far apart so that one bar nearly vanishes and the other fills the plot. The
  // first is 3 / 1500 * 48 = 0.096 high, written as 0.1, with its top at 67.9.
  const std::vector<ChartPoint> data = {{"A", 3}, {"B", 1500}};
  // The plot is 136 wide, so each bar has a slot of 68 and takes 0.6 of it, 40.8, after a gap of
  // 13.6: 48 + 13.6 = 61.6. The transparent rectangle covers the whole slot, which lets even the
  // tiny bar be hovered. Titles carry the full number, 1,500, while the texts in the drawing use
  // the short form, 1.5k.
  EXPECT_EQ(
      html(BarChart{.data = data, .color = "green", .width = 200, .height = 100}),
      R"~(<svg data-chart="" data-chart-bar="" width="200" height="100" viewBox="0 0 200 100" class="" role="img" aria-label="Bar chart">)~"
      R"~(<style>)~"
      R"~(.chart-bar{cursor:pointer;transition:opacity .15s}.chart-bar:hover rect{opacity:.75}.chart-bar:hover .bar-val{opacity:1}</style>)~"
      R"~(<line x1="48" y1="68.0" x2="184.0" y2="68.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="72.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0</text><line x1="48" y1="56.0" x2="184.0" y2="56.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="60.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(375</text><line x1="48" y1="44.0" x2="184.0" y2="44.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="48.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(750</text><line x1="48" y1="32.0" x2="184.0" y2="32.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="36.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(1.1k</text>)~"
      R"~(<line x1="48" y1="20.0" x2="184.0" y2="20.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="24.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(1.5k</text><g class="chart-bar"><title>A: 3</title>)~"
      R"~(<rect x="48.0" y="20.0" width="68.0" height="48.0" fill="transparent"/>)~"
      R"~(<rect x="61.6" y="67.9" width="40.8" height="0.1" rx="3" fill="green"/>)~"
      R"~(<text class="bar-val" x="82.0" y="61.9" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui" opacity="0">)~"
      R"~(3</text></g>)~"
      R"~(<text x="82.0" y="92.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(A</text><g class="chart-bar"><title>B: 1,500</title>)~"
      R"~(<rect x="116.0" y="20.0" width="68.0" height="48.0" fill="transparent"/>)~"
      R"~(<rect x="129.6" y="20.0" width="40.8" height="48.0" rx="3" fill="green"/>)~"
      R"~(<text class="bar-val" x="150.0" y="14.0" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui" opacity="0">)~"
      R"~(1.5k</text></g>)~"
      R"~(<text x="150.0" y="92.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(B</text></svg>)~");
}

TEST(DonutChart, WholeOutputFromTwoSegments) {
  // Shares of 3 and 1 give 75% and 25%, so the dash lengths can be checked by hand against the
  // circumference 2 * pi * 40 = 251.33.
  const std::vector<DonutSegment> data = {{"Yes", "#0a0", 3}, {"No", "#a00", 1}};
  // The radius is (100 - 20) / 2 = 40, which keeps the ring's outer edge on the square. Each
  // segment is a dash of its share followed by a gap of the rest: 188.50 and 62.83. The offset
  // starts at a quarter of the circumference, because a circle's stroke begins at three o'clock
  // and the ring at twelve, and falls by the shares already drawn: 62.83 - 188.50 gives -125.66
  // before rounding. The height is 100 + 12 + 20 for each of the two legend rows.
  EXPECT_EQ(
      html(DonutChart{.data = data, .size = 100, .thickness = 20}),
      R"~(<svg data-chart="" data-chart-donut="" width="100" height="152" viewBox="0 0 100 152" class="" role="img" aria-label="Donut chart">)~"
      R"~(<style>.chart-seg{cursor:pointer;transition:opacity .15s}.chart-seg:hover{opacity:.75}</style>)~"
      R"~(<circle cx="50.0" cy="50.0" r="40.0" fill="none" stroke="var(--border)" stroke-width="20"/>)~"
      R"~(<g class="chart-seg"><title>Yes: 3 (75%)</title>)~"
      R"~(<circle cx="50.0" cy="50.0" r="40.0" fill="none" stroke="transparent" stroke-width="32" stroke-dasharray="188.50 62.83" stroke-dashoffset="62.83"/>)~"
      R"~(<circle cx="50.0" cy="50.0" r="40.0" fill="none" stroke="#0a0" stroke-width="20" stroke-dasharray="188.50 62.83" stroke-dashoffset="62.83" stroke-linecap="butt"/>)~"
      R"~(</g><g class="chart-seg"><title>No: 1 (25%)</title>)~"
      R"~(<circle cx="50.0" cy="50.0" r="40.0" fill="none" stroke="transparent" stroke-width="32" stroke-dasharray="62.83 188.50" stroke-dashoffset="-125.66"/>)~"
      R"~(<circle cx="50.0" cy="50.0" r="40.0" fill="none" stroke="#a00" stroke-width="20" stroke-dasharray="62.83 188.50" stroke-dashoffset="-125.66" stroke-linecap="butt"/>)~"
      R"~(</g>)~"
      R"~(<text x="50.0" y="52.0" text-anchor="middle" fill="var(--foreground)" font-size="20" font-weight="600" font-family="system-ui">)~"
      R"~(4</text>)~"
      R"~(<text x="50.0" y="66.0" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(Total</text><circle cx="10" cy="117.0" r="5" fill="#0a0"/>)~"
      R"~(<text x="22" y="120.0" fill="var(--foreground)" font-size="12" font-family="system-ui">)~"
      R"~(Yes</text>)~"
      R"~(<text x="96.0" y="120.0" text-anchor="end" fill="var(--muted-foreground)" font-size="12" font-family="system-ui">)~"
      R"~(75%</text><circle cx="10" cy="137.0" r="5" fill="#a00"/>)~"
      R"~(<text x="22" y="140.0" fill="var(--foreground)" font-size="12" font-family="system-ui">No</text>)~"
      R"~(<text x="96.0" y="140.0" text-anchor="end" fill="var(--muted-foreground)" font-size="12" font-family="system-ui">)~"
      R"~(25%</text></svg>)~");
}

TEST(Charts, EmptyDataWritesNothing) {
  // A class does not force an empty root tag out: with no data not even the `svg` element is
  // written.
  EXPECT_EQ(html(LineChart{.class_ = "x"}), "");
  EXPECT_EQ(html(AreaChart{}), "");
  EXPECT_EQ(html(BarChart{}), "");
  EXPECT_EQ(html(DonutChart{}), "");
}

TEST(DonutChart, NoPositiveFiniteTotalWritesNothing) {
  // The sums are 0, -3, NaN, infinity and NaN again. Each would make the shares meaningless or
  // divide by zero, so the check has to be on the sum and not on the single values: the second
  // case has a positive segment and is still left out.
  const std::vector<std::vector<DonutSegment>> cases = {
      {{"a", "red", 0}, {"b", "blue", 0}},        {{"a", "red", -5}, {"b", "blue", 2}},
      {{"a", "red", kNaN}, {"b", "blue", 2}},     {{"a", "red", kInf}, {"b", "blue", 2}},
      {{"a", "red", kInf}, {"b", "blue", -kInf}},
  };
  for (const auto& data : cases) EXPECT_EQ(html(DonutChart{.data = data}), "");
  // A negative share inside a positive whole is still drawn.
  const std::vector<DonutSegment> mixed = {{"a", "red", 3}, {"b", "blue", -1}};
  EXPECT_THAT(html(DonutChart{.data = mixed}), HasSubstr("<title>b: -1 (-50%)</title>"));
}

TEST(LineChart, CatalogWeekAtItsStatedCoordinates) {
  // No size is given, so this also pins the default of 600 by 300.
  const std::string out = html(LineChart{.data = kWeek, .color = "var(--primary)"});
  EXPECT_THAT(out, StartsWith(R"(<svg data-chart="" data-chart-line="" width="600" height="300" )"
                              R"(viewBox="0 0 600 300" class="" role="img" aria-label="Line chart"><style>)"));
  // Seven points leave six gaps of 536 / 6 = 89.33, which puts the second at 137.3. Thursday, the
  // largest value, touches the plot top at 20.
  EXPECT_THAT(out,
              HasSubstr(R"(points="48.0,82.0 137.3,43.2 226.7,54.1 316.0,20.0 405.3,32.4 494.7,116.1 584.0,134.7"/>)"));
  EXPECT_THAT(out, HasSubstr("<title>Mon: 1,200</title>"));
  EXPECT_THAT(out, HasSubstr(R"(font-family="system-ui">1.2k</text></g>)"));
  // The labels under the plot stand at the height less 8. Value texts are centred too but have
  // other y values, so the y in the pattern keeps them out of the count.
  EXPECT_EQ(count(out, R"(y="292.0" text-anchor="middle")"), 7u);
  // Without dots every group keeps its hover target and value text, but no marker.
  EXPECT_EQ(count(out, R"(<g class="chart-dot">)"), 7u);
  EXPECT_EQ(count(out, R"(r="12" fill="transparent")"), 7u);
  // The search text includes the end of the class attribute and the following `cx`, because the
  // style sheet names `dot-vis` whether or not markers are drawn.
  EXPECT_EQ(count(out, "dot-vis\" cx"), 0u);
  EXPECT_THAT(out, EndsWith("Sun</text></svg>"));
}

TEST(LineChart, OnePointSitsInTheMiddle) {
  // One point has no gap to divide the width by, so it is centred: 48 + 536 / 2 = 316. Being its
  // own maximum, it lies at the plot top.
  const std::vector<ChartPoint> one = {{"only", 5}};
  const std::string out = html(LineChart{.data = one, .width = 600, .height = 300});
  EXPECT_THAT(out, HasSubstr(R"(points="316.0,20.0"/>)"));
}

// Indexes of the points whose x label is written, read back from the label texts.
std::vector<int> labelled_points(std::size_t n) {
  std::vector<std::string> names(n);
  // The names carry a letter so that a label such as p5 cannot be mistaken for the value text 5.
  for (std::size_t i = 0; i < n; ++i) names[i].append("p").append(std::to_string(i));
  std::vector<ChartPoint> data;
  for (std::size_t i = 0; i < n; ++i) data.push_back({names[i], static_cast<double>(i)});
  const std::string out = html(LineChart{.data = data});
  std::vector<int> labelled;
  for (std::size_t i = 0; i < n; ++i) {
    // The closing tag in the search text keeps p1 from matching p10. Hover titles do not match
    // either, since there the name is followed by a colon and the value.
    const std::string label = std::string(R"(font-family="system-ui">)").append(names[i]).append("</text>");
    if (out.find(label) != std::string::npos) labelled.push_back(static_cast<int>(i));
  }
  return labelled;
}

TEST(LineChart, XLabelsThinOutAboveTwelvePoints) {
  EXPECT_EQ(labelled_points(12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // From 20 points every second label is kept, and the last one is added although it follows
  // directly on 18, so the end of the axis is named.
  EXPECT_EQ(labelled_points(20), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19}));
  // With 13 points no label is dropped yet, while 17 points already use a step of two.
  EXPECT_EQ(labelled_points(13), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Here the last point, 16, falls on the step by itself and must not be labelled from a second
  // rule in a way that changes the list.
  EXPECT_EQ(labelled_points(17), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
}

TEST(Charts, ClassIsAttributeEscapedAndAlwaysWritten) {
  const std::vector<ChartPoint> one = {{"a", 1}};
  EXPECT_THAT(html(LineChart{.data = one}), HasSubstr(R"( class="" role="img")"));
  // The expected fragment includes the quote that ends the attribute and the next attribute, which
  // proves that the quote in the class did not close it early.
  EXPECT_THAT(html(LineChart{.data = one, .class_ = R"(a"b)"}), HasSubstr(R"( class="a&quot;b" role="img")"));
  EXPECT_THAT(html(AreaChart{.data = one, .class_ = "x<y"}), HasSubstr(R"( class="x&lt;y" role="img")"));
  EXPECT_THAT(html(BarChart{.data = one}), HasSubstr(R"( class="" role="img")"));
  EXPECT_THAT(html(BarChart{.data = one, .class_ = "h-40 w-full"}), HasSubstr(R"( class="h-40 w-full" role)"));
  EXPECT_THAT(html(DonutChart{.data = kTraffic}), HasSubstr(R"( class="" role="img")"));
  // An apostrophe is escaped as well, although the attribute is written in double quotes.
  EXPECT_THAT(html(DonutChart{.data = kTraffic, .class_ = "'"}), HasSubstr(R"( class="&#39;" role="img")"));
}

TEST(LineChart, LabelsAreEscapedAsTextAndTheColourAsAnAttribute) {
  const std::vector<ChartPoint> one = {{"a&b", 1}};
  // A colour function with spaces, a slash and a percent sign has to come through unchanged:
  // escaping touches only markup characters, and the value is not checked as a colour.
  const std::string out = html(LineChart{.data = one, .color = "rgb(1 2 3 / 50%)"});
  EXPECT_THAT(out, HasSubstr("<title>a&amp;b: 1</title>"));
  EXPECT_THAT(out, HasSubstr(R"~(stroke="rgb(1 2 3 / 50%)")~"));
}

TEST(Charts, HostileLabelsAndColoursStayTextAndAttributeValues) {
  const std::vector<ChartPoint> one = {{R"(<b>"'&)", 1}};
  constexpr std::string_view kColor = R"(red" onload="x)";
  // In text the two quote characters stay as they are and only the angle brackets and the
  // ampersand are replaced. In the colour, which is an attribute value, the double quotes are
  // replaced.
  const std::string label = R"(&lt;b&gt;"'&amp;)";
  const std::string color = "red&quot; onload=&quot;x";
  // One rendered chart with the fragments it must contain; `what` is printed on failure to tell
  // which chart broke, since all of them share the same assertions.
  struct Case {
    const char* what;
    std::string out;
    std::vector<std::string> pieces;
  };
  // The fragments name the distinct places where a chart writes the label or the colour: the title
  // and the axis label, the line and the marker's outline, both gradient stops, the bar's fill. A
  // new place that writes caller data needs its own fragment here.
  const Case cases[] = {
      {"line",
       html(LineChart{.data = one, .color = kColor, .show_dots = true}),
       {"<title>" + label + ": 1</title>", R"(stroke=")" + color + R"(" stroke-width="2" stroke-linejoin)",
        R"(stroke=")" + color + R"(" stroke-width="2"/>)", R"(font-family="system-ui">)" + label + "</text>"}},
      {"area",
       html(AreaChart{.data = one, .color = kColor}),
       {"<title>" + label + ": 1</title>", R"(stop-color=")" + color + R"(" stop-opacity="0.3")",
        R"(stop-color=")" + color + R"(" stop-opacity="0.02")", R"(font-family="system-ui">)" + label + "</text>"}},
      {"bar",
       html(BarChart{.data = one, .color = kColor}),
       {"<title>" + label + ": 1</title>", R"(rx="3" fill=")" + color + R"("/>)",
        R"(font-family="system-ui">)" + label + "</text>"}},
  };
  for (const Case& c : cases) {
    for (const std::string& piece : c.pieces) EXPECT_THAT(c.out, HasSubstr(piece)) << c.what;
    EXPECT_THAT(c.out, Not(HasSubstr("<b>"))) << c.what;
    // A raw quote before the space would mean the colour had ended its attribute. The escaped form
    // ends in a semicolon there, so it does not match.
    EXPECT_THAT(c.out, Not(HasSubstr(R"(" onload)"))) << c.what;
  }
}

TEST(LineChart, AllValuesZeroOrNegativeUseAScaleOfOne) {
  // The largest value is 0, which cannot be divided by, so a scale of 1 takes its place. The zero
  // then lies on the plot bottom at 268, and -1 one full plot height lower, at 268 + 248 = 516.
  const std::vector<ChartPoint> data = {{"a", 0}, {"b", -1}};
  const std::string out = html(LineChart{.data = data, .width = 600, .height = 300});
  EXPECT_THAT(out, HasSubstr(R"(points="48.0,268.0 584.0,516.0")"));
  EXPECT_THAT(out, HasSubstr(R"(font-family="system-ui">1</text>)"));  // top grid label
}

TEST(LineChart, NaNAndInfiniteValuesBecomeTexts) {
  // The NaN does not spoil the scale: 2 is still taken as the maximum and reaches the plot top,
  // and only the NaN's own coordinate is written as NaN.
  const std::vector<ChartPoint> data = {{"a", kNaN}, {"b", 2}};
  EXPECT_THAT(html(LineChart{.data = data, .width = 600, .height = 300}), HasSubstr(R"(points="48.0,NaN 584.0,20.0")"));
  const std::vector<ChartPoint> inf = {{"a", kInf}, {"b", 2}};
  const std::string out = html(LineChart{.data = inf, .width = 600, .height = 300});
  EXPECT_THAT(out, HasSubstr(R"(points="48.0,NaN 584.0,268.0")"));  // inf ÷ inf, then 2 ÷ inf
  // The title's whole-number form of infinity is held at the largest signed 64-bit integer, with
  // thousands separators.
  EXPECT_THAT(out, HasSubstr("<title>a: 9,223,372,036,854,775,807</title>"));
}

TEST(AreaChart, PolygonRunsFromFootToFoot) {
  const std::string out = html(AreaChart{.data = kMonths, .width = 600, .height = 300});
  // The polygon starts on the plot bottom under the first point and ends there under the last one,
  // so closing it draws a flat base. Without the feet the fill would be cut off along a slant
  // between the first and last values.
  EXPECT_THAT(out, HasSubstr(R"(<polygon points="48.0,268.0 48.0,)"));
  EXPECT_THAT(out, HasSubstr(R"~( 584.0,268.0" fill="url(#area-grad)"/><polyline )~"));
  // An area chart draws a marker for each of its six points without being asked, unlike the line
  // chart; the radius of 3 instead of 3.5 tells them apart.
  EXPECT_EQ(count(out, R"~(r="3" fill="var(--background)")~"), 6u);
}

TEST(AreaChart, EachChartOnAPageGetsItsOwnGradient) {
  const std::vector<ChartPoint> data = {{"a", 1}, {"b", 2}};
  const AreaChart first{.data = data, .color = "red"};
  const AreaChart second{.data = data, .color = "blue"};
  const AreaChart third{.data = data, .color = "green"};
  // All four charts are rendered into one context, which is what makes them one page. The line
  // chart in between defines no gradient and must not use up a number, so the areas after it still
  // get 2 and 3.
  const std::string page = html([&](auto& cx) -> qovi_core::RenderResult {
    QOVI_TRY(first.render(cx));
    QOVI_TRY(LineChart{.data = data}.render(cx));
    QOVI_TRY(second.render(cx));
    return third.render(cx);
  });
  // The trailing quote in each pattern makes the plain id match only itself and not the numbered
  // ones. One definition and one use for each id mean that no chart is filled with another's
  // gradient.
  EXPECT_EQ(count(page, R"(<linearGradient id="area-grad" )"), 1u);
  EXPECT_EQ(count(page, R"~(fill="url(#area-grad)")~"), 1u);
  EXPECT_EQ(count(page, R"(<linearGradient id="area-grad-2" )"), 1u);
  EXPECT_EQ(count(page, R"~(fill="url(#area-grad-2)")~"), 1u);
  EXPECT_EQ(count(page, R"(<linearGradient id="area-grad-3" )"), 1u);
  EXPECT_EQ(count(page, R"~(fill="url(#area-grad-3)")~"), 1u);
  // Each id is defined with its own chart's colour.
  EXPECT_LT(page.find(R"(id="area-grad-2")"), page.find(R"(stop-color="blue")"));
  // Together with the check above this places the second id after the first chart's red stops and
  // before its own blue ones.
  EXPECT_GT(page.find(R"(id="area-grad-2")"), page.find(R"(stop-color="red")"));
  // A new render is a new page: it starts from the first id again.
  EXPECT_THAT(html(second), HasSubstr(R"(<linearGradient id="area-grad" )"));
  // An empty area chart defines nothing and takes no id.
  const std::string skipped = html([&](auto& cx) -> qovi_core::RenderResult {
    // The empty chart goes first so that an id taken before the test for empty data would show up
    // as a 2 on the next chart.
    QOVI_TRY(AreaChart{}.render(cx));
    return first.render(cx);
  });
  EXPECT_THAT(skipped, HasSubstr(R"(id="area-grad" )"));
}

TEST(BarChart, CatalogMonthsAtTheirStatedCoordinates) {
  const std::string out = html(BarChart{.data = kMonths, .width = 600, .height = 300});
  EXPECT_THAT(out, StartsWith(R"(<svg data-chart="" data-chart-bar="" width="600" height="300" )"
                              R"(viewBox="0 0 600 300" class="" role="img" aria-label="Bar chart"><style>)"));
  // The first bar is 4200 / 7800 * 248 = 133.5 high, and its top is at 268 - 133.5 = 134.5. Its
  // left edge is 48 plus a fifth of the 89.33 slot, 65.9; the texts are centred on the slot at
  // 92.7, the value 6 above the bar.
  EXPECT_THAT(out, HasSubstr(R"(<g class="chart-bar"><title>Jan: 4,200</title>)"
                             R"(<rect x="48.0" y="20.0" width="89.3" height="248.0" fill="transparent"/>)"
                             R"~(<rect x="65.9" y="134.5" width="53.6" height="133.5" rx="3" fill="var(--primary)"/>)~"
                             R"(<text class="bar-val" x="92.7" y="128.5" )"));
  EXPECT_THAT(out, HasSubstr(R"(opacity="0">4.2k</text></g><text x="92.7" y="292.0" text-anchor="middle")"));
  std::vector<std::string> labels;
  // Quarters of 7800 in short form; 1,950 is written 1.9k and 5,850 is written 5.8k, so the second
  // decimal does not always round up. The angle brackets make each label match as a whole text.
  for (const char* l : {">0<", ">1.9k<", ">3.9k<", ">5.8k<", ">7.8k<"}) EXPECT_THAT(out, HasSubstr(l));
  EXPECT_EQ(count(out, "<line "), 5u);
}

TEST(BarChart, NegativeAndSingleBars) {
  // The scale is 2 and each slot is 268 wide. The second bar starts at 48 + 268 + 53.6 = 369.6,
  // and its height is -1 / 2 * 248 = -124.
  const std::vector<ChartPoint> neg = {{"a", 2}, {"b", -1}};
  // The negative bar has a negative height and its top below the plot bottom (268).
  EXPECT_THAT(html(BarChart{.data = neg, .width = 600, .height = 300}),
              HasSubstr(R"(<rect x="369.6" y="392.0" width="160.8" height="-124.0" rx="3")"));
  const std::vector<ChartPoint> one = {{"a", 2}};
  // One bar: 0.6 of the plot width, centred.
  EXPECT_THAT(html(BarChart{.data = one, .width = 600, .height = 300}),
              HasSubstr(R"(<rect x="155.2" y="20.0" width="321.6" height="248.0" rx="3")"));
}

TEST(DonutChart, CatalogTrafficAtItsStatedNumbers) {
  // The radius is (220 - 36) / 2 = 92, and the height is 220 + 12 + 5 * 20 = 332, so each further
  // segment makes the chart 20 taller.
  const std::string out = html(DonutChart{.data = kTraffic, .size = 220, .thickness = 36});
  EXPECT_THAT(out, StartsWith(R"(<svg data-chart="" data-chart-donut="" width="220" height="332" )"
                              R"(viewBox="0 0 220 332" class="" role="img" aria-label="Donut chart"><style>)"));
  EXPECT_THAT(out,
              HasSubstr(
                  R"~(<circle cx="110.0" cy="110.0" r="92.0" fill="none" stroke="var(--border)" stroke-width="36"/>)~"));
  EXPECT_THAT(out, HasSubstr("<title>Direct: 4,200 (37%)</title>"));
  // The first share is 4200 / 11500 of the circumference 578.05, or 211.12. The transparent hover
  // ring is 12 wider than the visible one, 48 against 36, and carries the same dashes so that both
  // cover the same arc.
  EXPECT_THAT(out, HasSubstr(R"(stroke-width="48" stroke-dasharray="211.12 366.94" stroke-dashoffset="144.51"/>)"));
  EXPECT_THAT(out, HasSubstr(R"(stroke-dasharray="175.93 402.12" stroke-dashoffset="-66.60")"));
  // Each percentage is rounded by itself, for example 36.5 to 37 and 15.7 to 16. These happen to
  // add up to 100, which separate rounding does not ensure for other data.
  for (const char* p : {"(37%)", "(30%)", "(16%)", "(10%)", "(7%)"}) EXPECT_THAT(out, HasSubstr(p));
  EXPECT_THAT(out, HasSubstr(R"(<text x="110.0" y="112.0" text-anchor="middle")"));
  EXPECT_THAT(out, HasSubstr(R"(font-family="system-ui">11.5k</text><text x="110.0" y="126.0" )"));
  // Legend dots start 17 below the ring's square and step by 20; the text baselines of the next
  // check lie 3 lower, and the percentages end 4 before the right edge.
  for (const char* y : {"237.0", "257.0", "277.0", "297.0", "317.0"})
    EXPECT_THAT(out, HasSubstr(std::string(R"(<circle cx="10" cy=")") + y + "\""));
  for (const char* y : {"240.0", "260.0", "280.0", "300.0", "320.0"})
    EXPECT_THAT(out, HasSubstr(std::string(R"(<text x="216.0" y=")") + y + "\""));
  EXPECT_THAT(out, HasSubstr(R"(font-family="system-ui">7%</text></svg>)"));
}

TEST(DonutChart, LabelsAreTextEscapedAndColoursAttributeEscaped) {
  const std::vector<DonutSegment> data = {{"<b>R&D</b>", R"(red" onmouseover="x)", 1}};
  const std::string out = html(DonutChart{.data = data});
  EXPECT_THAT(out, HasSubstr("<title>&lt;b&gt;R&amp;D&lt;/b&gt;: 1 (100%)</title>"));
  EXPECT_THAT(out, HasSubstr(R"(font-family="system-ui">&lt;b&gt;R&amp;D&lt;/b&gt;</text>)"));
  // The colour is written twice for a segment: as the stroke of its visible ring and as the fill
  // of its legend dot. The hover ring is transparent and does not carry it.
  EXPECT_EQ(count(out, R"(="red&quot; onmouseover=&quot;x")"), 2u);
  EXPECT_THAT(out, Not(HasSubstr("onmouseover=\"")));
  // The chart ignores the escape setting of its context.
  EXPECT_EQ(html(DonutChart{.data = data}, qovi_core::web::EscapeContext::Script), out);
}

}  // namespace chart_test
