// The scroll area: a clipping box whose inner viewport scrolls natively; the component
// stylesheet gives the viewport's scrollbars their thin, themed look. No script.
//
// Example:
//   return ScrollArea{.class_ = "h-72 w-48 rounded-md border", .children = "A long list of tags"}.render(cx);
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

namespace qovi_ui::scroll_area {

inline constexpr std::string_view kViewportClass = "relative overflow-auto h-full w-full rounded-[inherit]";

// The outer box, sized by the caller's class; the content scrolls inside its viewport.
template <class Children = std::string_view>
struct ScrollArea {
  std::optional<std::string_view> class_{};  // the outer box only, never the viewport
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-scroll-area="")");
    part_markup::class_attr(cx, "relative", class_);
    cx.chunk(R"(><div data-scroll-area-viewport="" class=")");
    cx.chunk(kViewportClass);  // nothing in it to escape
    cx.chunk(R"(">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div></div>")
};

enum class ScrollBarOrientation : std::uint8_t { Vertical, Horizontal };

inline constexpr std::array<std::string_view, 2> kScrollBarWords{"vertical", "horizontal"};
inline constexpr std::array<std::string_view, 2>
    kScrollBarClasses{"flex touch-none select-none transition-colors h-full w-2.5 border-l border-l-transparent p-px",
                      "flex touch-none select-none transition-colors h-2.5 flex-col border-t border-t-transparent p-px"};

// A bar element with no content. The viewport's own scrollbars do the scrolling; no page
// places one.
struct ScrollBar {
  ScrollBarOrientation orientation = ScrollBarOrientation::Vertical;
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const auto at = static_cast<std::size_t>(orientation);
    cx.chunk(R"(<div data-scroll-bar="" data-orientation=")");
    cx.attr(kScrollBarWords[at]);
    cx.chunk(R"(")");
    part_markup::class_attr(cx, kScrollBarClasses[at], class_);
    cx.chunk("></div>");
    return {};
  }
};

}  // namespace qovi_ui::scroll_area
