// The Menubar page body, in document order. Every menu is closed, and its panel opens below
// its trigger aligned to the start; the rows come from the tables below.
#include "qovi_catalog/src/pages/menubar.hpp"

#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/menu_entries.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace qovi_catalog::pages::menubar {

namespace {

using menu_entries::Entry;
using namespace menu_entries;  // the row constructors of the tables

// One menu of a bar: its title and its rows.
struct Menu {
  std::string_view title;
  std::span<const Entry> rows;
};

// The full example: an application's File, Edit, View and Profiles menus.
constexpr Entry kShare[] = {item("Email Link"), item("Messages"), item("Notes")};
constexpr Entry kFullFile[] = {item("New Tab", "⌘T"), item("New Window", "⌘N"), disabled_item("New Incognito Window"),
                               separator(),           sub("Share", kShare),     separator(),
                               item("Print...", "⌘P")};
constexpr Entry kFind[] = {item("Search the web"), separator(), item("Find..."), item("Find Next"),
                           item("Find Previous")};
constexpr Entry kFullEdit[] = {item("Undo", "⌘Z"), item("Redo", "⇧⌘Z"), separator(),  sub("Find", kFind),
                               separator(),        item("Cut"),         item("Copy"), item("Paste")};
constexpr Entry kFullView[] = {checkbox("Always Show Bookmarks Bar", true),
                               checkbox("Always Show Full URLs", false),
                               separator(),
                               inset_item("Reload", "⌘R"),
                               inset_item("Force Reload", "⇧⌘R", true),
                               separator(),
                               inset_item("Toggle Fullscreen"),
                               separator(),
                               inset_item("Hide Sidebar")};
// The profiles: each value is the name in lower case; the second one is selected.
constexpr Entry kProfileRadios[] = {radio("Alice", "alice", false), radio("Bruno", "bruno", true),
                                    radio("Clara", "clara", false)};
constexpr Entry kFullProfiles[] = {radio_group("bruno", kProfileRadios), separator(), inset_item("Edit..."),
                                   separator(), inset_item("Add Profile...")};
constexpr Menu kFullExample[] = {{"File", kFullFile},
                                 {"Edit", kFullEdit},
                                 {"View", kFullView},
                                 {"Profiles", kFullProfiles}};

constexpr Entry kBasicFile[] = {item("New"), item("Open"), item("Save"), separator(), item("Exit")};
constexpr Entry kBasicEdit[] = {item("Undo"), item("Redo"), separator(), item("Cut"), item("Copy"), item("Paste")};
constexpr Entry kBasicHelp[] = {item("Documentation"), item("About")};
constexpr Menu kBasic[] = {{"File", kBasicFile}, {"Edit", kBasicEdit}, {"Help", kBasicHelp}};

constexpr Entry kShortcutFile[] = {item("New File", "⌘N"),    item("Open...", "⌘O"), item("Save", "⌘S"),
                                   item("Save As...", "⇧⌘S"), separator(),           item("Close", "⌘W")};
constexpr Menu kShortcuts[] = {{"File", kShortcutFile}};

constexpr Entry kView[] = {label("Panels"),
                           checkbox("Show Sidebar", true),
                           checkbox("Show Toolbar", true),
                           checkbox("Show Status Bar", false),
                           separator(),
                           label("Editor"),
                           checkbox("Word Wrap", true),
                           checkbox("Minimap", false)};
constexpr Menu kCheckboxes[] = {{"View", kView}};

constexpr Entry kSizes[] = {radio("Small", "small", false), radio("Medium", "medium", true),
                            radio("Large", "large", false)};
constexpr Entry kThemes[] = {radio("Light", "light", false), radio("Dark", "dark", false),
                             radio("System", "system", true)};
constexpr Entry kFormat[] = {label("Font Size"), radio_group("medium", kSizes), separator(), label("Theme"),
                             radio_group("system", kThemes)};
constexpr Menu kRadios[] = {{"Format", kFormat}};

constexpr Entry kTable[] = {item("Insert Table"), item("Insert Row Above"),   item("Insert Row Below"),
                            separator(),          item("Insert Column Left"), item("Insert Column Right")};
constexpr Entry kChart[] = {item("Bar Chart"), item("Line Chart"), item("Pie Chart")};
constexpr Entry kInsert[] = {item("Image"), item("Link"), separator(), sub("Table", kTable), sub("Chart", kChart)};
constexpr Menu kSubmenus[] = {{"Insert", kInsert}};

constexpr Entry kDisabledEdit[] = {disabled_item("Undo"), disabled_item("Redo"), separator(),
                                   item("Cut"),           item("Copy"),          disabled_item("Paste")};
constexpr Menu kDisabled[] = {{"Edit", kDisabledEdit}};

// The menus of one bar, back to back: each a closed menu with its trigger and its panel.
template <class W>
void menus(qovi_core::web::WebContext<W>& cx, std::span<const Menu> bar) {
  for (const Menu& m : bar) {
    auto rows = [&m](auto& inner) { menu_entries::write<menu_entries::Menubar>(inner, m.rows); };
    auto parts = [&m, &rows](auto& inner) {
      live_example::show(inner, qovi_ui::menubar::MenubarTrigger<>{.children = m.title});
      live_example::show(inner, qovi_ui::menubar::MenubarContent<decltype(rows)>{.align = "start", .children = rows});
    };
    live_example::show(cx, qovi_ui::menubar::MenubarMenu<decltype(parts)>{.children = parts});
  }
}

// A section whose demo is one menubar standing directly in the panel.
template <class W>
void bar_section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
                 std::span<const Menu> bar) {
  demo_frame::section(cx, heading, sentence);
  auto children = [bar](auto& inner) { menus(inner, bar); };
  live_example::show(cx, qovi_ui::menubar::Menubar<decltype(children)>{.children = children});
  demo_frame::section_end(cx);
}

constexpr demo_frame::KeyEntry kKeys[] = {
    {"Arrow Left/Right", "Navigate between menus"}, {"Arrow Down/Up", "Navigate between items within a menu"},
    {"Enter/Space", "Open menu or select item"},    {"Escape", "Close menu"},
    {"Home/End", "Jump to first/last item"},
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Menubar",
                     "A visually persistent menu common in desktop applications that provides quick access to a "
                     "consistent set of commands.");
  bar_section(cx, "Full Example (pelrix/ui style)",
              "A comprehensive menubar matching pelrix/ui's demo, with File, Edit, View, and Profiles menus.",
              kFullExample);
  bar_section(cx, "Basic", "A simple menubar with basic menu items.", kBasic);
  bar_section(cx, "With Keyboard Shortcuts", "Menu items can display keyboard shortcuts.", kShortcuts);
  bar_section(cx, "With Checkbox Items", "Menu items can be checkboxes for toggling options.", kCheckboxes);
  bar_section(cx, "With Radio Items", "Use radio items for single-selection options.", kRadios);
  bar_section(cx, "With Submenus", "Menus can have nested submenus.", kSubmenus);
  bar_section(cx, "Disabled Items", "Menu items can be disabled.", kDisabled);
  demo_frame::section(cx, "Keyboard Navigation", "Menubars support full keyboard navigation:");
  demo_frame::key_list(cx, kKeys);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Menubar", "menubar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::menubar
