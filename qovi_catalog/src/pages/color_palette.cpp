// The Color Picker page body, in document order.
#include "qovi_catalog/src/pages/color_palette.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/picker_frame.hpp"
#include "qovi_ui/src/components/color_palette/color_palette_samples.hpp"

namespace qovi_catalog::pages::color_palette {

namespace samples = qovi_ui::samples::color_palette;
using picker_frame::Row;

// Sections are opened by picker_frame calls but closed by writing its constants as raw chunks, so
// nothing checks that they pair up. Each section needs its kEndSection before the next one starts,
// and the samples in between write to the same context.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  picker_frame::title(cx, "Color Picker",
                      "A button that opens a popover grid for selecting a color. Includes a hidden form input.");

  picker_frame::section(cx, "Default",
                        "Click the trigger to open the color panel. Selection updates the preview and hidden input.");
  (void)samples::theme(cx);
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Brand palette", "A smaller palette for brand color selection.");
  (void)samples::brand(cx);
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Pastels", "Light tones for backgrounds or tags.");
  (void)samples::pastels(cx);
  cx.chunk(picker_frame::kEndSection);

  // The only section that passes a row mode, because it holds two pickers side by side where the
  // others hold one.
  picker_frame::section(cx, "Multiple pickers",
                        "Each picker is independent — useful for assigning foreground and background colors.",
                        Row::Wrapping);
  // Each picker in this section has a captioned column of its own, closed before the next column
  // opens.
  picker_frame::column(cx, "Background");
  (void)samples::background(cx);
  cx.chunk(picker_frame::kEndColumn);
  picker_frame::column(cx, "Text");
  (void)samples::text(cx);
  // The closing order runs from the inside out: the column, then the section, then the page.
  cx.chunk(picker_frame::kEndColumn);
  cx.chunk(picker_frame::kEndSection);
  cx.chunk(picker_frame::kPageEnd);
}

// The page is titled "Color Picker", while its key is "color_palette"; the two are separate
// arguments and needn't match.
qovi_core::shared::ByteBuf render() {
  return render_page({"Color Picker", "color_palette", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Other source files can link content only for these two writers, since its body is defined here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::color_palette
