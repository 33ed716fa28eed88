// The page-entry procedure: the tools script after the document, titles, sections and the
// active navigation item of each site page built here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"

namespace catalog_page_entry_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::layout::NavItem;
using qovi_catalog::pages::kToolsScript;

// The expected script is rebuilt from a list of lines and compared as one string, so a change of
// indent, order or line end in the constant fails here.
TEST(CatalogToolsScript, IsExactlyTheFixedText) {
  // One line per entry; joined with line feeds and no line feed after the last.
  const std::vector<std::string> lines =
      {"<script>",
       "function toggleDarkMode() {",
       "    document.documentElement.classList.toggle('dark');",
       "    localStorage.setItem('darkMode', document.documentElement.classList.contains('dark'));",
       "}",
       "function toggleFocusOutlines() {",
       "    document.body.classList.toggle('show-focus');",
       "}",
       "function toggleReducedMotion() {",
       "    document.body.classList.toggle('reduce-motion');",
       "}",
       "</script>"};
  std::string expected;
  // The line feed goes in front of each line except the first, when expected is still empty. This
  // works because the first line is not itself empty.
  for (const std::string& line : lines) expected += (expected.empty() ? "" : "\n") + line;
  EXPECT_EQ(kToolsScript, expected);
  // The framework's settings are no longer assigned here: the head carries them as a theme.
  EXPECT_THAT(std::string(kToolsScript), Not(HasSubstr("tailwind")));
  EXPECT_THAT(std::string(kToolsScript), EndsWith("}\n</script>"));
}

// The sidebar as the entry of `slug` must write it: its section's heading and items.
std::string sidebar(std::string_view label, const std::vector<NavItem>& items) {
  // The expected text begins inside the class attribute of the heading, because it is matched as a
  // substring of the page. It runs on without a gap from the heading through the list, so anything
  // written between the two fails the match.
  std::string s = "tracking-wider mb-2\">" + std::string(label) + R"(</p><ul class="space-y-1" data-slot="sidebar-nav">)";
  for (const NavItem& item : items) {
    s += R"(<li><a href=")" + std::string(item.href) + R"(" class=")";
    // The class depends on the item's active flag alone, so an item that is marked wrongly on the
    // page differs from the expected text even when its link and label are right.
    s += item.active ? NavItem::kActiveClass : NavItem::kInactiveClass;
    s += "\">" + std::string(item.label) + "</a></li>";
  }
  // The list and the nav close straight after the last item, so a page with an extra item at the
  // end does not match.
  return s + "</ul></nav>";
}

TEST(CatalogPageEntries, SitePagesHaveTheirTitleSidebarAndScript) {
  using qovi_catalog::layout::block_nav_items;
  using qovi_catalog::layout::component_nav_items;
  using qovi_catalog::layout::showcase_nav_items;
  struct Case {
    std::string_view slug, title, section_label;
    // The items come from the same navigation functions for the same slug, so the page is compared
    // with the tables and not with a second copy of them.
    std::vector<NavItem> items;
    std::string_view active;  // empty: none
  };
  // A section's index page marks the item "Overview", while "/" has the title "Overview" and marks
  // nothing. The pages "/" and "blog" still show a sidebar, that of Components and of Showcase.
  const Case cases[] = {
      {"/", "Overview", "Components", component_nav_items("/"), ""},
      {"components_index", "Components", "Components", component_nav_items("components_index"), "Overview"},
      {"blocks_index", "Blocks", "Blocks", block_nav_items("blocks_index"), "Overview"},
      {"showcase_index", "Showcase", "Showcase", showcase_nav_items("showcase_index"), "Overview"},
      {"blocks/login", "Login Block", "Blocks", block_nav_items("blocks/login"), "Login"},
      {"blocks/login_split", "Login Split Block", "Blocks", block_nav_items("blocks/login_split"), "Login Split"},
      {"blog", "Blog", "Showcase", showcase_nav_items("blog"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    const qovi_catalog::pages::PageEntry* entry = qovi_catalog::pages::find_page(c.slug);
    // The entry is dereferenced next, so an unregistered slug has to stop the test here. The cases
    // after it are then not run.
    ASSERT_NE(entry, nullptr);
    // The rendered buffer is a temporary, so its view is copied into a string within the same
    // expression and nothing refers to the buffer afterwards.
    const std::string page(entry->render().view());
    EXPECT_THAT(page, HasSubstr("<title>" + std::string(c.title) + " - Qovi UI</title>"));
    EXPECT_THAT(page, HasSubstr(sidebar(c.section_label, c.items)));
    // This stays empty when no item is active, which is how a case with an empty active label
    // passes.
    std::string active;
    for (const NavItem& item : c.items)
      if (item.active) active = item.label;
    EXPECT_EQ(active, c.active);
    // The script follows the closing html tag directly, and nothing comes after it.
    EXPECT_THAT(page, EndsWith("</div></main></div></body></html>" + std::string(kToolsScript)));
  }
}

// Each page's path is the link the site gives it; no two pages share one.
TEST(CatalogPagePaths, AreTheLinksOfTheNavigationAndTheHeader) {
  using qovi_catalog::pages::page_path;
  // An index slug loses its "_index" ending, a component slug gains "/components/", and a block
  // slug already holds its path and gains only the slash. Unknown and empty slugs give an empty
  // path.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/", "/"},
      {"components_index", "/components"},
      {"accordion", "/components/accordion"},
      {"image", "/components/image"},
      {"markdown", "/components/markdown"},
      {"switch", "/components/switch"},
      {"tooltip", "/components/tooltip"},
      {"blocks_index", "/blocks"},
      {"blocks/login", "/blocks/login"},
      {"blocks/login_split", "/blocks/login_split"},
      {"showcase_index", "/showcase"},
      {"blog", "/blog"},
      {"no_such_page", ""},
      {"", ""},
  };
  for (const auto& [slug, path] : cases) EXPECT_EQ(page_path(slug), path) << slug;
  // The set holds views and not copies, so the text behind each path has to outlive the loop.
  std::set<std::string_view> paths;
  for (const qovi_catalog::pages::PageEntry& entry : qovi_catalog::pages::page_entries()) {
    const std::string_view path = page_path(entry.slug);
    // This also catches a registered page without a path, since an empty path has no leading
    // slash.
    EXPECT_THAT(path, StartsWith("/")) << entry.slug;
    // The second member of insert's result is false when the path is already in the set, which is
    // how a shared path shows up.
    EXPECT_TRUE(paths.insert(path).second) << path;
  }
}

}  // namespace catalog_page_entry_test
