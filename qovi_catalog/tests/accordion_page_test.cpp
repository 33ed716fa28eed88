// The Accordion page body: the scripted accordion written closed, and the two script-free
// accordions with exactly their first items open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/accordion.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace accordion_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the body alone, without the catalog frame, so the counts and the start and end checks
// below see nothing but this page's own markup.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::accordion::content(cx); });
}

// The root names cat-item-1 as its value, yet both items must be written closed. The fragments are
// long on purpose: attribute order, classes and nesting are all part of the match.
TEST(AccordionPage, ScriptedAccordionLeavesEveryItemClosed) {
  const std::string body = page();
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<div class="bg-card border border-border rounded-lg p-6"><div data-accordion-root="" data-type="single" data-collapsible="true" data-value="cat-item-1" class="w-full"><div data-accordion-item="" data-value="cat-item-1" data-state="closed" data-disabled="false" class="border-b border-border"><h3 class="flex"><button type="button" data-accordion-trigger="" aria-expanded="false" class="flex flex-1 items-center justify-between py-4 text-sm font-medium text-foreground transition-all hover:underline text-left [&[data-state=open]>svg]:rotate-180">Is it accessible?<svg )"));
  // A closed region must carry hidden as well as its closed state. The fragment runs on into the
  // second item, which also fixes the order of the two.
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<div data-accordion-content="" data-state="closed" role="region" hidden="" class="overflow-hidden text-sm text-muted-foreground data-[state=closed]:animate-accordion-up data-[state=open]:animate-accordion-down"><div class="pb-4 pt-0">Yes. It adheres to the WAI-ARIA design pattern.</div></div></div><div data-accordion-item="" data-value="cat-item-2" data-state="closed" data-disabled="false" class="border-b border-border">)"));
  // The five closing divs belong to the text wrapper, the content region, the item, the root and
  // the card, so this shows that nothing follows the second item in its card.
  EXPECT_THAT(body,
              HasSubstr(
                  R"(<div class="pb-4 pt-0">Yes. It comes with default styles.</div></div></div></div></div></section>)"));
  EXPECT_EQ(count(body, "data-accordion-item="), 2u);
  EXPECT_EQ(count(body, R"(aria-expanded="false")"), 2u);
  // The class lists contain data-state=open without quotes, as in the trigger's rotate rule.
  // Searching for the quoted form therefore counts real attributes and skips those classes.
  EXPECT_EQ(count(body, R"(data-state="open")"), 0u);
}

TEST(AccordionPage, OnlyTheFirstScriptFreeItemOfEachRootIsChecked) {
  const std::string body = page();
  EXPECT_EQ(count(body, R"(checked="")"), 2u);
  // The pattern has three groups, but the expected list holds just the first one of each match,
  // the input type. The ids are read by the next pattern, where the id is the only group.
  EXPECT_THAT(qovi_catalog_test::all_matches(
                  body,
                  R"re(<input type="([a-z]+)" name="([a-z-]+)" id="([a-z0-9-]+)" class="peer absolute opacity-0 -z-10" checked="">)re"),
              ElementsAre("checkbox", "radio"));
  // Matches come in document order, so the multiple root must stand before the single one.
  EXPECT_THAT(qovi_catalog_test::all_matches(
                  body,
                  R"re(<input type="[a-z]+" name="[a-z-]+" id="([a-z0-9-]+)" class="peer absolute opacity-0 -z-10" checked="">)re"),
              ElementsAre("cat-css-multi-1", "cat-css-single-1"));
  // Four inputs with two checked leaves the second item of each root closed.
  EXPECT_EQ(count(body, "<input "), 4u);
  // The searched text stops before the item number, so it counts both items of a root. The shared
  // name matters for the radios: a browser lets just one radio of a name be checked, which is what
  // closes the other item. Checkboxes stay independent even with the same name.
  EXPECT_EQ(count(body, R"(<input type="checkbox" name="cat-css-multi" id="cat-css-multi-)"), 2u);
  EXPECT_EQ(count(body, R"(<input type="radio" name="cat-css-single" id="cat-css-single-)"), 2u);
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<div class="bg-card border border-green-200 border-2 rounded-lg p-6"><div class="w-full" data-accordion-css-only="" data-mode="multiple" data-name="cat-css-multi"><div class="border-b border-border group/item relative"><input type="checkbox")"));
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<div class="bg-card border border-border border-2 rounded-lg p-6"><div class="w-full" data-accordion-css-only="" data-mode="single" data-name="cat-css-single"><div class="border-b border-border group/item relative"><input type="radio")"));
  // The added angle brackets make each text match only as the whole content between two tags, so a
  // phrase inside a longer sentence does not count.
  for (std::string_view text : {"Zero JavaScript", "Works even if JS is disabled.", "Open multiple items",
                                "Uses checkboxes - open as many as you want.", "Radio input trick",
                                "Click another item to close this one.", "Click to close first", "Pure CSS magic!"})
    EXPECT_EQ(count(body, std::string(">") + std::string(text) + "<"), 1u) << text;
}

TEST(AccordionPage, FrameAndClose) {
  const std::string body = page();
  // Joining the two expected parts also proves that the first section follows the page heading
  // with nothing between them.
  EXPECT_THAT(body,
              StartsWith(
                  component_page::body_start("Accordion",
                                             "A vertically stacked set of interactive headings that reveal content sections.") +
                  component_page::section_start("Single Mode (JS)", "Only one item can be open at a time.")));
  EXPECT_THAT(component_page::section_titles(body),
              ElementsAre("Single Mode (JS)", "CSS-Only: Multiple Mode", "CSS-Only: Single Mode"));
  // The titles above could miss a section whose heading is written differently; counting the tags
  // catches it.
  EXPECT_EQ(count(body, "<section"), 3u);
  EXPECT_THAT(
      body,
      EndsWith(
          R"(<div class="pb-4 pt-0 text-sm text-muted-foreground">Pure CSS magic!</div></div></div></div></div></div></section></div>)"));
}

// Passes render, not content, so these checks cover the whole page with its frame.
TEST(AccordionPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("accordion", &qovi_catalog::pages::accordion::render);
}

}  // namespace accordion_page_test
