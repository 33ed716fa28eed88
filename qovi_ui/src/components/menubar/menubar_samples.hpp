// The menubar's samples: a bar of three menus, the first holding one row of every kind;
// the catalog page's closed bars (an application's four menus, and bars of plain,
// shortcut, checkbox, radio, sub-menu and disabled rows).
#pragma once

#include <span>
#include <string_view>

#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/menu/entries.hpp"
#include "qovi_ui/src/components/menu/sample_rows.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::menubar {

using namespace qovi_ui::menubar;

// A menu of the bar whose rows are two plain items.
struct TwoItems {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    QOVI_TRY(MenubarItem<>{.children = "First"}.render(cx));
    return MenubarItem<>{.children = "Second"}.render(cx);
  }
};

template <class W, class Rows>
RenderResult menu(WebContext<W>& cx, std::string_view title, Rows rows) {
  auto parts = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(MenubarTrigger<>{.children = title}.render(c));
    return MenubarContent<Rows>{.children = rows}.render(c);
  };
  return MenubarMenu<decltype(parts)>{.children = parts}.render(cx);
}

// A bar with the menus File (every kind of row), Edit and View (two items each).
template <class W>
RenderResult bar(WebContext<W>& cx) {
  auto menus = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(menu(c, "File", qovi_ui::samples::menu::AllRows<MenubarFamily>{}));
    QOVI_TRY(menu(c, "Edit", TwoItems{}));
    return menu(c, "View", TwoItems{});
  };
  return Menubar<decltype(menus)>{.children = menus}.render(cx);
}

