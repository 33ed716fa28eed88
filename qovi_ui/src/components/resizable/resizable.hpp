// Resizable panels: the draggable handle between two panels, and the panel group and
// panels around it. The server writes the initial layout; dragging, keyboard resizing and
// the size bookkeeping are the client runtime's, which finds groups, handles and panels
// by their data-slot values.
//
// Example:
//   auto panels = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((ResizablePanel{.size = 50, .children = "One"}.render(c)));
//     QOVI_TRY(ResizableHandle{.with_handle = true}.render(c));
//     return ResizablePanel{.size = 50, .children = "Two"}.render(c);
//   };
//   return ResizablePanelGroup{.children = panels}.render(cx);
#pragma once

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

namespace qovi_ui::resizable {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

inline constexpr std::string_view kHandleClass =
    "relative flex w-px items-center justify-center bg-border after:absolute after:inset-y-0 after:left-1/2 after:w-1 after:-translate-x-1/2 focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring focus-visible:ring-offset-1 data-[orientation=vertical]:h-px data-[orientation=vertical]:w-full data-[orientation=vertical]:after:left-0 data-[orientation=vertical]:after:h-1 data-[orientation=vertical]:after:w-full data-[orientation=vertical]:after:-translate-y-1/2 data-[orientation=vertical]:after:translate-x-0 [&[data-orientation=vertical]>div]:rotate-90";
inline constexpr std::string_view kGripClass =
    "z-10 flex h-4 w-3 items-center justify-center rounded-sm border bg-border";

namespace detail {
inline constexpr std::string_view kGripIconTail =
    R"~(" width="10" height="10" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2"><circle cx="9" cy="12" r="1"/><circle cx="9" cy="5" r="1"/><circle cx="9" cy="19" r="1"/><circle cx="15" cy="12" r="1"/><circle cx="15" cy="5" r="1"/><circle cx="15" cy="19" r="1"/></svg>)~";
}  // namespace detail

// Six dots, 10 by 10 pixels.
inline constexpr std::string_view kGripIcon = joined<piece<part_markup::kSvgOpen>, piece<detail::kGripIconTail>>;

// The divider between the two panels it resizes (its previous and next siblings). It can
// take focus, for the arrow, Home and End keys.
struct ResizableHandle {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};  // attribute-escaped
  bool with_handle = false;              // draws a visible grip on the line

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-slot="resizable-handle" tabindex="0" role="separator")");
    part_markup::class_attr(cx, kHandleClass, class_);
    cx.attr_if("id", id);
    if (with_handle) {
      cx.chunk(joined<R"(><div class=")", piece<kGripClass>, R"(">)", piece<kGripIcon>, "</div></div>">);
    } else {
      cx.chunk("></div>");
    }
    return {};
  }
};

enum class ResizableOrientation : std::uint8_t { Horizontal, Vertical };

// The group of panels and handles; the orientation says which axis they share.
template <class Children = std::string_view>
struct ResizablePanelGroup {
  ResizableOrientation orientation = ResizableOrientation::Horizontal;
  std::optional<std::string_view> class_{};
  Children children{};  // panels and handles, alternating

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    const bool vertical = orientation == ResizableOrientation::Vertical;
    cx.chunk(vertical ? R"(<div data-slot="resizable-panel-group" data-orientation="vertical")"
                      : R"(<div data-slot="resizable-panel-group" data-orientation="horizontal")");
    qovi_core::shared::ClassParts<3> parts;
    parts.add("flex h-full w-full");
    if (vertical) parts.add("flex-col");
    parts.add_user(class_);
    cx.classes(parts);
    cx.chunk(">\n");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// One panel, sized as a percentage of its group.
template <class Children = std::string_view>
struct ResizablePanel {
  std::uint32_t size = 50;                  // the initial percentage
  std::optional<std::uint32_t> min_size{};  // the smallest percentage the runtime allows
  std::optional<std::string_view> class_{};
  Children children{};  // may hold a nested group

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-slot="resizable-panel" style="flex: )");
    cx.num(size);
    cx.chunk(R"( 1 0%")");
    part_markup::class_attr(cx, "min-w-0 min-h-0", class_);
    cx.chunk(R"( data-panel-size=")");
    cx.num(size);
    cx.chunk(R"(")");
    if (min_size) {
      cx.chunk(R"( data-min-size=")");
      cx.num(*min_size);
      cx.chunk(R"(")");
    }
    cx.chunk(">\n");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

}  // namespace qovi_ui::resizable
