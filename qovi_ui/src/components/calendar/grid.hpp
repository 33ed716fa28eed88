// The calendar's markup around its header: the root element with the client runtime's
// hooks, the weekday row and the grid of day buttons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/calendar_props.hpp"
#include "qovi_ui/src/components/calendar/class_texts.hpp"
#include "qovi_ui/src/components/calendar/month_model.hpp"
#include "qovi_ui/src/components/calendar/nav_header.hpp"
#include "qovi_ui/src/components/calendar/select_header.hpp"
#include "qovi_ui/src/components/calendar/shared_chunks.hpp"

namespace qovi_ui::components::calendar::calendar::render {

namespace grid_chunks {
using qovi_core::shared::static_join;
using namespace classes;
using shared_chunks::kTagEnd;

inline constexpr std::string_view kSpace = " ";

inline constexpr std::string_view kRootOpen = "<div data-calendar=\"\" data-month=\"";
inline constexpr std::string_view kYearAttr = "\" data-year=\"";
inline constexpr std::string_view kModeAttr = "\" data-mode=\"";
inline constexpr std::string_view kWeekStartAttr = "\" data-week-start=\"";
inline constexpr std::string_view kClassAttr = "\" class=\"";
inline constexpr std::string_view kRootClassOpen = static_join<kClassAttr, kRootClass>;

// The weekday row and the grid's opening tag: fixed for each week start.
inline constexpr std::string_view kWeekdaysOpen = "<div data-calendar-weekdays=\"\" class=\"";
inline constexpr std::string_view kLabelOpenStart = "<span class=\"";
inline constexpr std::string_view kLabelOpen = static_join<kLabelOpenStart, kWeekdayLabelClass, kTagEnd>;
inline constexpr std::string_view kLabelClose = "</span>";
inline constexpr std::string_view kGridOpen = "</div><div data-calendar-grid=\"\" role=\"grid\" class=\"";

template <const std::array<std::string_view, 7>& L>
inline constexpr std::string_view kWeekdayRow = static_join<
    kWeekdaysOpen, kWeekdayRowClass, kTagEnd,
    kLabelOpen, L[0], kLabelClose, kLabelOpen, L[1], kLabelClose, kLabelOpen, L[2], kLabelClose,
    kLabelOpen, L[3], kLabelClose, kLabelOpen, L[4], kLabelClose, kLabelOpen, L[5], kLabelClose,
    kLabelOpen, L[6], kLabelClose,
    kGridOpen, kGridClass, kTagEnd>;
inline constexpr std::string_view kWeekdaysMonday = kWeekdayRow<kWeekdaysFromMonday>;
inline constexpr std::string_view kWeekdaysSunday = kWeekdayRow<kWeekdaysFromSunday>;

// Cells of the neighbouring months: no day number, always disabled.
inline constexpr std::string_view kOutsideOpen = "<button data-calendar-day=\"\" data-date=\"";
inline constexpr std::string_view kOutsideAttrs = "\" data-outside=\"\" type=\"button\" disabled=\"\" class=\"";
inline constexpr std::string_view kOutsideTail =
    static_join<kOutsideAttrs, kDayCellClass, kSpace, kOutsideClass, kTagEnd>;

// Days of the month.
inline constexpr std::string_view kDayOpen = "<button data-calendar-day=\"";
inline constexpr std::string_view kDateAttr = "\" data-date=\"";
inline constexpr std::string_view kStateSelected = " data-state=\"selected\"";
inline constexpr std::string_view kRangeStartAttr = " data-range-start";
inline constexpr std::string_view kRangeEndAttr = " data-range-end";
inline constexpr std::string_view kInRangeAttr = " data-in-range";
inline constexpr std::string_view kTodayAttr = " data-today";
inline constexpr std::string_view kDisabledAttr = " disabled";
inline constexpr std::string_view kTypeAndClass = " type=\"button\" class=\"";
inline constexpr std::string_view kDayClassOpen = static_join<kTypeAndClass, kDayCellClass>;
inline constexpr std::string_view kSelectedPart = static_join<kSpace, kSelectedClass>;
inline constexpr std::string_view kRangeStartPart = static_join<kSpace, kRangeStartClass>;
inline constexpr std::string_view kRangeEndPart = static_join<kSpace, kRangeEndClass>;
inline constexpr std::string_view kInRangePart = static_join<kSpace, kInRangeClass>;
inline constexpr std::string_view kTodayPart = static_join<kSpace, kTodayClass>;
inline constexpr std::string_view kDisabledPart = static_join<kSpace, kDisabledClass>;

inline constexpr std::string_view kCellClose = "</button>";
inline constexpr std::string_view kClose = "</div></div>";
inline constexpr std::string_view kNothing = "";
inline constexpr std::string_view kQuote = "\"";
inline constexpr std::string_view kQuoteDayClassOpen = static_join<kQuote, kTypeAndClass, kDayCellClass>;

// A short text held by value, so that tables of them can be built at compile time.
template <std::size_t Cap>
struct SmallText {
  char bytes[Cap] = {};
  std::size_t size = 0;
  constexpr std::string_view view() const noexcept { return {bytes, size}; }
};

// For every day number 0..31: `before`, the number, `after`.
template <std::size_t Cap>
constexpr std::array<SmallText<Cap>, 32> per_day(std::string_view before, std::string_view after) {
  std::array<SmallText<Cap>, 32> table{};
  for (std::size_t d = 0; d < table.size(); ++d) {
    for (std::string_view part : {before, kNumberTexts[d], after})
      for (char c : part) table[d].bytes[table[d].size++] = c;
  }
  return table;
}

// Markup around each day number, one append per piece: `<button data-calendar-day="D"
// data-date="`, `">D</button>` for days of the month, `D</button>` for outside cells.
inline constexpr auto kDayHeads = per_day<48>(kDayOpen, kDateAttr);
inline constexpr auto kDayTails = per_day<16>(kTagEnd, kCellClose);
inline constexpr auto kNumberCloses = per_day<16>(kNothing, kCellClose);
}  // namespace grid_chunks

// What marks one day of the displayed month.
struct DayFlags {
  bool range_start, range_end, in_range, selected, today, disabled;

