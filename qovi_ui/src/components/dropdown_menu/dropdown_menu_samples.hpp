// The dropdown menu's samples: a menu opened by a button, holding one row of every kind,
// on every side and alignment; the catalog page's closed menus behind outline buttons (an
// account menu, and menus of plain, icon, checkbox, radio, sub-menu, grouped and disabled
// rows).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menu/entries.hpp"
#include "qovi_ui/src/components/menu/sample_rows.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::dropdown_menu {

using namespace qovi_ui::dropdown_menu;

// Builds the dropdown menu samples in two families. The first renders one set of rows, holding
// every kind, at each side and alignment, with both passed as template arguments. The second turns
// constant row tables, or a small component for the icon rows, into menus that share one builder
// and so differ only in trigger text, rows and panel class. The macros at the end give these
// templates their sample names, and the last one lists those names.
struct OpenButton {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    // The markup is fixed, so nothing here needs escaping. With type="button" a click cannot
    // submit a form around the sample, which a button without a type would do.
    cx.chunk(R"(<button type="button">Open</button>)");
    return {};
  }
};

// A menu on `Side` of its trigger, aligned by `Align`.
template <class W, DropdownMenuSide Side, DropdownMenuAlign Align>
RenderResult placed(WebContext<W>& cx) {
  using Rows = qovi_ui::samples::menu::AllRows<DropdownFamily>;
  using Trigger = DropdownMenuTrigger<OpenButton>;
  using Content = DropdownMenuContent<Rows>;
  // The class goes to the trigger and not to the button inside it. Side and Align are compile-time
  // arguments, so each placement is its own instantiation with an otherwise identical menu.
  return DropdownMenu<Trigger, Content>{.trigger = Trigger{.children = OpenButton{}, .class_ = "w-full"},
                                        .content = Content{.children = Rows{}},
                                        .side = Side,
                                        .align = Align}
      .render(cx);
}

namespace detail {

namespace entries = qovi_ui::menu::entries;
// The tables' rows; declared here, they win over the components' namespaces of the same names.
using entries::Entry, entries::checkbox, entries::disabled_item, entries::group, entries::item, entries::label,
    entries::radio, entries::radio_group, entries::separator, entries::sub;
using TableRows = entries::Table<DropdownFamily>;

// The account menu: two groups, a sub-menu and a disabled item.
inline constexpr Entry kAccountGroup[] = {item("Profile", "⇧⌘P"), item("Billing", "⌘B"), item("Settings", "⌘S"),
                                          item("Keyboard shortcuts", "⌘K")};
// Declared before the table that names it: a constant initializer can only use what is already
// declared, so nested rows come first and the outermost table last.
inline constexpr Entry kInvite[] = {item("Email"), item("Message"), separator(), item("More...")};
inline constexpr Entry kTeamGroup[] = {item("Team"), sub("Invite users", kInvite), item("New Team", "⌘+T")};
// Nesting runs through the tables: this one holds kTeamGroup, whose sub row holds kInvite. The
// label and the separators stand outside the groups, as top-level entries.
inline constexpr Entry kAccountRows[] = {
    label("My Account"), separator(),     group(kAccountGroup), separator(), group(kTeamGroup),      separator(),
    item("GitHub"),      item("Support"), disabled_item("API"), separator(), item("Log out", "⇧⌘Q"),
};

inline constexpr Entry kBasicRows[] = {label("My Account"),    separator(),           item("Profile", "⌘P"),
                                       item("Settings", "⌘S"), item("Billing", "⌘B"), separator(),
                                       item("Log out", "⌘Q")};

// The flag of each checkbox row is its state: the first two rows pass true, Show Minimap and Word
// Wrap pass false, so the sample shows both states.
inline constexpr Entry kCheckboxesRows[] = {label("Appearance"),
                                            separator(),
                                            checkbox("Show Status Bar", true),
                                            checkbox("Show Line Numbers", true),
                                            checkbox("Show Minimap", false),
                                            separator(),
                                            checkbox("Word Wrap", false)};

// Each row takes its text, its value and its own flag; only "system" passes true.
inline constexpr Entry kThemes[] = {radio("Light", "light", false), radio("Dark", "dark", false),
                                    radio("System", "system", true)};
// The choice is stated twice, as the group's value "system" and as the flag of the matching row in
// kThemes. A change of the selected theme has to touch both, or the two disagree.
inline constexpr Entry kRadiosRows[] = {label("Theme"), separator(), radio_group("system", kThemes)};

inline constexpr Entry kFind[] = {item("Find..."), item("Find and Replace"), separator(), item("Find in Files")};
inline constexpr Entry kSelection[] = {item("Select All"), item("Expand Selection"), item("Shrink Selection")};
// Two sub-menus stand next to each other between the separators, so the sample shows neighbouring
// sub rows as well as plain items around them.
inline constexpr Entry kSubmenusRows[] = {item("Undo", "⌘Z"), item("Redo", "⇧⌘Z"),          separator(),
                                          sub("Find", kFind), sub("Selection", kSelection), separator(),
                                          item("Cut", "⌘X"),  item("Copy", "⌘C"),           item("Paste", "⌘V")};

// The label is an entry of the group itself, unlike the account menu's, which stands above its
// groups.
inline constexpr Entry kFileOperations[] = {label("File Operations"), item("New File", "⌘N"), item("Open...", "⌘O"),
                                            item("Save", "⌘S")};
inline constexpr Entry kExport[] = {label("Export"), item("Export as PDF"), item("Export as PNG")};
// Three top-level entries stand for more rows: the first group brings four and the second three,
// each counting its label.
inline constexpr Entry kGroupsRows[] = {group(kFileOperations), separator(), group(kExport)};

inline constexpr Entry kDisabledItemsRows[] = {item("Edit"),          item("Duplicate"),
                                               separator(),           disabled_item("Archive"),
                                               disabled_item("Move"), separator(),
                                               item("Delete")};

// The icon rows' icons: 16-pixel outline glyphs sized by class, each followed by its text.
template <qovi_core::shared::Piece Shapes, qovi_core::shared::Piece Text>
inline constexpr std::string_view kIconRow = qovi_core::shared::joined<
    R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)",
    Shapes, "</svg>", Text>;
