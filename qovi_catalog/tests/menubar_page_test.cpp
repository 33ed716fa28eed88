// The Menubar page body: seven closed menubars with eleven menus, their disabled, inset,
// checked and radio rows, the sub-menus and the key list that ends the page. The expected
// markup is the menubar components' own output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/menubar.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace menubar_page_test {

using namespace qovi_catalog_test::page_test;
using ::testing::Each;

// Renders the Menubar page body and compares it with markup built from the menubar components, so
// the tests hold what the page chooses while class names come from the components. Helpers produce
// complete rows, and start tags for elements that hold others; the tests join these and write the
// end tags by hand. Patterns collect the texts of rows in a given state, and counts over the whole
// body show that there are no further ones.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::menubar::content(cx); });
}

namespace mb = qovi_ui::menubar;
using qovi_ui::samples::Markup;

// The start tag of an element written with no children.
std::string opening(const std::string& empty) {
  // Drops one closing div from the end, so the argument must be a single div with nothing inside.
  // What is left can be followed by children and must be closed by the caller.
  return empty.substr(0, empty.size() - std::string_view("</div>").size());
}

// The rows and the parts of a bar as the components write them.
std::string item(std::string_view text, std::string_view shortcut = {}, bool disabled = false, bool inset = false) {
  // Without a shortcut the text goes to the component as plain text. With one, text and shortcut
  // markup are joined first and passed as Markup, which is copied as it stands, so such a text
  // must need no escaping.
  if (shortcut.empty()) return html(mb::MenubarItem<>{.children = text, .disabled = disabled, .inset = inset});
  const std::string children = std::string(text) + html(mb::MenubarShortcut<>{.children = shortcut});
  return html(mb::MenubarItem<Markup>{.children = Markup{children}, .disabled = disabled, .inset = inset});
}
const std::string kSeparator = html(mb::MenubarSeparator{});
const std::string kRoot = opening(html(mb::Menubar<>{}));
const std::string kMenuOpen = opening(html(mb::MenubarMenu<>{}));
// The alignment is part of the start tag, so each menu on the page has to use "start" for the
// counts and joined strings below to match.
const std::string kContentOpen = opening(html(mb::MenubarContent<>{.align = "start"}));

// Writes the trigger whole but leaves the menu and its content open. The rows follow, then two
// closing divs: the first for the content, the second for the menu.
std::string menu_start(std::string_view title) {
  return kMenuOpen + html(mb::MenubarTrigger<>{.children = title}) + kContentOpen;
}

TEST(MenubarPage, SevenClosedBarsWithTheirMenus) {
  const std::string p = page();
  EXPECT_THAT(
      p,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Menubar</h1><p class="text-lg text-muted-foreground mb-8">A visually persistent menu common in desktop applications that provides quick access to a consistent set of commands.</p>)"));
  EXPECT_THAT(component_page::section_titles(p),
              ElementsAre("Full Example (pelrix/ui style)", "Basic", "With Keyboard Shortcuts", "With Checkbox Items",
                          "With Radio Items", "With Submenus", "Disabled Items", "Keyboard Navigation"));
  // Each bar stands directly in its panel.
  EXPECT_EQ(count(p, R"(<div class="bg-card border border-border rounded-lg p-6">)" + kRoot), 7u);
  // The same count with and without the panel in front means that no bar stands outside a panel.
  EXPECT_EQ(count(p, kRoot), 7u);
  // Twelve menus in seven bars, as the trigger titles below list them; the first bar alone has
  // four.
  EXPECT_EQ(count(p, "data-menubar-menu="), 12u);
  EXPECT_EQ(count(p, kContentOpen), 12u);
  EXPECT_THAT(all_matches(p, R"re(data-menubar-trigger="" [^>]*>([^<]*)</button>)re"),
              ElementsAre("File", "Edit", "View", "Profiles", "File", "Edit", "Help", "File", "View", "Format",
                          "Insert", "Edit"));
  // Each also passes on an empty list, but the counts of closed sub-menus below show that there
  // are states to check.
  EXPECT_THAT(all_matches(p, R"re(data-state="([a-z]+)")re"), Each("closed"));
  EXPECT_EQ(count(p, R"(data-menubar-sub="" data-state="closed" style="position: relative;">)"), 4u);
  EXPECT_EQ(count(p, R"(data-menubar-sub-content="" data-state="closed" data-side="right")"), 4u);
  // The text must be followed by the svg, so the icon of each sub-trigger is held along with its
  // title and order.
  EXPECT_THAT(all_matches(p, R"re(data-menubar-sub-trigger="" [^>]* class="[^"]*">([^<]*)<svg)re"),
              ElementsAre("Share", "Find", "Table", "Chart"));
  // The four full-example menus stand back to back in the first bar.
  EXPECT_THAT(p, HasSubstr(item("Print...", "⌘P") + "</div></div>" + menu_start("Edit")));
  // The four closing divs end the content, the menu, the bar and the panel, so this is the last
  // row of the first section.
  EXPECT_THAT(p, HasSubstr(item("Add Profile...", {}, false, true) + "</div></div></div></div></section>"));
}

TEST(MenubarPage, DisabledAndInsetItems) {
  const std::string p = page();
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-item="" data-disabled="true" role="menuitem" tabindex="-1" class="[^"]*">([^<]*)<)re"),
              ElementsAre("New Incognito Window", "Force Reload", "Undo", "Redo", "Paste"));
  // Equal to the length of the list above, so no sub-trigger, checkbox or radio row is disabled
  // either.
  EXPECT_EQ(count(p, "data-disabled"), 5u);
  // The padding must be the last class in the attribute. "Force Reload" is in this list and in the
  // disabled one, as it sets both.
  EXPECT_THAT(all_matches(p, R"re(class="[^"]* pl-8">([^<]*)<)re"),
              ElementsAre("Reload", "Force Reload", "Toggle Fullscreen", "Hide Sidebar", "Edit...", "Add Profile..."));
  EXPECT_THAT(p, HasSubstr(item("Reload", "⌘R", false, true) + item("Force Reload", "⇧⌘R", true, true) + kSeparator +
                           item("Toggle Fullscreen", {}, false, true) + kSeparator +
                           item("Hide Sidebar", {}, false, true) + "</div></div>"));
  // Covers the menu from its trigger to the end of the section, so an added, missing or reordered
  // row breaks the match.
  EXPECT_THAT(p, HasSubstr(menu_start("Edit") + item("Undo", {}, true) + item("Redo", {}, true) + kSeparator +
                           item("Cut") + item("Copy") + item("Paste", {}, true) + "</div></div></div></div></section>"));
}

