// The calendar's samples: months in both week starts, a selected day, range selection
// with and without a first day, and the month and year selects. Each sample's name is
// its month, then what differs from a plain single-day calendar.
#pragma once

#include <cstdint>

#include "qovi_ui/src/components/calendar/calendar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::calendar {

using namespace qovi_ui::calendar;

// What a sample changes from the plain calendar.
enum class Kind : std::uint8_t { Plain, Sunday, Range, Dropdowns };

// The calendar of `Month` `Year`, with `Selected` selected (0: none).
template <class W, std::uint16_t Year, std::uint8_t Month, Kind K = Kind::Plain, std::uint8_t Selected = 0>
RenderResult month(WebContext<W>& cx) {
  Calendar cal{.year = Year, .month = Month};
  if (Selected != 0) cal.selected = Selected;
  if constexpr (K == Kind::Sunday) cal.week_start = CalendarWeekStart::Sunday;
  if constexpr (K == Kind::Range) cal.mode = CalendarMode::Range;
  cal.show_dropdowns = K == Kind::Dropdowns;
  return cal.render(cx);
}

using enum Kind;
// The catalog page's calendars of March 2026: selected, today marked, days before the 10th
// disabled, the month and year selects; and February 2024 with the leap day as today.
template <class W>
RenderResult selected_15(WebContext<W>& cx) {
  return Calendar{.year = 2026, .month = 3, .selected = 15}.render(cx);
}

template <class W>
RenderResult today_5(WebContext<W>& cx) {
  return Calendar{.year = 2026, .month = 3, .selected = 12, .today = 5}.render(cx);
}

template <class W>
RenderResult disabled_before_10(WebContext<W>& cx) {
  return Calendar{.year = 2026, .month = 3, .selected = 15, .today = 5, .disabled_before = 10}.render(cx);
}

template <class W>
RenderResult dropdowns_today_5(WebContext<W>& cx) {
  return Calendar{.year = 2026, .month = 3, .today = 5, .show_dropdowns = true}.render(cx);
}

template <class W>
RenderResult leap_day(WebContext<W>& cx) {
  return Calendar{.year = 2024, .month = 2, .today = 29}.render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"2021-01", month<W, 2021, 1>},
    {"2021-02", month<W, 2021, 2>},
    {"2025-01", month<W, 2025, 1>},
    {"2025-02", month<W, 2025, 2>},
    {"2025-02-sunday", month<W, 2025, 2, Sunday>},
    {"2025-03", month<W, 2025, 3>},
    {"2025-03-sunday", month<W, 2025, 3, Sunday>},
    {"2025-03-selected-4", month<W, 2025, 3, Plain, 4>},
    {"2025-03-range", month<W, 2025, 3, Range>},
    {"2025-03-range-selected-5", month<W, 2025, 3, Range, 5>},
    {"2025-03-dropdowns", month<W, 2025, 3, Dropdowns>},
    {"2025-05", month<W, 2025, 5>},
    {"2025-05-sunday", month<W, 2025, 5, Sunday>},
    {"2025-06", month<W, 2025, 6>},
    {"2025-06-sunday", month<W, 2025, 6, Sunday>},
    {"2024-12-range", month<W, 2024, 12, Range>},
    {"2026-01-selected-1", month<W, 2026, 1, Plain, 1>},
    {"2026-03", month<W, 2026, 3>},
    {"2026-03-selected-15", selected_15<W>},
    {"2026-03-today-5", today_5<W>},
    {"2026-03-disabled-before-10", disabled_before_10<W>},
    {"2026-03-range", month<W, 2026, 3, Range>},
    {"2026-03-dropdowns-today-5", dropdowns_today_5<W>},
    {"2024-02-today-29", leap_day<W>},
};

}  // namespace qovi_ui::samples::calendar
