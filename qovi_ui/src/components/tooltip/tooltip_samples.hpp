// The tooltip's samples: a tooltip of each delay, on every side and alignment, and hostile
// texts in every value.
#pragma once

#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace qovi_ui::samples::tooltip {

using namespace qovi_ui::tooltip;

// A tooltip "Hint" on a "Hover" trigger, placed by `Side` and `Align`, shown after `Delay`.
template <class W, TooltipDelay Delay = TooltipDelay::Normal, TooltipSide Side = TooltipSide::Top,
          TooltipAlign Align = TooltipAlign::Center>
RenderResult placed(WebContext<W>& cx) {
  return Tooltip<>{.side = Side,
                   .align = Align,
                   .delay = Delay,
                   .trigger = TooltipTrigger<>{.children = "Hover"},
                   .content = TooltipContent<>{.children = "Hint"}}
      .render(cx);
}

// Hostile texts in the trigger's class and label and in the bubble, with no delay and
// the longest.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  for (auto delay : {TooltipDelay::None, TooltipDelay::Long}) {
    QOVI_TRY((Tooltip<>{.delay = delay,
                        .trigger = TooltipTrigger<>{.class_ = kHostile, .children = kHostile},
                        .content = TooltipContent<>{.children = kHostile}}
                  .render(cx)));
  }
  return {};
}

using enum TooltipDelay;
using enum TooltipSide;
using enum TooltipAlign;
template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"normal", placed<W>},
    {"none", placed<W, None>},
    {"short", placed<W, Short>},
    {"long", placed<W, Long>},
    {"top-start", placed<W, Normal, Top, Start>},
    {"top-end", placed<W, Normal, Top, End>},
    {"bottom-center", placed<W, Normal, Bottom, Center>},
    {"bottom-start", placed<W, Normal, Bottom, Start>},
    {"bottom-end", placed<W, Normal, Bottom, End>},
    {"left-center", placed<W, Normal, Left, Center>},
    {"left-start", placed<W, Normal, Left, Start>},
    {"left-end", placed<W, Normal, Left, End>},
    {"right-center", placed<W, Normal, Right, Center>},
    {"right-start", placed<W, Normal, Right, Start>},
    {"right-end", placed<W, Normal, Right, End>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::tooltip
