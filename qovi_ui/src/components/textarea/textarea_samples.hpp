// The text area's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"

namespace qovi_ui::samples::textarea {

using namespace qovi_ui::textarea;

// A message of at most 500 characters, four rows high, holding a text to escape.
template <class W>
RenderResult message(WebContext<W>& cx) {
  return Textarea{.value = "Dear <team> & friends",
                  .placeholder = "Your message",
                  .name = "message",
                  .id = "message",
                  .rows = "4",
                  .maxlength = "500"}
      .render(cx);
}

QOVI_UI_SAMPLES(message);

}  // namespace qovi_ui::samples::textarea
