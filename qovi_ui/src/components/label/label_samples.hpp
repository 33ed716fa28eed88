// The label's sample.
#pragma once

#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::label {

using qovi_ui::label::Label;

// A label for a field, with a text to escape.
template <class W>
RenderResult for_field(WebContext<W>& cx) {
  return Label{.text = "Terms & conditions", .html_for = "terms", .id = "terms-label"}.render(cx);
}

QOVI_UI_SAMPLES(for_field);

}  // namespace qovi_ui::samples::label
