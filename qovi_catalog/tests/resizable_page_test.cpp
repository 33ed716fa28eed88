// The Resizable page body: five panel groups, each opening tag followed by one line feed,
// the four examples' panels and handles, and the fixed-height containers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/resizable.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace resizable_page_test {

using namespace qovi_catalog_test::page_test;

// Checks the Resizable page body, where four sections hold five panel groups because the last one
// nests a vertical group in a horizontal one. Whole-body counts establish how many groups, panels,
// handles and grips there are, and substring matches then tie particular panels to their
// neighbours. Handles are matched only up to their class value, so their exact styling is not
// compared here.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::resizable::content(cx); });
}

// Ends with the line feed that follows a group's opening tag, so a match also proves that the next
// element starts on the new line.
constexpr std::string_view kHorizontal =
    "<div data-slot=\"resizable-panel-group\" data-orientation=\"horizontal\" class=\"flex h-full w-full\">\n";
constexpr std::string_view kVertical =
    "<div data-slot=\"resizable-panel-group\" data-orientation=\"vertical\" class=\"flex h-full w-full flex-col\">\n";

// Takes the size as text and writes it in both the flex style and data-panel-size. Without a min
// the tag closes right after the size, so the expected "Sidebar" panel with a minimum of 15 and
// the one without cannot match each other.
std::string panel(std::string_view size, std::string_view label, std::string_view min = "") {
  return R"(<div data-slot="resizable-panel" style="flex: )" + std::string(size) +
         R"( 1 0%" class="min-w-0 min-h-0" data-panel-size=")" + std::string(size) + '"' +
         (min.empty() ? "" : R"( data-min-size=")" + std::string(min) + '"') +
         ">\n<div class=\"flex h-full items-center justify-center p-6\"><span class=\"font-semibold\">" +
         std::string(label) + "</span></div></div>";
}

TEST(ResizablePage, FiveGroupsEachOpeningWithOneLineFeed) {
  const std::string body = page();
  EXPECT_EQ(count(body, R"(data-slot="resizable-panel-group")"), 5u);
  // The < after the line feed rules out a second feed or any indentation: a group followed by
  // either would be missing from the list.
  EXPECT_THAT(qovi_catalog_test::all_matches(
                  body, "<div data-slot=\"resizable-panel-group\" data-orientation=\"([a-z]+)\" class=\"[^\"]*\">\n<"),
              ElementsAre("horizontal", "vertical", "horizontal", "horizontal", "vertical"));
  EXPECT_EQ(count(body, kHorizontal), 3u);
  EXPECT_EQ(count(body, kVertical), 2u);
  // Line feeds come only after group and panel opening tags: five groups, ten panels.
  EXPECT_EQ(count(body, "\n"), 15u);
  // The same total as the count of all line feeds, so each feed stands directly between a tag
  // ending in a quoted attribute and the next tag.
  EXPECT_EQ(count(body, "\">\n<"), 15u);
}

// Follows each example from its first panel to its last. The handle's class text is skipped: one
// match stops where it begins and the next resumes at the quote that ends it.
TEST(ResizablePage, ExamplesWriteTheirPanelsAndHandles) {
  const std::string body = page();
  constexpr std::string_view kHandleOpen = R"(<div data-slot="resizable-handle" tabindex="0" role="separator" class=")";
  // A plain handle is empty, so its closing div comes straight after the opening tag. A handle
  // with a grip continues with the grip's div instead.
  const std::string plain_handle_end = "\"></div>";
  const std::string grip = R"("><div class="z-10 flex h-4 w-3 items-center justify-center rounded-sm border bg-border">)";
  // One handle in each of the first three examples and two in the nested one make 5. Three have a
  // grip: the one in "With Handle" and both nested ones.
  EXPECT_EQ(count(body, kHandleOpen), 5u);
  EXPECT_EQ(count(body, grip), 3u);
  EXPECT_THAT(body, HasSubstr(std::string(kHorizontal) + panel("50", "One") + std::string(kHandleOpen)));
  EXPECT_THAT(body, HasSubstr(plain_handle_end + panel("50", "Two") + "</div></div></section>"));
  EXPECT_THAT(body, HasSubstr(std::string(kVertical) + panel("40", "Top") + std::string(kHandleOpen)));
  EXPECT_THAT(body, HasSubstr(plain_handle_end + panel("60", "Bottom") + "</div></div></section>"));
  EXPECT_THAT(body, HasSubstr(std::string(kHorizontal) + panel("30", "Sidebar") + std::string(kHandleOpen)));
  // The two closing divs before the panel end the grip and its handle, which shows that this panel
  // follows a gripped handle and not a plain one.
  EXPECT_THAT(body, HasSubstr("</div></div>" + panel("70", "Content") + "</div></div></section>"));
  EXPECT_THAT(body, HasSubstr(std::string(kHorizontal) + panel("30", "Sidebar", "15") + std::string(kHandleOpen)));
  EXPECT_THAT(body,
              HasSubstr(
                  "</div></div><div data-slot=\"resizable-panel\" style=\"flex: 70 1 0%\" class=\"min-w-0 min-h-0\" data-panel-size=\"70\">\n" +
                  std::string(kVertical) + panel("60", "Main") + std::string(kHandleOpen)));
  // After the last panel the tags end the inner group, the panel holding it, the outer group, the
  // fixed-height box, the section and the page.
  EXPECT_THAT(body, HasSubstr("</div></div>" + panel("40", "Terminal") + "</div></div></div></div></section></div>"));
  EXPECT_EQ(count(body, "data-min-size"), 1u);
}

TEST(ResizablePage, FixedHeightContainersAndFrame) {
  const std::string body = page();
  // One height for each section in page order, so the vertical and nested examples are the taller
  // ones at 300px.
  EXPECT_THAT(qovi_catalog_test::all_matches(
                  body,
                  R"re(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: (\d+px);">)re"),
              ElementsAre("200px", "300px", "200px", "300px"));
  // Ten panels less the one that holds the nested group leaves 9 label boxes. The example boxes
  // themselves must not use this padding, or the count would rise.
  EXPECT_EQ(count(body, "p-6\""), 9u);  // only the panels' label boxes
  EXPECT_THAT(body,
              StartsWith(
                  component_page::body_start("Resizable",
                                             "Accessible resizable panel groups and layouts with keyboard support.") +
                  component_page::section_start("Default", "Two horizontal panels with a drag handle.")));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Default", "Vertical", "With Handle", "Nested"));
  EXPECT_THAT(body, EndsWith("</div></div></section></div>"));
}

// Runs the shared page checks on render, which the other tests in this suite do not touch.
TEST(ResizablePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("resizable", &qovi_catalog::pages::resizable::render);
}

}  // namespace resizable_page_test
