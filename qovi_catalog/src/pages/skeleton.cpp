// The Skeleton page body, in document order.
#include "qovi_catalog/src/pages/skeleton.hpp"

#include <string_view>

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
constexpr std::string_view kMiddleColumn = "h-4 flex-1";
constexpr std::string_view kLastColumn = kLabel;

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
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Skeleton</h1><p class="text-lg text-muted-foreground mb-8">Use to show a placeholder while content is loading.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Basic</h2><p class="text-muted-foreground mb-4">Simple text-line placeholders.</p><div class="bg-card border border-border rounded-lg p-6">)");
  two_lines(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Card</h2><p class="text-muted-foreground mb-4">Skeleton layout mimicking a card with avatar and text.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center space-x-4">)");
  show(cx, Placeholder{.class_ = kAvatar});
  two_lines(cx);
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Form</h2><p class="text-muted-foreground mb-4">Skeleton layout for a loading form.</p><div class="bg-card border border-border rounded-lg p-6"><div class="space-y-4 max-w-sm"><div class="space-y-2">)");
  show(cx, Placeholder{.class_ = kLabel});
  show(cx, Placeholder{.class_ = kInput});
  cx.chunk(R"(</div><div class="space-y-2">)");
  show(cx, Placeholder{.class_ = kWideLabel});
  show(cx, Placeholder{.class_ = kInput});
  cx.chunk("</div>");
  show(cx, Placeholder{.class_ = kButton});
  cx.chunk(R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Table</h2><p class="text-muted-foreground mb-4">Skeleton rows for a loading table.</p><div class="bg-card border border-border rounded-lg p-6"><div class="space-y-3"><div class="flex gap-4">)");
  for (int row = 0; row < 4; ++row) {
    if (row > 0) cx.chunk(R"(</div><div class="flex gap-4">)");
    show(cx, Placeholder{.class_ = kFirstColumn});
    show(cx, Placeholder{.class_ = kMiddleColumn});
    show(cx, Placeholder{.class_ = kLastColumn});
  }
  cx.chunk("</div></div></div></section></div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Skeleton", "skeleton", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::skeleton
