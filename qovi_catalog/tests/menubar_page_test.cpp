// The Menubar page body: seven closed menubars with eleven menus, their disabled, inset,
// checked and radio rows, the sub-menus and the key list that ends the page.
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

namespace menubar_page_test {

using namespace qovi_catalog_test::page_test;
using ::testing::Each;

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::menubar::content(cx); });
}

const std::string kItemClass =
    "relative flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
const std::string kSeparator =
    R"(<div data-menubar-separator="" role="separator" class="-mx-1 my-1 h-px bg-border"></div>)";
const std::string kRoot =
    R"(<div data-menubar-root="" role="menubar" class="flex h-9 items-center gap-1 rounded-md border bg-background p-1 shadow-sm">)";
const std::string kMenuOpen = R"(<div data-menubar-menu="" data-state="closed" style="position: relative;">)";
const std::string kContentOpen =
    R"(<div data-menubar-content="" data-state="closed" data-side="bottom" data-align="start" role="menu" tabindex="-1" class="z-50 min-w-[12rem] overflow-visible rounded-md border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2" style="display: none; position: absolute; top: 100%; left: 0;">)";

std::string item(std::string_view text, std::string_view shortcut = {}, bool disabled = false, bool inset = false) {
  std::string s = std::string(R"(<div data-menubar-item="")") + (disabled ? R"( data-disabled="true")" : "") +
                  R"( role="menuitem" tabindex="-1" class=")" + kItemClass + (inset ? " pl-8" : "") + R"(">)" +
                  std::string(text);
  if (!shortcut.empty())
    s += R"(<span data-menubar-shortcut="" class="ml-auto text-xs tracking-widest text-muted-foreground">)" +
         std::string(shortcut) + "</span>";
  return s + "</div>";
}

std::string menu_start(std::string_view title) {
  return kMenuOpen +
         R"(<button data-menubar-trigger="" type="button" role="menuitem" aria-haspopup="menu" aria-expanded="false" data-state="closed" class="flex items-center rounded-sm px-2 py-1 text-sm font-medium outline-none select-none cursor-default focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground">)" +
         std::string(title) + "</button>" + kContentOpen;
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
  EXPECT_EQ(count(p, kRoot), 7u);
  EXPECT_EQ(count(p, "data-menubar-menu="), 12u);
  EXPECT_EQ(count(p, kContentOpen), 12u);
  EXPECT_THAT(all_matches(p, R"re(data-menubar-trigger="" [^>]*>([^<]*)</button>)re"),
              ElementsAre("File", "Edit", "View", "Profiles", "File", "Edit", "Help", "File", "View", "Format",
                          "Insert", "Edit"));
  EXPECT_THAT(all_matches(p, R"re(data-state="([a-z]+)")re"), Each("closed"));
  EXPECT_EQ(count(p, R"(data-menubar-sub="" data-state="closed" style="position: relative;">)"), 4u);
  EXPECT_EQ(count(p, R"(data-menubar-sub-content="" data-state="closed" data-side="right")"), 4u);
  EXPECT_THAT(all_matches(p, R"re(data-menubar-sub-trigger="" [^>]* class="[^"]*">([^<]*)<svg)re"),
              ElementsAre("Share", "Find", "Table", "Chart"));
  // The four full-example menus stand back to back in the first bar.
  EXPECT_THAT(p, HasSubstr(item("Print...", "⌘P") + "</div></div>" + menu_start("Edit")));
  EXPECT_THAT(p, HasSubstr(item("Add Profile...", {}, false, true) + "</div></div></div></div></section>"));
}

TEST(MenubarPage, DisabledAndInsetItems) {
  const std::string p = page();
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-item="" data-disabled="true" role="menuitem" tabindex="-1" class="[^"]*">([^<]*)<)re"),
              ElementsAre("New Incognito Window", "Force Reload", "Undo", "Redo", "Paste"));
  EXPECT_EQ(count(p, "data-disabled"), 5u);
  EXPECT_THAT(all_matches(p, R"re(class="[^"]* pl-8">([^<]*)<)re"),
              ElementsAre("Reload", "Force Reload", "Toggle Fullscreen", "Hide Sidebar", "Edit...", "Add Profile..."));
  EXPECT_THAT(p, HasSubstr(item("Reload", "⌘R", false, true) + item("Force Reload", "⇧⌘R", true, true) + kSeparator +
                           item("Toggle Fullscreen", {}, false, true) + kSeparator +
                           item("Hide Sidebar", {}, false, true) + "</div></div>"));
  EXPECT_THAT(p, HasSubstr(menu_start("Edit") + item("Undo", {}, true) + item("Redo", {}, true) + kSeparator +
                           item("Cut") + item("Copy") + item("Paste", {}, true) + "</div></div></div></div></section>"));
}

