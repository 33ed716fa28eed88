// The Chart page: nine charts in six sections, the area charts' gradients with distinct
// ids, and the donut's arcs, titles and legend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/chart.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace chart_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the body alone, without the document around it, so the counts below cannot pick up
// markup from the head or the sidebar.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::chart::content(cx); });
}

// The order of sections and charts is part of what is checked: the lists are compared element by
// element, so moving a chart fails even if the total stays at nine.
TEST(ChartPage, NineChartsInSixSections) {
  const std::string markup = page();
  EXPECT_THAT(
      markup,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Chart</h1><p class="text-lg text-muted-foreground mb-2">Pure SVG charts rendered entirely server-side. Zero JavaScript required.</p><p class="text-sm text-muted-foreground mb-8">All charts use CSS variables for theming and automatically adapt to dark mode.</p><section class="mb-12">)"));
  EXPECT_THAT(component_page::section_titles(markup),
              ElementsAre("Bar Chart", "Line Chart", "Area Chart", "Donut Chart", "Custom Colors", "Compact Charts"));
  // Kind, size and colour of every chart, in page order.
  EXPECT_THAT(qovi_catalog_test::all_matches(
                  markup, R"re(<svg data-chart="" data-chart-([a-z]+="" width="[0-9]+" height="[0-9]+"))re"),
              ElementsAre(R"(bar="" width="600" height="300")", R"(line="" width="600" height="300")",
                          R"(area="" width="600" height="300")", R"(donut="" width="220" height="332")",
                          R"(bar="" width="340" height="200")", R"(line="" width="340" height="200")",
                          R"(area="" width="200" height="80")", R"(line="" width="200" height="80")",
                          R"(bar="" width="200" height="80")"));
  // The empty class attribute is written out, and it is matched together with the role so that
  // other elements with an empty class are not counted.
  EXPECT_EQ(qovi_test::count(markup, R"(class="" role="img")"), 9u);  // no chart gets a class
  // The donut is narrower than its card, so its frame has the centring classes. The match runs
  // from the frame into the chart to show that the one directly holds the other.
  EXPECT_THAT(
      markup,
      HasSubstr(
          R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center"><svg data-chart="" data-chart-donut="")"));
  EXPECT_THAT(
      markup,
      HasSubstr(
          R"(<div class="grid grid-cols-1 md:grid-cols-2 gap-8"><div><p class="text-sm font-medium text-muted-foreground mb-3">Destructive</p><svg data-chart="" data-chart-bar="")"));
  EXPECT_THAT(
      markup,
      HasSubstr(
          R"(<div class="border border-border rounded-lg p-4"><p class="text-sm text-muted-foreground">Users</p><p class="text-2xl font-bold text-foreground mb-2">1,520</p><svg data-chart="" data-chart-line="")"));
  // The headline figures of the three compact cards, in the order of the area, line and bar charts
  // under them.
  EXPECT_THAT(qovi_test::values_between(markup, R"(<p class="text-2xl font-bold text-foreground mb-2">)", "</p>"),
              ElementsAre("$7.8k", "1,520", "56k"));
  // The last chart ends its card, the grid, the section and the body with no text after it.
  EXPECT_THAT(markup, EndsWith("</svg></div></div></div></section></div>"));
}

