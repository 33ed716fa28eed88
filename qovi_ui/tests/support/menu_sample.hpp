// A dropdown menu and menubar menus with one row of every kind, shared by the HTML check
// and the runtime's browser tests.
#pragma once

#include <type_traits>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace menu_sample {

using qovi_core::RenderResult;

// One row of every kind, in family F: a label, a separator, an item with a shortcut in a
// group, a disabled item, two checkbox items (one disabled), a radio group and a submenu.
template <class F>
struct AllRows {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    QOVI_TRY((qovi_ui::menu::rows::Label<F>{.children = "My <account>", .inset = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::Separator<F>{}.render(cx)));
    auto undo = [](auto& c) -> RenderResult {
      c.text("Undo & redo");
      return qovi_ui::menu::rows::Shortcut<F>{.children = "⌘Z"}.render(c);
    };
    QOVI_TRY((qovi_ui::menu::rows::Group<F, qovi_ui::menu::rows::Item<F, decltype(undo)>>{.children = {.children = undo}}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Status bar", .checked = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Panel", .disabled = true}.render(cx)));
    auto radios = [](auto& c) -> RenderResult {
      QOVI_TRY((qovi_ui::menu::rows::RadioItem<F>{.value = "light", .children = "Light"}.render(c)));
      return qovi_ui::menu::rows::RadioItem<F>{.value = "system", .checked = true, .children = "System"}.render(c);
    };
    QOVI_TRY((qovi_ui::menu::rows::RadioGroup<F, decltype(radios)>{.value = "system", .children = radios}.render(cx)));
    if constexpr (std::is_same_v<F, qovi_ui::dropdown_menu::DropdownFamily>) {
      using Sub = qovi_ui::dropdown_menu::DropdownMenuSub<qovi_ui::dropdown_menu::DropdownMenuSubTrigger<>, qovi_ui::dropdown_menu::DropdownMenuSubContent<qovi_ui::dropdown_menu::DropdownMenuItem<>>>;
      return Sub{.trigger = {.children = "More \"tools\""}, .content = {.children = {.children = "Save page"}}}.render(cx);
    } else {
      auto sub = [](auto& c) -> RenderResult {
        QOVI_TRY((qovi_ui::menubar::MenubarSubTrigger<>{.children = "More \"tools\""}.render(c)));
        return qovi_ui::menubar::MenubarSubContent<qovi_ui::menubar::MenubarItem<>>{.children = {.children = "Save page"}}.render(c);
      };
      return qovi_ui::menubar::MenubarSub<decltype(sub)>{.children = sub}.render(cx);
    }
  }
};

struct OpenButton {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<button type="button">Open</button>)");
    return {};
  }
};

// A dropdown menu opened by a button, holding every kind of row.
template <class W>
RenderResult dropdown(qovi_core::web::WebContext<W>& cx, qovi_ui::dropdown_menu::DropdownMenuSide side = qovi_ui::dropdown_menu::DropdownMenuSide::Bottom,
                      qovi_ui::dropdown_menu::DropdownMenuAlign align = qovi_ui::dropdown_menu::DropdownMenuAlign::Start) {
  using Trigger = qovi_ui::dropdown_menu::DropdownMenuTrigger<OpenButton>;
  using Content = qovi_ui::dropdown_menu::DropdownMenuContent<AllRows<qovi_ui::dropdown_menu::DropdownFamily>>;
  return qovi_ui::dropdown_menu::DropdownMenu<Trigger, Content>{.trigger = Trigger{.children = OpenButton{}, .class_ = "w-full"},
                                            .content = Content{.children = AllRows<qovi_ui::dropdown_menu::DropdownFamily>{}},
                                            .side = side,
                                            .align = align}
      .render(cx);
}

// A menu of the bar whose rows are two plain items.
struct TwoItems {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    QOVI_TRY(qovi_ui::menubar::MenubarItem<>{.children = "First"}.render(cx));
    return qovi_ui::menubar::MenubarItem<>{.children = "Second"}.render(cx);
  }
};

template <class W, class Rows>
RenderResult menubar_menu(qovi_core::web::WebContext<W>& cx, std::string_view title, Rows rows) {
  auto menu = [&](auto& c) -> RenderResult {
    QOVI_TRY(qovi_ui::menubar::MenubarTrigger<>{.children = title}.render(c));
    return qovi_ui::menubar::MenubarContent<Rows>{.children = rows}.render(c);
  };
  return qovi_ui::menubar::MenubarMenu<decltype(menu)>{.children = menu}.render(cx);
}

// A bar with the menus File (every kind of row), Edit and View (two items each).
template <class W>
RenderResult menubar(qovi_core::web::WebContext<W>& cx) {
  auto menus = [](auto& c) -> RenderResult {
    QOVI_TRY(menubar_menu(c, "File", AllRows<qovi_ui::menubar::MenubarFamily>{}));
    QOVI_TRY(menubar_menu(c, "Edit", TwoItems{}));
    return menubar_menu(c, "View", TwoItems{});
  };
  return qovi_ui::menubar::Menubar<decltype(menus)>{.children = menus}.render(cx);
}

}  // namespace menu_sample
