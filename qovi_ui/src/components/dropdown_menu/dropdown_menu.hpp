// The dropdown menu: a trigger wrapping the caller's element and a hidden panel of rows,
// written closed; the client runtime opens, places and closes it by the data-dropdown-*
// hooks.
//
// Example:
//   #include "qovi_ui/src/components/button/button.hpp"
//   auto rows = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY(DropdownMenuLabel{.children = "My account"}.render(c));
//     QOVI_TRY(DropdownMenuSeparator{}.render(c));
//     return DropdownMenuItem{.children = "Log out"}.render(c);
//   };
//   return DropdownMenu{.trigger = DropdownMenuTrigger{.children = qovi_ui::button::Button{.children = "Open"}},
//                       .content = DropdownMenuContent{.children = rows}}
//       .render(cx);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/menu/rows.hpp"
#include "qovi_ui/src/components/optional_part.hpp"

namespace qovi_ui::dropdown_menu {

// The dropdown family's hook prefix and the classes it does not share with the menubar.
struct DropdownFamily {
  static constexpr qovi_core::shared::Piece kHook{"dropdown"};
  static constexpr std::string_view kLabelClass = "px-2 py-1.5 text-sm font-semibold";
  static constexpr std::string_view kSeparatorClass = "-mx-1 my-1 h-px bg-muted";
  static constexpr std::string_view kSubContentClass =
      "z-50 min-w-[8rem] overflow-hidden rounded-md border border-border bg-popover text-popover-foreground shadow-lg p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
};

inline constexpr std::string_view kContentClass =
    "z-50 min-w-[8rem] overflow-visible rounded-md border border-border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";

// Preferred side of the panel, written as data-side.
enum class DropdownMenuSide : std::uint8_t { Top, Bottom, Left, Right };
// Alignment of the panel along the trigger, written as data-align.
enum class DropdownMenuAlign : std::uint8_t { Start, Center, End };
// The state a menu is written in. Menus are always written closed: the runtime owns every
// later state, and an open menu would also need its panel shown.
enum class DropdownMenuState : std::uint8_t { Closed };

template <class E>
struct EnumText {
  E value;
  std::string_view text;
};

inline constexpr std::array<EnumText<DropdownMenuSide>, 4> kSides{{
    {DropdownMenuSide::Top, "top"},
    {DropdownMenuSide::Bottom, "bottom"},
    {DropdownMenuSide::Left, "left"},
    {DropdownMenuSide::Right, "right"},
}};
inline constexpr std::array<EnumText<DropdownMenuAlign>, 3> kAligns{{
    {DropdownMenuAlign::Start, "start"},
    {DropdownMenuAlign::Center, "center"},
    {DropdownMenuAlign::End, "end"},
}};
inline constexpr std::array<EnumText<DropdownMenuState>, 1> kStates{{{DropdownMenuState::Closed, "closed"}}};

// The element that opens the menu: a span with the trigger hook around the caller's
// element (a button, a sidebar menu button, any render), which it writes unchanged.
template <class C = std::string_view>
struct DropdownMenuTrigger {
  C children{};
  // The wrapper's whole class attribute (no base class), attribute-escaped; absent
  // writes no class attribute.
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false")");
    cx.attr_if("class", class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</span>");
    return {};
  }
};

// The hidden panel whose children are the menu's rows.
template <class C = std::string_view>
struct DropdownMenuContent {
  std::optional<std::string_view> class_{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-dropdown-content="" data-state="closed" role="menu" tabindex="-1")");
    menu::rows::detail::class_attr(cx, kContentClass, class_);
    cx.chunk(R"( style="display: none;">)");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</div>");
    return {};
  }
};

// The root: an inline-block box holding the trigger and then the panel.
template <class T = DropdownMenuTrigger<>, class Ct = DropdownMenuContent<>>
struct DropdownMenu {
  OptionalPart<T> trigger{};
  OptionalPart<Ct> content{};
  DropdownMenuSide side = DropdownMenuSide::Bottom;
  DropdownMenuAlign align = DropdownMenuAlign::Start;
  DropdownMenuState state = DropdownMenuState::Closed;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-dropdown-root="" data-state=")");
    cx.attr(kStates[static_cast<std::size_t>(state)].text);
    cx.chunk(R"(" data-side=")");
    cx.attr(kSides[static_cast<std::size_t>(side)].text);
    cx.chunk(R"(" data-align=")");
    cx.attr(kAligns[static_cast<std::size_t>(align)].text);
    cx.chunk(R"(" style="position: relative; display: inline-block;">)");
    if (trigger) QOVI_TRY(trigger->render(cx));
    if (content) QOVI_TRY(content->render(cx));
    cx.chunk("</div>");
    return {};
  }
};

// A menu given its parts deduces their types, as `DropdownMenu{.trigger = ..., .content = ...}`.
// The parts stay optional members, so a menu written without them is still the bare root.
// A guide reads the initialisers by position, so it wants both parts first; an enumeration
// is never taken for a part (a menu without parts names its types: `DropdownMenu<>{...}`).
template <class T, class Ct>
requires(!std::is_enum_v<T> && !std::is_enum_v<Ct>)
    DropdownMenu(T, Ct, DropdownMenuSide = {}, DropdownMenuAlign = {}, DropdownMenuState = {})
->DropdownMenu<T, Ct>;

template <class C = std::string_view>
using DropdownMenuSubTrigger = menu::rows::SubTrigger<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuSubContent = menu::rows::SubContent<DropdownFamily, C>;

// A row that opens a nested panel: its trigger row, then the panel.
template <class T = DropdownMenuSubTrigger<>, class Ct = DropdownMenuSubContent<>>
struct DropdownMenuSub {
  T trigger{};
  Ct content{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-dropdown-sub="" data-state=")");
    cx.attr(kStates[static_cast<std::size_t>(DropdownMenuState::Closed)].text);
    cx.chunk(R"(" style="position: relative;">)");
    QOVI_TRY(trigger.render(cx));
    QOVI_TRY(content.render(cx));
    cx.chunk("</div>");
    return {};
  }
};

template <class C = std::string_view>
using DropdownMenuGroup = menu::rows::Group<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuItem = menu::rows::Item<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuLabel = menu::rows::Label<DropdownFamily, C>;
using DropdownMenuSeparator = menu::rows::Separator<DropdownFamily>;
template <class C = std::string_view>
using DropdownMenuShortcut = menu::rows::Shortcut<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuCheckboxItem = menu::rows::CheckboxItem<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuRadioGroup = menu::rows::RadioGroup<DropdownFamily, C>;
template <class C = std::string_view>
using DropdownMenuRadioItem = menu::rows::RadioItem<DropdownFamily, C>;

}  // namespace qovi_ui::dropdown_menu
