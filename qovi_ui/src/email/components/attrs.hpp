// How the e-mail components write their attributes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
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

// An attribute written only when the caller gave it: its prefix (` style="`) and its value.
struct OptionalAttr {
  std::string_view prefix;
  const std::optional<std::string_view>& value;
};

// An element around the children: `open`, the attributes given, `inner`, the children and
// `close`.
template <class W, class Child>
qovi_core::RenderResult wrap(qovi_core::web::WebContext<W>& cx, std::string_view open,
                             std::initializer_list<OptionalAttr> attrs, std::string_view inner, const Child& children,
                             std::string_view close) {
  cx.chunk(open);
  for (const OptionalAttr& attr : attrs) optional_attr(cx, attr.prefix, attr.value);
  cx.chunk(inner);
  QOVI_TRY(qovi_core::render::render_child(cx, children));
  cx.chunk(close);
  return {};
}

}  // namespace qovi_ui::email::components::detail
