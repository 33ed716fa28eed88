// The Tooltip page body: its exact size, the assembled default tooltip, the data values of
// all twenty tooltips and the fixed texts and markup around them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/tooltip.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace tooltip_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the tooltip page's content to a string and checks it from the outside in: total size and
// frame, one tooltip in full, then the attributes, labels and classes of them all. The per-tooltip
// lists are in page order, so the same position in each list means the same tooltip. The counts
// are chosen to add up to the twenty tooltips, which shows that none falls outside the expected
// kinds. The last test hands the page's render function to the generic checks instead.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::tooltip::content(cx); });
}

// Spelled out here and not read from the component, so a change to the component's classes makes
// these tests fail.
constexpr std::string_view kContentBase =
    "z-50 overflow-hidden bg-gray-900 text-gray-50 px-3 py-1.5 text-xs shadow-md whitespace-nowrap rounded-md";

TEST(TooltipPage, ContentHasItsExactSizeFrameAndSections) {
  const std::string p = page();
  // In bytes. It catches any edit that alters the length, even in markup that no other check looks
  // at; a wanted change to the page needs the new number here.
  EXPECT_EQ(p.size(), 16220u);
  EXPECT_THAT(
      p,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Tooltip</h1><p class="text-lg text-muted-foreground mb-8">Displays informative text on hover or keyboard focus. Unlike Popover, tooltips are non-interactive and meant for brief content.</p><section class="mb-12">)"));
  EXPECT_THAT(p, EndsWith("</div></div></section></div>"));
  EXPECT_THAT(component_page::section_titles(p),
              ElementsAre("Default", "Sides", "Alignment", "Delay", "With Icons", "Rich Content", "Accessibility"));
  // Seven sections have six joints, so each section follows the one before with nothing in
  // between.
  EXPECT_EQ(count(p, "</section><section"), 6u);
  // The quotes of the accessibility sentence are page text, written as they stand.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(The trigger element receives tabindex="0" and the content has role="tooltip" for screen reader support.</p>)"));
}

TEST(TooltipPage, FirstDemoIsTheAssembledDefaultTooltip) {
  const std::string p = page();
  const std::string first =
      R"(<div data-tooltip-root="" data-state="closed" data-side="top" data-align="center" data-delay="200" style="position: relative; display: inline-block;"><span data-tooltip-trigger="" tabindex="0" class="inline-flex items-center justify-center rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground">Hover me</span><div data-tooltip-content="" data-state="closed" role="tooltip" class="z-50 overflow-hidden bg-gray-900 text-gray-50 px-3 py-1.5 text-xs shadow-md whitespace-nowrap rounded-md" style="display: none; position: absolute;">This is a tooltip</div></div>)";
  const std::size_t at = p.find("<div data-tooltip-root");
  // Ends the test when no tooltip is found, since substr with npos as its start would throw.
  ASSERT_NE(at, std::string::npos);
  // Comparing a cut of equal length, and not searching for the whole literal, makes a failure
  // print the two texts side by side.
  EXPECT_EQ(p.substr(at, first.size()), first);
  EXPECT_THAT(p.substr(0, at), EndsWith(R"(<div class="flex items-center justify-center py-8">)"));
}

TEST(TooltipPage, EveryTooltipWritesItsSideAlignmentAndDelay) {
  const std::string p = page();
  // The pattern is tied to the root's leading attributes, so a data-side written on any other
  // element would not enter the list.
  EXPECT_THAT(all_matches(p, R"re(data-tooltip-root="" data-state="closed" data-side="([a-z]+)")re"),
              ElementsAre("top",                             // Default
                          "top", "bottom", "left", "right",  // Sides
                          "top", "top", "top",               // Alignment
                          "top", "top", "top", "top",        // Delay
                          "top", "top", "top", "top",        // With Icons
                          "top", "bottom",                   // Rich Content
                          "top", "bottom"));                 // Accessibility
  // The sixth to eighth entries, start, center and end, are the three tooltips of the Alignment
  // section.
  EXPECT_THAT(all_matches(p, R"re(data-align="([a-z]+)")re"),
              ElementsAre("center", "center", "center", "center", "center", "start", "center", "end", "center",
                          "center", "center", "center", "center", "center", "center", "center", "center", "center",
                          "center", "center"));
  // The ninth to twelfth entries are the Delay section's 0, 100, 200 and 400; the last tooltip of
  // the page has 0 as well.
  EXPECT_THAT(all_matches(p, R"re(data-delay="([0-9]+)")re"),
              ElementsAre("200", "200", "200", "200", "200", "200", "200", "200", "0", "100", "200", "400", "200",
                          "200", "200", "200", "200", "200", "200", "0"));
  EXPECT_EQ(count(p, R"(data-delay="0")"), 2u);
  // Every tooltip is written closed: root and content.
  EXPECT_EQ(count(p, R"(data-state="closed")"), 40u);
  // The same total without naming a state: 2 x 20 = 40 are closed, so none is left for another
  // state.
  EXPECT_EQ(count(p, "data-state="), 40u);
}

