// The Spinner page body, in document order.
#include "qovi_catalog/src/pages/spinner.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"

namespace qovi_catalog::pages::spinner {

namespace {

using live_example::show;
using qovi_ui::spinner::SpinnerSize;

// Fixes the text colour class that the page's five spinners share, so a call chooses nothing but
// the size.
constexpr qovi_ui::spinner::Spinner spinner_of(SpinnerSize size) { return {.size = size, .class_ = "text-foreground"}; }

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Spinner", "Loading indicator for async operations.");
  demo_frame::section(cx, "Sizes", "Spinners come in four sizes.", "flex items-center gap-8");
  // The markup of a cell is split around its spinner. This chunk opens the first cell, and each
  // later one writes the caption, closes the cell and, except after Extra Large, opens the next. A
  // new size has to keep that pairing.
  cx.chunk(R"(<div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Sm));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Small</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Md));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Medium</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Lg));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Large</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Xl));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Extra Large</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "With Text", "Combine spinners with loading text.", "flex items-center gap-2");
  show(cx, spinner_of(SpinnerSize::Sm));
  // The closing tags of the last section and of the div around the page body are part of this
  // chunk, so neither layout_section_end nor page_end is called after it.
  cx.chunk(R"(<span class="text-muted-foreground">Loading...</span></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Spinner", "spinner", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The template's definition is in this source file, so a caller that sees just its declaration can
// link with these two writers; a third writer needs its own line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::spinner
