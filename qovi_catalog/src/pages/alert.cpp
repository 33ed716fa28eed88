// The Alert page body, in document order.
#include "qovi_catalog/src/pages/alert.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"

namespace qovi_catalog::pages::alert {

namespace {

using live_example::show;
using qovi_ui::alert::AlertVariant;

// An alert whose children are a title followed by a description.
template <class W>
void titled(qovi_core::web::WebContext<W>& cx, AlertVariant variant, std::string_view title,
            std::string_view description) {
  show(cx, qovi_ui::alert::Alert<qovi_ui::alert::Seq<qovi_ui::alert::AlertTitle, qovi_ui::alert::AlertDescription>>{
               .children = qovi_ui::alert::Seq{qovi_ui::alert::AlertTitle{.children = title}, qovi_ui::alert::AlertDescription{.children = description}},
               .variant = variant});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Alert</h1><p class="text-lg text-muted-foreground mb-8">Displays a callout for important information to attract user attention.</p>)"
           R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Variants</h2><p class="text-muted-foreground mb-4">Alerts come in Default and Destructive variants.</p><div class="bg-card border border-border rounded-lg p-6"><div class="space-y-4">)");
  show(cx, qovi_ui::alert::Alert<>{.children = "This is a default alert.", .variant = AlertVariant::Default});
  show(cx, qovi_ui::alert::Alert<>{.children = "This is a destructive alert.", .variant = AlertVariant::Destructive});
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Title and Description</h2><p class="text-muted-foreground mb-4">Alerts can include a title and description for structured content.</p><div class="bg-card border border-border rounded-lg p-6"><div class="space-y-4">)");
  titled(cx, AlertVariant::Default, "Heads up!", "You can add components to your app using the CLI.");
  titled(cx, AlertVariant::Destructive, "Error", "Your session has expired. Please log in again.");
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Informational</h2><p class="text-muted-foreground mb-4">An alert showing an informational message.</p><div class="bg-card border border-border rounded-lg p-6">)");
  titled(cx, AlertVariant::Default, "Did you know?", "Qovi renders UI components on the server in microseconds.");
  cx.chunk("</div></section></div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Alert", "alert", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert
