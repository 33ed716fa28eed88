// The resizable page's demo groups (the component's samples): sizes, minimums, grips and
// the nested vertical group.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"
#include "qovi_ui/src/components/resizable/resizable_samples.hpp"

namespace resizable_demos_test {

namespace samples = qovi_ui::samples::resizable;
using namespace qovi_catalog_test::page_test;

// Renders the resizable samples directly, without the page around them, and compares each with a
// complete expected string. Handles are assembled from the component's own class and icon
// constants, while panels and group tags are written out here. A demo is then a group wrapped
// around panel, handle, panel, and the nested one puts a second group inside a panel.
const std::string kHandleOpen =
    std::string(R"(<div data-slot="resizable-handle" tabindex="0" role="separator" class=")") +
    std::string(qovi_ui::resizable::kHandleClass) + "\">";
// Built from kHandleOpen, so it must stay below it: these strings are initialised at run time in
// the order they are written.
const std::string kPlainHandle = kHandleOpen + "</div>";
const std::string kGripHandle = kHandleOpen + R"(<div class=")" + std::string(qovi_ui::resizable::kGripClass) + "\">" +
                                std::string(qovi_ui::resizable::kGripIcon) + "</div></div>";

// The size appears twice, as the flex grow factor and in data-panel-size. With a 0% basis the grow
// factors alone share out the space, so 30 and 70 split it 30 to 70. An empty min leaves
// data-min-size out altogether.
std::string panel(int size, const std::string& label, const std::string& min = "") {
  return R"(<div data-slot="resizable-panel" style="flex: )" + std::to_string(size) +
         R"( 1 0%" class="min-w-0 min-h-0" data-panel-size=")" + std::to_string(size) + '"' +
         (min.empty() ? "" : R"( data-min-size=")" + min + '"') +
         ">\n<div class=\"flex h-full items-center justify-center p-6\"><span class=\"font-semibold\">" + label +
         "</span></div></div>";
}

std::string horizontal_group(const std::string& panels) {
  return "<div data-slot=\"resizable-panel-group\" data-orientation=\"horizontal\" class=\"flex h-full w-full\">\n" +
         panels + "</div>";
}

// Differs from the horizontal group in data-orientation and the added flex-col, which stacks the
// panels. The line feed belongs to the opening tag.
std::string vertical_group(const std::string& panels) {
  return "<div data-slot=\"resizable-panel-group\" data-orientation=\"vertical\" class=\"flex h-full w-full "
         "flex-col\">\n" +
         panels + "</div>";
}

TEST(ResizableDemos, TwoPanelDemos) {
  struct Case {
    const char* name;
    std::string out;
    std::string expected;
  };
  // All demos are rendered while the table is built. The loop then uses EXPECT, so one mismatch
  // does not hide the others, and the name tells which demo failed.
  const std::vector<Case> cases = {
      {"default", qovi_test::html([](auto& cx) { return samples::labelled(cx); }),
       horizontal_group(panel(50, "One") + kPlainHandle + panel(50, "Two"))},
      {"vertical", qovi_test::html([](auto& cx) { return samples::stacked(cx); }),
       vertical_group(panel(40, "Top") + kPlainHandle + panel(60, "Bottom"))},
      {"handle", qovi_test::html([](auto& cx) { return samples::gripped(cx); }),
       horizontal_group(panel(30, "Sidebar") + kGripHandle + panel(70, "Content"))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected) << c.name;
}

TEST(ResizableDemos, NestedDemoHoldsAVerticalGroupInItsSecondPanel) {
  const std::string out = qovi_test::html([](auto& cx) { return samples::workspace(cx); });
  const std::string inner = vertical_group(panel(60, "Main") + kGripHandle + panel(40, "Terminal"));
  // The second panel is written out because panel() always adds a label box, and this one holds
  // the inner group instead.
  EXPECT_EQ(out, horizontal_group(panel(30, "Sidebar", "15") + kGripHandle +
                                  "<div data-slot=\"resizable-panel\" style=\"flex: 70 1 0%\" class=\"min-w-0 "
                                  "min-h-0\" data-panel-size=\"70\">\n" +
                                  inner + "</div>"));
  // Line feeds only after the panel and group openings.
  EXPECT_EQ(qovi_test::count(out, "\n"), 6u);
  EXPECT_THAT(all_matches(out, R"re(data-min-size="(\d+)")re"), ElementsAre("15"));
}

}  // namespace resizable_demos_test
