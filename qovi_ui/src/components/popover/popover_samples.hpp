// The popover's samples: closed and open panels holding a field and a close button, a
// panel on every side and alignment, and hostile texts in every value.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::popover {

using namespace qovi_ui::popover;

// A popover on `Side`, aligned by `Align`, holding a field and a close button, written
// open when `Open`.
template <class W, bool Open = false, PopoverSide Side = PopoverSide::Bottom, PopoverAlign Align = PopoverAlign::Center>
RenderResult placed(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    c.chunk(R"(<input id="field" aria-label="Width">)");
    return PopoverClose<>{.class_ = "ml-2", .children = "Close"}.render(c);
  };
  return Popover<std::string_view, decltype(body)>{.open = Open,
                                                   .side = Side,
                                                   .align = Align,
                                                   .trigger = PopoverTrigger<>{.children = "Open"},
                                                   .content = PopoverContent<decltype(body)>{.children = body}}
      .render(cx);
}

// Hostile texts in the trigger, the panel and its close button, closed and open.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    c.text(kHostile);
    return PopoverClose<>{.class_ = kHostile, .children = kHostile}.render(c);
  };
  for (bool open : {false, true}) {
    QOVI_TRY((Popover<std::string_view, decltype(body)>{.open = open,
                                                        .side = PopoverSide::Left,
                                                        .align = PopoverAlign::End,
                                                        .trigger = PopoverTrigger<>{.children = kHostile},
                                                        .content = PopoverContent<decltype(body)>{.children = body}}
                  .render(cx)));
  }
  return {};
}

using enum PopoverSide;
using enum PopoverAlign;
template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"closed", placed<W>},
    {"open", placed<W, true>},
    {"top-center", placed<W, false, Top, Center>},
    {"top-start", placed<W, false, Top, Start>},
    {"top-end", placed<W, false, Top, End>},
    {"bottom-start", placed<W, false, Bottom, Start>},
    {"bottom-end", placed<W, false, Bottom, End>},
    {"left-center", placed<W, false, Left, Center>},
    {"left-start", placed<W, false, Left, Start>},
    {"left-end", placed<W, false, Left, End>},
    {"right-center", placed<W, false, Right, Center>},
    {"right-start", placed<W, false, Right, Start>},
    {"right-end", placed<W, false, Right, End>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::popover
