// The Dropdown Menu page body: the full account menu byte for byte, then the rows of the
// other demos (disabled items, checked boxes and radios, sub-menus), all menus closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/dropdown_menu.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace dropdown_menu_page_test {

using namespace qovi_catalog_test::page_test;

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::dropdown_menu::content(cx); });
}

const std::string kItemClass =
    "relative flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors data-[disabled]:pointer-events-none data-[disabled]:opacity-50 hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
const std::string kContentClass =
    "z-50 min-w-[8rem] overflow-visible rounded-md border border-border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
const std::string kSubTriggerClass =
    "flex items-center gap-2 rounded-sm px-2 py-1.5 text-sm cursor-default select-none outline-none transition-colors hover:bg-accent hover:text-accent-foreground focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0";
const std::string kSubContentClass =
    "z-50 min-w-[8rem] overflow-hidden rounded-md border border-border bg-popover text-popover-foreground shadow-lg p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
const std::string kButtonClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer disabled:pointer-events-none disabled:opacity-50 [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4 shrink-0 [&_svg]:shrink-0 outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 aria-invalid:border-destructive h-9 px-4 py-2 has-[>svg]:px-3 rounded-md border border-primary bg-background text-primary shadow-xs hover:bg-primary/10 dark:bg-transparent dark:hover:bg-primary/20";

std::string item(std::string_view text, std::string_view shortcut = {}, bool disabled = false) {
  std::string s = std::string(R"(<div data-dropdown-item="")") + (disabled ? R"( data-disabled="true")" : "") +
                  R"( role="menuitem" tabindex="-1" class=")" + kItemClass + R"(">)" + std::string(text);
  if (!shortcut.empty())
    s += R"(<span data-dropdown-shortcut="" class="ml-auto text-xs tracking-widest text-muted-foreground">)" +
         std::string(shortcut) + "</span>";
  return s + "</div>";
}
const std::string kSeparator =
    R"(<div data-dropdown-separator="" role="separator" class="-mx-1 my-1 h-px bg-muted"></div>)";

TEST(DropdownMenuPage, FullExampleIsTheWholeAccountMenu) {
  const std::string expected =
      R"(<div class="flex items-center gap-4"><div data-dropdown-root="" data-state="closed" data-side="bottom" data-align="start" style="position: relative; display: inline-block;">)"
      R"(<span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false"><button type="button" class=")" +
      kButtonClass + R"(">Open</button></span>)" +
      R"(<div data-dropdown-content="" data-state="closed" role="menu" tabindex="-1" class=")" + kContentClass +
      R"( w-56" style="display: none;">)" +
      R"(<div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold">My Account</div>)" + kSeparator +
      R"(<div data-dropdown-group="" role="group">)" + item("Profile", "⇧⌘P") + item("Billing", "⌘B") +
      item("Settings", "⌘S") + item("Keyboard shortcuts", "⌘K") + "</div>" + kSeparator +
      R"(<div data-dropdown-group="" role="group">)" + item("Team") +
      R"(<div data-dropdown-sub="" data-state="closed" style="position: relative;">)" +
      R"(<div data-dropdown-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1" class=")" +
      kSubTriggerClass +
      R"(">Invite users<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="ml-auto"><path d="m9 18 6-6-6-6"/></svg></div>)" +
      R"(<div data-dropdown-sub-content="" data-state="closed" data-side="right" role="menu" tabindex="-1" class=")" +
      kSubContentClass + R"(" style="display: none; position: absolute; left: 100%; top: 0;">)" + item("Email") +
      item("Message") + kSeparator + item("More...") + "</div></div>" + item("New Team", "⌘+T") + "</div>" +
      kSeparator + item("GitHub") + item("Support") + item("API", {}, true) + kSeparator + item("Log out", "⇧⌘Q") +
      "</div></div></div></div></section>";
  const std::string p = page();
  EXPECT_THAT(p,
              StartsWith(
                  R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Dropdown Menu</h1><p class="text-lg text-muted-foreground mb-8">Displays a menu to the user - such as a set of actions or functions - triggered by a button.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Full Example (pelrix/ui style)</h2><p class="text-muted-foreground mb-4">A comprehensive dropdown menu matching pelrix/ui's demo, with groups, submenus, shortcuts, and disabled items.</p><div class="bg-card border border-border rounded-lg p-6">)" +
                  expected + R"(<section class="mb-12">)"));
}