  static constexpr DayFlags of(const Calendar& cal, std::uint8_t d) noexcept {
    DayFlags f{};
    f.range_start = cal.range_start == d;
    f.range_end = cal.range_end == d;
    f.in_range = cal.range_start && cal.range_end && *cal.range_start < d && d < *cal.range_end;
    f.selected = cal.selected == d || (f.range_start && f.range_end);
    f.today = cal.today == d;
    f.disabled = cal.disabled_before && d < *cal.disabled_before;
    return f;
  }

  constexpr bool any() const noexcept { return range_start || range_end || in_range || selected || today || disabled; }

  // The one state class a day shows, with its leading space, or an empty text.
  constexpr std::string_view state_part() const noexcept {
    using namespace grid_chunks;
    if (selected) return kSelectedPart;
    if (range_start) return kRangeStartPart;
    if (range_end) return kRangeEndPart;
    if (in_range) return kInRangePart;
    if (today) return kTodayPart;
    return {};
  }
};

// Dates and day numbers are digits and hyphens, written as they stand.
template <class W>
void outside_cell(DateText& date, std::uint8_t d, W& w) {
  using namespace grid_chunks;
  w.extend_static(kOutsideOpen);
  w.extend(date.for_day(d));
  w.extend_static(kOutsideTail);
  w.extend_static(kNumberCloses[d].view());
}

template <class W>
void month_cell(const Calendar& cal, DateText& date, std::uint8_t d, W& w) {
  using namespace grid_chunks;
  const DayFlags f = DayFlags::of(cal, d);
  w.extend_static(kDayHeads[d].view());
  w.extend(date.for_day(d));
  if (f.any()) {
    w.push('"');
    if (f.selected) w.extend_static(kStateSelected);
    if (f.range_start) w.extend_static(kRangeStartAttr);
    if (f.range_end) w.extend_static(kRangeEndAttr);
    if (f.in_range) w.extend_static(kInRangeAttr);
    if (f.today) w.extend_static(kTodayAttr);
    if (f.disabled) w.extend_static(kDisabledAttr);
    w.extend_static(kDayClassOpen);
    w.extend_static(f.state_part());
    if (f.disabled) w.extend_static(kDisabledPart);
  } else {
    w.extend_static(kQuoteDayClassOpen);  // the plain day: closing quote, type and base class at once
  }
  w.extend_static(kDayTails[d].view());
}

// Writes the root, the header chosen by `show_dropdowns`, the weekday row and the
// 35- or 42-cell grid. `m` is the record's month worked out by compute_month;
// `year_text` is the record's year in decimal.
template <class W>
void root(const Calendar& cal, const CalendarMonth& m, std::string_view year_text,
          qovi_core::web::WebContext<W>& cx) {
  using namespace grid_chunks;
  W& w = cx.writer;

  w.extend_static(kRootOpen);
  w.extend(m.month_text());
  w.extend_static(kYearAttr);
  qovi_core::shared::escape_attr_value(year_text, w);
  w.extend_static(kModeAttr);
  w.extend(display(cal.mode));
  w.extend_static(kWeekStartAttr);
  w.extend(display(cal.week_start));
  w.extend_static(kRootClassOpen);
  if (cal.class_ && !cal.class_->empty()) {
    w.push(' ');
    w.extend(*cal.class_);  // the caller's class, unescaped
  }
  w.extend_static(kTagEnd);

  if (cal.show_dropdowns) {
    select_header(m.month, m.year_range_start, m.year_range_end, cal.year, cx);
  } else {
    nav_header(m.month_name(), year_text, cx);
  }

  w.extend_static(cal.week_start == CalendarWeekStart::Monday ? kWeekdaysMonday : kWeekdaysSunday);

  DateText prev(m.prev_year, m.prev_month);
  const std::uint8_t first_leading = static_cast<std::uint8_t>(m.days_in_prev_month - m.leading + 1);
  for (std::uint8_t i = 0; i < m.leading; ++i) outside_cell(prev, static_cast<std::uint8_t>(first_leading + i), w);

  DateText current(cal.year, m.month);
  for (std::uint8_t d = 1; d <= m.days_in_month; ++d) month_cell(cal, current, d, w);

  DateText next(m.next_year, m.next_month);
  for (std::uint16_t d = 1; d <= m.trailing; ++d) outside_cell(next, static_cast<std::uint8_t>(d), w);

  w.extend_static(kClose);
}

}  // namespace qovi_ui::components::calendar::calendar::render
