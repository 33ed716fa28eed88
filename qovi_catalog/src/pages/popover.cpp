// The Popover page body, in document order.
#include "qovi_catalog/src/pages/popover.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/popover/popover_samples.hpp"

namespace qovi_catalog::pages::popover {

namespace samples = qovi_ui::samples::popover;

namespace {

// For sections whose example is centred as one block, without wrapping or gaps.
constexpr std::string_view kCentered = "flex justify-center";
// For sections that set several triggers side by side: they wrap on narrow screens and keep a gap
// between them.
constexpr std::string_view kRow = "flex flex-wrap items-center justify-center gap-6";

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Popover", "Displays content in a floating panel anchored to a trigger element.");

  // Passing layout classes to section goes together with layout_section_end as the closing call.
  // Each section here keeps that pairing, with the sample written between the two calls, so that
  // its markup lands inside the layout element.
  demo_frame::section(cx, "Default", "A basic popover with bottom placement and center alignment.", kCentered);
  (void)samples::dimensions(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Placement Sides",
                      "Popovers can be placed on any side of the trigger: top, bottom, left, or right.", kRow);
  (void)samples::sides(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Alignment", "Control how the popover aligns relative to the trigger: start, center, or end.",
                      kRow);
  (void)samples::alignments(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Close Button", "Use PopoverClose to add a button that dismisses the popover.", kCentered);
  (void)samples::settings(cx);
  demo_frame::layout_section_end(cx);

  // The open state comes from the sample itself; the section around it is built like the others.
  demo_frame::section(cx, "Default Open", "A popover can be rendered in an initially open state.", kCentered);
  (void)samples::already_open(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Form Content", "Popovers can contain interactive form elements.", kCentered);
  (void)samples::form(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Custom Trigger", "The trigger can be customized with additional CSS classes.", kRow);
  (void)samples::styled_triggers(cx);
  demo_frame::layout_section_end(cx);
  // Has to come after the last section is closed, since it ends the page body that the header
  // began.
  demo_frame::page_end(cx);
}

// The slug "popover" is what marks this page's entry in the Components navigation.
qovi_core::shared::ByteBuf render() {
  return render_page({"Popover", "popover", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These two writers are the ones other files can link against, because the template's body is
// defined here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::popover
