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

// A component's child that is either a text or fixed markup.
using qovi_ui::samples::Child;
using qovi_ui::samples::markup;
using qovi_ui::samples::text;

}  // namespace qovi_catalog::pages::live_example
