// The input's samples.
#pragma once

#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::input {

using namespace qovi_ui::input;

// A required e-mail address with a placeholder, then a disabled, read-only text field.
template <class W>
RenderResult email(WebContext<W>& cx) {
  QOVI_TRY((Input{.input_type = InputType::Email,
                  .id = "email",
                  .name = "email",
                  .placeholder = "you@example.com",
                  .required = true,
                  .autocomplete = "email"}
                .render(cx)));
  return Input{.id = "locked",
               .value = "Fixed",
               .readonly = true,
               .disabled = qovi_ir::reactive::ReactiveAttr<bool>::fixed(true)}
      .render(cx);
}

QOVI_UI_SAMPLES(email);

}  // namespace qovi_ui::samples::input
