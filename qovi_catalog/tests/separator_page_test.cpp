// The Separator page body: its eight rules, the two identical link rows and the settings list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/separator.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace separator_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Separator page body and compares its rules as whole elements. The three constants
// spell out the shapes a rule takes on this page, and the tests reuse them both for the ordered
// list of rules and inside larger expected fragments. A change to the separator's attributes
// therefore has to be made in the constants alone. Each test renders afresh, so none depends on
// another.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::separator::content(cx); });
}

constexpr std::string_view kRule =
    R"(<div data-separator="" data-orientation="horizontal" role="none" class="shrink-0 bg-border h-px w-full"></div>)";
// Differs from the plain rule just by my-4, which comes after the component's own classes.
constexpr std::string_view kSpacedRule =
    R"(<div data-separator="" data-orientation="horizontal" role="none" class="shrink-0 bg-border h-px w-full my-4"></div>)";
// A vertical rule swaps the sizes: full height and one pixel wide, where the horizontal one is one
// pixel high and full width.
constexpr std::string_view kBar =
    R"(<div data-separator="" data-orientation="vertical" role="none" class="shrink-0 bg-border h-full w-px"></div>)";

TEST(SeparatorPage, WritesEightDecorativeRulesInOrder) {
  const std::string body = page();
  // A rule is empty, so the first </div> after its start is its own. The four bars belong to the
  // two link rows, two in each.
  EXPECT_THAT(component_page::elements(body, "<div data-separator", "</div>"),
              ElementsAre(kRule, kBar, kBar, kSpacedRule, kBar, kBar, kRule, kRule));
  // Rules with role "none" are decorative, so the orientation is given in data-orientation and not
  // to assistive technology.
  EXPECT_EQ(count(body, "aria-orientation"), 0u);
}

TEST(SeparatorPage, LinkRowsAreIdenticalAndSettingsMarkersStayLiteral) {
  const std::string body = page();
  // Built as one string from the first tag to the last, so any difference between the two rows
  // would bring the count below two.
  const std::string row =
      std::string(
          R"(<div class="flex items-center h-5 gap-4 text-sm"><span class="text-foreground font-medium">Blog</span>)") +
      std::string(kBar) + R"(<span class="text-foreground font-medium">Docs</span>)" + std::string(kBar) +
      R"(<span class="text-foreground font-medium">Source</span></div>)";
  EXPECT_EQ(count(body, row), 2u);
  // The marker is a > character escaped once. Escaping it twice would give &amp;gt;, which the
  // next check would catch.
  EXPECT_EQ(count(body, R"(<span class="text-sm text-muted-foreground">&gt;</span>)"), 3u);
  EXPECT_EQ(count(body, "&amp;"), 0u);
  EXPECT_THAT(body, StartsWith(component_page::body_start("Separator", "Visually or semantically separates content.") +
                               component_page::section_start("Horizontal",
                                                             "A horizontal separator divides content vertically.")));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Horizontal", "Vertical", "In Context"));
  // The last rule stands before the Security row and nothing but closing tags follows that row, so
  // the list doesn't end with a rule.
  EXPECT_THAT(
      body,
      EndsWith(
          std::string(kRule) +
          R"(<div class="flex items-center justify-between py-3"><div><p class="text-sm font-medium text-foreground">Security</p><p class="text-xs text-muted-foreground">Update password and security options</p></div><span class="text-sm text-muted-foreground">&gt;</span></div></div></div></section></div>)"));
}

TEST(SeparatorPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("separator", &qovi_catalog::pages::separator::render);
}

}  // namespace separator_page_test
