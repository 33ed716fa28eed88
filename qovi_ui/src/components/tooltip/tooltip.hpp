// The tooltip: a short, non-interactive hint shown beside a trigger on hover or keyboard
// focus. Always written closed; the runtime shows the bubble after the root's delay,
// places it on the chosen side and hides it when the pointer or the focus leaves.
//
// Example:
//   return Tooltip{.delay = TooltipDelay::Short,
//                  .trigger = TooltipTrigger{.children = "Hover me"},
//                  .content = TooltipContent{.children = "Add to library"}}
//       .render(cx);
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
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/optional_part.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::tooltip {

// The side of the trigger the bubble shows on, written as data-side.
enum class TooltipSide : std::uint8_t { Top, Bottom, Left, Right };
// The bubble's alignment along that side, written as data-align.
enum class TooltipAlign : std::uint8_t { Center, Start, End };
// The wait before the bubble shows, written as data-delay in milliseconds.
enum class TooltipDelay : std::uint8_t { None, Short, Normal, Long };

inline constexpr std::array<std::string_view, 4> kSideWords{"top", "bottom", "left", "right"};
inline constexpr std::array<std::string_view, 3> kAlignWords{"center", "start", "end"};
// Fixed words, not numbers turned into text.
inline constexpr std::array<std::string_view, 4> kDelayWords{"0", "100", "200", "400"};

inline constexpr std::string_view kContentClass =
    "z-50 overflow-hidden bg-gray-900 text-gray-50 px-3 py-1.5 text-xs shadow-md whitespace-nowrap rounded-md";

// The element that is hovered or focused: in the keyboard focus order, so focus alone
// shows the tooltip. Its class is the whole class attribute, escaped, written only when
// given.
template <class Children = std::string_view>
struct TooltipTrigger {
  std::optional<std::string_view> class_{};
  Children children{};  // a label or markup such as an icon

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<span data-tooltip-trigger="" tabindex="0")");
    cx.attr_if("class", self.class_);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</span>");
    return {};
  }
};

// The bubble, closed and hidden.
template <class Children = std::string_view>
struct TooltipContent {
  std::optional<std::string_view> class_{};
  Children children{};  // a text or rich content

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kContentClass).add_user(self.class_);
    cx.chunk(R"(<div data-tooltip-content="" data-state="closed" role="tooltip")");
    cx.classes(classes);
    cx.chunk(R"( style="display: none; position: absolute;">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

// The root: the unit the runtime shows, hides and positions against; trigger first.
template <class Trigger = TooltipTrigger<>, class Content = TooltipContent<>>
struct Tooltip {
  TooltipSide side = TooltipSide::Top;
  TooltipAlign align = TooltipAlign::Center;
  TooltipDelay delay = TooltipDelay::Normal;
  OptionalPart<Trigger> trigger{};
  OptionalPart<Content> content{};

  QOVI_UI_PARTS_RENDER(Trigger, Content)

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<div data-tooltip-root="" data-state="closed" data-side=")");
    cx.attr(kSideWords[static_cast<std::size_t>(self.side)]);
    cx.chunk(R"(" data-align=")");
    cx.attr(kAlignWords[static_cast<std::size_t>(self.align)]);
    cx.chunk(R"(" data-delay=")");
    cx.attr(kDelayWords[static_cast<std::size_t>(self.delay)]);
    cx.chunk(R"(" style="position: relative; display: inline-block;">)");
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).trigger));
    QOVI_TRY(overlay::parts::render_optional(cx, std::forward<Self>(self).content));
    cx.chunk("</div>");
    return {};
  }
};

// A tooltip given both its parts deduces their types, as
// `Tooltip{.side = ..., .trigger = ..., .content = ...}`. The parts stay optional members, so
// a tooltip written without them is still the bare root (`Tooltip<>{}`).
template <class... A>
requires HasTwoParts<A...> Tooltip(A...)
->Tooltip<DeducedPartAt<0, A...>, DeducedPartAt<1, A...>>;
template <class... A>
requires HasNoParts<A...> Tooltip(A...)
->Tooltip<>;

}  // namespace qovi_ui::tooltip
