// The index pages' contents: the component grid built from the navigation table, and the
// fixed overview, blocks and showcase indexes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_catalog/src/pages/blocks_index.hpp"
#include "qovi_catalog/src/pages/components_index.hpp"
#include "qovi_catalog/src/pages/home.hpp"
#include "qovi_catalog/src/pages/showcase_index.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace catalog_index_pages_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::layout::NavItem;
using qovi_core::web::WebContext;

// The markup that comes before the first link. It leaves two divs open, so an expected page is
// this text, then the links, then "</div></div>". With it a test can compare the whole output
// instead of fragments.
constexpr std::string_view kGridHead =
    R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Components</h1><p class="text-muted-foreground text-base">Here you can find all the components available in the library.</p></div><div class="grid grid-cols-2 gap-4 md:grid-cols-3 md:gap-x-8 lg:gap-x-16 lg:gap-y-6">)";
constexpr std::string_view kLinkClass =
    "inline-flex items-center gap-2 text-lg font-medium underline-offset-4 hover:underline md:text-base";

// Joins its arguments without escaping them, so a caller must pass the href and label already in
// their escaped form, as EscapesLabelsAndHrefs does.
std::string link(std::string_view href, std::string_view label) {
  return "<a href=\"" + std::string(href) + "\" class=\"" + std::string(kLinkClass) + "\">" + std::string(label) + "</a>";
}

std::string components_grid(const std::vector<NavItem>& items) {
  return html([&items](auto& cx) { qovi_catalog::pages::components_index::content(items, cx); });
}

// The (href, text) pairs of the `a` elements in `markup`, in order.
std::vector<std::pair<std::string, std::string>> links(const std::string& markup) {
  // An anchor matches only if href is its first attribute. One span directly after the tag is
  // skipped, and the text stops at the next "<", so an anchor that opens with other markup yields
  // an empty text. The regex is static so that it is compiled once.
  static const std::regex a(R"re(<a href="([^"]*)"[^>]*>(?:<span[^>]*>)?([^<]*))re");
  std::vector<std::pair<std::string, std::string>> out;
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), a); it != std::sregex_iterator(); ++it)
    out.emplace_back((*it)[1], (*it)[2]);
  return out;
}

TEST(ComponentsIndex, LinksEveryComponentPageOfTheTable) {
  const std::string grid = components_grid(qovi_catalog::layout::component_nav_items("components_index"));
  // The sum is 347 bytes of head, 12 of closing tags and 49 links. A link has 122 fixed bytes,
  // which makes 5978, and the hrefs and labels add 1316.
  EXPECT_EQ(grid.size(), 7653u);
  EXPECT_EQ(kGridHead.size(), 347u);
  const auto found = links(grid);
  // The table has 50 rows, and the Overview row is left out of the grid because it points at the
  // grid's own page.
  ASSERT_EQ(found.size(), 49u);
  EXPECT_EQ(found.front(), (std::pair<std::string, std::string>{"/components/accordion", "Accordion"}));
  EXPECT_EQ(found.back(), (std::pair<std::string, std::string>{"/components/tooltip", "Tooltip"}));
  // Joining the two links checks that they are neighbours with nothing written between them, and
  // that Tabs stays ahead of Table as in the table.
  EXPECT_THAT(grid, HasSubstr(link("/components/tabs", "Tabs") + link("/components/table", "Table")));
  EXPECT_THAT(grid, Not(HasSubstr(R"(href="/components")")));
  EXPECT_THAT(grid, Not(HasSubstr("bg-accent")));  // no active style, though "Overview" is active
}