namespace detail {

namespace entries = qovi_ui::menu::entries;
// The tables' rows; declared here, they win over the components' namespaces of the same names.
using entries::Entry, entries::checkbox, entries::disabled_item, entries::inset_item, entries::item, entries::label,
    entries::radio, entries::radio_group, entries::separator, entries::sub;

// One menu of a bar: its title and its rows.
struct Menu {
  std::string_view title;
  std::span<const Entry> rows;
};

// The application: File, Edit, View and Profiles menus.
inline constexpr Entry kShare[] = {item("Email Link"), item("Messages"), item("Notes")};
inline constexpr Entry kAppFile[] = {item("New Tab", "⌘T"),
                                     item("New Window", "⌘N"),
                                     disabled_item("New Incognito Window"),
                                     separator(),
                                     sub("Share", kShare),
                                     separator(),
                                     item("Print...", "⌘P")};
inline constexpr Entry kFind[] = {item("Search the web"), separator(), item("Find..."), item("Find Next"),
                                  item("Find Previous")};
inline constexpr Entry kAppEdit[] = {item("Undo", "⌘Z"), item("Redo", "⇧⌘Z"), separator(),  sub("Find", kFind),
                                     separator(),        item("Cut"),         item("Copy"), item("Paste")};
inline constexpr Entry kAppView[] = {checkbox("Always Show Bookmarks Bar", true),
                                     checkbox("Always Show Full URLs", false),
                                     separator(),
                                     inset_item("Reload", "⌘R"),
                                     inset_item("Force Reload", "⇧⌘R", true),
                                     separator(),
                                     inset_item("Toggle Fullscreen"),
                                     separator(),
                                     inset_item("Hide Sidebar")};
// The profiles: each value is the name in lower case; the second one is selected.
inline constexpr Entry kProfileRadios[] = {radio("Alice", "alice", false), radio("Bruno", "bruno", true),
                                           radio("Clara", "clara", false)};
inline constexpr Entry kAppProfiles[] = {radio_group("bruno", kProfileRadios), separator(), inset_item("Edit..."),
                                         separator(), inset_item("Add Profile...")};
inline constexpr Menu kApplication[] = {{"File", kAppFile},
                                        {"Edit", kAppEdit},
                                        {"View", kAppView},
                                        {"Profiles", kAppProfiles}};

inline constexpr Entry kBasicFile[] = {item("New"), item("Open"), item("Save"), separator(), item("Exit")};
inline constexpr Entry kBasicEdit[] = {item("Undo"), item("Redo"), separator(),
                                       item("Cut"),  item("Copy"), item("Paste")};
inline constexpr Entry kBasicHelp[] = {item("Documentation"), item("About")};
inline constexpr Menu kBasic[] = {{"File", kBasicFile}, {"Edit", kBasicEdit}, {"Help", kBasicHelp}};

inline constexpr Entry kShortcutFile[] = {item("New File", "⌘N"),    item("Open...", "⌘O"), item("Save", "⌘S"),
                                          item("Save As...", "⇧⌘S"), separator(),           item("Close", "⌘W")};
inline constexpr Menu kShortcuts[] = {{"File", kShortcutFile}};

inline constexpr Entry kView[] = {label("Panels"),
                                  checkbox("Show Sidebar", true),
                                  checkbox("Show Toolbar", true),
                                  checkbox("Show Status Bar", false),
                                  separator(),
                                  label("Editor"),
                                  checkbox("Word Wrap", true),
                                  checkbox("Minimap", false)};
inline constexpr Menu kCheckboxes[] = {{"View", kView}};

inline constexpr Entry kSizes[] = {radio("Small", "small", false), radio("Medium", "medium", true),
                                   radio("Large", "large", false)};
inline constexpr Entry kThemes[] = {radio("Light", "light", false), radio("Dark", "dark", false),
                                    radio("System", "system", true)};
inline constexpr Entry kFormat[] = {label("Font Size"), radio_group("medium", kSizes), separator(), label("Theme"),
                                    radio_group("system", kThemes)};
inline constexpr Menu kRadios[] = {{"Format", kFormat}};

inline constexpr Entry kTable[] = {item("Insert Table"), item("Insert Row Above"),   item("Insert Row Below"),
                                   separator(),          item("Insert Column Left"), item("Insert Column Right")};
inline constexpr Entry kChart[] = {item("Bar Chart"), item("Line Chart"), item("Pie Chart")};
inline constexpr Entry kInsert[] = {item("Image"), item("Link"), separator(), sub("Table", kTable), sub("Chart", kChart)};
inline constexpr Menu kSubmenus[] = {{"Insert", kInsert}};

inline constexpr Entry kDisabledEdit[] = {disabled_item("Undo"), disabled_item("Redo"), separator(),
                                          item("Cut"),           item("Copy"),          disabled_item("Paste")};
inline constexpr Menu kDisabledItems[] = {{"Edit", kDisabledEdit}};

// A bar of closed menus, back to back, each panel opening below its trigger aligned to
// the start: the menus of `Bar`.
template <class W, const auto& Bar>
RenderResult closed_bar(WebContext<W>& cx) {
  auto menus = [](WebContext<W>& in_bar) -> RenderResult {
    for (const Menu& m : Bar) QOVI_TRY(menu(in_bar, m.title, entries::Table<MenubarFamily>{m.rows}));
    return {};
  };
  return Menubar<decltype(menus)>{.children = menus}.render(cx);
}

}  // namespace detail

// The catalog page's bars: an application's File, Edit, View and Profiles menus, then one
// bar for each kind of row.
QOVI_UI_SAMPLE_OF(application, detail::closed_bar<W, detail::kApplication>);
QOVI_UI_SAMPLE_OF(basic, detail::closed_bar<W, detail::kBasic>);
QOVI_UI_SAMPLE_OF(shortcuts, detail::closed_bar<W, detail::kShortcuts>);
QOVI_UI_SAMPLE_OF(checkboxes, detail::closed_bar<W, detail::kCheckboxes>);
QOVI_UI_SAMPLE_OF(radios, detail::closed_bar<W, detail::kRadios>);
QOVI_UI_SAMPLE_OF(submenus, detail::closed_bar<W, detail::kSubmenus>);
QOVI_UI_SAMPLE_OF(disabled_items, detail::closed_bar<W, detail::kDisabledItems>);

QOVI_UI_SAMPLES(bar, application, basic, shortcuts, checkboxes, radios, submenus, disabled_items);

}  // namespace qovi_ui::samples::menubar
