// The spinner's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"

namespace qovi_ui::samples::spinner {

using namespace qovi_ui::spinner;

// The largest spinner, with a class of the caller's and an id.
template <class W>
RenderResult xl(WebContext<W>& cx) {
  return Spinner{.size = SpinnerSize::Xl, .class_ = "text-primary", .id = "spinner-1"}.render(cx);
}

QOVI_UI_SAMPLES(xl);

}  // namespace qovi_ui::samples::spinner
