// The Dialog page body, in document order.
#include "qovi_catalog/src/pages/dialog.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/dialog/dialog_samples.hpp"

namespace qovi_catalog::pages::dialog {

namespace samples = qovi_ui::samples::dialog;

// Each demo takes three calls in a fixed order: section opens the frame, the sample writes into
// it, and an end call closes it. The end call has to match the opening. Sizes passes layout
// classes and is closed by layout_section_end, while the other two sections pass none and use
// section_end.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(
      cx, "Dialog",
      "A modal overlay that requires user interaction, commonly used for confirmations, forms, and focused tasks.");
  demo_frame::section(
      cx, "Basic Dialog",
      "A dialog with a trigger button, header with title and description, and a footer with cancel and save buttons.");
  (void)samples::profile(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Sizes", "Dialogs support multiple size variants to fit different content needs.",
                      "flex flex-wrap gap-4");
  (void)samples::sizes(cx);
  demo_frame::layout_section_end(cx);
  demo_frame::section(
      cx, "Without Close Button",
      "Dialogs can hide the default close (X) button by setting show_close to false. Users must use the provided action buttons to dismiss.");
  (void)samples::no_close(cx);
  demo_frame::section_end(cx);
  demo_frame::page_end(cx);
}

// The lambda takes `auto& cx`, so render_page decides which writer type content is built for.
qovi_core::shared::ByteBuf render() {
  return render_page({"Dialog", "dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The template's body is in this source file, so other files can link only to the writer types
// instantiated here; a third type needs its own line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::dialog
