// The entries of the catalog's menu demos as constant tables, written through either menu
// family: the dropdown menu page and the menubar page list their rows (labels, separators,
// items with or without a shortcut, checkbox and radio items, groups and sub-menus) once
// and render them with the family's components.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"

namespace qovi_catalog::pages::menu_entries {

// The kind decides which fields of an Entry the write function reads; the rest are ignored. A
// Label uses only its text, while a Group uses only its rows.
enum class Kind : std::uint8_t { Label, Separator, Item, Checkbox, RadioGroup, Radio, Group, Sub };

// One row of a menu. Containers (radio group, group, sub-menu) hold their rows in `rows`.
struct Entry {
  Kind kind = Kind::Separator;
  std::string_view text{};      // label, item, checkbox, radio or sub-trigger text
  // Empty means no shortcut, and the item is then written with its bare text as children.
  std::string_view shortcut{};  // an item's shortcut, written after its text
  std::string_view value{};     // a radio group's selected value or a radio item's value
  // Read for checkboxes and radios only. A radio group's value does not set it, so a table has to
  // keep the two in agreement itself.
  bool checked = false;
  // Read for items, checkboxes and radios; setting it on a label, group or sub-menu has no effect.
  bool disabled = false;
  bool inset = false;  // menubar items only
  // A view, not a copy: the array behind it must outlive the entry, as a constant table with
  // static storage does. Holding a span also lets an entry refer to rows of its own type.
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
// The shortcut comes before the flag, so a disabled inset item without a shortcut has to pass an
// empty one: inset_item("Redo", {}, true).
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
// A group carries no text of its own; a heading for it has to be a label row inside it.
constexpr Entry group(std::span<const Entry> rows) { return {.kind = Kind::Group, .rows = rows}; }
constexpr Entry sub(std::string_view trigger, std::span<const Entry> rows) {
  return {.kind = Kind::Sub, .text = trigger, .rows = rows};
}

// An item's children: its text, then the family's shortcut.
template <class Shortcut>
struct TextThenShortcut {
  std::string_view text;
  std::string_view shortcut;

  // The text must be written first, since the shortcut follows it in the markup. The result
  // returned is that of the shortcut's render.
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.text(text);
    return Shortcut{.children = shortcut}.render(cx);
  }
};

// The dropdown family's rows.
struct Dropdown {
  template <class C = std::string_view>
  using Item = qovi_ui::dropdown_menu::DropdownMenuItem<C>;
  using Shortcut = qovi_ui::dropdown_menu::DropdownMenuShortcut<>;
  using Label = qovi_ui::dropdown_menu::DropdownMenuLabel<>;
  using Separator = qovi_ui::dropdown_menu::DropdownMenuSeparator;
  using Checkbox = qovi_ui::dropdown_menu::DropdownMenuCheckboxItem<>;
  using Radio = qovi_ui::dropdown_menu::DropdownMenuRadioItem<>;
  template <class C>
  using RadioGroup = qovi_ui::dropdown_menu::DropdownMenuRadioGroup<C>;
  template <class C>
  using Group = qovi_ui::dropdown_menu::DropdownMenuGroup<C>;

  // Each family builds its own item because the two components differ in fields. This one does not
  // pass on inset, so an inset entry comes out as an ordinary item here.
  template <class C>
  static Item<C> item(const Entry& e, C children) {
    return {.children = children, .disabled = e.disabled};
  }

