// The Progress page and its bar: nine bars in three sections, values clamped at 100 and
// the id and accessible name escaped as attribute values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/progress.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace progress_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::pages::progress::Progress;

// Checks the progress bar component alone and then the page that uses it, both against the same
// hand-written markup. The bar is drawn by shifting a full-width indicator left by the missing
// share, so each expected bar is described by two numbers, the value shown and the offset, which
// add up to 100. The component tests cover clamping and escaping; the page tests check the order
// of values, the captions and the names given to bars.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::progress::content(cx); });
}

// The bar as written for `value` and `offset`, with the attributes after the class.
std::string bar(int value, int offset, std::string_view extra = {}) {
  // The value and the offset are separate arguments, so the expected text does not repeat the
  // component's arithmetic. The last raw string uses the ~ delimiter because its text contains )"
  // and would otherwise end there. The line feed is in an ordinary literal, since \n inside a raw
  // string would be two characters.
  return R"(<div data-progress role="progressbar" aria-valuenow=")" + std::to_string(value) +
         R"(" aria-valuemin="0" aria-valuemax="100" class="relative h-2 w-full overflow-hidden rounded-full bg-primary/20")" +
         std::string(extra) +
         ">\n"
         R"(<div data-progress-indicator class="h-full w-full flex-1 bg-primary rounded-full transition-all" style="transform: translateX(-)" +
         std::to_string(offset) + R"~(%)"></div></div>)~";
}

// Covers both ends of the range and values beyond it. 33 leaves an offset of 67; 101 and 255, the
// largest uint8_t, are both written as 100 with offset 0.
TEST(ProgressBar, WritesValueAndMissingShare) {
  struct Case {
    std::uint8_t value;
    int shown, offset;
  };
  for (const Case c : {Case{0, 0, 100}, Case{33, 33, 67}, Case{100, 100, 0}, Case{101, 100, 0}, Case{255, 100, 0}}) {
    // The cast makes a failure show a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(int(c.value));
    EXPECT_EQ(qovi_test::html(Progress{.value = c.value}), bar(c.shown, c.offset));
  }
}

// Quotes, apostrophes and angle brackets come out as entities, so a label containing x" onclick=
// stays inside its attribute. An id or label set to an empty string is still written, as id="" and
// aria-label="", while one that is not set leaves no attribute at all.
TEST(ProgressBar, IdAndLabelFollowTheClassEscaped) {
  EXPECT_EQ(qovi_test::html(Progress{.value = 5, .id = "up", .label = "Upload"}),
            bar(5, 95, R"( id="up" aria-label="Upload")"));
  EXPECT_EQ(qovi_test::html(Progress{.value = 5, .id = R"(a"b)", .label = R"(x" onclick="y' <z>)"}),
            bar(5, 95, R"( id="a&quot;b" aria-label="x&quot; onclick=&quot;y&#39; &lt;z&gt;")"));
  EXPECT_EQ(qovi_test::html(Progress{.value = 5, .id = "", .label = ""}), bar(5, 95, R"( id="" aria-label="")"));
}

TEST(ProgressPage, NineBarsInThreeSections) {
  const std::string markup = page();
  EXPECT_THAT(component_page::section_titles(markup), ElementsAre("Default", "Various Values", "With Label"));
  // One bar in the first section, five in the second and three in the third. The offsets in the
  // next list are 100 minus these: 66 gives -34%, and a full bar gives -0%, because the minus sign
  // is written even for zero.
  EXPECT_THAT(qovi_test::values_between(markup, R"(aria-valuenow=")", R"(")"),
              ElementsAre("33", "0", "25", "50", "75", "100", "66", "45", "100"));
  EXPECT_THAT(qovi_test::values_between(markup, "translateX(", ")"),
              ElementsAre("-67%", "-100%", "-75%", "-50%", "-25%", "-0%", "-34%", "-55%", "-0%"));
  // Only the three bars of the last section have an accessible name; the other six contribute
  // nothing to this list.
  EXPECT_THAT(qovi_test::values_between(markup, R"(aria-label=")", R"(")"),
              ElementsAre("Upload progress", "Processing progress", "Download complete"));
  EXPECT_EQ(qovi_test::count(markup, " id="), 0u);
  EXPECT_EQ(qovi_test::count(markup, R"(role="progressbar")"), 9u);
  EXPECT_EQ(qovi_test::count(markup, "\n"), 9u);  // one per bar, nowhere else
  EXPECT_THAT(markup,
              StartsWith(component_page::body_start("Progress",
                                                    "Displays an indicator showing the completion progress of a task.")));
  EXPECT_THAT(markup,
              HasSubstr(component_page::section_start("Default", "A progress bar at 33% completion.") +
                        R"(<div class="bg-card border border-border rounded-lg p-6"><div class="w-full max-w-md">)" +
                        bar(33, 67) + "</div></div></section>"));
  EXPECT_THAT(markup,
              HasSubstr(R"(<div><p class="text-sm text-muted-foreground mb-2">25%</p>)" + bar(25, 75) + "</div>"));
  // Anchors the end of the page on the last bar, where the visible text "Complete!" differs from
  // the accessible name "Download complete".
  EXPECT_THAT(markup,
              EndsWith(
                  R"(<div><div class="flex justify-between items-center mb-2"><span class="text-sm font-medium text-foreground">Complete!</span><span class="text-sm text-muted-foreground">100%</span></div>)" +
                  bar(100, 0, R"( aria-label="Download complete")") + "</div></div></div></section></div>"));
}

// Uses the page's render function, so it covers an entry point the other tests here do not call.
TEST(ProgressPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("progress", &qovi_catalog::pages::progress::render);
}

}  // namespace progress_page_test
