// The Alert Dialog page body, in document order.
#include "qovi_catalog/src/pages/alert_dialog.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog_samples.hpp"

namespace qovi_catalog::pages::alert_dialog {

namespace samples = qovi_ui::samples::alert_dialog;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Alert Dialog",
                     "A modal dialog that interrupts the user with important content and expects a response.");
  demo_frame::section(cx, "Basic", "A simple alert dialog for confirming an action.", "flex items-center gap-4");
  (void)samples::basic(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Destructive", "An alert dialog for confirming a destructive action like deleting data.",
                      "flex items-center gap-4");
  (void)samples::destructive(cx);
  // Stands where the section above has layout_section_end: it ends the section element with the
  // two divs inside it, then one more div around it, in a single write. A section added later must
  // go before it.
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The title is display text, while "alert_dialog" with its underscore is the form that the row
  // in nav.cpp matches.
  return render_page({"Alert Dialog", "alert_dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Each writer type that content is called with from outside this .cpp needs a line here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert_dialog
