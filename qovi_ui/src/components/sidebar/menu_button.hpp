// The clickable row of a sidebar menu item: three heights, two looks, the current-entry
// mark, and a trigger form that toggles the enclosing collapsible menu item. Part of the
// sidebar family (sidebar.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::sidebar {

enum class SidebarMenuButtonSize : std::uint8_t { Default, Sm, Lg };
enum class SidebarMenuButtonVariant : std::uint8_t { Default, Outline };

inline constexpr std::string_view kMenuButtonClass =
    "peer/menu-button flex w-full items-center gap-2 overflow-hidden rounded-md p-2 text-left text-sm outline-hidden ring-sidebar-ring transition-[width,height,padding] hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 active:bg-sidebar-accent active:text-sidebar-accent-foreground disabled:pointer-events-none disabled:opacity-50 group-has-[[data-slot=sidebar-menu-action]]/menu-item:pr-8 aria-disabled:pointer-events-none aria-disabled:opacity-50 data-[active=true]:bg-sidebar-accent data-[active=true]:font-medium data-[active=true]:text-sidebar-accent-foreground data-[state=open]:hover:bg-sidebar-accent data-[state=open]:hover:text-sidebar-accent-foreground group-data-[collapsible=icon]:size-8! group-data-[collapsible=icon]:p-2! [&>span:last-child]:truncate [&>svg]:size-4 [&>svg]:shrink-0";

inline constexpr std::array<std::string_view, 3> kMenuButtonSizeWords{"default", "sm", "lg"};
inline constexpr std::array<std::string_view, 3> kMenuButtonSizeClasses{"", "h-7 text-xs",
                                                                        "h-12 text-sm group-data-[collapsible=icon]:p-0!"};
inline constexpr std::array<std::string_view, 2> kMenuButtonVariantClasses{
    "",
    "bg-background shadow-[0_0_0_1px_hsl(var(--sidebar-border))] hover:bg-sidebar-accent hover:text-sidebar-accent-foreground hover:shadow-[0_0_0_1px_hsl(var(--sidebar-accent))]"};

template <class Children = std::string_view>
struct SidebarMenuButton {
  SidebarMenuButtonSize size = SidebarMenuButtonSize::Default;
  bool active = false;  // marks the current entry
  SidebarMenuButtonVariant variant = SidebarMenuButtonVariant::Default;
  bool collapsible_trigger = false;  // toggles the enclosing collapsible menu item
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(collapsible_trigger
                 ? R"(<button type="button" data-slot="sidebar-menu-button" data-collapsible-trigger="" data-active=")"
                 : R"(<button type="button" data-slot="sidebar-menu-button" data-active=")");
    cx.attr(part_markup::flag_word(active));
    cx.chunk(R"(" data-size=")");
    cx.attr(kMenuButtonSizeWords[static_cast<std::size_t>(size)]);
    cx.chunk(R"(")");
    // The size and variant parts are always in the list, also when empty: an empty part
    // keeps its space, so a default button's class ends in two spaces (intended).
    qovi_core::shared::ClassParts<5> parts;
    parts.add(kMenuButtonClass)
        .add(kMenuButtonSizeClasses[static_cast<std::size_t>(size)])
        .add(kMenuButtonVariantClasses[static_cast<std::size_t>(variant)])
        .add_user(class_);
    cx.classes(parts);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</button>")
};

}  // namespace qovi_ui::sidebar
