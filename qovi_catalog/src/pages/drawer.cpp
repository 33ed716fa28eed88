// The Drawer page body, in document order.
#include "qovi_catalog/src/pages/drawer.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/drawer/drawer_samples.hpp"

namespace qovi_catalog::pages::drawer {

namespace samples = qovi_ui::samples::drawer;

// Everything goes to the same cx, so the order of the calls is the order of the document. Each
// sample's result is dropped with a `(void)` cast, so the closing calls after it run whatever the
// sample returns and the section stays balanced.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Drawer", "A slide-out panel that can appear from any edge of the screen.");
  demo_frame::section(
      cx, "Basic Bottom Drawer",
      "The default drawer slides up from the bottom of the screen. Commonly used for mobile navigation and action sheets.");
  (void)samples::profile(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Direction Variants", "Drawers can slide in from any edge of the screen.",
                      "flex flex-wrap gap-4");
  (void)samples::edges(cx);
  demo_frame::layout_section_end(cx);
  // The layout classes here open one more level than a plain section, which is why this one ends
  // with layout_section_end. Dropping the classes means changing the end call too.
  demo_frame::section(cx, "Size Variants", "Left and right drawers support size variants to control their width.",
                      "flex flex-wrap gap-4");
  (void)samples::widths(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Navigation Example", "A common use case for drawers is mobile navigation menus.");
  (void)samples::navigation(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Scrollable Content", "Drawers with long content automatically handle overflow.");
  (void)samples::scrolling(cx);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

// The title and the page's short name go in the first argument; the body is written by the lambda
// when render_page calls it.
qovi_core::shared::ByteBuf render() {
  return render_page({"Drawer", "drawer", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These two lines emit the code for both writers, since callers elsewhere cannot see the
// template's body.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::drawer
