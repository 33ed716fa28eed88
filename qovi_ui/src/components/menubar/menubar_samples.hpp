// The menubar's sample: a bar of three menus, the first holding one row of every kind.
#pragma once

#include <string_view>

#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/menu/sample_rows.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::menubar {

using namespace qovi_ui::menubar;

// A menu of the bar whose rows are two plain items.
struct TwoItems {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    QOVI_TRY(MenubarItem<>{.children = "First"}.render(cx));
    return MenubarItem<>{.children = "Second"}.render(cx);
  }
};

template <class W, class Rows>
RenderResult menu(WebContext<W>& cx, std::string_view title, Rows rows) {
  auto parts = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(MenubarTrigger<>{.children = title}.render(c));
    return MenubarContent<Rows>{.children = rows}.render(c);
  };
  return MenubarMenu<decltype(parts)>{.children = parts}.render(cx);
}

// A bar with the menus File (every kind of row), Edit and View (two items each).
template <class W>
RenderResult bar(WebContext<W>& cx) {
  auto menus = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(menu(c, "File", qovi_ui::samples::menu::AllRows<MenubarFamily>{}));
    QOVI_TRY(menu(c, "Edit", TwoItems{}));
    return menu(c, "View", TwoItems{});
  };
  return Menubar<decltype(menus)>{.children = menus}.render(cx);
}

QOVI_UI_SAMPLES(bar);

}  // namespace qovi_ui::samples::menubar
