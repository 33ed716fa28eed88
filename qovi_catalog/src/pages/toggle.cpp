// The Toggle page body, in document order.
#include "qovi_catalog/src/pages/toggle.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/inline_icons.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace qovi_catalog::pages::toggle {

namespace {

constexpr std::string_view kAccessibilityNotes[] = {
    "Uses aria-pressed to indicate the toggle state",
    "Supports Enter and Space key to toggle",
    "Disabled state prevents interaction",
    "Use aria-label when toggle contains only an icon",
};
using live_example::Markup;
using live_example::show;
using qovi_ui::toggle::ToggleSize;
using qovi_ui::toggle::ToggleVariant;

using IconToggle = qovi_ui::toggle::Toggle<Markup>;
using WordToggle = qovi_ui::toggle::Toggle<std::string_view>;

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Toggle", "A two-state button that can be either on or off.");

  demo_frame::section(cx, "Default", "Click to toggle between on and off states.", "flex items-center gap-4");
  show(cx, IconToggle{.aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.aria_label = "Toggle italic", .children = {inline_icons::kItalic}});
  show(cx, IconToggle{.aria_label = "Toggle underline", .children = {inline_icons::kUnderline}});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Pressed State", "Toggle initially in pressed (on) state.", "flex items-center gap-4");
  show(cx, IconToggle{.pressed = true, .aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Outline Variant", "Toggle with outline styling.", "flex items-center gap-4");
  show(cx, IconToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle bold", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.pressed = true,
                      .variant = ToggleVariant::Outline,
                      .aria_label = "Toggle italic",
                      .children = {inline_icons::kItalic}});
  demo_frame::layout_section_end(cx);

  // The bold icon grows with the toggle: 14, 16 and 18 pixels.
  demo_frame::section(cx, "Sizes", "Toggle comes in three sizes: sm, default, and lg.", "flex items-center gap-4");
  show(cx, IconToggle{.size = ToggleSize::Sm, .aria_label = "Small toggle", .children = {inline_icons::kBold14}});
  show(cx, IconToggle{.size = ToggleSize::Default, .aria_label = "Default toggle", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.size = ToggleSize::Lg, .aria_label = "Large toggle", .children = {inline_icons::kBold18}});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Text", "Toggle with text content.", "flex items-center gap-4");
  show(cx, WordToggle{.aria_label = "Toggle bold", .children = "Bold"});
  show(cx, WordToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle italic", .children = "Italic"});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Disabled", "Disabled toggles cannot be interacted with.", "flex items-center gap-4");
  show(cx, IconToggle{.disabled = true, .aria_label = "Disabled toggle", .children = {inline_icons::kBold}});
  show(cx, IconToggle{.pressed = true,
                      .disabled = true,
                      .aria_label = "Disabled pressed toggle",
                      .children = {inline_icons::kBold}});

  demo_frame::layout_section_end(cx);
  // Accessibility: a list of notes instead of an explanation and an example box.
  demo_frame::notes(cx, "Accessibility", kAccessibilityNotes);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Toggle", "toggle", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::toggle
