// The Accordion page body, in document order.
#include "qovi_catalog/src/pages/accordion.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/accordion/accordion_samples.hpp"

namespace qovi_catalog::pages::accordion {

namespace samples = qovi_ui::samples::accordion;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Accordion", "A vertically stacked set of interactive headings that reveal content sections.");

  demo_frame::section(cx, "Single Mode (JS)", "Only one item can be open at a time.");
  (void)samples::faq(cx);
  demo_frame::section_end(cx);

  // section_head is used in place of section so that the page can write its own card div, here
  // with a green border; section_end follows either form.
  demo_frame::section_head(cx, "CSS-Only: Multiple Mode", "Zero JavaScript. Multiple items can be open.");
  cx.chunk(R"(<div class="bg-card border border-green-200 border-2 rounded-lg p-6">)");
  (void)samples::css_multiple(cx);
  demo_frame::section_end(cx);

  demo_frame::section_head(cx, "CSS-Only: Single Mode", "Zero JavaScript. Only one item can be open.");
  cx.chunk(R"(<div class="bg-card border border-border border-2 rounded-lg p-6">)");
  (void)samples::css_single(cx);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // A function template cannot be passed as a value without fixing its type, so the generic lambda
  // picks the writer type from the context it is given. The slug "accordion" equals the match slug
  // of the Accordion row in nav.cpp.
  return render_page({"Accordion", "accordion", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The body is visible only in this .cpp, so other code can link content for these two writer types
// alone.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::accordion
