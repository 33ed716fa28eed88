// The Skeleton page body, in document order.
#include "qovi_catalog/src/pages/skeleton.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"

namespace qovi_catalog::pages::skeleton {

namespace {

using live_example::show;
using Placeholder = qovi_ui::skeleton::Skeleton;

// The shapes the page gives its placeholders.
constexpr std::string_view kLongLine = "h-4 w-[250px]";
constexpr std::string_view kShortLine = "h-4 w-[200px]";
constexpr std::string_view kAvatar = "h-12 w-12 rounded-full";
constexpr std::string_view kLabel = "h-4 w-[80px]";
constexpr std::string_view kInput = "h-9 w-full";
constexpr std::string_view kWideLabel = "h-4 w-[120px]";
constexpr std::string_view kButton = "h-9 w-[100px]";
constexpr std::string_view kFirstColumn = "h-4 w-[100px]";
// Grows to fill what the fixed 100px and 80px columns and the gaps leave of the row.
constexpr std::string_view kMiddleColumn = "h-4 flex-1";
// Shares the label's value, so changing kLabel also changes the table's last column.
constexpr std::string_view kLastColumn = kLabel;

// The long line above the short one, used alone in Basic and beside the avatar in Card.
template <class W>
void two_lines(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div class="space-y-2">)");
  show(cx, Placeholder{.class_ = kLongLine});
  show(cx, Placeholder{.class_ = kShortLine});
  cx.chunk("</div>");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Skeleton", "Use to show a placeholder while content is loading.");
  demo_frame::section(cx, "Basic", "Simple text-line placeholders.");
  two_lines(cx);
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Card", "Skeleton layout mimicking a card with avatar and text.",
                      "flex items-center space-x-4");
  show(cx, Placeholder{.class_ = kAvatar});
  two_lines(cx);
  // A section given layout classes as its last argument is ended with layout_section_end, while
  // the plain Basic section ends with section_end; keep the pairs matched.
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Form", "Skeleton layout for a loading form.", "space-y-4 max-w-sm");
  cx.chunk(R"(<div class="space-y-2">)");
  show(cx, Placeholder{.class_ = kLabel});
  show(cx, Placeholder{.class_ = kInput});
  cx.chunk(R"(</div><div class="space-y-2">)");
  show(cx, Placeholder{.class_ = kWideLabel});
  show(cx, Placeholder{.class_ = kInput});
  cx.chunk("</div>");
  show(cx, Placeholder{.class_ = kButton});
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Table", "Skeleton rows for a loading table.", "space-y-3");
  cx.chunk(R"(<div class="flex gap-4">)");
  for (int row = 0; row < 4; ++row) {
    // The first row is opened before the loop and the last is closed after it, so this separator
    // runs for rows 1, 2 and 3: four rows, three separators.
    if (row > 0) cx.chunk(R"(</div><div class="flex gap-4">)");
    show(cx, Placeholder{.class_ = kFirstColumn});
    show(cx, Placeholder{.class_ = kMiddleColumn});
    show(cx, Placeholder{.class_ = kLastColumn});
  }
  // The first closing div ends the fourth row. The others close the Table section and the page
  // wrapper by hand, in place of the demo_frame end calls, so a change to what section or header
  // opens must be carried over here.
  cx.chunk("</div></div></div></section></div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Skeleton", "skeleton", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// render reaches content through a generic lambda, so the writer type is the one render_page
// supplies. These lines emit the code for both supported writers, since the template's body is not
// in a header.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::skeleton
