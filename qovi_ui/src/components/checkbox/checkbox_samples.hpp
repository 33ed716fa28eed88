// The checkbox's sample.
#pragma once

#include <utility>
#include <vector>

#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::checkbox {

using namespace qovi_ui::checkbox;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;

// A checked checkbox with every prop set: disabled and invalid bound to fields, a
// required rule whose message holds quotes.
template <class W>
RenderResult all_set(WebContext<W>& cx) {
  std::vector<qovi_ir::validate::ValidationRule> rules;
  // The quotes in the message exercise two layers of escaping, since the rules are written as JSON
  // inside the data-rules attribute.
  rules.push_back(qovi_ir::validate::ValidationRule::Required{"Please accept the \"terms\""});
  // No name is set on the box itself: the registration supplies it, and would win over one given
  // here. Its two texts are the control's name and then the data-field value. Both bound
  // attributes start out true, so the server writes disabled and aria-invalid as well as their
  // data-bind hooks. The dot icon adds the inline style, which the default check mark would not.
  return Checkbox{.state = CheckboxState::Checked,
                  .disabled = ReactiveAttr<bool>::bound(Binding::field("plan", "empty"), true),
                  .aria_invalid = ReactiveAttr<bool>::bound(Binding::Not{Binding::field("terms", "valid")}, true),
                  .required = true,
                  .size = CheckboxSize::Lg,
                  .color = CheckboxColor::Success,
                  .icon = CheckboxIcon::Dot,
                  .id = "terms",
                  .value = "yes",
                  .aria_label = "Accept the terms",
                  .aria_describedby = "terms-help",
                  .class_ = "ml-1",
                  .registration = qovi_ir::form_handle::FieldRegistration{std::move(rules), "terms", "terms",
                                                                          qovi_ir::form_handle::ValidateOn::Change}}
      .render(cx);
}

QOVI_UI_SAMPLES(all_set);

}  // namespace qovi_ui::samples::checkbox
