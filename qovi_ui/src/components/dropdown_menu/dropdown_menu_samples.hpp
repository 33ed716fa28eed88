// The dropdown menu's samples: a menu opened by a button, holding one row of every kind,
// on every side and alignment.
#pragma once

#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menu/sample_rows.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::dropdown_menu {

using namespace qovi_ui::components::dropdown_menu::dropdown_menu;

struct OpenButton {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    cx.chunk(R"(<button type="button">Open</button>)");
    return {};
  }
};

// A menu on `Side` of its trigger, aligned by `Align`.
template <class W, DropdownMenuSide Side = DropdownMenuSide::Bottom, DropdownMenuAlign Align = DropdownMenuAlign::Start>
RenderResult placed(WebContext<W>& cx) {
  using Rows = qovi_ui::samples::menu::AllRows<DropdownFamily>;
  using Trigger = DropdownMenuTrigger<OpenButton>;
  using Content = DropdownMenuContent<Rows>;
  return DropdownMenu<Trigger, Content>{.trigger = Trigger{.children = OpenButton{}, .class_ = "w-full"},
                                        .content = Content{.children = Rows{}},
                                        .side = Side,
                                        .align = Align}
      .render(cx);
}

using enum DropdownMenuSide;
using enum DropdownMenuAlign;
inline constexpr Sample kSamples[] = {
    {"bottom-start", placed<Buf>},
    {"bottom-center", placed<Buf, Bottom, Center>},
    {"bottom-end", placed<Buf, Bottom, End>},
    {"top-start", placed<Buf, Top, Start>},
    {"top-center", placed<Buf, Top, Center>},
    {"top-end", placed<Buf, Top, End>},
    {"left-start", placed<Buf, Left, Start>},
    {"left-center", placed<Buf, Left, Center>},
    {"left-end", placed<Buf, Left, End>},
    {"right-start", placed<Buf, Right, Start>},
    {"right-center", placed<Buf, Right, Center>},
    {"right-end", placed<Buf, Right, End>},
};

}  // namespace qovi_ui::samples::dropdown_menu
