// What the overlays' samples put in their bodies: a text field and a Done button that
// closes the overlay, and a text with every character markup must escape.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/button/button.hpp"

namespace qovi_ui::overlay::samples {

inline constexpr std::string_view kHostile = R"(x" onmouseover='alert(1)' ></div><script>alert(2)</script>&)";

// A field, then a Done button (id "done") inside a close wrapper of family `Close`.
template <class Close>
struct FieldAndDone {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<input id="field" aria-label="Name">)");
    return Close{.children = qovi_ui::components::button::button::Button<>{.id = "done", .children = "Done"}}.render(cx);
  }
};

}  // namespace qovi_ui::overlay::samples
