// The skeleton's sample.
#pragma once

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"

namespace qovi_ui::samples::skeleton {

using namespace qovi_ui::skeleton;

// A line of text still loading, with an id.
template <class W>
RenderResult line(WebContext<W>& cx) {
  return Skeleton{.class_ = "h-4 w-[250px]", .id = "skeleton-1"}.render(cx);
}

QOVI_UI_SAMPLES(line);

}  // namespace qovi_ui::samples::skeleton
