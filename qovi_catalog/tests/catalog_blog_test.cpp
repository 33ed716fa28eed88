// The blog article: its frame, sections, charts and the marker the architecture diagram
// borrows from the cascade diagram.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/blog.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace catalog_blog_test {

using namespace qovi_catalog_test::page_test;

// Renders the blog article to a string, by default in the text escape context, with the context
// open to the caller so that one test can compare contexts. The tests read headings, links and
// sources from the whole article and cut out the svg elements for the drawings. Index 0 is the
// hero and 1 to 6 are the charts in page order: pie, bars, area, cascade, architecture and render
// times. Several tests rely on those indexes, so each first requires exactly seven elements.
std::string article(EscapeContext escape = EscapeContext::Text) {
  return html([](auto& cx) { qovi_catalog::pages::blog::content(cx); }, escape);
}

using qovi_catalog_test::all_matches;

// The svg elements of the article, each from its start tag to its end tag.
std::vector<std::string> svgs(const std::string& s) {
  std::vector<std::string> out;
  // The 6 is the length of "</svg>", so a slice includes its end tag. The next search starts one
  // character further on, or it would find the same element again.
  for (std::size_t at = s.find("<svg "); at != std::string::npos; at = s.find("<svg ", at + 1))
    out.push_back(s.substr(at, s.find("</svg>", at) + 6 - at));
  return out;
}

