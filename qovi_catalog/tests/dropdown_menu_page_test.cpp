// The Dropdown Menu page body: the full account menu byte for byte, then the rows of the
// other demos (disabled items, checked boxes and radios, sub-menus), all menus closed. The
// expected markup is the menu components' own output, composed as the page should.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/dropdown_menu.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace dropdown_menu_page_test {

using namespace qovi_catalog_test::page_test;

// Takes no escape context, unlike the dialog and drawer tests, so the page is rendered in
// whichever context the html helper uses by default.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::dropdown_menu::content(cx); });
}

namespace dm = qovi_ui::dropdown_menu;
using qovi_ui::samples::Markup;

// The start tag of an element written with no children.
std::string opening(const std::string& empty) {
  // Cuts the last six characters, so the argument must be a single div rendered empty and ending
  // in its closing tag. For example, a div with class x and nothing inside becomes just its start
  // tag, which can then be counted on the page whatever content follows it.
  return empty.substr(0, empty.size() - std::string_view("</div>").size());
}

// The rows and menus as the components write them; containers take their rows' markup.
std::string item(std::string_view text, std::string_view shortcut = {}, bool disabled = false) {
  // Without a shortcut the text is the item's plain child. With one, the text and the rendered
  // shortcut are joined into a single Markup child, since an item takes one child. Passing {} as
  // the shortcut, as the API row does, picks the plain form while still setting disabled.
  if (shortcut.empty()) return html(dm::DropdownMenuItem<>{.children = text, .disabled = disabled});
  const std::string children = std::string(text) + html(dm::DropdownMenuShortcut<>{.children = shortcut});
  return html(dm::DropdownMenuItem<Markup>{.children = Markup{children}, .disabled = disabled});
}
std::string label(std::string_view text) { return html(dm::DropdownMenuLabel<>{.children = text}); }
// Takes rows that are already rendered and joined, so a group can hold labels, items, separators
// and whole sub-menus in any order.
std::string group(const std::string& rows) { return html(dm::DropdownMenuGroup<Markup>{.children = Markup{rows}}); }
// The result is itself a row, so it can be joined with items inside a group or directly inside a
// menu. No open state is passed, so trigger and panel are written in the component's default
// state, which the page test expects to be closed.
std::string sub(std::string_view trigger, const std::string& rows) {
  return html(dm::DropdownMenuSub<dm::DropdownMenuSubTrigger<>, dm::DropdownMenuSubContent<Markup>>{
      .trigger = {.children = trigger}, .content = {.children = Markup{rows}}});
}
// A closed menu below an outline button, aligned to its start.
std::string menu(std::string_view trigger, const std::string& rows, std::optional<std::string_view> content_class = {}) {
  // The button is rendered first and then placed inside the menu's trigger, so the trigger element
  // wraps a real button. An absent content_class is passed on as an empty optional, which leaves
  // the panel with its own classes.
  const std::string button = component_page::button(component_page::kOutlinePrimary, trigger);
  return html(dm::DropdownMenu<dm::DropdownMenuTrigger<Markup>, dm::DropdownMenuContent<Markup>>{
      .trigger = dm::DropdownMenuTrigger<Markup>{.children = Markup{button}},
      .content = dm::DropdownMenuContent<Markup>{.class_ = content_class, .children = Markup{rows}},
      .side = dm::DropdownMenuSide::Bottom,
      .align = dm::DropdownMenuAlign::Start});
}
// Rendered once and shared by the expected menus in this file. The string is const, so no test can
// change it for the others.
const std::string kSeparator = html(dm::DropdownMenuSeparator{});

// Builds the account menu from the helpers, then checks it together with the page's opening text
// and the start of the next section.
TEST(DropdownMenuPage, FullExampleIsTheWholeAccountMenu) {
  // Besides the menu, this holds the flex wrapper in front of it and the tags that close the
  // wrapper, the card and the section. The Invite users sub-menu stands inside the second group,
  // between Team and New Team.
  const std::string expected =
      R"(<div class="flex items-center gap-4">)" +
      menu("Open",
           label("My Account") + kSeparator +
               group(item("Profile", "⇧⌘P") + item("Billing", "⌘B") + item("Settings", "⌘S") +
                     item("Keyboard shortcuts", "⌘K")) +
               kSeparator +
               group(item("Team") + sub("Invite users", item("Email") + item("Message") + kSeparator + item("More...")) +
                     item("New Team", "⌘+T")) +
               kSeparator + item("GitHub") + item("Support") + item("API", {}, true) + kSeparator +
               item("Log out", "⇧⌘Q"),
           "w-56") +
      "</div></div></section>";
  const std::string p = page();
  // Anchored at the first byte and carried on to the opening of the second section, so nothing
  // extra can stand before, inside or right after the first demo without failing.
  EXPECT_THAT(p,
              StartsWith(
                  R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Dropdown Menu</h1><p class="text-lg text-muted-foreground mb-8">Displays a menu to the user - such as a set of actions or functions - triggered by a button.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Full Example (pelrix/ui style)</h2><p class="text-muted-foreground mb-4">A comprehensive dropdown menu matching pelrix/ui's demo, with groups, submenus, shortcuts, and disabled items.</p><div class="bg-card border border-border rounded-lg p-6">)" +
                  expected + R"(<section class="mb-12">)"));
}

