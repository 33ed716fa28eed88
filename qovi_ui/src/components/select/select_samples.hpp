// The select's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/select/select.hpp"

namespace qovi_ui::samples::select {

using namespace qovi_ui::select;

// A required choice of fruit with a placeholder, one option disabled, banana selected.
template <class W>
RenderResult fruit(WebContext<W>& cx) {
  return Select{.options = {{"apple", "Apple"}, {"banana", "Banana"}, {"cherry", "Cherry", true}},
                .value = "banana",
                .placeholder = "Pick a fruit",
                .id = "fruit",
                .name = "fruit",
                .required = true}
      .render(cx);
}

QOVI_UI_SAMPLES(fruit);

}  // namespace qovi_ui::samples::select
