// The Scroll Area page body, in document order.
#include "qovi_catalog/src/pages/scroll_area.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"

namespace qovi_catalog::pages::scroll_area {

namespace {

using live_example::Markup;
using live_example::show;

// Fifteen lines, enough to overflow the first example. On Tailwind's default scale they take 15 x
// 20px of text, 14 x 8px of gaps and 32px of padding, 444px in all, against the 192px of h-48.
// Cutting the list to a few items would leave nothing to scroll.
constexpr std::string_view kList =
    R"(<div class="p-4 space-y-2"><p class="text-sm text-foreground">Item 1 - Introduction</p><p class="text-sm text-foreground">Item 2 - Getting Started</p><p class="text-sm text-foreground">Item 3 - Installation</p><p class="text-sm text-foreground">Item 4 - Configuration</p><p class="text-sm text-foreground">Item 5 - Basic Usage</p><p class="text-sm text-foreground">Item 6 - Advanced Topics</p><p class="text-sm text-foreground">Item 7 - API Reference</p><p class="text-sm text-foreground">Item 8 - Components</p><p class="text-sm text-foreground">Item 9 - Hooks</p><p class="text-sm text-foreground">Item 10 - Utilities</p><p class="text-sm text-foreground">Item 11 - Theming</p><p class="text-sm text-foreground">Item 12 - Testing</p><p class="text-sm text-foreground">Item 13 - Deployment</p><p class="text-sm text-foreground">Item 14 - Troubleshooting</p><p class="text-sm text-foreground">Item 15 - FAQ</p></div>)";

// The wrapper is fixed at 800px, so it is wider than the 320px frame (w-80) of the horizontal
// example. Five 160px cards and four 16px gaps need 864px, more than the wrapper has inside its
// padding; shrink-0 keeps flex layout from narrowing the cards to fit.
constexpr std::string_view kCards =
    R"(<div class="flex gap-4 p-4 w-[800px]"><div class="shrink-0 w-40 h-24 rounded-md bg-muted flex items-center justify-center text-sm text-muted-foreground">Card 1</div><div class="shrink-0 w-40 h-24 rounded-md bg-muted flex items-center justify-center text-sm text-muted-foreground">Card 2</div><div class="shrink-0 w-40 h-24 rounded-md bg-muted flex items-center justify-center text-sm text-muted-foreground">Card 3</div><div class="shrink-0 w-40 h-24 rounded-md bg-muted flex items-center justify-center text-sm text-muted-foreground">Card 4</div><div class="shrink-0 w-40 h-24 rounded-md bg-muted flex items-center justify-center text-sm text-muted-foreground">Card 5</div></div>)";

// Ten made-up people, first names A to J, all at one placeholder domain.
constexpr std::string_view kTable =
    R"(<div class="p-4 w-[600px]"><table class="text-sm text-foreground"><thead><tr><th class="pr-8 pb-2 text-left font-medium">Name</th><th class="pr-8 pb-2 text-left font-medium">Email</th><th class="pr-8 pb-2 text-left font-medium">Role</th><th class="pr-8 pb-2 text-left font-medium">Status</th><th class="pb-2 text-left font-medium">Created</th></tr></thead><tbody>)"
    R"(<tr><td class="pr-8 py-1">Alice Moreau</td><td class="pr-8 py-1">alice@example.com</td><td class="pr-8 py-1">Admin</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-01-15</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Bruno Keller</td><td class="pr-8 py-1">bruno@example.com</td><td class="pr-8 py-1">Editor</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-02-20</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Chloe Tanaka</td><td class="pr-8 py-1">chloe@example.com</td><td class="pr-8 py-1">Viewer</td><td class="pr-8 py-1">Inactive</td><td class="py-1">2024-03-10</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Diego Alvarez</td><td class="pr-8 py-1">diego@example.com</td><td class="pr-8 py-1">Editor</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-04-05</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Elena Novak</td><td class="pr-8 py-1">elena@example.com</td><td class="pr-8 py-1">Admin</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-05-12</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Farid Haddad</td><td class="pr-8 py-1">farid@example.com</td><td class="pr-8 py-1">Viewer</td><td class="pr-8 py-1">Pending</td><td class="py-1">2024-06-01</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Greta Lindqvist</td><td class="pr-8 py-1">greta@example.com</td><td class="pr-8 py-1">Editor</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-07-18</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Hugo Brandt</td><td class="pr-8 py-1">hugo@example.com</td><td class="pr-8 py-1">Viewer</td><td class="pr-8 py-1">Inactive</td><td class="py-1">2024-08-25</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Ines Costa</td><td class="pr-8 py-1">ines@example.com</td><td class="pr-8 py-1">Admin</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-09-30</td></tr>)"
    R"(<tr><td class="pr-8 py-1">Jonas Berg</td><td class="pr-8 py-1">jonas@example.com</td><td class="pr-8 py-1">Editor</td><td class="pr-8 py-1">Active</td><td class="py-1">2024-10-14</td></tr>)"
    R"(</tbody></table></div>)";

}  // namespace

// Each example is a frame opened by section, one ScrollArea shown inside it, and the closing tags.
// The fourth argument of section carries the classes that size the frame, and the size has to be
// smaller than the content for that example to scroll.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Scroll Area", "A container with custom cross-browser scrollbar styling.");

  demo_frame::section(cx, "Vertical Scroll", "A fixed-height container with vertically scrollable content.",
                      "h-48 w-64 rounded-md border border-border");
  // The h-48 of the frame is repeated on the scroll area, which bounds its own height at 192px
  // too; change the two together. The child is ready-made HTML, hence the Markup child type
  // instead of plain text.
  show(cx, qovi_ui::scroll_area::ScrollArea<Markup>{.class_ = "h-48", .children = {kList}});
  // Pairs with a section opened with layout classes, which leaves one more div open than a section
  // without them.
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Horizontal Scroll", "A fixed-width container with horizontally scrollable content.",
                      "w-80 rounded-md border border-border");
  // No height class here: only the frame's w-80 limits the area, and its height follows the row of
  // cards.
  show(cx, qovi_ui::scroll_area::ScrollArea<Markup>{.children = {kCards}});
  demo_frame::layout_section_end(cx);

  // The frame limits both directions. The table's wrapper is 600px wide against 320px, and its
  // header and ten rows come to about 340px with padding against 192px, so both axes overflow.
  demo_frame::section(cx, "Both Axes", "Content that overflows in both directions.",
                      "h-48 w-80 rounded-md border border-border");
  show(cx, qovi_ui::scroll_area::ScrollArea<Markup>{.class_ = "h-48", .children = {kTable}});
  // Closes the frame, the card around it, the section and the page's outer div in one append. It
  // stands in for layout_section_end and page_end, so neither may follow it, and a section added
  // after this one needs the last closing div moved behind it.
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The lambda is generic so that render_page decides which context type content is instantiated
  // with.
  return render_page({"Scroll Area", "scroll_area", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Content is defined in this file and not in a header, so a caller with another writer type needs
// a further instantiation here, or the link fails.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::scroll_area
