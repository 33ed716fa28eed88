// Helpers for the live examples of the catalog's component pages: a component rendered
// in place, fixed svg markup that stands where a component expects a child, and a child
// that is either a text or fixed markup.
#pragma once

#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_catalog::pages::live_example {

// Renders one component into the page. Page writers cannot fail, so there is no error
// to pass on.
template <class W, class Component>
void show(qovi_core::web::WebContext<W>& cx, Component&& component) {
  (void)std::forward<Component>(component).render(cx);
}

// Fixed markup (an inline icon) as a component's child, copied as it stands.
using qovi_ui::samples::Markup;

// A component's child that is either a text (escaped as the context says) or fixed markup
// (an icon, rich content) copied as it stands.
struct Child {
  std::string_view bytes{};
  bool markup = false;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    if (markup)
      cx.chunk(bytes);
    else
      cx.text(bytes);
    return {};
  }
};

constexpr Child text(std::string_view s) { return {s, false}; }
constexpr Child markup(std::string_view s) { return {s, true}; }

}  // namespace qovi_catalog::pages::live_example
