// The toast region: a "Notifications" landmark holding an empty list that carries the
// region's settings. Toasts exist only in the browser: the runtime's toast API finds the
// list, builds one item per toast and inserts it there.
//
// Example:
//   return Toaster{.position = ToasterPosition::TopCenter, .duration = 6000}.render(cx);
//
// The runtime reads data-rich-colors as on only when it is "true", and data-close-button
// as on unless it is "false": the flags are written in those forms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/overlay/parts.hpp"

namespace qovi_ui::sonner {

// The corner the toasts gather in; a "top" corner stacks new toasts from the top.
enum class ToasterPosition : std::uint8_t { TopLeft, TopCenter, TopRight, BottomRight, BottomCenter, BottomLeft };

struct PositionRow {
  ToasterPosition position;
  std::string_view word;  // data-position
  std::string_view y;     // data-y-position
  std::string_view x;     // data-x-position
};

inline constexpr std::array<PositionRow, 6> kPositions{{
    {ToasterPosition::TopLeft, "top-left", "top", "left"},
    {ToasterPosition::TopCenter, "top-center", "top", "center"},
    {ToasterPosition::TopRight, "top-right", "top", "right"},
    {ToasterPosition::BottomRight, "bottom-right", "bottom", "right"},
    {ToasterPosition::BottomCenter, "bottom-center", "bottom", "center"},
    {ToasterPosition::BottomLeft, "bottom-left", "bottom", "left"},
}};
static_assert(overlay::parts::in_enum_order(kPositions, &PositionRow::position));

// The defaults are the runtime's own when the attributes are absent.
struct Toaster {
  ToasterPosition position = ToasterPosition::BottomRight;
  std::uint32_t duration = 4000;    // milliseconds a toast stays when it names no time of its own
  std::uint8_t visible_toasts = 3;  // toasts visible at once
  bool close_button = true;
  bool expand = true;  // a marker no script reads
  bool rich_colors = false;
  std::optional<std::string_view> class_{};  // the list's whole class attribute, escaped

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const PositionRow& row = kPositions[static_cast<std::size_t>(position)];
    cx.chunk(R"(<section aria-label="Notifications" tabindex="-1"><ol data-sonner-toaster="" data-theme="light")");
    if (rich_colors) cx.chunk(R"( data-rich-colors="true")");
    cx.chunk(R"( data-y-position=")");
    cx.attr(row.y);
    cx.chunk(R"(" data-x-position=")");
    cx.attr(row.x);
    cx.chunk(R"(" data-position=")");
    cx.attr(row.word);
    cx.chunk(R"(" data-duration=")");
    cx.num(duration);
    cx.chunk(R"(" data-visible-toasts=")");
    cx.num(static_cast<std::uint32_t>(visible_toasts));
    cx.chunk(close_button ? R"(" data-close-button)" : R"(" data-close-button="false")");
    cx.flag("data-expand", expand);
    cx.attr_if("class", class_);
    cx.chunk(R"( tabindex="-1"></ol></section>)");
    return {};
  }
};

}  // namespace qovi_ui::sonner
