// The Collapsible page body, in document order.
#include "qovi_catalog/src/pages/collapsible.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"

namespace qovi_catalog::pages::collapsible {

namespace {

// An up-and-down chevron pair: the trigger's only content.
constexpr std::string_view kChevrons =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg>)";

// The example list: a header row with the trigger, one row always shown and two rows
// that the trigger shows and hides.
template <class W>
void example(qovi_core::web::WebContext<W>& cx, bool open, bool disabled) {
  qovi_ui::collapsible::Collapsible<>{.open = open, .disabled = disabled, .class_ = "w-[350px] space-y-2"}.open_tag(cx);
  cx.chunk(R"(<div class="flex items-center justify-between space-x-4 px-4"><h4 class="text-sm font-semibold">@peduarte starred 3 repositories</h4>)");
  qovi_ui::collapsible::CollapsibleTrigger<>{
      .class_ = "inline-flex items-center justify-center rounded-md border border-input bg-background p-2 hover:bg-accent hover:text-accent-foreground"}
      .open_tag(cx);
  cx.chunk(kChevrons);
  qovi_ui::collapsible::CollapsibleTrigger<>::close_tag(cx);
  cx.chunk(R"(</div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/primitives</div>)");
  qovi_ui::collapsible::CollapsibleContent<>{.class_ = "space-y-2"}.open_tag(cx);
  cx.chunk(R"(<div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/colors</div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@stitches/react</div>)");
  qovi_ui::collapsible::CollapsibleContent<>::close_tag(cx);
  qovi_ui::collapsible::Collapsible<>::close_tag(cx);
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Collapsible", "An interactive component which expands/collapses a panel.");

  section(cx, "Default", "A collapsible section with a trigger button. Click the icon to expand.", Card::Centred);
  example(cx, false, false);
  section_end(cx);

  section(cx, "Disabled", "A disabled collapsible cannot be toggled by the user.", Card::Centred);
  example(cx, false, true);
  section_end(cx);

  section(cx, "Open by Default", "A collapsible that starts in the expanded state.", Card::Centred);
  example(cx, true, false);
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Collapsible", "collapsible", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::collapsible
