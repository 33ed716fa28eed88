// The header row with previous and next buttons around the month heading.
#pragma once

#include <string_view>

#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/class_texts.hpp"
#include "qovi_ui/src/components/calendar/shared_chunks.hpp"

namespace qovi_ui::components::calendar::calendar::render {

namespace nav_chunks {
using qovi_core::shared::static_join;
using shared_chunks::kHeaderRowOpen;
using shared_chunks::kTagEnd;

inline constexpr std::string_view kPrevOpen = "\"><button data-calendar-prev=\"\" type=\"button\" class=\"";
inline constexpr std::string_view kPrevClose = "\">\xC2\xAB</button><span data-calendar-heading=\"\" class=\"";
inline constexpr std::string_view kNextOpen = "</span><button data-calendar-next=\"\" type=\"button\" class=\"";
inline constexpr std::string_view kNextClose = "\">\xC2\xBB</button></div>";

// Everything before the heading text, and everything after it.
inline constexpr std::string_view kBeforeHeading =
    static_join<kHeaderRowOpen, kPrevOpen, classes::kNavButtonClass, kPrevClose, classes::kHeadingClass, kTagEnd>;
inline constexpr std::string_view kAfterHeading = static_join<kNextOpen, classes::kNavButtonClass, kNextClose>;
}  // namespace nav_chunks

// The buttons carry no target month: the client runtime moves from the root's
// data-month/data-year and rewrites the heading as "<month name> <year>".
template <class W>
void nav_header(std::string_view month_name, std::string_view year_text, qovi_core::web::WebContext<W>& cx) {
  cx.writer.extend_static(nav_chunks::kBeforeHeading);
  qovi_core::render::write_text(cx, month_name);
  cx.writer.push(' ');
  qovi_core::render::write_text(cx, year_text);
  cx.writer.extend_static(nav_chunks::kAfterHeading);
}

}  // namespace qovi_ui::components::calendar::calendar::render
