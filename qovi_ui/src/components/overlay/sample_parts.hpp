// What the overlays' samples put in their bodies: a text field and a Done button that
// closes the overlay.
#pragma once

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::overlay {

// A field, then a Done button (id "done") inside a close wrapper of family `Close`.
template <class Close>
struct FieldAndDone {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    cx.chunk(R"(<input id="field" aria-label="Name">)");
    return Close{.children = qovi_ui::button::Button<>{.id = "done", .children = "Done"}}.render(cx);
  }
};

}  // namespace qovi_ui::samples::overlay
