// The Spinner page body, in document order.
#include "qovi_catalog/src/pages/spinner.hpp"

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"

namespace qovi_catalog::pages::spinner {

namespace {

using live_example::show;
using qovi_ui::spinner::SpinnerSize;

constexpr qovi_ui::spinner::Spinner spinner_of(SpinnerSize size) { return {.size = size, .class_ = "text-foreground"}; }

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Spinner</h1><p class="text-lg text-muted-foreground mb-8">Loading indicator for async operations.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Sizes</h2><p class="text-muted-foreground mb-4">Spinners come in four sizes.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-8"><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Sm));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Small</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Md));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Medium</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Lg));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Large</p></div><div class="text-center">)");
  show(cx, spinner_of(SpinnerSize::Xl));
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Extra Large</p></div></div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Text</h2><p class="text-muted-foreground mb-4">Combine spinners with loading text.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-2">)");
  show(cx, spinner_of(SpinnerSize::Sm));
  cx.chunk(R"(<span class="text-muted-foreground">Loading...</span></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Spinner", "spinner", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::spinner
