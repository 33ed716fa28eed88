// The drawer's samples: a drawer from each direction with its handle, its corner close
// button, a field and a Done button that closes it; hostile texts in every value from
// each direction, and a handle on its own.
#pragma once

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::drawer {

using namespace qovi_ui::components::drawer::drawer;
using qovi_ui::components::drawer::recipe::DrawerSize;
using qovi_ui::samples::overlay::FieldAndDone;
namespace btn = qovi_ui::components::button::button;

// A drawer from `Direction`, opened by a trigger.
template <class W, DrawerDirection Direction = DrawerDirection::Bottom>
RenderResult from(WebContext<W>& cx) {
  using Body = FieldAndDone<DrawerClose<btn::Button<>>>;
  using Content = DrawerContent<Body>;
  return Drawer<DrawerTrigger<>, Content>{.trigger = DrawerTrigger<>{.children = "Open"},
                                          .content = Content{.direction = Direction, .show_close = true, .children = Body{}},
                                          .direction = Direction}
      .render(cx);
}

// Hostile texts in the trigger, the title, the description, the close button and the id,
// from each direction, large and scaling the page behind; then a handle on its own.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto body = [](WebContext<W>& c) -> RenderResult {
    auto heading = [](WebContext<W>& h) -> RenderResult {
      QOVI_TRY(DrawerTitle<>{.children = kHostile}.render(h));
      return DrawerDescription<>{.children = kHostile}.render(h);
    };
    QOVI_TRY(DrawerHeader<decltype(heading)>{.children = heading}.render(c));
    using Close = DrawerClose<btn::Button<>>;
    return DrawerFooter<Close>{.children = Close{.class_ = kHostile, .children = btn::Button<>{.children = kHostile}}}
        .render(c);
  };
  using Content = DrawerContent<decltype(body)>;
  for (auto direction : {DrawerDirection::Top, DrawerDirection::Bottom, DrawerDirection::Left, DrawerDirection::Right}) {
    QOVI_TRY((Drawer<DrawerTrigger<>, Content>{
        .trigger = DrawerTrigger<>{.children = kHostile},
        .content = Content{.direction = direction, .size = DrawerSize::Lg, .show_close = true, .children = body},
        .id = kHostile,
        .direction = direction,
        .should_scale_background = true}
                  .render(cx)));
  }
  return DrawerHandle{}.render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"bottom", from<W>},
    {"top", from<W, DrawerDirection::Top>},
    {"left", from<W, DrawerDirection::Left>},
    {"right", from<W, DrawerDirection::Right>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::drawer
