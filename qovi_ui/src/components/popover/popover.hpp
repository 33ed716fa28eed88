// The popover: a floating panel anchored to a trigger button, with close markers that
// callers place inside the panel. The runtime finds the parts through their
// data-popover-* hooks and opens, positions, focuses and closes the panel.
//
// Example:
//   return Popover{.side = PopoverSide::Top,
//                  .trigger = PopoverTrigger{.children = "Open"},
//                  .content = PopoverContent{.children = PopoverClose{.children = "Close"}}}
//       .render(cx);
//
// A popover given `open` is written open throughout: the root, the panel (shown) and the
// trigger's aria-expanded, so that the first click closes what the reader sees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/optional_part.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::popover {

// The side of the trigger the panel opens on, written as data-side.
enum class PopoverSide : std::uint8_t { Top, Bottom, Left, Right };
// The panel's alignment along that side, written as data-align.
enum class PopoverAlign : std::uint8_t { Center, Start, End };

inline constexpr std::array<std::string_view, 4> kSideWords{"top", "bottom", "left", "right"};
inline constexpr std::array<std::string_view, 3> kAlignWords{"center", "start", "end"};

inline constexpr std::string_view kTriggerClass = dialog::kTriggerClass;
inline constexpr std::string_view kContentClass =
    "z-50 w-72 border border-border bg-popover text-popover-foreground p-4 shadow-md outline-none rounded-md";

namespace detail {

// Renders a trigger or a panel in the root's state.
template <class W, class Opt>
qovi_core::RenderResult render_in_state(qovi_core::web::WebContext<W>& cx, Opt&& part, bool open) {
  if (part) return (*std::forward<Opt>(part)).render(cx, open);
  return {};
}

}  // namespace detail

// Declares `render(cx, open = false)` for lvalues and rvalues, as QOVI_UI_CHILDREN_RENDER
// does, for the parts whose markup follows the root's state.
#define QOVI_POPOVER_PART_RENDER \
  template <class W> \
  requires qovi_core::render::WebRender<const Children&, W> qovi_core::RenderResult \
  render(qovi_core::web::WebContext<W>& cx, bool open = false) \
  const& { return write(*this, cx, open); } \
  template <class W> \
  requires qovi_core::render::WebRender<Children, W> qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx, \
                                                                                    bool open = false) && { \
    return write(std::move(*this), cx, open); \
  }

// The button that toggles the popover. Written on its own it is closed.
template <class Children = std::string_view>
struct PopoverTrigger {
  std::optional<std::string_view> class_{};
  Children children{};  // the label

  QOVI_POPOVER_PART_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx, bool open) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kTriggerClass).add_user(self.class_);
    cx.chunk(open ? R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="true")"
                  : R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false")");
    cx.classes(classes);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</button>");
    return {};
  }
};

// The panel. Written on its own it is closed and hidden.
template <class Children = std::string_view>
struct PopoverContent {
  std::optional<std::string_view> class_{};
  Children children{};  // the panel's body

  QOVI_POPOVER_PART_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx, bool open) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kContentClass).add_user(self.class_);
    cx.chunk(open ? R"(<div data-popover-content="" data-state="open" role="dialog" tabindex="-1")"
                  : R"(<div data-popover-content="" data-state="closed" role="dialog" tabindex="-1")");
    cx.classes(classes);
    cx.chunk(open ? R"( style="position: absolute;">)" : R"( style="display: none; position: absolute;">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

#undef QOVI_POPOVER_PART_RENDER

// A marker placed inside the panel: a click inside it closes the popover. Its class is the
// whole class attribute, escaped, and always written.
template <class Children = std::string_view>
struct PopoverClose {
  std::string_view class_{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(R"(<span data-popover-close="" class=")");
    cx.attr(self.class_);
    cx.chunk(R"(">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</span>");
    return {};
  }
};

// The root: the unit the runtime opens, closes and positions against.
template <class TriggerChildren = std::string_view, class ContentChildren = std::string_view>
struct Popover {
  bool open = false;
  PopoverSide side = PopoverSide::Bottom;
  PopoverAlign align = PopoverAlign::Center;
  OptionalPart<PopoverTrigger<TriggerChildren>> trigger{};
  OptionalPart<PopoverContent<ContentChildren>> content{};

  QOVI_UI_PARTS_RENDER(PopoverTrigger<TriggerChildren>, PopoverContent<ContentChildren>)

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    cx.chunk(self.open ? R"(<div data-popover-root="" data-state="open" data-side=")"
                       : R"(<div data-popover-root="" data-state="closed" data-side=")");
    cx.attr(kSideWords[static_cast<std::size_t>(self.side)]);
    cx.chunk(R"(" data-align=")");
    cx.attr(kAlignWords[static_cast<std::size_t>(self.align)]);
    cx.chunk(R"(" style="position: relative; display: inline-block;">)");
    const bool open = self.open;
    QOVI_TRY(detail::render_in_state(cx, std::forward<Self>(self).trigger, open));
    QOVI_TRY(detail::render_in_state(cx, std::forward<Self>(self).content, open));
    cx.chunk("</div>");
    return {};
  }
};

namespace detail {
template <class Part>
using ChildrenOf = std::remove_cvref_t<decltype(std::declval<Part&>().children)>;
}  // namespace detail

// A popover given both its parts deduces their children's types, as
// `Popover{.side = ..., .trigger = PopoverTrigger{...}, .content = PopoverContent{...}}`. The
// parts stay optional members, so a popover written without them is still the bare root
// (`Popover<>{}`).
template <class... A>
requires HasTwoParts<A...> Popover(A...)
->Popover<detail::ChildrenOf<DeducedPartAt<0, A...>>, detail::ChildrenOf<DeducedPartAt<1, A...>>>;
template <class... A>
requires HasNoParts<A...> Popover(A...)
->Popover<>;

}  // namespace qovi_ui::popover