// Looks at properties that the eight menus share, so the demos can be checked together without
// spelling out their rows.
TEST(DropdownMenuPage, EveryMenuIsClosedWithAnOutlineTrigger) {
  const std::string p = page();
  // Nine titles for eight menus: the last section, Keyboard Navigation, has a list of keys and no
  // menu.
  EXPECT_THAT(component_page::section_titles(p),
              ElementsAre("Full Example (pelrix/ui style)", "Basic", "With Icons", "With Checkboxes",
                          "With Radio Items", "With Submenus", "With Groups", "Disabled Items", "Keyboard Navigation"));
  // Every menu up to its button's label: the root, the trigger and an outline button.
  const std::string closed_menu = menu("", "");
  // With an empty label, cutting before the closing button tag leaves a prefix that contains
  // neither label nor panel. It therefore fits each menu whatever its text, and 8 hits show that
  // they share the same root, trigger and button markup.
  EXPECT_EQ(count(p, closed_menu.substr(0, closed_menu.find("</button>"))), 8u);
  // The labels come out in page order, one per menu. Actions appears twice because the icon demo
  // and the disabled demo use the same trigger text.
  EXPECT_THAT(all_matches(p,
                          R"re(<span data-dropdown-trigger="" [^>]*><button type="button" class="[^"]*">([^<]*)</button>)re"),
              ElementsAre("Open", "Open Menu", "Actions", "View Options", "Select Theme", "Edit", "File", "Actions"));
  // Only the full example's panel carries a class of its own.
  EXPECT_EQ(count(p, opening(html(dm::DropdownMenuContent<>{}))), 7u);
  // Seven panels with default classes and this one make up the eight menus. The start tags are
  // compared complete, so another class on a panel would drop it from both counts.
  EXPECT_EQ(count(p, opening(html(dm::DropdownMenuContent<>{.class_ = "w-56"}))), 1u);
  // Every state on the page is closed: 8 roots, 8 panels, 3 sub-menus with trigger and panel.
  EXPECT_THAT(all_matches(p, R"re(data-state="([a-z]+)")re"), ::testing::Each("closed"));
  // The sum is 25. It is needed beside the check above, because Each also accepts an empty list
  // and would pass if the page wrote no states at all. The three sub-menus count three times each:
  // root, trigger and panel.
  EXPECT_EQ(count(p, R"(data-state="closed")"), 8u + 8u + 3u * 3u);
  EXPECT_EQ(count(p, R"(aria-expanded="true")"), 0u);
}

// Covers the rows that carry a state of their own: disabled items, checkboxes and radio items.
// Patterns and counts over the whole page are combined with exact rows from the components.
TEST(DropdownMenuPage, DisabledCheckedAndRadioRows) {
  const std::string p = page();
  // Disabled: the full example's API and the Disabled Items demo's Archive and Move.
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-item="" data-disabled="true" role="menuitem" tabindex="-1" class="[^"]*">([^<]*)</div>)re"),
              ElementsAre("API", "Archive", "Move"));
  // The search is for the bare attribute name, so 3 means that enabled rows do not write it at
  // all, not even with the value false.
  EXPECT_EQ(count(p, "data-disabled"), 3u);
  // Pins the order around the disabled rows and shows that Delete, after the second separator, is
  // enabled again. The closing tags at the end make Delete the menu's last row.
  EXPECT_THAT(p, HasSubstr(item("Edit") + item("Duplicate") + kSeparator + item("Archive", {}, true) +
                           item("Move", {}, true) + kSeparator + item("Delete") + "</div></div>"));

  // Renders a checkbox row with a given state, so the expected rows below show at a glance which
  // boxes start checked.
  auto checkbox = [](std::string_view text, bool checked) {
    return html(dm::DropdownMenuCheckboxItem<>{.children = text, .checked = checked});
  };
  // Two boxes start checked and two do not, so both forms of the row are compared. Word Wrap
  // stands alone after the second separator and ends the panel.
  EXPECT_THAT(p, HasSubstr(label("Appearance") + kSeparator + checkbox("Show Status Bar", true) +
                           checkbox("Show Line Numbers", true) + checkbox("Show Minimap", false) + kSeparator +
                           checkbox("Word Wrap", false) + "</div></div>"));
  // One radio group with one checked item, the group's own value.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div data-dropdown-radio-group="" data-value="system" role="group"><div data-dropdown-radio-item="" data-value="light" data-checked="false" role="menuitemradio" aria-checked="false")"));
  // The pattern matches only rows with data-checked true, so a list holding just system means that
  // one row is checked and that it is the one the group names. Both the data attribute and the
  // aria attribute have to say so.
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-radio-item="" data-value="([a-z]+)" data-checked="true" role="menuitemradio" aria-checked="true")re"),
              ElementsAre("system"));
  EXPECT_EQ(count(p, "data-dropdown-radio-item"), 3u);
  // Just one such circle on the page agrees with the single checked radio row. The circle in the
  // Team icon has the same radius but another centre, so it is not counted here.
  EXPECT_EQ(count(p, R"(<circle cx="12" cy="12" r="4"/>)"), 1u);
  // The value and the checked flag are passed separately, so the expected rows do not work out the
  // selection from the group. The caller must keep them in step.
  auto radio = [](std::string_view text, std::string_view value, bool checked) {
    return html(dm::DropdownMenuRadioItem<>{.value = value, .checked = checked, .children = text});
  };
  const std::string themes =
      radio("Light", "light", false) + radio("Dark", "dark", false) + radio("System", "system", true);
  // Compares the whole theme menu, from its trigger to the end of its section. The checked row and
  // the group's value are both given as system, so a page that changed only one of them would
  // fail.
  EXPECT_THAT(p, HasSubstr(menu("Select Theme", label("Theme") + kSeparator +
                                                    html(dm::DropdownMenuRadioGroup<Markup>{.value = "system",
                                                                                            .children = Markup{themes}})) +
                           "</div></div></section>"));
}

