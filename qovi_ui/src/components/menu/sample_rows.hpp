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
    QOVI_TRY((qovi_ui::menu::rows::Label<F>{.children = "My <account>", .inset = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::Separator<F>{}.render(cx)));
    auto undo = [](auto& c) -> RenderResult {
      c.text("Undo & redo");
      return qovi_ui::menu::rows::Shortcut<F>{.children = "⌘Z"}.render(c);
    };
    QOVI_TRY((qovi_ui::menu::rows::Group<F, qovi_ui::menu::rows::Item<F, decltype(undo)>>{.children = {.children = undo}}
                  .render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Status bar", .checked = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Panel", .disabled = true}.render(cx)));
    auto radios = [](auto& c) -> RenderResult {
      QOVI_TRY((qovi_ui::menu::rows::RadioItem<F>{.value = "light", .children = "Light"}.render(c)));
      return qovi_ui::menu::rows::RadioItem<F>{.value = "system", .checked = true, .children = "System"}.render(c);
    };
    QOVI_TRY((qovi_ui::menu::rows::RadioGroup<F, decltype(radios)>{.value = "system", .children = radios}.render(cx)));
    if constexpr (std::is_same_v<F, qovi_ui::dropdown_menu::DropdownFamily>) {
      using Sub = qovi_ui::dropdown_menu::DropdownMenuSub<
          qovi_ui::dropdown_menu::DropdownMenuSubTrigger<>,
          qovi_ui::dropdown_menu::DropdownMenuSubContent<qovi_ui::dropdown_menu::DropdownMenuItem<>>>;
      return Sub{.trigger = {.children = "More \"tools\""}, .content = {.children = {.children = "Save page"}}}.render(cx);
    } else {
      auto sub = [](auto& c) -> RenderResult {
        QOVI_TRY((qovi_ui::menubar::MenubarSubTrigger<>{.children = "More \"tools\""}.render(c)));
        return qovi_ui::menubar::MenubarSubContent<qovi_ui::menubar::MenubarItem<>>{.children = {.children = "Save page"}}
            .render(c);
      };
      return qovi_ui::menubar::MenubarSub<decltype(sub)>{.children = sub}.render(cx);
    }
  }
};

}  // namespace qovi_ui::samples::menu
