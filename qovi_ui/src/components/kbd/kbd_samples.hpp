// The keyboard key's sample.
#pragma once

#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::kbd {

using namespace qovi_ui::kbd;

// Two keys of a combination, the second a character to escape.
template <class W>
RenderResult combination(WebContext<W>& cx) {
  return KbdGroup{.children = [](auto& c) -> RenderResult {
           QOVI_TRY((Kbd<>{.children = "Ctrl"}.render(c)));
           c.text("+");
           return Kbd<>{.class_ = "px-2", .children = "<"}.render(c);
         }}
      .render(cx);
}

QOVI_UI_SAMPLES(combination);

}  // namespace qovi_ui::samples::kbd
