// Writes every disclosure and navigation component, nested as pages nest them, for the
// HTML check.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace {

using Cx = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;
using qovi_core::RenderResult;

RenderResult accordions(Cx& cx) {
  namespace acc = qovi_ui::components::accordion::accordion;
  namespace css = qovi_ui::components::accordion::css_only;
  auto item = [](Cx& c) -> RenderResult {
    QOVI_TRY(acc::AccordionTrigger<>{.children = "Is it accessible?"}.render(c));
    return acc::AccordionContent<>{.children = "Yes."}.render(c);
  };
  auto items = [&](Cx& c) { return acc::AccordionItem<decltype(item)>{.value = "a", .children = item}.render(c); };
  QOVI_TRY((acc::Accordion<decltype(items)>{.value = "a", .children = items}.render(cx)));
  auto css_items = [](Cx& c) -> RenderResult {
    for (auto [value, open] : {std::pair{"css-1", true}, std::pair{"css-2", false}}) {
      QOVI_TRY((css::AccordionCSSOnlyItem<>{.value = value, .title = "Title", .content = "Body", .open = open,
                                            .disabled = !open, .mode = css::AccordionCSSOnlyMode::Single,
                                            .name = "css"}
                    .render(c)));
    }
    return {};
  };
  return css::AccordionCSSOnly<decltype(css_items)>{.mode = css::AccordionCSSOnlyMode::Single, .name = "css",
                                                    .children = css_items}
      .render(cx);
}

RenderResult tabs_and_collapsible(Cx& cx) {
  namespace tb = qovi_ui::components::tabs::tabs;
  namespace co = qovi_ui::components::collapsible::collapsible;
  auto triggers = [](Cx& c) -> RenderResult {
    QOVI_TRY((tb::TabsTrigger<>{.value = "a", .children = "A"}.render(c)));
    return tb::TabsTrigger<>{.value = "b", .disabled = true, .children = "B"}.render(c);
  };
  auto body = [&](Cx& c) -> RenderResult {
    QOVI_TRY((tb::TabsList<decltype(triggers)>{.loop = true, .children = triggers}.render(c)));
    QOVI_TRY((tb::TabsContent<>{.value = "a", .children = "Panel A"}.render(c)));
    return tb::TabsContent<>{.value = "b", .force_mount = true, .children = "Panel B"}.render(c);
  };
  QOVI_TRY((tb::Tabs<decltype(body)>{.value = "a", .children = body}.render(cx)));
  auto parts = [](Cx& c) -> RenderResult {
    QOVI_TRY((co::CollapsibleTrigger<>{.children = "Toggle"}.render(c)));
    return co::CollapsibleContent<>{.children = "More"}.render(c);
  };
  return co::Collapsible<decltype(parts)>{.open = true, .id = "c1", .children = parts}.render(cx);
}

RenderResult breadcrumb(Cx& cx) {
  namespace bc = qovi_ui::components::breadcrumb::breadcrumb;
  auto entries = [](Cx& c) -> RenderResult {
    auto link = [](Cx& x) { return bc::BreadcrumbLink<>{.href = "javascript:alert(1)", .children = "Home"}.render(x); };
    QOVI_TRY(bc::BreadcrumbItem<decltype(link)>{.children = link}.render(c));
    QOVI_TRY(bc::BreadcrumbSeparator<>{}.render(c));
    auto more = [](Cx& x) { return bc::BreadcrumbEllipsis{}.render(x); };
    QOVI_TRY(bc::BreadcrumbItem<decltype(more)>{.children = more}.render(c));
    QOVI_TRY(bc::BreadcrumbSeparator<>{.children = "/"}.render(c));
    auto page = [](Cx& x) { return bc::BreadcrumbPage<>{.children = "Here"}.render(x); };
    return bc::BreadcrumbItem<decltype(page)>{.children = page}.render(c);
  };
  auto list = [&](Cx& c) { return bc::BreadcrumbList<decltype(entries)>{.children = entries}.render(c); };
  return bc::Breadcrumb<decltype(list)>{.children = list}.render(cx);
}

}  // namespace

int main() {
  qovi_core::shared::ByteBuf buf;
  Cx cx(buf);
  for (auto section : {accordions, tabs_and_collapsible, breadcrumb})
    if (!section(cx).ok()) return 1;
  std::fwrite(buf.view().data(), 1, buf.view().size(), stdout);
  return 0;
}
