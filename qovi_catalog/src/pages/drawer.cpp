// The Drawer page body, in document order.
#include "qovi_catalog/src/pages/drawer.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/drawer/drawer_samples.hpp"

namespace qovi_catalog::pages::drawer {

namespace samples = qovi_ui::samples::drawer;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Drawer</h1><p class="text-lg text-muted-foreground mb-8">A slide-out panel that can appear from any edge of the screen.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Basic Bottom Drawer</h2><p class="text-muted-foreground mb-4">The default drawer slides up from the bottom of the screen. Commonly used for mobile navigation and action sheets.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::profile(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Direction Variants</h2><p class="text-muted-foreground mb-4">Drawers can slide in from any edge of the screen.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4">)");
  (void)samples::edges(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Size Variants</h2><p class="text-muted-foreground mb-4">Left and right drawers support size variants to control their width.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4">)");
  (void)samples::widths(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Navigation Example</h2><p class="text-muted-foreground mb-4">A common use case for drawers is mobile navigation menus.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::navigation(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Scrollable Content</h2><p class="text-muted-foreground mb-4">Drawers with long content automatically handle overflow.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::scrolling(cx);
  cx.chunk(R"(</div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Drawer", "drawer", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::drawer
