// The scroll area's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"

namespace qovi_ui::samples::scroll_area {

using namespace qovi_ui::scroll_area;

// A scroll area and the bar element no page places.
template <class W>
RenderResult area(WebContext<W>& cx) {
  QOVI_TRY((ScrollArea<>{.class_ = "h-48", .children = "Tags"}.render(cx)));
  return ScrollBar{}.render(cx);
}

QOVI_UI_SAMPLES(area);

}  // namespace qovi_ui::samples::scroll_area
