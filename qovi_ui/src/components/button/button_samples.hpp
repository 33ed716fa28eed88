// The button's sample.
#pragma once

#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::button {

using namespace qovi_ui::button;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;

// A submit button with every prop set: disabled and loading bound to the form, handlers
// with quotes, a label to escape.
template <class W>
RenderResult all_set(WebContext<W>& cx) {
  return Button<>{.size = ButtonSize::Lg,
                  .color = ButtonColor::Destructive,
                  .variant = ButtonVariant::Outline,
                  .radius = ButtonRadius::Full,
                  .button_type = ButtonType::Submit,
                  .class_ = "w-full",
                  .id = "button-1",
                  .disabled = ReactiveAttr<bool>::bound(Binding::field("email", "invalid"), true),
                  .loading = ReactiveAttr<bool>::bound(Binding::And{Binding::form_state("isSubmitting"),
                                                                    Binding::form_state("isValid")},
                                                       true),
                  .on_click = R"(save("draft"))",
                  .on_blur = "blur()",
                  .on_focus = "focus()",
                  .children = "Save & <close>"}
      .render(cx);
}

QOVI_UI_SAMPLES(all_set);

}  // namespace qovi_ui::samples::button
