// The Dropdown Menu page body, in document order. Every menu is closed, opens below its
// trigger button and aligns to its start; the rows come from the tables below.
#include "qovi_catalog/src/pages/dropdown_menu.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/menu_entries.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"

namespace qovi_catalog::pages::dropdown_menu {

namespace {

using live_example::Markup;
using menu_entries::Entry;
using namespace menu_entries;  // the row constructors of the tables

// The full example: an account menu with two groups, a sub-menu and a disabled item.
constexpr Entry kAccountGroup[] = {item("Profile", "⇧⌘P"), item("Billing", "⌘B"), item("Settings", "⌘S"),
                                   item("Keyboard shortcuts", "⌘K")};
constexpr Entry kInvite[] = {item("Email"), item("Message"), separator(), item("More...")};
constexpr Entry kTeamGroup[] = {item("Team"), sub("Invite users", kInvite), item("New Team", "⌘+T")};
constexpr Entry kFullExample[] = {
    label("My Account"), separator(),     group(kAccountGroup), separator(), group(kTeamGroup),      separator(),
    item("GitHub"),      item("Support"), disabled_item("API"), separator(), item("Log out", "⇧⌘Q"),
};

constexpr Entry kBasic[] = {label("My Account"),   separator(), item("Profile", "⌘P"), item("Settings", "⌘S"),
                            item("Billing", "⌘B"), separator(), item("Log out", "⌘Q")};

constexpr Entry kCheckboxes[] = {label("Appearance"),
                                 separator(),
                                 checkbox("Show Status Bar", true),
                                 checkbox("Show Line Numbers", true),
                                 checkbox("Show Minimap", false),
                                 separator(),
                                 checkbox("Word Wrap", false)};

constexpr Entry kThemes[] = {radio("Light", "light", false), radio("Dark", "dark", false),
                             radio("System", "system", true)};
constexpr Entry kRadios[] = {label("Theme"), separator(), radio_group("system", kThemes)};

constexpr Entry kFind[] = {item("Find..."), item("Find and Replace"), separator(), item("Find in Files")};
constexpr Entry kSelection[] = {item("Select All"), item("Expand Selection"), item("Shrink Selection")};
constexpr Entry kSubmenus[] = {item("Undo", "⌘Z"), item("Redo", "⇧⌘Z"),          separator(),
                               sub("Find", kFind), sub("Selection", kSelection), separator(),
                               item("Cut", "⌘X"),  item("Copy", "⌘C"),           item("Paste", "⌘V")};

constexpr Entry kFileOperations[] = {label("File Operations"), item("New File", "⌘N"), item("Open...", "⌘O"),
                                     item("Save", "⌘S")};
constexpr Entry kExport[] = {label("Export"), item("Export as PDF"), item("Export as PNG")};
constexpr Entry kGroups[] = {group(kFileOperations), separator(), group(kExport)};

constexpr Entry kDisabled[] = {item("Edit"),          item("Duplicate"), separator(),   disabled_item("Archive"),
                               disabled_item("Move"), separator(),       item("Delete")};

// The With Icons rows: an icon, then the text, inside a plain item.
#define QOVI_DROPDOWN_ICON(shapes) \
  R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" shapes \
  "</svg>"
constexpr std::string_view kTeamRow = QOVI_DROPDOWN_ICON(
    R"(<path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2"/><circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/><path d="M16 3.13a4 4 0 0 1 0 7.75"/>)") "Team";
constexpr std::string_view kSettingsRow = QOVI_DROPDOWN_ICON(
    R"(<path d="M12.22 2h-.44a2 2 0 0 0-2 2v.18a2 2 0 0 1-1 1.73l-.43.25a2 2 0 0 1-2 0l-.15-.08a2 2 0 0 0-2.73.73l-.22.38a2 2 0 0 0 .73 2.73l.15.1a2 2 0 0 1 1 1.72v.51a2 2 0 0 1-1 1.74l-.15.09a2 2 0 0 0-.73 2.73l.22.38a2 2 0 0 0 2.73.73l.15-.08a2 2 0 0 1 2 0l.43.25a2 2 0 0 1 1 1.73V20a2 2 0 0 0 2 2h.44a2 2 0 0 0 2-2v-.18a2 2 0 0 1 1-1.73l.43-.25a2 2 0 0 1 2 0l.15.08a2 2 0 0 0 2.73-.73l.22-.39a2 2 0 0 0-.73-2.73l-.15-.08a2 2 0 0 1-1-1.74v-.5a2 2 0 0 1 1-1.74l.15-.09a2 2 0 0 0 .73-2.73l-.22-.38a2 2 0 0 0-2.73-.73l-.15.08a2 2 0 0 1-2 0l-.43-.25a2 2 0 0 1-1-1.73V4a2 2 0 0 0-2-2z"/><circle cx="12" cy="12" r="3"/>)") "Settings";
constexpr std::string_view kLogOutRow = QOVI_DROPDOWN_ICON(
    R"(<path d="M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4"/><polyline points="16 17 21 12 16 7"/><line x1="21" y1="12" x2="9" y2="12"/>)") "Log out";
#undef QOVI_DROPDOWN_ICON

template <class W>
void icon_rows(qovi_core::web::WebContext<W>& cx) {
  live_example::show(cx, qovi_ui::dropdown_menu::DropdownMenuItem<Markup>{.children = Markup{kTeamRow}});
  live_example::show(cx, qovi_ui::dropdown_menu::DropdownMenuItem<Markup>{.children = Markup{kSettingsRow}});
  live_example::show(cx, qovi_ui::dropdown_menu::DropdownMenuSeparator{});
  live_example::show(cx, qovi_ui::dropdown_menu::DropdownMenuItem<Markup>{.children = Markup{kLogOutRow}});
}

// One closed menu: an outline trigger button and a panel of rows, in the section's layout.
template <class W, class Rows>
void menu(qovi_core::web::WebContext<W>& cx, std::string_view trigger, Rows rows,
          std::optional<std::string_view> content_class = {}) {
  using Trigger = qovi_ui::dropdown_menu::DropdownMenuTrigger<qovi_ui::button::Button<>>;
  live_example::show(
      cx, qovi_ui::dropdown_menu::DropdownMenu<Trigger, qovi_ui::dropdown_menu::DropdownMenuContent<Rows>>{
              .trigger = Trigger{.children = qovi_ui::button::Button<>{.variant = qovi_ui::button::ButtonVariant::Outline,
                                                                       .children = trigger}},
              .content = qovi_ui::dropdown_menu::DropdownMenuContent<Rows>{.class_ = content_class, .children = rows},
              .side = qovi_ui::dropdown_menu::DropdownMenuSide::Bottom,
              .align = qovi_ui::dropdown_menu::DropdownMenuAlign::Start,
          });
}

template <class W>
void table_menu(qovi_core::web::WebContext<W>& cx, std::string_view trigger, std::span<const Entry> entries,
                std::optional<std::string_view> content_class = {}) {
  menu(
      cx, trigger, [entries](auto& inner) { menu_entries::write<menu_entries::Dropdown>(inner, entries); },
      content_class);
}

constexpr std::string_view kRow = "flex items-center gap-4";

constexpr demo_frame::KeyEntry kKeys[] = {
    {"Arrow Down/Up", "Navigate between items"},
    {"Arrow Right", "Open submenu"},
    {"Arrow Left", "Close submenu"},
    {"Enter/Space", "Select item"},
    {"Escape", "Close menu"},
    {"Home/End", "Jump to first/last item"},
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Dropdown Menu",
                     "Displays a menu to the user - such as a set of actions or functions - triggered by a button.");