TEST(BlogPage, ArticleFrameAndSections) {
  const std::string a = article();
  EXPECT_THAT(a, StartsWith(R"re(<article class="max-w-3xl mx-auto"><div class="mb-10">)re"));
  EXPECT_THAT(a, EndsWith("</ul></section></article>"));
  EXPECT_EQ(article(EscapeContext::Script), a);  // nothing passes through escaping
  EXPECT_EQ(article(EscapeContext::Style), a);
  // The captured text may not contain "<", so a heading with nested markup would drop out of the
  // list and fail the comparison.
  EXPECT_THAT(all_matches(a, R"re(<h2 class="text-2xl font-semibold text-foreground mb-4">([^<]*)</h2>)re"),
              ElementsAre("Humans are already the minority", "5–9× more traffic by 2033",
                          "Billions of agents, running 24/7", "The API storm problem", "Why the web stack needs to change",
                          "How Qovi is designed for the agentic web", "What’s ahead"));
  EXPECT_THAT(all_matches(a, R"re(<h1 [^>]*>([^<]*)</h1>)re"),
              ElementsAre("The Agentic Web: Why Internet Traffic Is About to Explode"));
  // The six chart titles stand in the same order as the six chart drawings that the later tests
  // index.
  EXPECT_THAT(all_matches(a,
                          R"re(<h3 class="text-sm font-semibold text-muted-foreground uppercase tracking-wider mb-4">([^<]*)</h3>)re"),
              ElementsAre("Web Traffic Composition (2025)", "Global Internet Traffic Forecast (EB/month)",
                          "Projected AI Agent Population", "Anatomy of an Agent Request Cascade",
                          "Architecture: SPA vs. Qovi SSR", "SSR Render Time Comparison"));
  // The article has this one link only; the sources in the list below are plain text.
  EXPECT_THAT(all_matches(a, R"re(<a href="([^"]*)")re"), ElementsAre("/showcase/airbnb"));
  EXPECT_THAT(all_matches(a, R"re(<li>([^<]*)</li>)re"),
              ElementsAre("Nokia Global Network Traffic Report 2025", "Cloudflare Radar 2025 Year in Review",
                          "Imperva / Thales 2025 Bad Bot Report",
                          "Microsoft / IDC AI Agent Population Forecast (May 2025)",
                          "Gartner: 40% of Enterprise Apps to Feature AI Agents by 2026 (Aug 2025)",
                          "MarketsAndMarkets AI Inference Market Report 2025–2030",
                          "Flexential State of AI Infrastructure Report 2025",
                          "Data Center Knowledge: Bandwidth Soars 330% (2024)",
                          "ThousandEyes: How AI Is Transforming the Internet Landscape",
                          "Human Security: AI Agent Traffic Statistics (2025)",
                          "Postman: Agentic AI — The Rise of Agents (2025)"));
  // The pattern leaves the colour name open but fixes the shade at 400, so the list gives the
  // three large figures' colours in page order.
  EXPECT_THAT(all_matches(a, R"re(<div class="text-3xl font-bold (text-[a-z]+-400) mb-1">)re"),
              ElementsAre("text-indigo-400", "text-amber-400", "text-emerald-400"));
  // "Qovi" is four characters long, so its apostrophe stands at + 4. The first straight 's in the
  // article must therefore be the one in the architecture chart's label; one in earlier body text
  // would be found sooner and fail. If neither string were found the two sides would differ as
  // well.
  EXPECT_EQ(a.find("'s "), a.find("Qovi's server-rendered approach") + 4);  // apostrophes in text are U+2019
}

TEST(BlogPage, HeroAndSixCharts) {
  const std::vector<std::string> s = svgs(article());
  ASSERT_EQ(s.size(), 7u);
  // The hero is decoration: it is hidden from assistive technology, while the charts below carry
  // an image role and a label.
  EXPECT_THAT(
      s[0],
      StartsWith(
          R"re(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 200" class="w-full opacity-60" aria-hidden="true">)re"));
  EXPECT_EQ(all_matches(s[0], R"re(dur="([^"]*)")re"), (std::vector<std::string>{"1.5s", "1.2s", "1.8s", "1.3s"}));
  EXPECT_EQ(all_matches(s[0], R"re((stroke="#334155"))re").size(), 12u);
  std::vector<std::string> labels;
  // Starts at 1 to skip the hero, which has no label.
  for (std::size_t i = 1; i < s.size(); ++i) {
    EXPECT_THAT(s[i], testing::HasSubstr(R"re( role="img" aria-label=")re"));
    const std::vector<std::string> found = all_matches(s[i], R"re(aria-label="([^"]*)")re");
    // Each chart has exactly one label, and the check must stop the test before found[0] is read
    // from an empty list.
    ASSERT_EQ(found.size(), 1u);
    labels.push_back(found[0]);
  }
  EXPECT_THAT(
      labels,
      ElementsAre("Pie chart showing 2025 web traffic composition: 43% human, 48% traditional bots, 4% AI bots, 5% other",
                  "Bar chart showing global internet traffic growth from 2024 to 2033",
                  "Area chart showing projected AI agent population growth from 2025 to 2036",
                  "Diagram illustrating how a single agent request cascades into many API calls",
                  "Architecture diagram comparing traditional SPA with Qovi's server-rendered approach",
                  "Horizontal bar chart comparing SSR render times: Qovi 1 microsecond, others 1-15 milliseconds"));
}

TEST(BlogPage, ChartGeometry) {
  const std::vector<std::string> s = svgs(article());
  ASSERT_EQ(s.size(), 7u);
  // Donut: four arcs of one circle, each its share of the circumference, one after another.
  const std::vector<std::string> dashes = all_matches(s[1], R"re(stroke-dasharray="([0-9.]+) )re");
  const std::vector<std::string> offsets = all_matches(s[1], R"re(stroke-dashoffset="([-0-9.]+)")re");
  ASSERT_EQ(dashes.size(), 4u);
  ASSERT_EQ(offsets.size(), 4u);
  // The circle has radius 90, so its circumference is about 565.49.
  const double circumference = 2 * 3.14159265358979 * 90;
  // The shares add up to 100, so the arcs close the ring. The first is 565.49 × 0.435, about
  // 245.99 long.
  const double shares[] = {43.5, 47.9, 4.2, 4.4};
  double drawn = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::stod(dashes[i]), circumference * shares[i] / 100, 0.01);
    // A negative offset moves an arc forward by what is already drawn: 0 for the first, about
    // -245.99 for the second and about -516.86 for the third. The tolerance is wider than for the
    // lengths because drawn sums lengths as written in the markup, where rounding can add up.
    EXPECT_NEAR(std::stod(offsets[i]), -drawn, 0.02);
    drawn += std::stod(dashes[i]);
  }
  // Bars: total and AI heights standing on the baseline at y 296.
  EXPECT_EQ(all_matches(s[2], R"re(width="28" height="([0-9]+)" rx="3" fill="url\(#barGrad\)")re"),
            (std::vector<std::string>{"48", "64", "82", "106", "136", "172", "210", "240", "260", "280"}));
  EXPECT_EQ(all_matches(s[2], R"re(width="28" height="([0-9]+)" rx="2" fill="url\(#barAI\)")re"),
            (std::vector<std::string>{"6", "12", "26", "48", "78", "114", "150", "186", "214", "240"}));
  // Render times: bar widths in row order.
  EXPECT_EQ(all_matches(s[6], R"re(<rect x="100" y="[0-9]+" width="([0-9]+)")re"),
            (std::vector<std::string>{"4", "340", "280", "180", "220"}));
}

TEST(BlogPage, ArchitectureArrowsUseTheCascadeMarker) {
  const std::string a = article();
  const std::vector<std::string> s = svgs(a);
  ASSERT_EQ(s.size(), 7u);
  const std::string& cascade = s[4];
  const std::string& architecture = s[5];
  // Ids are shared by the whole HTML document, so url(#arrowhead) in one svg can reach a marker in
  // another. The exact list also rules out a second definition of either id.
  EXPECT_THAT(all_matches(a, R"re(id="(arrow[A-Za-z]*)")re"), ElementsAre("arrowhead", "arrowRed"));
  EXPECT_THAT(cascade, testing::HasSubstr(R"re(<marker id="arrowhead")re"));
  // Both arrows of the architecture diagram point at the borrowed marker. Renaming or removing it
  // in the cascade diagram would leave these lines without arrowheads.
  EXPECT_EQ(all_matches(architecture, R"re(marker-end="url\(#([a-zA-Z]+)\))re"),
            (std::vector<std::string>{"arrowhead", "arrowhead"}));
  EXPECT_THAT(architecture, testing::Not(testing::HasSubstr("<marker")));
  // The marker's definition comes earlier in the article than the diagram that borrows it. If the
  // id were missing, find would return npos, the largest value, and the comparison would fail.
  EXPECT_LT(a.find(R"re(id="arrowhead")re"), a.find(architecture));
}

}  // namespace catalog_blog_test