// Ids are shared by the whole document, so two gradients with one id would make both fills resolve
// to the first. The ids and the fills are both read in page order, which pairs each chart with its
// own gradient.
TEST(ChartPage, AreaGradientsHaveDistinctIdsThatTheirFillsName) {
  const std::string markup = page();
  const auto ids = qovi_catalog_test::all_matches(markup, R"re(<linearGradient id="([^"]*)")re");
  EXPECT_THAT(ids, ElementsAre("area-grad", "area-grad-2"));
  EXPECT_THAT(qovi_catalog_test::all_matches(markup, R"re(fill="url\(#([^)]*)\)")re"),
              ElementsAre("area-grad", "area-grad-2"));
}

// The charts come in page order: the large one, the one with a custom colour, then the compact
// one. Each has seven points.
TEST(ChartPage, LineChartsShowDotsExceptTheCompactOne) {
  const std::string markup = page();
  const auto charts = component_page::elements(markup, R"(<svg data-chart="" data-chart-line="")", "</svg>");
  // The charts are indexed below, so a wrong count has to stop the test first.
  ASSERT_EQ(charts.size(), 3u);
  EXPECT_EQ(qovi_test::count(charts[0], R"(class="dot-vis")"), 7u);
  EXPECT_EQ(qovi_test::count(charts[1], R"(class="dot-vis")"), 7u);
  EXPECT_EQ(qovi_test::count(charts[2], R"(class="dot-vis")"), 0u);
  EXPECT_EQ(qovi_test::count(charts[2], R"(<g class="chart-dot">)"), 7u);  // hover groups either way
  // The raw string needs its own delimiter, because the colour ends in a parenthesis followed by a
  // quote, which would close a plain raw string.
  EXPECT_THAT(charts[1], HasSubstr(R"~(stroke="hsl(142, 71%, 45%)")~"));
}

TEST(ChartPage, DonutArcsTitlesAndLegend) {
  const std::string markup = page();
  const auto donuts = component_page::elements(markup, R"(<svg data-chart="" data-chart-donut="")", "</svg>");
  ASSERT_EQ(donuts.size(), 1u);
  const std::string& d = donuts[0];
  EXPECT_THAT(
      d,
      StartsWith(
          R"(<svg data-chart="" data-chart-donut="" width="220" height="332" viewBox="0 0 220 332" class="" role="img" aria-label="Donut chart">)"));
  // The percentages are rounded shares of the total of 11,500: 4,200 is 36.5% and shows as 37%,
  // while 3,500 is 30.4% and shows as 30%.
  EXPECT_THAT(qovi_test::values_between(d, "<title>", "</title>"),
              ElementsAre("Direct: 4,200 (37%)", "Organic Search: 3,500 (30%)", "Social Media: 1,800 (16%)",
                          "Referral: 1,200 (10%)", "Email: 800 (7%)"));
  // Hit circle and visible arc of each segment share dashes and offset.
  const std::vector<std::string> arcs = {"211.12 366.94\" stroke-dashoffset=\"144.51",
                                         "175.93 402.12\" stroke-dashoffset=\"-66.60",
                                         "90.48 487.58\" stroke-dashoffset=\"-242.53",
                                         "60.32 517.73\" stroke-dashoffset=\"-333.01",
                                         "40.21 537.84\" stroke-dashoffset=\"-393.33"};
  // The dashes can be worked out by hand. A radius of 92 gives a circumference of about 578.05,
  // and 4,200 of 11,500 is 211.12 of it, which leaves a gap of 366.94 after rounding. The first
  // offset, 144.51, is a quarter of the circumference and moves the start from three o'clock to
  // twelve. Each later offset is the one before it less the length of the segment before it, so
  // 144.51 less 211.12 gives -66.60 when unrounded values are used.
  std::vector<std::string> doubled;
  for (const std::string& a : arcs) doubled.insert(doubled.end(), {a, a});
  EXPECT_THAT(qovi_catalog_test::all_matches(d, R"re(stroke-dasharray="([0-9.]+ [0-9.]+" stroke-dashoffset="[-0-9.]+))re"),
              ::testing::ElementsAreArray(doubled));
  // Two circles for each of five segments make ten. The eleventh shares centre and radius but adds
  // no dash pair, since exactly ten pairs were matched above.
  EXPECT_EQ(qovi_test::count(d, R"(<circle cx="110.0" cy="110.0" r="92.0")"), 11u);
  // The text in the middle is the total of the five values, 11,500, in shortened form.
  EXPECT_THAT(
      d,
      HasSubstr(
          R"~(<text x="110.0" y="112.0" text-anchor="middle" fill="var(--foreground)" font-size="20" font-weight="600" font-family="system-ui">11.5k</text>)~"));
  // The legend has one marker per segment, 20 units apart. The first lies below the 220 units of
  // the ring and the last, at 317, still fits in the height of 332.
  EXPECT_THAT(qovi_catalog_test::all_matches(d, R"re(<circle cx="10" cy="([0-9.]+)")re"),
              ElementsAre("237.0", "257.0", "277.0", "297.0", "317.0"));
  // The legend must show the same rounded shares as the titles, in the same order.
  EXPECT_THAT(qovi_test::values_between(
                  d, R"~(text-anchor="end" fill="var(--muted-foreground)" font-size="12" font-family="system-ui">)~",
                  "</text>"),
              ElementsAre("37%", "30%", "16%", "10%", "7%"));
}

// Takes the function that renders the whole page, not the body used above, because the generic
// checks also look at the active navigation item.
TEST(ChartPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("chart", &qovi_catalog::pages::chart::render);
}

}  // namespace chart_page_test
