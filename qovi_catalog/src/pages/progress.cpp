// The Progress page body, in document order.
#include "qovi_catalog/src/pages/progress.hpp"

#include <cstdint>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"

namespace qovi_catalog::pages::progress {

namespace {

using live_example::show;

// A bar of the "With Label" section: what it does, its percentage and its accessible name.
struct LabelledBar {
  std::string_view caption;
  // Display text written as it stands. It is not derived from value, so the two must be changed
  // together: "66%" goes with 66.
  std::string_view percent;
  std::uint8_t value;
  // Becomes the bar's aria-label, which Progress escapes; the visible caption is separate text.
  std::string_view label;
};

constexpr LabelledBar kLabelledBars[] = {
    {"Uploading...", "66%", 66, "Upload progress"},
    {"Processing...", "45%", 45, "Processing progress"},
    {"Complete!", "100%", 100, "Download complete"},
};

// The bars of the "Various Values" section with their captions.
struct CaptionedBar {
  std::string_view caption;
  std::uint8_t value;
};

// The ends show both limits of the shift: 0 moves the indicator by -100%, out of view, and 100
// moves it by -0%, filling the bar.
constexpr CaptionedBar kCaptionedBars[] = {{"0%", 0}, {"25%", 25}, {"50%", 50}, {"75%", 75}, {"100%", 100}};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Progress", "Displays an indicator showing the completion progress of a task.");

  demo_frame::section(cx, "Default", "A progress bar at 33% completion.", "w-full max-w-md");
  // A value of 33 leaves 67 missing, so the indicator is written with translateX(-67%).
  show(cx, Progress{.value = 33});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Various Values", "Progress bars at different completion levels.", "w-full max-w-md space-y-6");
  for (const CaptionedBar& bar : kCaptionedBars) {
    // The wrapper and caption go out through chunk, which does not escape, so captions have to be
    // fixed text free of markup characters.
    cx.chunk(R"~(<div><p class="text-sm text-muted-foreground mb-2">)~");
    cx.chunk(bar.caption);
    cx.chunk("</p>");
    show(cx, Progress{.value = bar.value});
    cx.chunk("</div>");
  }
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Label", "Progress bar with a percentage label above.", "w-full max-w-md space-y-6");
  for (const LabelledBar& bar : kLabelledBars) {
    cx.chunk(
        R"~(<div><div class="flex justify-between items-center mb-2"><span class="text-sm font-medium text-foreground">)~");
    cx.chunk(bar.caption);
    cx.chunk(R"~(</span><span class="text-sm text-muted-foreground">)~");
    cx.chunk(bar.percent);
    cx.chunk("</span></div>");
    // Only the bars of this section pass a label; the others are written without an aria-label.
    show(cx, Progress{.value = bar.value, .label = bar.label});
    cx.chunk("</div>");
  }
  demo_frame::layout_section_end(cx);
  // Ends the page body, so it follows the last section's closing call.
  demo_frame::page_end(cx);
}

// The generic lambda lets render_page pick the context type, which is the ByteBuf one.
qovi_core::shared::ByteBuf render() {
  return render_page({"Progress", "progress", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Any writer type beyond these two needs a line here, as the definition of content is not in the
// header.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::progress
