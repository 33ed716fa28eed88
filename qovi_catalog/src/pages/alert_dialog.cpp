// The Alert Dialog page body, in document order.
#include "qovi_catalog/src/pages/alert_dialog.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog_samples.hpp"

namespace qovi_catalog::pages::alert_dialog {

namespace samples = qovi_ui::samples::alert_dialog;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Alert Dialog</h1><p class="text-lg text-muted-foreground mb-8">A modal dialog that interrupts the user with important content and expects a response.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Basic</h2><p class="text-muted-foreground mb-4">A simple alert dialog for confirming an action.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  (void)samples::basic(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Destructive</h2><p class="text-muted-foreground mb-4">An alert dialog for confirming a destructive action like deleting data.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)");
  (void)samples::destructive(cx);
  cx.chunk(R"(</div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Alert Dialog", "alert_dialog", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert_dialog
