// The Carousel page body, in document order.
#include "qovi_catalog/src/pages/carousel.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/carousel/carousel_samples.hpp"

namespace qovi_catalog::pages::carousel {

namespace samples = qovi_ui::samples::carousel;

// Each section is opened by demo_frame::section, filled by one sample and closed by
// layout_section_end. The last argument of section is a class list, not a tag as in pages that
// write their own div.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Carousel", "A carousel with motion and swipe built using Embla Carousel.");

  demo_frame::section(cx, "Default", "A horizontal carousel with 5 numbered slides.", "mx-auto max-w-xs");
  (void)samples::cards(cx);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Sizes", "Showing multiple items at once with basis-1/3.", "mx-auto max-w-sm");
  (void)samples::thirds(cx);
  demo_frame::layout_section_end(cx);

  // The vertical padding leaves space above and below the slides, which the two horizontal
  // examples do without.
  demo_frame::section(cx, "Vertical", "A vertically-oriented carousel.",
                      "mx-auto flex max-w-xs items-center justify-center pt-16 pb-16");
  (void)samples::vertical_cards(cx);
  demo_frame::layout_section_end(cx);
  // Must come after the last section is closed, as it ends the page as a whole.
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Carousel", "carousel", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Other source files can link against content for these two writers.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::carousel
