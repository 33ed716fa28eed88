// The Menubar page body, in document order: the menubar's samples, each a bar of closed
// menus whose panels open below their triggers aligned to the start.
#include "qovi_catalog/src/pages/menubar.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/menubar/menubar_samples.hpp"

namespace qovi_catalog::pages::menubar {

namespace samples = qovi_ui::samples::menubar;

namespace {

// A section whose demo is one menubar standing directly in the panel.
template <class W>
void bar_section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
                 qovi_core::RenderResult (*bar)(qovi_core::web::WebContext<W>&)) {
  // Both cx and bar take part in deducing W, so the sample passed in has to be the instantiation
  // for the same writer as the context.
  demo_frame::section(cx, heading, sentence);
  (void)bar(cx);
  // The sample's result is dropped, so the section's markup is closed whatever the sample returns.
  demo_frame::section_end(cx);
}

// Each entry pairs a key combination with what it does, in the order the list shows them.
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
  // The sample is a function template, so it is named with the W of this context to give the plain
  // function pointer that bar_section expects.
  bar_section(cx, "Full Example (pelrix/ui style)",
              "A comprehensive menubar matching pelrix/ui's demo, with File, Edit, View, and Profiles menus.",
              samples::application<W>);
  bar_section(cx, "Basic", "A simple menubar with basic menu items.", samples::basic<W>);
  bar_section(cx, "With Keyboard Shortcuts", "Menu items can display keyboard shortcuts.", samples::shortcuts<W>);
  bar_section(cx, "With Checkbox Items", "Menu items can be checkboxes for toggling options.", samples::checkboxes<W>);
  bar_section(cx, "With Radio Items", "Use radio items for single-selection options.", samples::radios<W>);
  bar_section(cx, "With Submenus", "Menus can have nested submenus.", samples::submenus<W>);
  bar_section(cx, "Disabled Items", "Menu items can be disabled.", samples::disabled_items<W>);
  // This section holds a key list instead of a menubar, so it opens and closes itself without
  // bar_section.
  demo_frame::section(cx, "Keyboard Navigation", "Menubars support full keyboard navigation:");
  demo_frame::key_list(cx, kKeys);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

// The lambda is generic because render_page creates the context itself; here W becomes ByteBuf.
qovi_core::shared::ByteBuf render() {
  return render_page({"Menubar", "menubar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The body of content is defined in this file, so other files can link only against the writers
// instantiated here. A further writer type needs its own line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::menubar
