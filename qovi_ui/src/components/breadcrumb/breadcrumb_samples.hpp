// The breadcrumb's sample.
#pragma once

#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::breadcrumb {

using namespace qovi_ui::breadcrumb;

// A trail with a link whose target would run script, an ellipsis and the current page.
template <class W>
RenderResult trail(WebContext<W>& cx) {
  // Each level's content is a lambda that writes into the context it is handed, so the pieces come
  // out in call order.
  auto entries = [](WebContext<W>& c) -> RenderResult {
    auto link = [](WebContext<W>& x) {
      // The link is still written with its label, but its target becomes an empty href.
      return BreadcrumbLink<>{.href = "javascript:alert(1)", .children = "Home"}.render(x);
    };
    QOVI_TRY(BreadcrumbItem<decltype(link)>{.children = link}.render(c));
    // No content is given, so this separator shows the chevron; the later one shows its slash
    // instead.
    QOVI_TRY(BreadcrumbSeparator<>{}.render(c));
    auto more = [](WebContext<W>& x) { return BreadcrumbEllipsis{}.render(x); };
    QOVI_TRY(BreadcrumbItem<decltype(more)>{.children = more}.render(c));
    QOVI_TRY(BreadcrumbSeparator<>{.children = "/"}.render(c));
    auto page = [](WebContext<W>& x) { return BreadcrumbPage<>{.children = "Here"}.render(x); };
    return BreadcrumbItem<decltype(page)>{.children = page}.render(c);
  };
  // Capturing by reference is fine here, since rendering finishes before this function returns.
  auto list = [&](WebContext<W>& c) { return BreadcrumbList<decltype(entries)>{.children = entries}.render(c); };
  return Breadcrumb<decltype(list)>{.children = list}.render(cx);
}

QOVI_UI_SAMPLES(trail);

}  // namespace qovi_ui::samples::breadcrumb