// The filter compares the whole href and ignores the active flag: both "/components" rows go, one
// active and one not, while a trailing slash, another case or a longer path keeps its link.
TEST(ComponentsIndex, SkipsOnlyTheExactSectionPath) {
  const std::vector<NavItem> items = {{"A", "/components/", false},
                                      {"Self", "/components", true},
                                      {"B", "/Components", false},
                                      {"C", "/componentsx", false},
                                      {"Self again", "/components", false}};
  EXPECT_EQ(components_grid(items), std::string(kGridHead) + link("/components/", "A") + link("/Components", "B") +
                                        link("/componentsx", "C") + "</div></div>");
  // An empty list still gives the heading and an empty grid, with both divs closed.
  EXPECT_EQ(components_grid({}), std::string(kGridHead) + "</div></div>");
}

TEST(ComponentsIndex, EscapesLabelsAndHrefs) {
  // Both kinds of quote are escaped in the href, since it stands inside an attribute. The expected
  // link is therefore built from escaped strings.
  EXPECT_EQ(components_grid({{"a&b <c>", "/x\"y'z", false}}),
            std::string(kGridHead) + link("/x&quot;y&#39;z", "a&amp;b &lt;c&gt;") + "</div></div>");
}

TEST(FixedIndexPages, LinkTheirPages) {
  const std::string blocks = html([](auto& cx) { qovi_catalog::pages::blocks_index::content(cx); });
  EXPECT_EQ(blocks.size(), 659u);
  EXPECT_THAT(links(blocks), ElementsAre(std::pair<std::string, std::string>{"/blocks/login", "Login"},
                                         std::pair<std::string, std::string>{"/blocks/login_split", "Login Split"}));
  EXPECT_THAT(blocks, HasSubstr(">Blocks</h1>"));

  const std::string showcase = html([](auto& cx) { qovi_catalog::pages::showcase_index::content(cx); });
  // The text is empty because other markup follows the anchor tag, so the words on the card are
  // checked by the substring tests below.
  EXPECT_THAT(links(showcase), ElementsAre(std::pair<std::string, std::string>{"/showcase/airbnb", ""}));
  EXPECT_THAT(
      showcase,
      HasSubstr(
          R"(<div class="flex flex-wrap gap-3 pt-1 text-sm text-muted-foreground"><span>Home</span><span>Search</span><span>Listing</span></div>)"));
  EXPECT_THAT(
      showcase,
      HasSubstr(
          R"(Open showcase<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><path d="M5 12h14"></path><path d="m12 5 7 7-7 7"></path></svg></span>)"));

  const std::string home = html([](auto& cx) { qovi_catalog::pages::home::content(cx); });
  using Link = std::pair<std::string, std::string>;
  // ElementsAre fixes the number and order of the links as well as their values, so a new card on
  // the home page must be added here too.
  EXPECT_THAT(links(home), ElementsAre(Link{"/components/accordion", "Accordion"}, Link{"/components/button", "Button"},
                                       Link{"/components/spinner", "Spinner"}, Link{"/components/dialog", "Dialog"},
                                       Link{"/components/tooltip", "Tooltip"}, Link{"/components/popover", "Popover"}));
  // The dimmed "Coming soon" card is still a link: Dialog is also in the list above.
  EXPECT_THAT(
      home,
      HasSubstr(
          "transition-colors opacity-50\"><span class=\"font-medium text-foreground\">Dialog</span><p class=\"text-xs text-muted-foreground mt-1\">Coming soon</p>"));
  EXPECT_THAT(home, HasSubstr(">1 microsecond SSR. Compile-time optimization.</p>"));
  // This is the Greek letter mu, U+03BC. The Markdown overview uses the micro sign, U+00B5, which
  // looks the same but has other bytes, so the two strings can't be swapped.
  EXPECT_THAT(home, HasSubstr("1μs"));

  // None of the index pages writes an id, a role, a data- attribute or a script.
  for (const std::string& page : {blocks, showcase, home, components_grid(qovi_catalog::layout::component_nav_items(""))})
    for (std::string_view banned : {" id=", " role=", " data-", "<script"}) EXPECT_THAT(page, Not(HasSubstr(banned)));
}

}  // namespace catalog_index_pages_test