TEST(DropdownMenuPage, EveryMenuIsClosedWithAnOutlineTrigger) {
  const std::string p = page();
  EXPECT_THAT(component_page::section_titles(p),
              ElementsAre("Full Example (pelrix/ui style)", "Basic", "With Icons", "With Checkboxes",
                          "With Radio Items", "With Submenus", "With Groups", "Disabled Items", "Keyboard Navigation"));
  EXPECT_EQ(count(p, R"(<div data-dropdown-root="" data-state="closed" data-side="bottom" data-align="start" style="position: relative; display: inline-block;"><span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false"><button type="button" class=")" +
                         kButtonClass + R"(">)"),
            8u);
  EXPECT_THAT(all_matches(p,
                          R"re(shadow-xs hover:bg-primary/10 dark:bg-transparent dark:hover:bg-primary/20">([^<]*)</button>)re"),
              ElementsAre("Open", "Open Menu", "Actions", "View Options", "Select Theme", "Edit", "File", "Actions"));
  // Only the full example's panel carries a class of its own.
  EXPECT_EQ(count(p, R"(role="menu" tabindex="-1" class=")" + kContentClass + R"(" style="display: none;">)"), 7u);
  EXPECT_EQ(count(p, kContentClass + R"( w-56" style="display: none;">)"), 1u);
  // Every state on the page is closed: 8 roots, 8 panels, 3 sub-menus with trigger and panel.
  EXPECT_THAT(all_matches(p, R"re(data-state="([a-z]+)")re"), ::testing::Each("closed"));
  EXPECT_EQ(count(p, R"(data-state="closed")"), 8u + 8u + 3u * 3u);
  EXPECT_EQ(count(p, R"(aria-expanded="true")"), 0u);
}

TEST(DropdownMenuPage, DisabledCheckedAndRadioRows) {
  const std::string p = page();
  // Disabled: the full example's API and the Disabled Items demo's Archive and Move.
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-item="" data-disabled="true" role="menuitem" tabindex="-1" class="[^"]*">([^<]*)</div>)re"),
              ElementsAre("API", "Archive", "Move"));
  EXPECT_EQ(count(p, "data-disabled"), 3u);
  EXPECT_THAT(p, HasSubstr(item("Edit") + item("Duplicate") + kSeparator + item("Archive", {}, true) +
                           item("Move", {}, true) + kSeparator + item("Delete") + "</div></div>"));

  const std::string indicator = R"(<span class="absolute left-2 flex size-3.5 items-center justify-center">)";
  const std::string check =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><polyline points="20 6 9 17 4 12"/></svg>)";
  const std::string dot =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor"><circle cx="12" cy="12" r="4"/></svg>)";
  struct Choice {
    std::string_view text;
    bool checked;
  };
  for (const Choice& c : {Choice{"Show Status Bar", true}, Choice{"Show Line Numbers", true},
                          Choice{"Show Minimap", false}, Choice{"Word Wrap", false}}) {
    const std::string word = c.checked ? "true" : "false";
    EXPECT_THAT(p, HasSubstr(R"(<div data-dropdown-checkbox-item="" data-checked=")" + word +
                             R"(" role="menuitemcheckbox" aria-checked=")" + word + R"(" tabindex="-1")"))
        << c.text;
    EXPECT_THAT(p, HasSubstr(indicator + (c.checked ? check : "") + "</span>" + std::string(c.text) + "</div>"))
        << c.text;
  }
  // One radio group with one checked item, the group's own value.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div data-dropdown-radio-group="" data-value="system" role="group"><div data-dropdown-radio-item="" data-value="light" data-checked="false" role="menuitemradio" aria-checked="false")"));
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-radio-item="" data-value="([a-z]+)" data-checked="true" role="menuitemradio" aria-checked="true")re"),
              ElementsAre("system"));
  EXPECT_EQ(count(p, "data-dropdown-radio-item"), 3u);
  EXPECT_EQ(count(p, dot), 1u);
  EXPECT_THAT(p, HasSubstr(indicator + dot + "</span>System</div></div></div></div></div></div></section>"));
}

