// The sidebar's frame: the provider that carries the widths and the state, the side panel,
// the main area beside it, and the trigger and rail buttons that toggle the panel. The
// panel is always written expanded; the client runtime restores a saved state and toggles
// it. Part of the sidebar family (sidebar.hpp).
//
//   SidebarProvider{.class_ = "h-full min-h-0", .children = [&](auto& cx) {
//     Sidebar{.collapsible = SidebarCollapsible::Icon, .children = panel}.render(cx);
//     SidebarInset{.children = main}.render(cx); }}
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
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::sidebar {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// The screen edge the panel stands at.
enum class SidebarSide : std::uint8_t { Left, Right };
// The panel's look.
enum class SidebarVariant : std::uint8_t { Sidebar, Floating, Inset };
// How the panel collapses: slid out of view, narrowed to its icons, or not at all.
enum class SidebarCollapsible : std::uint8_t { Offcanvas, Icon, None };

inline constexpr std::string_view kProviderClass =
    "group/sidebar-wrapper flex min-h-svh w-full has-[[data-variant=inset]]:bg-sidebar";
inline constexpr std::string_view kGapClass =
    "relative w-(--sidebar-width) bg-transparent transition-[width] duration-200 ease-linear group-data-[collapsible=offcanvas]/sidebar-wrapper:w-0 group-data-[side=right]/sidebar-wrapper:rotate-180";
inline constexpr std::string_view kPanelClass =
    "group peer fixed inset-y-0 z-10 hidden h-svh w-(--sidebar-width) transition-[left,right,width] duration-200 ease-linear md:flex text-sidebar-foreground";
inline constexpr std::string_view kInnerClass =
    "flex h-full w-full flex-col bg-sidebar group-data-[variant=floating]:rounded-lg group-data-[variant=floating]:border group-data-[variant=floating]:border-sidebar-border group-data-[variant=floating]:shadow-sm";
inline constexpr std::string_view kInsetClass =
    "relative flex min-h-svh flex-1 flex-col bg-background peer-data-[variant=inset]:min-h-[calc(100svh-var(--spacing)*4)] md:peer-data-[variant=inset]:m-2 md:peer-data-[state=collapsed]:peer-data-[variant=inset]:ml-2 md:peer-data-[variant=inset]:ml-0 md:peer-data-[variant=inset]:rounded-xl md:peer-data-[variant=inset]:shadow-sm";
inline constexpr std::string_view kTriggerClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium transition-colors hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:pointer-events-none disabled:opacity-50 h-7 w-7";
inline constexpr std::string_view kRailClass =
    "absolute inset-y-0 z-20 hidden w-4 -translate-x-1/2 transition-all ease-linear after:absolute after:inset-y-0 after:left-1/2 after:w-[2px] hover:after:bg-sidebar-border group-data-[side=left]:-right-4 group-data-[side=right]:left-0 in-data-[side=left]:cursor-w-resize in-data-[side=right]:cursor-e-resize [[data-side=left][data-state=collapsed]_&]:cursor-e-resize [[data-side=right][data-state=collapsed]_&]:cursor-w-resize group-data-[collapsible=offcanvas]:translate-x-0 group-data-[collapsible=offcanvas]:after:left-full hover:group-data-[collapsible=offcanvas]:bg-sidebar [[data-side=left][data-collapsible=offcanvas]_&]:-right-2 [[data-side=right][data-collapsible=offcanvas]_&]:-left-2 sm:flex";
// The class of a panel that does not collapse.
inline constexpr std::string_view kFixedPanelClass =
    "flex h-full w-(--sidebar-width) flex-col bg-sidebar text-sidebar-foreground";

// Value words and the class parts they select. The gap and inner classes are the same
// for every side, variant and mode: they already carry the selectors for all of them.
inline constexpr std::array<std::string_view, 2> kSideWords{"left", "right"};
inline constexpr std::array<std::string_view, 2> kSideClasses{"left-0", "right-0"};
inline constexpr std::array<std::string_view, 3> kVariantWords{"sidebar", "floating", "inset"};
inline constexpr std::array<std::string_view, 3> kVariantClasses{"", "p-2", "p-2"};  // "": no part
inline constexpr std::array<std::string_view, 3> kCollapsibleWords{"offcanvas", "icon", "none"};
inline constexpr std::string_view kIconModeClass =
    "data-[collapsible=icon]:w-(--sidebar-width-icon) data-[collapsible=icon]:overflow-hidden";
// Off-canvas moves the collapsed panel its own width out past its edge.
inline constexpr std::array<std::string_view, 2>
    kOffcanvasClasses{"data-[collapsible=offcanvas]:left-[calc(var(--sidebar-width)*-1)]",
                      "data-[collapsible=offcanvas]:right-[calc(var(--sidebar-width)*-1)]"};

namespace detail {
inline constexpr std::string_view kPanelIconTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><rect width="18" height="18" x="3" y="3" rx="2"/><path d="M9 3v18"/></svg>)~";

// The inset's and the trigger's opening chunk, base class and closing chunk; the trigger's
// children are its icon.
QOVI_UI_PART_SLOT(InsetSlot, R"(<main data-slot="sidebar-inset")", kInsetClass, "</main>");
QOVI_UI_PART_SLOT(TriggerSlot, R"(<button type="button" data-slot="sidebar-trigger" data-sidebar-trigger="")",
                  kTriggerClass, R"(<span class="sr-only">Toggle Sidebar</span></button>)");
}  // namespace detail