TEST(TooltipPage, TriggersAndContentsCarryTheirLabelsAndClasses) {
  const std::string p = page();
  // Text labels only: the four icon triggers hold an svg.
  EXPECT_THAT(all_matches(p, R"re(tabindex="0" class="[^"]*">([^<]*)</span>)re"),
              ElementsAre("Hover me", "Top", "Bottom", "Left", "Right", "Start", "Center", "End", "None (0ms)",
                          "Short (100ms)", "Normal (200ms)", "Long (400ms)", "With shortcut", "With description",
                          "Tab to focus me", "Instant on focus"));
  // The text is taken up to the first "<". The two rich contents begin with a tag, so they give
  // the two empty strings.
  EXPECT_THAT(all_matches(p, R"re(role="tooltip" class="[^"]*" style="display: none; position: absolute;">([^<]*)<)re"),
              ElementsAre("This is a tooltip", "Tooltip on top", "Tooltip on bottom", "Tooltip on left",
                          "Tooltip on right", "Aligned to start", "Aligned to center", "Aligned to end", "No delay",
                          "Short delay", "Normal delay (default)", "Long delay", "Add item", "Edit", "Delete", "Search",
                          "", "", "This tooltip appears on keyboard focus too", "Zero delay for immediate feedback"));
  // The content class: the base alone, once with one user class after a single space.
  const std::string base = R"(role="tooltip" class=")" + std::string(kContentBase) + '"';
  // The closing quote is part of the pattern; without it the content with added classes would
  // match too and the count would be 20. The 19 here and the 1 below cover every tooltip.
  EXPECT_EQ(count(p, base), 19u);
  EXPECT_EQ(count(p, R"(role="tooltip" class=")" + std::string(kContentBase) + R"( whitespace-normal max-w-xs")"), 1u);
  // The trigger styles add up: 13 outlined with text, 4 outlined with an icon, 2 primary and 1
  // secondary make 20.
  EXPECT_EQ(count(p,
                  R"(data-tooltip-trigger="" tabindex="0" class="inline-flex items-center justify-center rounded-md border border-input bg-background px-4 py-2 text-sm font-medium text-foreground hover:bg-accent">)"),
            13u);
  // Runs on through the svg's opening tag, so the four icons must also share the same size, view
  // box and stroke settings.
  EXPECT_EQ(count(p,
                  R"(class="inline-flex items-center justify-center rounded-md border border-input bg-background size-10 text-foreground hover:bg-accent"><svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)"),
            4u);
  EXPECT_EQ(count(p, "bg-primary px-4"), 2u);
  EXPECT_EQ(count(p, "bg-secondary px-4"), 1u);
}

TEST(TooltipPage, IconsAndRichContentAreWrittenAsTheyStand) {
  const std::string p = page();
  // The first four end with the trigger's </span>, so the icon is the last thing in it. The last
  // two begin with the end of the content's style attribute and close both the content and the
  // root, so the rich markup is all that the tooltip holds.
  for (std::string_view fixed : {
           R"(<path d="M12 5v14M5 12h14"/></svg></span>)",
           R"(<path d="M11 4H4a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2v-7"/><path d="M18.5 2.5a2.121 2.121 0 0 1 3 3L12 15l-4 1 1-4 9.5-9.5z"/></svg></span>)",
           R"(<polyline points="3 6 5 6 21 6"/><path d="M19 6v14a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V6m3 0V4a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2"/></svg></span>)",
           R"(<circle cx="11" cy="11" r="8"/><line x1="21" y1="21" x2="16.65" y2="16.65"/></svg></span>)",
           R"(absolute;"><span class="flex items-center gap-2">Save<kbd class="inline-flex items-center rounded bg-muted px-1.5 py-0.5 text-[10px] font-mono font-medium text-muted-foreground">Ctrl+S</kbd></span></div></div>)",
           R"(absolute;"><div class="space-y-1"><p class="font-medium">Keyboard Navigation</p><p class="text-muted-foreground">Use Tab to move focus between interactive elements.</p></div></div></div>)",
       }) {
    // Exactly one, so a fragment written twice fails like a missing one.
    EXPECT_EQ(count(p, fixed), 1u) << fixed;
  }
}

TEST(TooltipPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("tooltip", &qovi_catalog::pages::tooltip::render);
}

}  // namespace tooltip_page_test