  // Here the sub-menu component takes trigger and content as two typed members, so both are nested
  // in a single value. The menubar's counterpart takes one children callable instead.
  template <class W, class Rows>
  static void sub(qovi_core::web::WebContext<W>& cx, std::string_view trigger, Rows rows) {
    live_example::show(cx, qovi_ui::dropdown_menu::DropdownMenuSub<qovi_ui::dropdown_menu::DropdownMenuSubTrigger<>,
                                                                   qovi_ui::dropdown_menu::DropdownMenuSubContent<Rows>>{
                               .trigger = {.children = trigger}, .content = {.children = rows}});
  }
};

// The menubar family's rows.
struct Menubar {
  template <class C = std::string_view>
  using Item = qovi_ui::menubar::MenubarItem<C>;
  using Shortcut = qovi_ui::menubar::MenubarShortcut<>;
  using Label = qovi_ui::menubar::MenubarLabel<>;
  using Separator = qovi_ui::menubar::MenubarSeparator;
  using Checkbox = qovi_ui::menubar::MenubarCheckboxItem<>;
  using Radio = qovi_ui::menubar::MenubarRadioItem<>;
  template <class C>
  using RadioGroup = qovi_ui::menubar::MenubarRadioGroup<C>;
  template <class C>
  using Group = qovi_ui::menubar::MenubarGroup<C>;

  template <class C>
  static Item<C> item(const Entry& e, C children) {
    return {.children = children, .disabled = e.disabled, .inset = e.inset};
  }

  template <class W, class Rows>
  static void sub(qovi_core::web::WebContext<W>& cx, std::string_view trigger, Rows rows) {
    // The menubar's sub-menu has a single children slot, so this lambda writes the trigger and
    // then the panel into it. It captures trigger and rows by reference and must therefore run
    // before this function returns.
    auto parts = [&](auto& inner) {
      live_example::show(inner, qovi_ui::menubar::MenubarSubTrigger<>{.children = trigger});
      live_example::show(inner, qovi_ui::menubar::MenubarSubContent<Rows>{.children = rows});
    };
    live_example::show(cx, qovi_ui::menubar::MenubarSub<decltype(parts)>{.children = parts});
  }
};

// Writes the rows through family F's components, in order.
template <class F, class W>
void write(qovi_core::web::WebContext<W>& cx, std::span<const Entry> entries) {
  for (const Entry& e : entries) {
    // Recursion for containers: only the RadioGroup, Group and Sub cases use this lambda, and the
    // component runs it where its children belong. For a sub-menu "Share" with two items, F::sub
    // gets the lambda, which calls write again on those two rows. The parameter is generic, so the
    // lambda does not fix the context type.
    auto rows = [&e](auto& inner) { write<F>(inner, e.rows); };
    // There is no default case, so a new Kind without a case here would be passed over and write
    // nothing.
    switch (e.kind) {
      case Kind::Label: live_example::show(cx, typename F::Label{.children = e.text}); break;
      case Kind::Separator: live_example::show(cx, typename F::Separator{}); break;
      case Kind::Item:
        // Two calls are needed because the children differ in type: a string_view gives
        // Item<std::string_view>, text with a shortcut gives an Item of TextThenShortcut. The
        // split also keeps an item without a shortcut from rendering a Shortcut component.
        if (e.shortcut.empty())
          live_example::show(cx, F::item(e, e.text));
        else
          live_example::show(cx, F::item(e, TextThenShortcut<typename F::Shortcut>{e.text, e.shortcut}));
        break;
      case Kind::Checkbox:
        live_example::show(cx, typename F::Checkbox{.children = e.text, .checked = e.checked, .disabled = e.disabled});
        break;
      case Kind::RadioGroup:
        live_example::show(cx, typename F::template RadioGroup<decltype(rows)>{.value = e.value, .children = rows});
        break;
      case Kind::Radio:
        // Designated initializers must follow the component's declaration order, which is why
        // value comes first and children last here, unlike in the checkbox case.
        live_example::show(cx, typename F::Radio{.value = e.value,
                                                 .checked = e.checked,
                                                 .disabled = e.disabled,
                                                 .children = e.text});
        break;
      case Kind::Group: live_example::show(cx, typename F::template Group<decltype(rows)>{.children = rows}); break;
      case Kind::Sub: F::sub(cx, e.text, rows); break;
    }
  }
}

}  // namespace qovi_catalog::pages::menu_entries