// The trigger's usual content: a panel outline with its divider.
inline constexpr std::string_view kPanelIcon = joined<piece<part_markup::kSvgOpen>, piece<detail::kPanelIconTail>>;
struct SidebarPanelIcon {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(kPanelIcon);
    return {};
  }
};

// The whole frame: the panel's widths and the state the runtime toggles.
template <class Children = std::string_view>
struct SidebarProvider {
  std::string_view state = "expanded";  // the runtime knows "expanded" and "collapsed"
  std::optional<std::string_view> class_{};
  Children children{};  // the sidebar, then the inset

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-sidebar-provider="" data-state=")");
    cx.attr(state);
    cx.chunk(R"(")");
    cx.chunk(R"~( style="--sidebar-width: 16rem; --sidebar-width-icon: 3rem;")~");
    part_markup::class_attr(cx, kProviderClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The side panel. A collapsible panel is three elements: an empty gap that keeps the
// panel's width in the page flow, the fixed panel, and its inner element holding the
// children; all are written expanded. A panel that does not collapse is one element.
template <class Children = std::string_view>
struct Sidebar {
  SidebarSide side = SidebarSide::Left;
  SidebarVariant variant = SidebarVariant::Sidebar;
  SidebarCollapsible collapsible = SidebarCollapsible::Offcanvas;
  std::optional<std::string_view> class_{};  // the last class part
  Children children{};                       // the panel's sections, then the rail

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    const auto side_at = static_cast<std::size_t>(side);
    const auto variant_at = static_cast<std::size_t>(variant);
    if (collapsible == SidebarCollapsible::None) {
      cx.chunk(R"(<div data-slot="sidebar" data-side=")");
      cx.attr(kSideWords[side_at]);
      cx.chunk(R"(" data-variant=")");
      cx.attr(kVariantWords[variant_at]);
      cx.chunk(R"(" data-collapsible="none")");
      part_markup::class_attr(cx, kFixedPanelClass, class_);
      cx.chunk(">");
      return;
    }
    cx.chunk(joined<R"(<div data-slot="sidebar-gap" data-state="expanded" class=")", piece<kGapClass>,
                    R"("></div><div data-slot="sidebar" data-side=")">);
    cx.attr(kSideWords[side_at]);
    cx.chunk(R"(" data-variant=")");
    cx.attr(kVariantWords[variant_at]);
    cx.chunk(R"(" data-collapsible="" data-collapsible-mode=")");
    cx.attr(kCollapsibleWords[static_cast<std::size_t>(collapsible)]);
    cx.chunk(R"(" data-state="expanded")");
    qovi_core::shared::ClassParts<6> parts;
    parts.add(kPanelClass).add(kSideClasses[side_at]);
    if (!kVariantClasses[variant_at].empty()) parts.add(kVariantClasses[variant_at]);
    parts.add(collapsible == SidebarCollapsible::Icon ? kIconModeClass : kOffcanvasClasses[side_at]);
    parts.add_user(class_);
    cx.classes(parts);
    cx.chunk(joined<R"(><div data-sidebar="sidebar" class=")", piece<kInnerClass>, R"(">)">);
  }
  template <class W>
  void close_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(collapsible == SidebarCollapsible::None ? "</div>" : "</div></div>");
  }

  QOVI_UI_CONTAINER_RENDER
};

// The main area beside the panel.
template <class Children = std::string_view>
using SidebarInset = part_markup::ClassedPart<detail::InsetSlot, Children>;

// The button that toggles the enclosing provider; its text is for screen readers only.
template <class Children = SidebarPanelIcon>
using SidebarTrigger = part_markup::ClassedPart<detail::TriggerSlot, Children>;

// The narrow toggle along the panel's edge, out of the tab order.
struct SidebarRail {
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(
        R"(<button type="button" data-slot="sidebar-rail" data-sidebar-rail="" aria-label="Toggle Sidebar" tabindex="-1")");
    part_markup::class_attr(cx, kRailClass, class_);
    cx.chunk("></button>");
    return {};
  }
};

}  // namespace qovi_ui::sidebar
