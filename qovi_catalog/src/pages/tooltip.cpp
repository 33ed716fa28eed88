// The Tooltip page body, in document order: each section is a table of tooltips.
#include "qovi_catalog/src/pages/tooltip.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/tooltip/tooltip_samples.hpp"

namespace qovi_catalog::pages::tooltip {

namespace {

namespace samples = qovi_ui::samples::tooltip;

// For a single trigger: it has no gap and no wrapping, unlike the two layouts below.
constexpr std::string_view kCentered = "flex items-center justify-center py-8";
constexpr std::string_view kWrapped = "flex flex-wrap items-center justify-center gap-8 py-8";
// Differs from kWrapped only in its gap, which in Tailwind's default scale is 1.5rem for gap-6
// against 2rem for gap-8.
constexpr std::string_view kIconRow = "flex flex-wrap items-center justify-center gap-6 py-8";

// One section: the frame around the sample's row of tooltips.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
             std::string_view inner, qovi_core::RenderResult (*row)(qovi_core::web::WebContext<W>&)) {
  // The qualifier is needed: a plain section would find this function's own name first. The row
  // function runs between the opening and the closing call, so its tooltips land inside the layout
  // div, and its result is dropped.
  demo_frame::section(cx, heading, sentence, inner);
  (void)row(cx);
  demo_frame::layout_section_end(cx);
}

}  // namespace

// Each sample is passed as a function pointer instantiated for the same W as cx, so a new sample
// must be a function with the signature that section's row parameter spells out. The sections need
// no closing calls here, because the helper makes them.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Tooltip",
                     "Displays informative text on hover or keyboard focus. Unlike Popover, tooltips are "
                     "non-interactive and meant for brief content.");
  section(cx, "Default", "A basic tooltip with default settings (top side, center alignment, normal delay).", kCentered,
          samples::basic<W>);
  section(cx, "Sides", "Tooltips can be placed on any side of the trigger element.", kWrapped, samples::sides<W>);
  section(cx, "Alignment", "Control the alignment of the tooltip relative to its trigger.", kWrapped,
          samples::alignments<W>);
  // The delays are typed into the sentence, so they must be updated by hand if the presets change.
  section(cx, "Delay",
          "Control the delay before the tooltip appears. Available presets: None (0ms), Short (100ms), Normal "
          "(200ms), and Long (400ms).",
          kWrapped, samples::delays<W>);
  section(cx, "With Icons", "Tooltips work well as labels for icon-only buttons.", kIconRow, samples::icons<W>);
  section(cx, "Rich Content", "Tooltip content can include HTML for richer formatting.", kWrapped, samples::rich<W>);
  section(cx, "Accessibility",
          R"(Tooltips are keyboard accessible via focus. The trigger element receives tabindex="0" and the content has role="tooltip" for screen reader support.)",
          kWrapped, samples::focus<W>);
  demo_frame::page_end(cx);
}

// Wraps the body in the catalog frame; content alone writes the body without it.
qovi_core::shared::ByteBuf render() {
  return render_page({"Tooltip", "tooltip", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Instantiating content for a writer also instantiates the local section helper and names the
// samples for that writer, so the samples must be available for both types.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::tooltip
