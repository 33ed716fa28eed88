// The sidebar tables and their entry markup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace catalog_nav_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::layout::block_nav_items;
using qovi_catalog::layout::component_nav_items;
using qovi_catalog::layout::NavItem;
using qovi_catalog::layout::showcase_nav_items;

// Copies each label into a string of its own, so the result doesn't depend on the item list, which
// may be a temporary.
std::vector<std::string> labels(const std::vector<NavItem>& items) {
  std::vector<std::string> out;
  for (const NavItem& item : items) out.emplace_back(item.label);
  return out;
}

// Returns every marked label in table order and not just the first, so comparing with a list of
// one label also proves that nothing else is active.
std::vector<std::string> active_labels(const std::vector<NavItem>& items) {
  std::vector<std::string> out;
  for (const NavItem& item : items)
    if (item.active) out.emplace_back(item.label);
  return out;
}

TEST(CatalogNav, ComponentTableListsEveryComponentPageInOrder) {
  const std::vector<NavItem> items = component_nav_items("");
  // The order is the table's own and not a strict sort: Tabs stands before Table. A new page must
  // be added at its place here, and it also changes the link count and size in the index page
  // tests.
  EXPECT_THAT(labels(items),
              ::testing::ElementsAre("Overview", "Accordion", "Alert", "Alert Dialog", "Avatar", "Badge", "Breadcrumb",
                                     "Button", "Button Group", "Calendar", "Card", "Carousel", "Chart", "Chat", "Checkbox",
                                     "Code Block", "Collapsible", "Color Palette", "Data Table", "Dialog", "Drawer",
                                     "Dropdown Menu", "Emoji Picker", "Field", "Icon", "Image", "Input", "Input OTP",
                                     "Kbd", "Label", "Markdown", "Menubar", "Popover", "Progress", "Radio Group",
                                     "Resizable", "Scroll Area", "Select", "Separator", "Sheet", "Sidebar", "Skeleton",
                                     "Sonner", "Spinner", "Switch", "Tabs", "Table", "Textarea", "Toggle", "Tooltip"));
  EXPECT_EQ(items.capacity(), 50u);  // one exact allocation
  EXPECT_EQ(items[0].href, "/components");
  // Every other href is the section path and the item's own slug, which the same call marks.
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Guards the substr below: "/components/" has 12 characters, and a shorter href would make it
    // throw.
    ASSERT_TRUE(items[i].href.starts_with("/components/")) << items[i].href;
    const std::string_view slug = items[i].href.substr(12);
    // Goes the full way round: "/components/alert" gives the slug "alert", which must mark Alert
    // and nothing else. This also fails if two rows share a slug.
    EXPECT_EQ(active_labels(component_nav_items(slug)), std::vector<std::string>{std::string(items[i].label)});
  }
}

TEST(CatalogNav, BlockAndShowcaseTables) {
  const std::vector<NavItem> blocks = block_nav_items("");
  // An ASSERT, since the rows below index the items directly. The showcase table is guarded in the
  // same way.
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks.capacity(), 3u);
  const std::vector<NavItem> showcase = showcase_nav_items("");
  ASSERT_EQ(showcase.size(), 2u);
  EXPECT_EQ(showcase.capacity(), 2u);
  struct Row {
    // A reference into the vectors above, which must stay alive and unchanged while the rows are
    // in use.
    const NavItem& item;
    std::string_view label, href;
  };
  for (const Row& row : {Row{blocks[0], "Overview", "/blocks"}, Row{blocks[1], "Login", "/blocks/login"},
                         Row{blocks[2], "Login Split", "/blocks/login_split"},
                         Row{showcase[0], "Overview", "/showcase"}, Row{showcase[1], "Airbnb", "/showcase/airbnb"}}) {
    EXPECT_EQ(row.item.label, row.label);
    EXPECT_EQ(row.item.href, row.href);
  }
}

TEST(CatalogNav, MarksOnlyTheExactSlug) {
  using Table = std::vector<NavItem> (*)(std::string_view);
  struct Case {
    // The three table functions have the same signature, so one list of cases can cover them all
    // through a plain function pointer.
    Table table;
    std::string_view slug;
    std::vector<std::string> active;
  };
  // Component slugs are bare names, while block and showcase slugs carry their section, so "login"
  // alone marks nothing. The overview rows answer to names such as "components_index" and not to
  // their href. The pairs tabs and table, and blocks/login and blocks/login_split, show that a
  // shared beginning is not enough for a match.
  const Case cases[] = {
      {component_nav_items, "/", {}},  // the overview page
      {component_nav_items, "components_index", {"Overview"}},
      {component_nav_items, "color_palette", {"Color Palette"}},
      {component_nav_items, "tabs", {"Tabs"}},
      {component_nav_items, "table", {"Table"}},
      {component_nav_items, "Accordion", {}},   // case-sensitive
      {component_nav_items, "accordion/", {}},  // no trimming
      {component_nav_items, "/components/accordion", {}},
      {component_nav_items, "blocks/login", {}},
      {block_nav_items, "blocks_index", {"Overview"}},
      {block_nav_items, "blocks/login", {"Login"}},
      {block_nav_items, "blocks/login_split", {"Login Split"}},
      {block_nav_items, "login", {}},
      {showcase_nav_items, "showcase_index", {"Overview"}},
      {showcase_nav_items, "showcase/airbnb", {"Airbnb"}},
      {showcase_nav_items, "blog", {}},
  };
  // The slug goes into the failure message because all cases share this one line.
  for (const Case& c : cases) EXPECT_EQ(active_labels(c.table(c.slug)), c.active) << "slug \"" << c.slug << '"';
}

TEST(CatalogNav, ItemMarkup) {
  EXPECT_EQ(html(NavItem{"Card", "/components/card", true}),
            R"(<li><a href="/components/card" class="block px-3 py-2 rounded-md text-sm font-medium bg-accent text-accent-foreground">Card</a></li>)");
  EXPECT_EQ(html(NavItem{"Card", "/components/card", false}),
            R"(<li><a href="/components/card" class="block px-3 py-2 rounded-md text-sm font-medium text-muted-foreground hover:bg-accent hover:text-accent-foreground">Card</a></li>)");
  // Both class lists begin with the same 46 characters, up to "font-medium". The active one adds
  // 33 for its colours, and the inactive one adds 67, which includes the hover styles.
  EXPECT_EQ(NavItem::kActiveClass.size(), 79u);
  EXPECT_EQ(NavItem::kInactiveClass.size(), 113u);
  // The label is text, the href an attribute value.
  EXPECT_EQ(html(NavItem{"a<b & \"c\"", "/x\"y'z&", false}),
            R"(<li><a href="/x&quot;y&#39;z&amp;" class="block px-3 py-2 rounded-md text-sm font-medium text-muted-foreground hover:bg-accent hover:text-accent-foreground">a&lt;b &amp; "c"</a></li>)");
}

}  // namespace catalog_nav_test
