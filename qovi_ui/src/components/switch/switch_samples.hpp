// The switch's samples: off, on, and disabled with every prop set.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"

namespace qovi_ui::samples::switch_ {

using namespace qovi_ui::switch_;

// Off at load.
template <class W>
RenderResult off(WebContext<W>& cx) {
  return Switch{.id = "airplane", .aria_label = "Airplane mode"}.render(cx);
}

// On at load.
template <class W>
RenderResult on(WebContext<W>& cx) {
  return Switch{.checked = true, .id = "wifi", .aria_label = "Wi-Fi"}.render(cx);
}

// On and disabled, small, with a name and a class of the caller's.
template <class W>
RenderResult disabled(WebContext<W>& cx) {
  return Switch{.checked = true,
                .disabled = true,
                .size = SwitchSize::Sm,
                .id = "switch-1",
                .name = "notify",
                .aria_label = "Notifications",
                .class_ = "ml-1"}
      .render(cx);
}

QOVI_UI_SAMPLES(off, on, disabled);

}  // namespace qovi_ui::samples::switch_
