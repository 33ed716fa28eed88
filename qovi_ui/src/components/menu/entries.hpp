// Menu rows as constant tables, written through either menu family: the dropdown menu's
// and the menubar's samples list their rows (labels, separators, items with or without a
// shortcut, checkbox and radio items, groups and sub-menus) once and render them with the
// family's components.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menu/rows.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace qovi_ui::menu::entries {

enum class Kind : std::uint8_t { Label, Separator, Item, Checkbox, RadioGroup, Radio, Group, Sub };

// One row of a menu. Containers (radio group, group, sub-menu) hold their rows in `rows`.
struct Entry {
  Kind kind = Kind::Separator;
  std::string_view text{};      // label, item, checkbox, radio or sub-trigger text
  std::string_view shortcut{};  // an item's shortcut, written after its text
  std::string_view value{};     // a radio group's selected value or a radio item's value
  bool checked = false;
  bool disabled = false;
  bool inset = false;  // menubar items only
  std::span<const Entry> rows{};
};

constexpr Entry label(std::string_view text) { return {.kind = Kind::Label, .text = text}; }
constexpr Entry separator() { return {.kind = Kind::Separator}; }
constexpr Entry item(std::string_view text, std::string_view shortcut = {}) {
  return {.kind = Kind::Item, .text = text, .shortcut = shortcut};
}
constexpr Entry disabled_item(std::string_view text, std::string_view shortcut = {}) {
  return {.kind = Kind::Item, .text = text, .shortcut = shortcut, .disabled = true};
}
constexpr Entry inset_item(std::string_view text, std::string_view shortcut = {}, bool disabled = false) {
  return {.kind = Kind::Item, .text = text, .shortcut = shortcut, .disabled = disabled, .inset = true};
}
constexpr Entry checkbox(std::string_view text, bool checked) {
  return {.kind = Kind::Checkbox, .text = text, .checked = checked};
}
constexpr Entry radio_group(std::string_view value, std::span<const Entry> radios) {
  return {.kind = Kind::RadioGroup, .value = value, .rows = radios};
}
constexpr Entry radio(std::string_view text, std::string_view value, bool checked) {
  return {.kind = Kind::Radio, .text = text, .value = value, .checked = checked};
}
constexpr Entry group(std::span<const Entry> rows) { return {.kind = Kind::Group, .rows = rows}; }
constexpr Entry sub(std::string_view trigger, std::span<const Entry> rows) {
  return {.kind = Kind::Sub, .text = trigger, .rows = rows};
}

// An item's children: its text, then family F's shortcut.
template <class F>
struct TextThenShortcut {
  std::string_view text;
  std::string_view shortcut;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.text(text);
    return rows::Shortcut<F>{.children = shortcut}.render(cx);
  }
};

// A sub-menu of family F: the trigger row around `trigger`, then the hidden panel around
// `content`. The dropdown's sub-menu takes the two parts as members, the menubar's as
// children.
template <class F, class W, class T, class C>
qovi_core::RenderResult sub_menu(qovi_core::web::WebContext<W>& cx, T trigger, C content) {
  if constexpr (std::is_same_v<F, dropdown_menu::DropdownFamily>) {
    return dropdown_menu::DropdownMenuSub<rows::SubTrigger<F, T>, rows::SubContent<F, C>>{.trigger = {.children = trigger},
                                                                                          .content = {.children = content}}
        .render(cx);
  } else {
    auto parts = [&](qovi_core::web::WebContext<W>& inner) -> qovi_core::RenderResult {
      QOVI_TRY((rows::SubTrigger<F, T>{.children = trigger}.render(inner)));
      return rows::SubContent<F, C>{.children = content}.render(inner);
    };
    return menubar::MenubarSub<decltype(parts)>{.children = parts}.render(cx);
  }
}

// One item of family F around `children`; menubar items may be indented.
template <class F, class W, class C>
qovi_core::RenderResult item_row(qovi_core::web::WebContext<W>& cx, const Entry& e, C children) {
  if constexpr (std::is_same_v<F, dropdown_menu::DropdownFamily>)
    return rows::Item<F, C>{.children = children, .disabled = e.disabled}.render(cx);
  else
    return rows::InsetItem<F, C>{.children = children, .disabled = e.disabled, .inset = e.inset}.render(cx);
}

// Writes the rows (below); a table's nested rows render through it.
template <class F, class W>
qovi_core::RenderResult write(qovi_core::web::WebContext<W>& cx, std::span<const Entry> entries);

// A table's rows written through family F's components, as a panel's or a container's
// children.
template <class F>
struct Table {
  std::span<const Entry> entries;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return write<F>(cx, entries);
  }
};

// Writes the rows through family F's components, in order.
template <class F, class W>
qovi_core::RenderResult write(qovi_core::web::WebContext<W>& cx, std::span<const Entry> entries) {
  for (const Entry& e : entries) {
    const Table<F> inner_rows{e.rows};
    qovi_core::RenderResult done{};
    switch (e.kind) {
      case Kind::Label: done = rows::Label<F>{.children = e.text}.render(cx); break;
      case Kind::Separator: done = rows::Separator<F>{}.render(cx); break;
      case Kind::Item:
        done = e.shortcut.empty() ? item_row<F>(cx, e, e.text)
                                  : item_row<F>(cx, e, TextThenShortcut<F>{e.text, e.shortcut});
        break;
      case Kind::Checkbox:
        done = rows::CheckboxItem<F>{.children = e.text, .checked = e.checked, .disabled = e.disabled}.render(cx);
        break;
      case Kind::RadioGroup:
        done = rows::RadioGroup<F, Table<F>>{.value = e.value, .children = inner_rows}.render(cx);
        break;
      case Kind::Radio:
        done =
            rows::RadioItem<F>{.value = e.value, .checked = e.checked, .disabled = e.disabled, .children = e.text}.render(
                cx);
        break;
      case Kind::Group: done = rows::Group<F, Table<F>>{.children = inner_rows}.render(cx); break;
      case Kind::Sub: done = sub_menu<F>(cx, e.text, inner_rows); break;
    }
    QOVI_TRY(done);
  }
  return {};
}

}  // namespace qovi_ui::menu::entries
