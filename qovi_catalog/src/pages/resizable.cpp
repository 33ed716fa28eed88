// The Resizable page body, in document order, and its four examples.
#include "qovi_catalog/src/pages/resizable.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/resizable/resizable_samples.hpp"

namespace qovi_catalog::pages::resizable {

namespace samples = qovi_ui::samples::resizable;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Resizable", "Accessible resizable panel groups and layouts with keyboard support.");

  demo_frame::section_head(cx, "Default", "Two horizontal panels with a drag handle.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 200px;">)");
  (void)samples::labelled(cx);
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Vertical", "Panels stacked vertically with a horizontal handle.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 300px;">)");
  (void)samples::stacked(cx);
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "With Handle", "A visible grip icon on the drag handle for better discoverability.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 200px;">)");
  (void)samples::gripped(cx);
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "Nested", "A panel group nested inside another panel for complex layouts.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 300px;">)");
  (void)samples::workspace(cx);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Resizable", "resizable", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::resizable
