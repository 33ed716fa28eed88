// The Breadcrumb page body: five trails, their entries and separators.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/breadcrumb.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"

namespace breadcrumb_page_test {

using namespace qovi_catalog_test::page_test;

// Checks the Breadcrumb page body by splitting it into its nav elements and testing each against a
// row of expected links, current entry, item count and separator content. trails() does the
// splitting in page order, which is also the order of the rows. The section frame is left to a
// shared helper, and a few details of single trails are checked on their own after the loop.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::breadcrumb::content(cx); });
}

// The trails, each from its nav opening to its closing.
std::vector<std::string> trails(const std::string& p) {
  std::vector<std::string> out;
  // The 6 is the length of "</nav>", so each slice includes its closing tag. The search resumes
  // one character after the last opening, which finds the next trail because navs do not nest
  // here.
  for (std::size_t at = p.find("<nav "); at != std::string::npos; at = p.find("<nav ", at + 1))
    out.push_back(p.substr(at, p.find("</nav>", at) + 6 - at));
  return out;
}

TEST(BreadcrumbPage, SectionsInCentredCards) {
  demo_page::expect_sections(page(), {"Default", "Custom Separator", "With Ellipsis", "Responsive"}, {},
                             /*centred=*/true);
}

TEST(BreadcrumbPage, FiveTrailsWithTheirEntriesAndSeparators) {
  const std::string p = page();
  const std::vector<std::string> all = trails(p);
  ASSERT_EQ(all.size(), 5u);
  const std::string chevron(qovi_ui::breadcrumb::kChevronRight);
  const std::string dot =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor" stroke="none"><circle cx="12" cy="12" r="2"/></svg>)";
  struct Expected {
    // Link targets in order. The current entry is a span and not a link, so it does not appear in
    // this list.
    std::vector<std::string> hrefs;
    std::string current;
    // Counts links, the current entry and an ellipsis where there is one.
    std::size_t items;
    std::string separator;  // what every separator holds
  };
  // In the fourth row two links, the ellipsis and the current entry make 4 items; in the fifth,
  // four links and the current entry make 5. The second and third rows differ only in their
  // separator.
  const std::vector<Expected> expected = {
      {{"/", "/components"}, "Breadcrumb", 3, chevron},
      {{"/", "/components"}, "Breadcrumb", 3, "/"},
      {{"/", "/components"}, "Breadcrumb", 3, dot},
      {{"/", "/components"}, "Breadcrumb", 4, chevron},
      {{"/", "/dashboard", "/dashboard/settings", "/dashboard/settings/profile"}, "Edit", 5, chevron},
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("trail " + std::to_string(i + 1));
    const std::string& t = all[i];
    EXPECT_EQ(qovi_test::count(t, "<ol "), 1u);
    EXPECT_EQ(qovi_test::count(t, R"(<li data-slot="breadcrumb-item")"), expected[i].items);
    // The "re" delimiter is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string early.
    EXPECT_EQ(all_matches(t, R"re(href="([^"]*)")re"), expected[i].hrefs);
    // Captures whatever the separator holds, be it text or an svg, up to its closing tag. The
    // fixed attributes in the pattern mean that a separator not hidden from assistive technology
    // would be missed and make the list too short.
    const std::vector<std::string> separators = all_matches(
        t, R"re(<li data-slot="breadcrumb-separator" role="presentation" aria-hidden="true" class="[^"]*">(.*?)</li>)re");
    // A trail of n items has n - 1 separators, all alike: 5 items need 4 copies.
    EXPECT_EQ(separators, std::vector<std::string>(expected[i].items - 1, expected[i].separator));
    // Anchored at the end of the trail, so the current entry has to be the last item, with no
    // separator after it.
    EXPECT_THAT(t, ::testing::EndsWith(R"(aria-current="page" class="font-normal text-foreground">)" +
                                       expected[i].current + "</span></li></ol></nav>"));
    // Separators stand between items, never inside one.
    EXPECT_THAT(t, ::testing::Not(
                       HasSubstr("<li data-slot=\"breadcrumb-item\" class=\"inline-flex items-center gap-1.5\"><li")));
  }
  // Index 3 is the trail with the ellipsis; its hidden "More" text gives screen readers something
  // to read in place of the icon.
  EXPECT_THAT(all[3], HasSubstr(R"(<span class="sr-only">More</span></span></li>)"));
  EXPECT_THAT(p,
              HasSubstr(R"(<div class="space-y-4"><div><p class="text-sm text-muted-foreground mb-2">Slash</p><nav )"));
}

TEST(BreadcrumbPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("breadcrumb", &qovi_catalog::pages::breadcrumb::render);
}

}  // namespace breadcrumb_page_test
