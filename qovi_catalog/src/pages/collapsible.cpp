// The Collapsible page body, in document order.
#include "qovi_catalog/src/pages/collapsible.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/collapsible/collapsible_samples.hpp"

namespace qovi_catalog::pages::collapsible {

namespace samples = qovi_ui::samples::collapsible;

// The frame and the demos are separate: demo_frame writes the markup up to the inside of a card, a
// sample from the component library fills it, and section_end closes it. The samples' return
// values are dropped on purpose with a cast to void.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Collapsible", "An interactive component which expands/collapses a panel.");

  // Passing a Card value selects the overload without a layout box, so section_end is the matching
  // close.
  section(cx, "Default", "A collapsible section with a trigger button. Click the icon to expand.", Card::Centred);
  (void)samples::starred(cx);
  section_end(cx);

  section(cx, "Disabled", "A disabled collapsible cannot be toggled by the user.", Card::Centred);
  (void)samples::starred_disabled(cx);
  section_end(cx);

  section(cx, "Open by Default", "A collapsible that starts in the expanded state.", Card::Centred);
  (void)samples::starred_open(cx);
  section_end(cx);

  // Ends the wrapper that header opened.
  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Collapsible", "collapsible", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Instantiates content for the two writer types that other source files can link against.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::collapsible
