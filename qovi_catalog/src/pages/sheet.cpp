// The Sheet page body, in document order.
#include "qovi_catalog/src/pages/sheet.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/sheet/sheet_samples.hpp"

namespace qovi_catalog::pages::sheet {

namespace samples = qovi_ui::samples::sheet;

// The samples write the sheets, and this function only frames them. Their results are dropped, so
// the end tags are written whatever a sample returns.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Sheet", "A panel that slides in from the edge of the screen. Built on the Dialog primitive.");
  demo_frame::section(cx, "Default", "Opens from the right side by default.");
  (void)samples::profile(cx);
  demo_frame::section_end(cx);
  // The extra classes lay the sample's content out in a wrapping row and open an additional div,
  // so this section ends with layout_section_end, unlike its two neighbours.
  demo_frame::section(cx, "Side Variants", "The sheet can slide in from any edge.", "flex flex-wrap gap-4");
  (void)samples::sides(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Custom Size", "Override the default width with a custom class.");
  (void)samples::wide(cx);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Sheet", "sheet", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Other files can link content only for the writer types listed here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::sheet
