// The menubar: a row of menus, each a trigger button and a hidden panel of rows, written
// closed; the client runtime opens, switches and closes them by the data-menubar-* hooks.
//
// Example:
//   #include "qovi_ui/src/components/children_render.hpp"
//   auto file = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY(MenubarTrigger{.children = "File"}.render(c));
//     return MenubarContent{.children = qovi_ui::Seq{MenubarItem{.children = "New tab"}, MenubarSeparator{},
//                                                    MenubarItem{.children = "Print"}}}
//         .render(c);
//   };
//   return Menubar{.children = MenubarMenu{.children = file}}.render(cx);
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/menu/rows.hpp"

namespace qovi_ui::menubar {

// The menubar family's hook prefix and the classes it does not share with the dropdown.
struct MenubarFamily {
  static constexpr qovi_core::shared::Piece kHook{"menubar"};
  static constexpr std::string_view kLabelClass = "px-2 py-1.5 text-sm font-medium";
  static constexpr std::string_view kSeparatorClass = "-mx-1 my-1 h-px bg-border";
  static constexpr std::string_view kSubContentClass =
      "z-50 min-w-[8rem] overflow-hidden rounded-md border bg-popover text-popover-foreground shadow-lg p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";
};

inline constexpr std::string_view kBarClass = "flex h-9 items-center gap-1 rounded-md border bg-background p-1 shadow-sm";
inline constexpr std::string_view kTriggerClass =
    "flex items-center rounded-sm px-2 py-1 text-sm font-medium outline-none select-none cursor-default focus:bg-accent focus:text-accent-foreground data-[state=open]:bg-accent data-[state=open]:text-accent-foreground";
inline constexpr std::string_view kContentClass =
    "z-50 min-w-[12rem] overflow-visible rounded-md border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2";

// The bar; its children are the menus.
template <class C = std::string_view>
struct Menubar {
  std::optional<std::string_view> class_{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-menubar-root="" role="menubar")");
    menu::rows::detail::class_attr(cx, kBarClass, class_);
    cx.chunk(">");
    return menu::rows::detail::children_and_close(cx, children);
  }
};

// One menu of the bar; its children are its trigger, then its panel.
template <class C = std::string_view>
struct MenubarMenu {
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return menu::rows::detail::box(cx, R"(<div data-menubar-menu="" data-state="closed" style="position: relative;">)",
                                   children);
  }
};

// The button of one menu, around its title.
template <class C = std::string_view>
struct MenubarTrigger {
  C children{};
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        R"(<button data-menubar-trigger="" type="button" role="menuitem" aria-haspopup="menu" aria-expanded="false" data-state="closed")");
    menu::rows::detail::class_attr(cx, kTriggerClass, class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</button>");
    return {};
  }
};

// A menu's panel, hidden and placed just below the menu's box.
template <class C = std::string_view>
struct MenubarContent {
  std::string_view align = "start";  // written as data-align; no script reads it
  std::optional<std::string_view> class_{};
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-menubar-content="" data-state="closed" data-side="bottom" data-align=")");
    cx.attr(align);
    cx.chunk(R"(" role="menu" tabindex="-1")");
    menu::rows::detail::class_attr(cx, kContentClass, class_);
    cx.chunk(R"( style="display: none; position: absolute; top: 100%; left: 0;">)");
    return menu::rows::detail::children_and_close(cx, children);
  }
};

// A row that opens a nested panel; its children are its trigger row, then the panel.
template <class C = std::string_view>
struct MenubarSub {
  C children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return menu::rows::detail::box(cx, R"(<div data-menubar-sub="" data-state="closed" style="position: relative;">)",
                                   children);
  }
};

template <class C = std::string_view>
using MenubarSubTrigger = menu::rows::SubTrigger<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarSubContent = menu::rows::SubContent<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarGroup = menu::rows::Group<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarItem = menu::rows::InsetItem<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarLabel = menu::rows::Label<MenubarFamily, C>;
using MenubarSeparator = menu::rows::Separator<MenubarFamily>;
template <class C = std::string_view>
using MenubarShortcut = menu::rows::Shortcut<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarCheckboxItem = menu::rows::CheckboxItem<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarRadioGroup = menu::rows::RadioGroup<MenubarFamily, C>;
template <class C = std::string_view>
using MenubarRadioItem = menu::rows::RadioItem<MenubarFamily, C>;

}  // namespace qovi_ui::menubar
