// The Dropdown Menu page body, in document order: the menu component's samples, each a
// closed menu that opens below its trigger button and aligns to its start.
#include "qovi_catalog/src/pages/dropdown_menu.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu_samples.hpp"

namespace qovi_catalog::pages::dropdown_menu {

namespace samples = qovi_ui::samples::dropdown_menu;

namespace {

// Layout classes shared by the eight menu sections, so each of them must be closed with
// layout_section_end.
constexpr std::string_view kRow = "flex items-center gap-4";

// This table is text for the reader and binds no keys. If the menu's keyboard behaviour changes,
// the entries have to be changed by hand.
constexpr demo_frame::KeyEntry kKeys[] = {
    {"Arrow Down/Up", "Navigate between items"},
    {"Arrow Right", "Open submenu"},
    {"Arrow Left", "Close submenu"},
    {"Enter/Space", "Select item"},
    {"Escape", "Close menu"},
    {"Home/End", "Jump to first/last item"},
};

}  // namespace

// Eight sections follow one pattern: open with kRow, write one sample, close the layout. The ninth
// holds a key list and differs in both its opening and its end call. A new menu example can be
// added by copying any of the first eight groups of three calls.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Dropdown Menu",
                     "Displays a menu to the user - such as a set of actions or functions - triggered by a button.");

  demo_frame::section(cx, "Full Example (pelrix/ui style)",
                      "A comprehensive dropdown menu matching pelrix/ui's demo, with groups, submenus, shortcuts, and "
                      "disabled items.",
                      kRow);
  (void)samples::account(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Basic", "A simple dropdown menu with items.", kRow);
  (void)samples::basic(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Icons", "Menu items can include icons.", kRow);
  (void)samples::icons(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Checkboxes", "Menu items can be checkboxes for toggling options.", kRow);
  (void)samples::checkboxes(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Radio Items", "Use radio items for single-selection options.", kRow);
  (void)samples::radios(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Submenus", "Dropdown menus can have nested submenus.", kRow);
  (void)samples::submenus(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Groups", "Group related items together with labels.", kRow);
  (void)samples::groups(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Disabled Items", "Menu items can be disabled.", kRow);
  (void)samples::disabled_items(cx);
  demo_frame::layout_section_end(cx);

  // No kRow here: the key list stands directly in the panel instead of being an item of a flex
  // row. With no inner layout opened, the section ends with section_end.
  demo_frame::section(cx, "Keyboard Navigation", "Dropdown menus support full keyboard navigation:");
  demo_frame::key_list(cx, kKeys);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

// Builds the complete page around content; the short name "dropdown_menu" is spelled with an
// underscore, like the namespace.
qovi_core::shared::ByteBuf render() {
  return render_page({"Dropdown Menu", "dropdown_menu", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Without these instantiations, a caller in another file that uses content with either writer
// would compile but fail to link.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::dropdown_menu