TEST(MenubarPage, CheckedRowsAndRadioGroups) {
  const std::string p = page();
  // Ties the two state attributes to the drawn check mark: a checked row must have the tick inside
  // its span, and the pattern for unchecked rows below requires that span to be empty. The lists
  // hold 4 + 3 = 7 rows.
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-checkbox-item="" data-checked="true" role="menuitemcheckbox" aria-checked="true" [^>]*><span [^>]*><svg [^>]*><polyline points="20 6 9 17 4 12"/></svg></span>([^<]*)<)re"),
              ElementsAre("Always Show Bookmarks Bar", "Show Sidebar", "Show Toolbar", "Word Wrap"));
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-checkbox-item="" data-checked="false" role="menuitemcheckbox" aria-checked="false" [^>]*><span [^>]*></span>([^<]*)<)re"),
              ElementsAre("Always Show Full URLs", "Show Status Bar", "Minimap"));
  // One checked radio per group, the group's own value.
  EXPECT_THAT(all_matches(p, R"re(data-menubar-radio-group="" data-value="([a-z]+)" role="group">)re"),
              ElementsAre("bruno", "medium", "system"));
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-radio-item="" data-value="([a-z]+)" data-checked="true" role="menuitemradio" aria-checked="true")re"),
              ElementsAre("bruno", "medium", "system"));
  // Nine radio rows with three checked leave six unchecked; the three dots counted next match the
  // three checked rows.
  EXPECT_EQ(count(p, "data-menubar-radio-item"), 9u);
  EXPECT_EQ(count(p, R"(<circle cx="12" cy="12" r="4"/>)"), 3u);
  // The first closing div ends the "Large" row and the second its group. A separator and the
  // "Theme" label then lead straight into the next group.
  EXPECT_THAT(p, HasSubstr(R"(Large</div></div>)" + kSeparator + html(mb::MenubarLabel<>{.children = "Theme"}) +
                           R"(<div data-menubar-radio-group="" data-value="system" role="group">)"));
}

TEST(MenubarPage, ShortcutsSubMenusAndKeyList) {
  const std::string p = page();
  // The three closing divs end the content, the menu and the bar, so this bar ends with its File
  // menu.
  EXPECT_THAT(p, HasSubstr(menu_start("File") + item("New File", "⌘N") + item("Open...", "⌘O") + item("Save", "⌘S") +
                           item("Save As...", "⇧⌘S") + kSeparator + item("Close", "⌘W") + "</div></div></div>"));
  EXPECT_THAT(p, HasSubstr(menu_start("Insert") + item("Image") + item("Link") + kSeparator +
                           R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)"));
  // The two closing divs end the sub-menu's content and the sub-menu, and the next sub-menu opens
  // at once with no separator.
  EXPECT_THAT(p, HasSubstr(item("Insert Row Below") + kSeparator + item("Insert Column Left") +
                           item("Insert Column Right") + "</div></div>" +
                           R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)"));
  // Six closing divs unwind the sub-menu's content, the sub-menu, the menu's content, the menu,
  // the bar and the panel.
  EXPECT_THAT(p, HasSubstr(item("Pie Chart") + "</div></div></div></div></div></div></section>"));
  // Matching at the end of the body means that nothing may follow the key list.
  EXPECT_THAT(p, EndsWith(component_page::key_notes("Menubars support full keyboard navigation:",
                                                    {{"Arrow Left/Right", "Navigate between menus"},
                                                     {"Arrow Down/Up", "Navigate between items within a menu"},
                                                     {"Enter/Space", "Open menu or select item"},
                                                     {"Escape", "Close menu"},
                                                     {"Home/End", "Jump to first/last item"}})));
}

TEST(MenubarPage, GenericChecks) {
  // Takes the page's render function, where the other tests here work on the body that content()
  // writes.
  qovi_catalog_test::expect_generic_page_checks("menubar", &qovi_catalog::pages::menubar::render);
}

}  // namespace menubar_page_test
