// The calendar's props record and its two enumerations.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::components::calendar::calendar {

enum class CalendarMode : std::uint8_t { Single, Range };

// A stored value other than Monday (0) counts as Sunday.
enum class CalendarWeekStart : std::uint8_t { Monday, Sunday };

constexpr std::string_view display(CalendarMode m) noexcept {
  return m == CalendarMode::Single ? "single" : "range";
}
constexpr std::string_view display(CalendarWeekStart w) noexcept {
  return w == CalendarWeekStart::Monday ? "monday" : "sunday";
}
inline std::ostream& operator<<(std::ostream& os, CalendarMode m) { return os << display(m); }
inline std::ostream& operator<<(std::ostream& os, CalendarWeekStart w) { return os << display(w); }

// One month calendar. Day fields are day numbers of the displayed month; a number that
// the month does not have marks nothing. `class_` is written unescaped: callers pass
// fixed class texts without a double quote.
struct Calendar {
  std::optional<std::string_view> class_;
  std::uint16_t year;  // used unchanged
  std::uint8_t month;  // 1..12; 0 reads as 1, above 12 as 12
  std::optional<std::uint8_t> selected;
  std::optional<std::uint8_t> today;
  std::optional<std::uint8_t> disabled_before;  // days below it are disabled
  std::optional<std::uint8_t> range_start;
  std::optional<std::uint8_t> range_end;
  CalendarMode mode;
  CalendarWeekStart week_start;
  bool show_dropdowns;  // month and year selects instead of previous/next buttons

  // Writes the whole calendar; never fails on its own.
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

}  // namespace qovi_ui::components::calendar::calendar
