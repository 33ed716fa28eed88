// How the e-mail components write their attributes.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::email::components::detail {

// ` name="value"` with the value attribute-escaped; nothing when the value is absent.
// `prefix` is the space, the name and the opening quote (` style="`).
template <class W>
void optional_attr(qovi_core::web::WebContext<W>& cx, std::string_view prefix,
                   const std::optional<std::string_view>& value) {
  if (!value) return;
  cx.chunk(prefix);
  cx.attr(*value);
  cx.chunk("\"");
}

}  // namespace qovi_ui::email::components::detail
