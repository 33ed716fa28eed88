// The resizable page's demo panels: sizes, minimums, grips and the nested vertical group.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/resizable_demos.hpp"
#include "qovi_catalog/tests/support/matches.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"

namespace {

namespace demos = qovi_catalog::pages::resizable;
using qovi_catalog_test::all_matches;
using ::testing::ElementsAre;

const std::string kHandleOpen =
    std::string(R"(<div data-slot="resizable-handle" tabindex="0" role="separator" class=")") +
    std::string(qovi_ui::resizable::kHandleClass) + "\">";
const std::string kPlainHandle = kHandleOpen + "</div>";
const std::string kGripHandle = kHandleOpen + R"(<div class=")" + std::string(qovi_ui::resizable::kGripClass) + "\">" +
                                std::string(qovi_ui::resizable::kGripIcon) + "</div></div>";

std::string panel(int size, const std::string& label, const std::string& min = "") {
  return R"(<div data-slot="resizable-panel" style="flex: )" + std::to_string(size) +
         R"( 1 0%" class="min-w-0 min-h-0" data-panel-size=")" + std::to_string(size) + '"' +
         (min.empty() ? "" : R"( data-min-size=")" + min + '"') +
         ">\n<div class=\"flex h-full items-center justify-center p-6\"><span class=\"font-semibold\">" + label +
         "</span></div></div>";
}

TEST(ResizableDemos, TwoPanelDemos) {
  struct Case {
    const char* name;
    std::string out;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"default", qovi_test::html([](auto& cx) { return demos::default_demo_panels(cx); }),
       panel(50, "One") + kPlainHandle + panel(50, "Two")},
      {"vertical", qovi_test::html([](auto& cx) { return demos::vertical_demo_panels(cx); }),
       panel(40, "Top") + kPlainHandle + panel(60, "Bottom")},
      {"handle", qovi_test::html([](auto& cx) { return demos::handle_demo_panels(cx); }),
       panel(30, "Sidebar") + kGripHandle + panel(70, "Content")},
      {"inner", qovi_test::html([](auto& cx) { return demos::nested_demo_inner_panels(cx); }),
       panel(60, "Main") + kGripHandle + panel(40, "Terminal")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected) << c.name;
}

TEST(ResizableDemos, NestedDemoHoldsAVerticalGroupInItsSecondPanel) {
  const std::string out = qovi_test::html([](auto& cx) { return demos::nested_demo_panels(cx); });
  const std::string inner =
      "<div data-slot=\"resizable-panel-group\" data-orientation=\"vertical\" class=\"flex h-full w-full flex-col\">\n" +
      panel(60, "Main") + kGripHandle + panel(40, "Terminal") + "</div>";
  EXPECT_EQ(out,
            panel(30, "Sidebar", "15") + kGripHandle +
                "<div data-slot=\"resizable-panel\" style=\"flex: 70 1 0%\" class=\"min-w-0 min-h-0\" data-panel-size=\"70\">\n" +
                inner + "</div>");
  EXPECT_EQ(qovi_test::html([](auto& cx) { return demos::nested_demo_inner_group(cx); }), inner);
  // Line feeds only after the panel and group openings.
  EXPECT_EQ(qovi_test::count(out, "\n"), 5u);
  EXPECT_THAT(all_matches(out, R"re(data-min-size="(\d+)")re"), ElementsAre("15"));
}

}  // namespace
