// The badge's sample.
#pragma once

#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::badge {

using namespace qovi_ui::badge;

// A destructive badge with a class of the caller's and a text to escape.
template <class W>
RenderResult destructive(WebContext<W>& cx) {
  return Badge<>{.variant = BadgeVariant::Destructive, .class_ = "ml-1", .children = "3 & more"}.render(cx);
}

QOVI_UI_SAMPLES(destructive);

}  // namespace qovi_ui::samples::badge
