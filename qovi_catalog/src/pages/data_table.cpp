// The Data Table page body, in document order.
#include "qovi_catalog/src/pages/data_table.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/data_table/data_table_samples.hpp"

namespace qovi_catalog::pages::data_table {

namespace samples = qovi_ui::samples::data_table;

// Each demo is a section opened by demo_frame, a table sample written into its card, and a
// section_end. The samples write through the same context, so a call moved outside its pair would
// put the table outside the card.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // The runtime sorts and pages a data table; it does not filter one.
  demo_frame::header(cx, "Data Table", "Powerful table with sorting and pagination.");

  // The plain card without a layout box is the default here, which is what section_end expects.
  demo_frame::section(cx, "Basic", "A simple payments table.");
  (void)samples::payments(cx);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Sorting", "Click a column header to sort. Click again to reverse.");
  (void)samples::payments_sortable(cx);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Pagination", "Navigate through pages of data.");
  (void)samples::payments_paged(cx);
  demo_frame::section_end(cx);
  // Closes the page wrapper from header, once all three sections are closed.
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Data Table", "data_table", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These are the writer types content can be linked for from other source files; another one needs
// its own line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::data_table
