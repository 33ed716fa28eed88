// The Separator page body, in document order.
#include "qovi_catalog/src/pages/separator.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"

namespace qovi_catalog::pages::separator {

namespace {

using live_example::show;
using qovi_ui::separator::SeparatorOrientation;

// Both separators are compile-time constants without extra classes, so one object can be shown
// repeatedly. An example that needs its own spacing builds a separate Separator instead.
constexpr qovi_ui::separator::Separator kRule{.orientation = SeparatorOrientation::Horizontal};
constexpr qovi_ui::separator::Separator kBar{.orientation = SeparatorOrientation::Vertical};

// "Blog | Docs | Source", written twice.
template <class W>
void link_row(qovi_core::web::WebContext<W>& cx) {
  // The h-5 class fixes the row at 20px, a definite height for the vertical bars to be measured
  // against. The last append closes the row, so the function leaves no tag open and can be used
  // inside different parents.
  cx.chunk(R"(<div class="flex items-center h-5 gap-4 text-sm"><span class="text-foreground font-medium">Blog</span>)");
  show(cx, kBar);
  cx.chunk(R"(<span class="text-foreground font-medium">Docs</span>)");
  show(cx, kBar);
  cx.chunk(R"(<span class="text-foreground font-medium">Source</span></div>)");
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Separator", "Visually or semantically separates content.");

  demo_frame::section(cx, "Horizontal", "A horizontal separator divides content vertically.", "space-y-4");
  cx.chunk(R"(<p class="text-sm text-foreground">Content above the separator.</p>)");
  show(cx, kRule);
  // Besides the last paragraph, this closes the space-y-4 div, the card and the section, so no
  // layout_section_end call follows.
  cx.chunk(R"(<p class="text-sm text-foreground">Content below the separator.</p></div></div></section>)");

  demo_frame::section(cx, "Vertical", "A vertical separator divides content horizontally within a flex row.");
  link_row(cx);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "In Context", "Separators used in realistic layouts.", "space-y-1");
  // The final closing div ends the space-y-1 group, so its tight spacing covers only the title and
  // the tagline. The card remains open for the separator and the link row.
  cx.chunk(
      R"(<h3 class="text-lg font-semibold text-foreground">Qovi UI</h3><p class="text-sm text-muted-foreground">An open-source UI component library.</p></div>)");
  // Built in place and not taken from kRule because it needs my-4, a margin of 16px above and
  // below.
  show(cx, qovi_ui::separator::Separator{.orientation = SeparatorOrientation::Horizontal, .class_ = "my-4"});
  link_row(cx);
  // The settings list: the trailing "&gt;" is static markup, a greater-than sign on screen.
  cx.chunk(
      R"(</div><div class="bg-card border border-border rounded-lg p-6 mt-6"><div><div class="flex items-center justify-between py-3"><div><p class="text-sm font-medium text-foreground">Profile Settings</p><p class="text-xs text-muted-foreground">Manage your account details</p></div><span class="text-sm text-muted-foreground">&gt;</span></div>)");
  // Rules are written between the rows only: three rows take two rules, with none after the last.
  // The rows' own py-3 supplies the space around them.
  show(cx, kRule);
  cx.chunk(
      R"(<div class="flex items-center justify-between py-3"><div><p class="text-sm font-medium text-foreground">Notifications</p><p class="text-xs text-muted-foreground">Configure notification preferences</p></div><span class="text-sm text-muted-foreground">&gt;</span></div>)");
  show(cx, kRule);
  // After the last row, the closing tags end the list, the second card, the section and the page's
  // outer div. That includes the work of page_end, so nothing may be appended after this.
  cx.chunk(
      R"(<div class="flex items-center justify-between py-3"><div><p class="text-sm font-medium text-foreground">Security</p><p class="text-xs text-muted-foreground">Update password and security options</p></div><span class="text-sm text-muted-foreground">&gt;</span></div></div></div></section></div>)");
}

// Wraps the body in the catalog frame; content writes only what goes inside it.
qovi_core::shared::ByteBuf render() {
  return render_page({"Separator", "separator", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Keeps the body in this file: users of another writer type would have to add it here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::separator
