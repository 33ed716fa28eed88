// The Resizable page body, in document order, and its four examples.
#include "qovi_catalog/src/pages/resizable.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/resizable/resizable_samples.hpp"

namespace qovi_catalog::pages::resizable {

namespace {

namespace samples = qovi_ui::samples::resizable;

// One section: the card, as high as the sample's panels need, around the sample.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view heading, std::string_view sentence,
             std::string_view height, qovi_core::RenderResult (*sample)(qovi_core::web::WebContext<W>&)) {
  // The head is written before the card, so heading and sentence stand outside the bordered box.
  demo_frame::section_head(cx, heading, sentence);
  // The style attribute stays open across three appends: a height of "200px" gives style="height:
  // 200px;">. The height is written as passed, so it must be a complete CSS length with its unit.
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: )");
  cx.chunk(height);
  cx.chunk(R"(;">)");
  (void)sample(cx);
  // The card's div is still open here and nothing in this function closes it, so its end tag is
  // left to section_end. The sample's result is dropped, so this runs whatever the sample
  // returned.
  demo_frame::section_end(cx);
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Resizable", "Accessible resizable panel groups and layouts with keyboard support.");
  section(cx, "Default", "Two horizontal panels with a drag handle.", "200px", samples::labelled<W>);
  section(cx, "Vertical", "Panels stacked vertically with a horizontal handle.", "300px", samples::stacked<W>);
  section(cx, "With Handle", "A visible grip icon on the drag handle for better discoverability.", "200px",
          samples::gripped<W>);
  // Takes 300px, like the vertical example, because the second panel holds a stacked group that
  // divides the height again.
  section(cx, "Nested", "A panel group nested inside another panel for complex layouts.", "300px", samples::workspace<W>);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Resizable", "resizable", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The template's body lives in this source file, so other files can link only against the writer
// types instantiated here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::resizable
