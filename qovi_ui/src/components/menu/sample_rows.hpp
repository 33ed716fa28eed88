// The rows the dropdown menu's and the menubar's samples hold: one row of every kind.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/menu/entries.hpp"
#include "qovi_ui/src/components/menu/rows.hpp"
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
    using TextThenShortcut = qovi_ui::menu::entries::TextThenShortcut<F>;
    QOVI_TRY((qovi_ui::menu::rows::Group<F, qovi_ui::menu::rows::Item<F, TextThenShortcut>>{
        .children = {.children = TextThenShortcut{"Undo & redo", "⌘Z"}}}
                  .render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Status bar", .checked = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Panel", .disabled = true}.render(cx)));
    auto radios = [](auto& c) -> RenderResult {
      QOVI_TRY((qovi_ui::menu::rows::RadioItem<F>{.value = "light", .children = "Light"}.render(c)));
      return qovi_ui::menu::rows::RadioItem<F>{.value = "system", .checked = true, .children = "System"}.render(c);
    };
    QOVI_TRY((qovi_ui::menu::rows::RadioGroup<F, decltype(radios)>{.value = "system", .children = radios}.render(cx)));
    return qovi_ui::menu::entries::sub_menu<F>(cx, std::string_view("More \"tools\""),
                                               qovi_ui::menu::rows::Item<F>{.children = "Save page"});
  }
};

}  // namespace qovi_ui::samples::menu
