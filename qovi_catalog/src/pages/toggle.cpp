// The Toggle page body, in document order.
#include "qovi_catalog/src/pages/toggle.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/toggle/toggle_samples.hpp"

namespace qovi_catalog::pages::toggle {

namespace samples = qovi_ui::samples::toggle;

namespace {

// The array length follows from the entries, so a note can be added or removed without changing a
// count.
constexpr std::string_view kAccessibilityNotes[] = {
    "Uses aria-pressed to indicate the toggle state",
    "Supports Enter and Space key to toggle",
    "Disabled state prevents interaction",
    "Use aria-label when toggle contains only an icon",
};
}  // namespace

// Each section passes a layout class as its fourth argument and so ends with layout_section_end,
// where the Switch page, which passes none, uses section_end. Mixing the two would leave the divs
// unbalanced.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Toggle", "A two-state button that can be either on or off.");

  // The sample writes directly into this flex row, so gap-4 spaces whatever top-level elements it
  // produces.
  demo_frame::section(cx, "Default", "Click to toggle between on and off states.", "flex items-center gap-4");
  (void)samples::formatting(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Pressed State", "Toggle initially in pressed (on) state.", "flex items-center gap-4");
  (void)samples::pressed_icon(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Outline Variant", "Toggle with outline styling.", "flex items-center gap-4");
  (void)samples::outline(cx);
  demo_frame::layout_section_end(cx);

  // The sentence names three sizes, while the toggles come from samples::sizes, so a change there
  // has to be matched here.
  demo_frame::section(cx, "Sizes", "Toggle comes in three sizes: sm, default, and lg.", "flex items-center gap-4");
  (void)samples::sizes(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Text", "Toggle with text content.", "flex items-center gap-4");
  (void)samples::words(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Disabled", "Disabled toggles cannot be interacted with.", "flex items-center gap-4");
  (void)samples::disabled_icons(cx);
  demo_frame::layout_section_end(cx);

  // Accessibility: a list of notes instead of an explanation and an example box.
  demo_frame::notes(cx, "Accessibility", kAccessibilityNotes);
  // Comes once, after the notes, because it ends the page body and not a section.
  demo_frame::page_end(cx);
}

// The generic lambda leaves the context type to render_page, so the body does not depend on which
// writer is used.
qovi_core::shared::ByteBuf render() {
  return render_page({"Toggle", "toggle", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Add a line here if the body is to be written through another writer type.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::toggle
