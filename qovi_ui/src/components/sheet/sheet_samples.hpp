// The sheet's samples: a sheet from each side holding a field and a Done button that
// closes it, and hostile texts in every value on each side.
#pragma once

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace qovi_ui::samples::sheet {

using namespace qovi_ui::components::sheet::sheet;
using qovi_ui::samples::overlay::FieldAndDone;
namespace btn = qovi_ui::components::button::button;

// A sheet on `Side`, opened by a trigger.
template <class W, SheetSide Side = SheetSide::Right>
RenderResult side(WebContext<W>& cx) {
  using Body = FieldAndDone<SheetClose<btn::Button<>>>;
  using Content = SheetContent<Body>;
  return Sheet<SheetTrigger<>, Content>{.trigger = SheetTrigger<>{.children = "Open"},
                                        .content = Content{.side = Side, .children = Body{}}}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the close button and the id,
// on each side.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(SheetTitle<>{.children = kHostile}.render(h));
      return SheetDescription<>{.children = kHostile}.render(h);
    };
    QOVI_TRY(SheetHeader<decltype(heading)>{.children = heading}.render(c));
    return SheetFooter<SheetClose<>>{.children = SheetClose<>{.class_ = kHostile, .children = kHostile}}.render(c);
  };
  using Content = SheetContent<decltype(body)>;
  for (auto on : {SheetSide::Top, SheetSide::Right, SheetSide::Bottom, SheetSide::Left}) {
    QOVI_TRY((Sheet<SheetTrigger<>, Content>{.trigger = SheetTrigger<>{.children = kHostile},
                                             .content = Content{.side = on, .children = body},
                                             .id = kHostile}
                  .render(cx)));
  }
  return {};
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"right", side<W>},
    {"top", side<W, SheetSide::Top>},
    {"bottom", side<W, SheetSide::Bottom>},
    {"left", side<W, SheetSide::Left>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::sheet