  demo_frame::section(cx, "Full Example (pelrix/ui style)",
                      "A comprehensive dropdown menu matching pelrix/ui's demo, with groups, submenus, shortcuts, and "
                      "disabled items.",
                      kRow);
  table_menu(cx, "Open", kFullExample, "w-56");
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Basic", "A simple dropdown menu with items.", kRow);
  table_menu(cx, "Open Menu", kBasic);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Icons", "Menu items can include icons.", kRow);
  menu(cx, "Actions", [](auto& inner) { icon_rows(inner); });
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Checkboxes", "Menu items can be checkboxes for toggling options.", kRow);
  table_menu(cx, "View Options", kCheckboxes);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Radio Items", "Use radio items for single-selection options.", kRow);
  table_menu(cx, "Select Theme", kRadios);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Submenus", "Dropdown menus can have nested submenus.", kRow);
  table_menu(cx, "Edit", kSubmenus);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Groups", "Group related items together with labels.", kRow);
  table_menu(cx, "File", kGroups);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Disabled Items", "Menu items can be disabled.", kRow);
  table_menu(cx, "Actions", kDisabled);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Keyboard Navigation", "Dropdown menus support full keyboard navigation:");
  demo_frame::key_list(cx, kKeys);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Dropdown Menu", "dropdown_menu", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::dropdown_menu
