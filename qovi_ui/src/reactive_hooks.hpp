// The data-bind-* hooks of form controls: a reactive attribute's binding as the JavaScript
// expression that the forms runtime evaluates in the browser.
#pragma once

#include <string>
#include <string_view>

#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_ir/src/reactive.hpp"

namespace qovi_ui::reactive_hooks {

// The expression of a reactive attribute; empty for a static one.
inline std::string bound_expression(const qovi_ir::reactive::ReactiveAttr<bool>& attr) {
  return attr.is_reactive() ? qovi_ir::reactive::binding_to_js(attr.binding) : std::string();
}

// `prefix` is ` data-bind-<name>="`; nothing when the expression is empty. The expression
// is attribute-escaped like any value (its && become &amp;&amp;).
template <class W>
void write_bind_attr(std::string_view prefix, std::string_view expression, W& w) {
  if (!expression.empty()) qovi_core::shared::write_valued_attr(prefix, expression, w);
}

}  // namespace qovi_ui::reactive_hooks
