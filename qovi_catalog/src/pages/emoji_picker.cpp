// The Emoji Picker page body, in document order.
#include "qovi_catalog/src/pages/emoji_picker.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/picker_frame.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker_samples.hpp"

namespace qovi_catalog::pages::emoji_picker {

namespace samples = qovi_ui::samples::emoji_picker;
using picker_frame::Row;

// Unlike the section_end calls of demo_frame, the closing parts of picker_frame are constants that
// this function writes itself with chunk. Each title, section and column opened here therefore
// needs its matching constant, written in reverse order of opening.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  picker_frame::title(cx, "Emoji Picker",
                      "A button that opens a popover with searchable categorized emoji grid. Includes a hidden form input.");

  picker_frame::section(cx, "Default picker",
                        "Click to open a categorized emoji panel with search. Selection updates the trigger and hidden input.");
  (void)samples::project(cx);
  cx.chunk(picker_frame::kEndSection);

  picker_frame::section(cx, "Quick reactions",
                        "Compact picker without search — ideal for comment reactions or toolbars.");
  (void)samples::reactions(cx);
  cx.chunk(picker_frame::kEndSection);

  // Row::Wrapping replaces the default row because this section holds two labelled pickers side by
  // side. The closing constant is the same for both kinds of row.
  picker_frame::section(cx, "Multiple pickers",
                        "Each picker is independent. Use in forms for status icons, project labels, or category tags.",
                        Row::Wrapping);
  picker_frame::column(cx, "Status");
  (void)samples::status(cx);
  cx.chunk(picker_frame::kEndColumn);
  picker_frame::column(cx, "Category");
  (void)samples::category(cx);
  cx.chunk(picker_frame::kEndColumn);
  // Both columns are already closed at this point, so the section ends first and the page last.
  cx.chunk(picker_frame::kEndSection);
  cx.chunk(picker_frame::kPageEnd);
}

// Hands the body to render_page, which supplies the context it writes to.
qovi_core::shared::ByteBuf render() {
  return render_page({"Emoji Picker", "emoji_picker", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Makes content available to other files for these two writers.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::emoji_picker
