// The toggle's samples: off, pressed, and disabled with every prop set.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace qovi_ui::samples::toggle {

using namespace qovi_ui::toggle;

// Off at load.
template <class W>
RenderResult off(WebContext<W>& cx) {
  return Toggle<>{.aria_label = "Toggle bold", .children = "B"}.render(cx);
}

// Pressed at load.
template <class W>
RenderResult pressed(WebContext<W>& cx) {
  return Toggle<>{.pressed = true, .aria_label = "Toggle italic", .children = "I"}.render(cx);
}

// Pressed and disabled, outlined and large, with a class of the caller's.
template <class W>
RenderResult disabled(WebContext<W>& cx) {
  return Toggle<>{.pressed = true,
                  .disabled = true,
                  .variant = ToggleVariant::Outline,
                  .size = ToggleSize::Lg,
                  .aria_label = "Toggle bold",
                  .class_ = "ml-1",
                  .children = "B"}
      .render(cx);
}

QOVI_UI_SAMPLES(off, pressed, disabled);

}  // namespace qovi_ui::samples::toggle