TEST(DropdownMenuPage, ItemsIconsSubMenusAndGroups) {
  const std::string p = page();
  EXPECT_THAT(p, HasSubstr(R"(<div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold">My Account</div>)" +
                           kSeparator + item("Profile", "⌘P") + item("Settings", "⌘S") + item("Billing", "⌘B") +
                           kSeparator + item("Log out", "⌘Q") + "</div></div>"));
  // With Icons: the icon, then the text, inside a plain item.
  EXPECT_THAT(all_matches(p, R"re(</svg>([A-Za-z ]+)</div>)re"), ElementsAre("Team", "Settings", "Log out"));
  EXPECT_THAT(p, HasSubstr(R"(<circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/>)"));
  EXPECT_THAT(p,
              HasSubstr(
                  R"(<polyline points="16 17 21 12 16 7"/><line x1="21" y1="12" x2="9" y2="12"/></svg>Log out</div>)"));
  // With Submenus: two closed sub-menus between the separators.
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1" class="[^"]*">([^<]*)<svg)re"),
              ElementsAre("Invite users", "Find", "Selection"));
  EXPECT_THAT(p, HasSubstr(item("Undo", "⌘Z") + item("Redo", "⇧⌘Z") + kSeparator +
                           R"(<div data-dropdown-sub="" data-state="closed" style="position: relative;">)"));
  EXPECT_EQ(std::string_view("⇧⌘Z").size(), 7u);
  EXPECT_THAT(p, HasSubstr(item("Find...") + item("Find and Replace") + kSeparator + item("Find in Files") +
                           "</div></div>" +
                           R"(<div data-dropdown-sub="" data-state="closed" style="position: relative;">)"));
  EXPECT_THAT(p, HasSubstr(item("Select All") + item("Expand Selection") + item("Shrink Selection") + "</div></div>" +
                           kSeparator + item("Cut", "⌘X") + item("Copy", "⌘C") + item("Paste", "⌘V") + "</div></div>"));
  // With Groups: two labelled groups around a separator.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div data-dropdown-group="" role="group"><div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold">File Operations</div>)" +
          item("New File", "⌘N") + item("Open...", "⌘O") + item("Save", "⌘S") + "</div>" + kSeparator +
          R"(<div data-dropdown-group="" role="group"><div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold">Export</div>)" +
          item("Export as PDF") + item("Export as PNG") + "</div></div></div>"));
}

TEST(DropdownMenuPage, KeyListEndsThePage) {
  const std::string p = page();
  EXPECT_THAT(p, EndsWith(R"(<h2 class="text-lg font-semibold text-foreground mb-2">Keyboard Navigation</h2>)" +
                          component_page::key_notes("Dropdown menus support full keyboard navigation:",
                                                    {{"Arrow Down/Up", "Navigate between items"},
                                                     {"Arrow Right", "Open submenu"},
                                                     {"Arrow Left", "Close submenu"},
                                                     {"Enter/Space", "Select item"},
                                                     {"Escape", "Close menu"},
                                                     {"Home/End", "Jump to first/last item"}})));
}

TEST(DropdownMenuPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("dropdown_menu", &qovi_catalog::pages::dropdown_menu::render);
}

}  // namespace dropdown_menu_page_test
