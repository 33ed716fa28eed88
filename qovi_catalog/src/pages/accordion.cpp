// The Accordion page body, in document order.
#include "qovi_catalog/src/pages/accordion.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/accordion/accordion_samples.hpp"

namespace qovi_catalog::pages::accordion {

namespace samples = qovi_ui::samples::accordion;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Accordion</h1><p class="text-lg text-muted-foreground mb-8">A vertically stacked set of interactive headings that reveal content sections.</p>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Single Mode (JS)</h2><p class="text-muted-foreground mb-4">Only one item can be open at a time.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::faq(cx);
  cx.chunk(R"(</div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">CSS-Only: Multiple Mode</h2><p class="text-muted-foreground mb-4">Zero JavaScript. Multiple items can be open.</p><div class="bg-card border border-green-200 border-2 rounded-lg p-6">)");
  (void)samples::css_multiple(cx);
  cx.chunk(R"(</div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">CSS-Only: Single Mode</h2><p class="text-muted-foreground mb-4">Zero JavaScript. Only one item can be open.</p><div class="bg-card border border-border border-2 rounded-lg p-6">)");
  (void)samples::css_single(cx);
  cx.chunk(R"(</div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Accordion", "accordion", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::accordion