// Goes through the remaining demos. Menus built from plain rows are compared complete, and the
// icon demo is checked by fragments because the item helper does not draw icons.
TEST(DropdownMenuPage, ItemsIconsSubMenusAndGroups) {
  const std::string p = page();
  // The rows resemble those of the full example but have other shortcuts, such as ⌘P here against
  // ⇧⌘P there, so the two menus cannot be mistaken for each other.
  EXPECT_THAT(p, HasSubstr(menu("Open Menu", label("My Account") + kSeparator + item("Profile", "⌘P") +
                                                 item("Settings", "⌘S") + item("Billing", "⌘B") + kSeparator +
                                                 item("Log out", "⌘Q"))));
  // With Icons: the icon, then the text, inside a plain item.
  EXPECT_THAT(all_matches(p, R"re(</svg>([A-Za-z ]+)</div>)re"), ElementsAre("Team", "Settings", "Log out"));
  // A fragment from inside one icon, enough to tell that its circle and path are written in this
  // order.
  EXPECT_THAT(p, HasSubstr(R"(<circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/>)"));
  // Runs from the last shapes of the icon through the text to the end of the item, which shows
  // that nothing, not even a space, stands between icon and label.
  EXPECT_THAT(p,
              HasSubstr(
                  R"(<polyline points="16 17 21 12 16 7"/><line x1="21" y1="12" x2="9" y2="12"/></svg>Log out</div>)"));
  // With Submenus: two closed sub-menus between the separators.
  EXPECT_THAT(all_matches(p,
                          R"re(data-dropdown-sub-trigger="" data-state="closed" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="-1" class="[^"]*">([^<]*)<svg)re"),
              ElementsAre("Invite users", "Find", "Selection"));
  // The size counts bytes, not characters: the two symbols take three bytes each in UTF-8 and the
  // Z takes one, so 3 + 3 + 1 = 7. This holds only while the compiler reads the literals as UTF-8,
  // which the shortcut comparisons in this file depend on.
  EXPECT_EQ(std::string_view("⇧⌘Z").size(), 7u);
  // The two sub-menus stand next to each other with no separator between them and are direct rows
  // of the menu, unlike Invite users in the full example, which is inside a group.
  EXPECT_THAT(p,
              HasSubstr(
                  menu("Edit",
                       item("Undo", "⌘Z") + item("Redo", "⇧⌘Z") + kSeparator +
                           sub("Find", item("Find...") + item("Find and Replace") + kSeparator + item("Find in Files")) +
                           sub("Selection", item("Select All") + item("Expand Selection") + item("Shrink Selection")) +
                           kSeparator + item("Cut", "⌘X") + item("Copy", "⌘C") + item("Paste", "⌘V"))));
  // With Groups: two labelled groups around a separator.
  EXPECT_THAT(p, HasSubstr(menu("File", group(label("File Operations") + item("New File", "⌘N") +
                                              item("Open...", "⌘O") + item("Save", "⌘S")) +
                                            kSeparator +
                                            group(label("Export") + item("Export as PDF") + item("Export as PNG")))));
}

TEST(DropdownMenuPage, KeyListEndsThePage) {
  const std::string p = page();
  // Anchored at the end of the page, so the key list must be the last thing written, closing tags
  // included. The pairs are compared in order, and adding a key to the page means adding it here
  // as well.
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
  // The name is written with an underscore, like the page's namespace, and not as the title shown
  // on the page.
  qovi_catalog_test::expect_generic_page_checks("dropdown_menu", &qovi_catalog::pages::dropdown_menu::render);
}

}  // namespace dropdown_menu_page_test
