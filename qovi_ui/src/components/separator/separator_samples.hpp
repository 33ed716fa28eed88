// The separator's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"

namespace qovi_ui::samples::separator {

using namespace qovi_ui::separator;

// A vertical separator that assistive technology announces.
template <class W>
RenderResult vertical(WebContext<W>& cx) {
  return Separator{.orientation = SeparatorOrientation::Vertical, .decorative = false}.render(cx);
}

QOVI_UI_SAMPLES(vertical);

}  // namespace qovi_ui::samples::separator
