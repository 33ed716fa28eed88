// The Dialog page body, in document order.
#include "qovi_catalog/src/pages/dialog.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/dialog/dialog_samples.hpp"

namespace qovi_catalog::pages::dialog {

namespace samples = qovi_ui::samples::dialog;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Dialog</h1><p class="text-lg text-muted-foreground mb-8">A modal overlay that requires user interaction, commonly used for confirmations, forms, and focused tasks.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Basic Dialog</h2><p class="text-muted-foreground mb-4">A dialog with a trigger button, header with title and description, and a footer with cancel and save buttons.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::profile(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Sizes</h2><p class="text-muted-foreground mb-4">Dialogs support multiple size variants to fit different content needs.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4">)");
  (void)samples::sizes(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Without Close Button</h2><p class="text-muted-foreground mb-4">Dialogs can hide the default close (X) button by setting show_close to false. Users must use the provided action buttons to dismiss.</p><div class="bg-card border border-border rounded-lg p-6">)");
  (void)samples::no_close(cx);
  cx.chunk(R"(</div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Dialog", "dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::dialog