// Joined at compile time into one string: the svg start tag, these shapes, the svg end tag, then
// "Team". The text is part of the markup, so a character such as an ampersand would have to be
// written here as an entity.
inline constexpr std::string_view kTeamRow =
    kIconRow<R"(<path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2"/><circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/><path d="M16 3.13a4 4 0 0 1 0 7.75"/>)",
             "Team">;
inline constexpr std::string_view kSettingsRow =
    kIconRow<R"(<path d="M12.22 2h-.44a2 2 0 0 0-2 2v.18a2 2 0 0 1-1 1.73l-.43.25a2 2 0 0 1-2 0l-.15-.08a2 2 0 0 0-2.73.73l-.22.38a2 2 0 0 0 .73 2.73l.15.1a2 2 0 0 1 1 1.72v.51a2 2 0 0 1-1 1.74l-.15.09a2 2 0 0 0-.73 2.73l.22.38a2 2 0 0 0 2.73.73l.15-.08a2 2 0 0 1 2 0l.43.25a2 2 0 0 1 1 1.73V20a2 2 0 0 0 2 2h.44a2 2 0 0 0 2-2v-.18a2 2 0 0 1 1-1.73l.43-.25a2 2 0 0 1 2 0l.15.08a2 2 0 0 0 2.73-.73l.22-.39a2 2 0 0 0-.73-2.73l-.15-.08a2 2 0 0 1-1-1.74v-.5a2 2 0 0 1 1-1.74l.15-.09a2 2 0 0 0 .73-2.73l-.22-.38a2 2 0 0 0-2.73-.73l-.15.08a2 2 0 0 1-2 0l-.43-.25a2 2 0 0 1-1-1.73V4a2 2 0 0 0-2-2z"/><circle cx="12" cy="12" r="3"/>)",
             "Settings">;
inline constexpr std::string_view kLogOutRow =
    kIconRow<R"(<path d="M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4"/><polyline points="16 17 21 12 16 7"/><line x1="21" y1="12" x2="9" y2="12"/>)",
             "Log out">;

// Plain items whose children are an icon, then the text.
struct IconRows {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    // Rows are written in call order, so this sequence is the order in the menu.
    QOVI_TRY(DropdownMenuItem<Markup>{.children = Markup{kTeamRow}}.render(cx));
    QOVI_TRY(DropdownMenuItem<Markup>{.children = Markup{kSettingsRow}}.render(cx));
    QOVI_TRY(DropdownMenuSeparator{}.render(cx));
    // The last row's result is returned directly as the result of the whole list.
    return DropdownMenuItem<Markup>{.children = Markup{kLogOutRow}}.render(cx);
  }
};

