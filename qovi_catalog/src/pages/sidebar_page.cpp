// The Sidebar page body: the sidebar's application sample in its card.
#include "qovi_catalog/src/pages/sidebar_page.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/sidebar/sidebar_samples.hpp"

namespace qovi_catalog::pages::sidebar_page {

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // No sections: the example card follows the lead directly.
  demo_frame::header(cx, "Sidebar", "A composable, themeable, collapsible sidebar component.");
  cx.chunk(
      R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 600px; transform: translateZ(0);">)");
  (void)qovi_ui::samples::sidebar::application(cx);
  cx.chunk("</div>");
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Sidebar", "sidebar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::sidebar_page
