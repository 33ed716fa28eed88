// The rows the dropdown menu's and the menubar's samples hold: one row of every kind.
#pragma once

#include <type_traits>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menu/rows.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::menu {

// One row of every kind, in family F: a label, a separator, an item with a shortcut in a
// group, a disabled item, two checkbox items (one disabled), a radio group and a submenu.
template <class F>
struct AllRows {
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    namespace rows = qovi_ui::components::menu::rows;
    namespace dd = qovi_ui::components::dropdown_menu::dropdown_menu;
    namespace mb = qovi_ui::components::menubar::menubar;
        QOVI_TRY((rows::Label<F>{.children = "My <account>", .inset = true}.render(cx)));
    QOVI_TRY((rows::Separator<F>{}.render(cx)));
    auto undo = [](auto& c) -> RenderResult {
      c.text("Undo & redo");
      return rows::Shortcut<F>{.children = "⌘Z"}.render(c);
    };
    QOVI_TRY((rows::Group<F, rows::Item<F, decltype(undo)>>{.children = {.children = undo}}.render(cx)));
    QOVI_TRY((rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((rows::CheckboxItem<F>{.children = "Status bar", .checked = true}.render(cx)));
    QOVI_TRY((rows::CheckboxItem<F>{.children = "Panel", .disabled = true}.render(cx)));
    auto radios = [](auto& c) -> RenderResult {
      QOVI_TRY((rows::RadioItem<F>{.value = "light", .children = "Light"}.render(c)));
      return rows::RadioItem<F>{.value = "system", .checked = true, .children = "System"}.render(c);
    };
    QOVI_TRY((rows::RadioGroup<F, decltype(radios)>{.value = "system", .children = radios}.render(cx)));
    if constexpr (std::is_same_v<F, dd::DropdownFamily>) {
      using Sub = dd::DropdownMenuSub<dd::DropdownMenuSubTrigger<>, dd::DropdownMenuSubContent<dd::DropdownMenuItem<>>>;
      return Sub{.trigger = {.children = "More \"tools\""}, .content = {.children = {.children = "Save page"}}}.render(cx);
    } else {
      auto sub = [](auto& c) -> RenderResult {
        QOVI_TRY((mb::MenubarSubTrigger<>{.children = "More \"tools\""}.render(c)));
        return mb::MenubarSubContent<mb::MenubarItem<>>{.children = {.children = "Save page"}}.render(c);
      };
      return mb::MenubarSub<decltype(sub)>{.children = sub}.render(cx);
    }
  }
};

}  // namespace qovi_ui::samples::menu
