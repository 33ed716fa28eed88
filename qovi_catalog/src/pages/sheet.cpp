// The Sheet page body, in document order.
#include "qovi_catalog/src/pages/sheet.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/sheet/sheet_samples.hpp"

namespace qovi_catalog::pages::sheet {

namespace samples = qovi_ui::samples::sheet;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Sheet</h1><p class="text-lg text-muted-foreground mb-8">A panel that slides in from the edge of the screen. Built on the Dialog primitive.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Default</h2><p class="text-muted-foreground mb-4">Opens from the right side by default.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::profile(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Side Variants</h2><p class="text-muted-foreground mb-4">The sheet can slide in from any edge.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4">)");
  (void)samples::sides(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Custom Size</h2><p class="text-muted-foreground mb-4">Override the default width with a custom class.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::wide(cx);
  cx.chunk(R"(</div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Sheet", "sheet", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::sheet
