// Helpers for the live examples of the catalog's component pages: a component rendered
// in place, and fixed svg markup that stands where a component expects a child.
#pragma once

#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::live_example {

// Renders one component into the page. Page writers cannot fail, so there is no error
// to pass on.
template <class W, class Component>
void show(qovi_core::web::WebContext<W>& cx, Component&& component) {
  (void)std::forward<Component>(component).render(cx);
}

// Fixed markup (an inline icon) as a component's child, copied as it stands.
struct Markup {
  std::string_view bytes{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(bytes);
    return {};
  }
};

}  // namespace qovi_catalog::pages::live_example