TEST(MenubarPage, CheckedRowsAndRadioGroups) {
  const std::string p = page();
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-checkbox-item="" data-checked="true" role="menuitemcheckbox" aria-checked="true" [^>]*><span [^>]*><svg [^>]*><polyline points="20 6 9 17 4 12"/></svg></span>([^<]*)<)re"),
              ElementsAre("Always Show Bookmarks Bar", "Show Sidebar", "Show Toolbar", "Word Wrap"));
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-checkbox-item="" data-checked="false" role="menuitemcheckbox" aria-checked="false" [^>]*><span class="absolute left-2 flex size-3.5 items-center justify-center"></span>([^<]*)<)re"),
              ElementsAre("Always Show Full URLs", "Show Status Bar", "Minimap"));
  // One checked radio per group, the group's own value.
  EXPECT_THAT(all_matches(p, R"re(data-menubar-radio-group="" data-value="([a-z]+)" role="group">)re"),
              ElementsAre("bruno", "medium", "system"));
  EXPECT_THAT(all_matches(p,
                          R"re(data-menubar-radio-item="" data-value="([a-z]+)" data-checked="true" role="menuitemradio" aria-checked="true")re"),
              ElementsAre("bruno", "medium", "system"));
  EXPECT_EQ(count(p, "data-menubar-radio-item"), 9u);
  EXPECT_EQ(count(p, R"(<circle cx="12" cy="12" r="4"/>)"), 3u);
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(Large</div></div>)" + kSeparator +
          R"(<div data-menubar-label="" class="px-2 py-1.5 text-sm font-medium">Theme</div><div data-menubar-radio-group="" data-value="system" role="group">)"));
}

TEST(MenubarPage, ShortcutsSubMenusAndKeyList) {
  const std::string p = page();
  EXPECT_THAT(p, HasSubstr(menu_start("File") + item("New File", "⌘N") + item("Open...", "⌘O") + item("Save", "⌘S") +
                           item("Save As...", "⇧⌘S") + kSeparator + item("Close", "⌘W") + "</div></div></div>"));
  EXPECT_THAT(p, HasSubstr(menu_start("Insert") + item("Image") + item("Link") + kSeparator +
                           R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)"));
  EXPECT_THAT(p, HasSubstr(item("Insert Row Below") + kSeparator + item("Insert Column Left") +
                           item("Insert Column Right") + "</div></div>" +
                           R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)"));
  EXPECT_THAT(p, HasSubstr(item("Pie Chart") + "</div></div></div></div></div></div></section>"));
  EXPECT_THAT(p, EndsWith(component_page::key_notes("Menubars support full keyboard navigation:",
                                                    {{"Arrow Left/Right", "Navigate between menus"},
                                                     {"Arrow Down/Up", "Navigate between items within a menu"},
                                                     {"Enter/Space", "Open menu or select item"},
                                                     {"Escape", "Close menu"},
                                                     {"Home/End", "Jump to first/last item"}})));
}

TEST(MenubarPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("menubar", &qovi_catalog::pages::menubar::render);
}

}  // namespace menubar_page_test
