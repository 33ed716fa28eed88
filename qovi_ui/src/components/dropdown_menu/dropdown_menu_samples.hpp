// The dropdown menu's samples: a menu opened by a button, holding one row of every kind,
// on every side and alignment.
#pragma once

#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menu/sample_rows.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::dropdown_menu {

using namespace qovi_ui::dropdown_menu;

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
template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"bottom-start", placed<W>},
    {"bottom-center", placed<W, Bottom, Center>},
    {"bottom-end", placed<W, Bottom, End>},
    {"top-start", placed<W, Top, Start>},
    {"top-center", placed<W, Top, Center>},
    {"top-end", placed<W, Top, End>},
    {"left-start", placed<W, Left, Start>},
    {"left-center", placed<W, Left, Center>},
    {"left-end", placed<W, Left, End>},
    {"right-start", placed<W, Right, Start>},
    {"right-center", placed<W, Right, Center>},
    {"right-end", placed<W, Right, End>},
};

}  // namespace qovi_ui::samples::dropdown_menu