// A closed menu below an outline button labelled `trigger`, aligned to its start.
template <class W, class Rows>
RenderResult closed_menu(WebContext<W>& cx, std::string_view trigger, Rows rows,
                         std::optional<std::string_view> content_class = {}) {
  using Trigger = DropdownMenuTrigger<qovi_ui::button::Button<>>;
  // Rows is deduced from the argument, so table rows and the icon component take the same path.
  // Without a content_class the panel gets an empty optional.
  return DropdownMenu<Trigger, DropdownMenuContent<Rows>>{
      .trigger = Trigger{.children = qovi_ui::button::Button<>{.variant = qovi_ui::button::ButtonVariant::Outline,
                                                               .children = trigger}},
      .content = DropdownMenuContent<Rows>{.class_ = content_class, .children = rows},
      .side = DropdownMenuSide::Bottom,
      .align = DropdownMenuAlign::Start,
  }
      .render(cx);
}

// A closed menu of table rows: its trigger's label, its rows and its panel's own class.
struct Menu {
  std::string_view trigger;
  // A view that owns nothing: the table must outlive the menu, which the namespace-scope constants
  // below do.
  std::span<const Entry> rows;
  std::optional<std::string_view> content_class{};
};
inline constexpr Menu kAccount{"Open", kAccountRows, "w-56"};  // a panel wider than the default
// Leaving out the third value keeps content_class empty; of these menus only kAccount sets it.
inline constexpr Menu kBasic{"Open Menu", kBasicRows};
inline constexpr Menu kCheckboxes{"View Options", kCheckboxesRows};
inline constexpr Menu kRadios{"Select Theme", kRadiosRows};
inline constexpr Menu kSubmenus{"Edit", kSubmenusRows};
inline constexpr Menu kGroups{"File", kGroupsRows};
inline constexpr Menu kDisabledItems{"Actions", kDisabledItemsRows};

// M is a reference template argument, so it must name an object with static storage, such as the
// constants above; a local Menu would not compile.
template <class W, const Menu& M>
RenderResult table_menu(WebContext<W>& cx) {
  // For kAccount this passes "Open", its rows and "w-56"; for kBasic it passes "Open Menu", its
  // rows and no class.
  return closed_menu(cx, M.trigger, TableRows{M.rows}, M.content_class);
}

// The icon rows' menu.
template <class W>
RenderResult icon_menu(WebContext<W>& cx) {
  return closed_menu(cx, "Actions", IconRows{});
}

}  // namespace detail

// The catalog page's menus: an account menu, then one menu for each kind of row.
QOVI_UI_SAMPLE_OF(account, detail::table_menu<W, detail::kAccount>);
QOVI_UI_SAMPLE_OF(basic, detail::table_menu<W, detail::kBasic>);
// The icon rows are a component and not a table, so this sample names icon_menu and needs no Menu
// constant.
QOVI_UI_SAMPLE_OF(icons, detail::icon_menu<W>);
QOVI_UI_SAMPLE_OF(checkboxes, detail::table_menu<W, detail::kCheckboxes>);
QOVI_UI_SAMPLE_OF(radios, detail::table_menu<W, detail::kRadios>);
QOVI_UI_SAMPLE_OF(submenus, detail::table_menu<W, detail::kSubmenus>);
QOVI_UI_SAMPLE_OF(groups, detail::table_menu<W, detail::kGroups>);
QOVI_UI_SAMPLE_OF(disabled_items, detail::table_menu<W, detail::kDisabledItems>);

QOVI_UI_SAMPLES_AT_EVERY_PLACE(placed, DropdownMenuSide, DropdownMenuAlign);

// Twelve placements, four sides by three alignments, then the eight catalog menus: twenty names.
// Defining a sample does not add it here, so a new one has to be listed too.
QOVI_UI_SAMPLES(bottom_start, bottom_center, bottom_end, top_start, top_center, top_end, left_start, left_center,
                left_end, right_start, right_center, right_end, account, basic, icons, checkboxes, radios, submenus,
                groups, disabled_items);

}  // namespace qovi_ui::samples::dropdown_menu
