// Pieces of a receipt message.
#pragma once

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::email::blocks::receipt {

// The thin rule between receipt lines; always the same element.
struct Divider {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<hr style="width: 100%; border: none; border-top: 1px solid #eaeaea; margin: 0;">)");
    return {};
  }
};

}  // namespace qovi_ui::email::blocks::receipt
