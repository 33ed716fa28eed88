// The month calendar component: one render over any writer type that works out the
// month, then writes the root with the client runtime's hooks, one of the two headers,
// the weekday row and the grid of day buttons.
//
// Example:
//   return Calendar{.year = 2025, .month = 6, .selected = 12, .today = 9}.render(cx);
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/month_model.hpp"

namespace qovi_ui::calendar {

// One month calendar. Day fields are day numbers of the displayed month; a number that
// the month does not have marks nothing. `class_` is attribute-escaped.
struct Calendar {
  std::optional<std::string_view> class_{};
  std::uint16_t year = 0;  // used unchanged
  std::uint8_t month = 1;  // 1..12; 0 reads as 1, above 12 as 12
  std::optional<std::uint8_t> selected{};
  std::optional<std::uint8_t> today{};
  std::optional<std::uint8_t> disabled_before{};  // days below it are disabled
  std::optional<std::uint8_t> range_start{};
  std::optional<std::uint8_t> range_end{};
  CalendarMode mode = CalendarMode::Single;
  CalendarWeekStart week_start = CalendarWeekStart::Monday;
  bool show_dropdowns = false;  // month and year selects instead of previous/next buttons

  // Writes the whole calendar; never fails on its own.
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

constexpr CalendarMonth compute_month(const Calendar& cal) noexcept {
  return compute_month(cal.year, cal.month, cal.week_start);
}

namespace detail {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// Class texts that more than one element carries.
inline constexpr std::string_view kDayCellClass =
    "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline constexpr std::string_view kSelectClass =
    "text-sm font-medium bg-transparent border border-input rounded-md px-2 py-0.5 cursor-pointer hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline constexpr std::string_view kNavButtonClass =
    "size-7 inline-flex items-center justify-center border border-input rounded-md hover:bg-accent hover:text-accent-foreground transition-colors";
static_assert(qovi_core::shared::escapes_to_itself(kDayCellClass) && qovi_core::shared::escapes_to_itself(kSelectClass) &&
              qovi_core::shared::escapes_to_itself(kNavButtonClass));

// The header row's opening tag, the same for both headers.
inline constexpr std::string_view kHeaderRowOpen =
    R"(<div data-calendar-header="" class="flex items-center justify-between mb-2">)";

// The header row with previous and next buttons around the month heading. The buttons
// carry no target month: the client runtime moves from the root's data-month/data-year
// and rewrites the heading as "<month name> <year>".
template <class W>
void nav_header(std::string_view month_name, std::string_view year_text, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(joined<piece<kHeaderRowOpen>, R"(<button data-calendar-prev="" type="button" class=")", piece<kNavButtonClass>,
                  "\">\xC2\xAB</button>", R"(<span data-calendar-heading="" class="text-sm font-medium">)">);
  cx.text(month_name);
  cx.chunk(" ");
  cx.text(year_text);
  cx.chunk(joined<R"(</span><button data-calendar-next="" type="button" class=")", piece<kNavButtonClass>,
                  "\">\xC2\xBB</button></div>">);
}

// One option of a select. Values and labels are table texts and digits, which no
// escaping changes; the year's digits live on the caller's stack, so they are copied.
template <class W>
void option(std::string_view value, bool selected, std::string_view label, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<option value=")");
  cx.raw(value);
  cx.chunk(selected ? R"(" selected>)" : R"(">)");
  cx.raw(label);
  cx.chunk("</option>");
}

// The header row with a month select and a year select. `month` must already be clamped
// to 1..12. Years run from `year_range_start` up to and including `year_range_end`; an
// inverted range lists no year.
template <class W>
void select_header(std::uint8_t month, std::uint16_t year_range_start, std::uint16_t year_range_end, std::uint16_t year,
                   qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      joined<piece<kHeaderRowOpen>, R"(<select data-calendar-month-select="" class=")", piece<kSelectClass>, R"(">)">);
  for (std::uint8_t n = 1; n <= 12; ++n) option(kNumberTexts[n], n == month, kMonthNames[n - 1], cx);
  cx.chunk(joined<R"(</select><select data-calendar-year-select="" class=")", piece<kSelectClass>, R"(">)">);
  // Counted in 32 bits so that a range ending at 65535 stops there instead of wrapping.
  for (std::uint32_t y = year_range_start; y <= year_range_end; ++y) {
    const YearText text(static_cast<std::uint16_t>(y));
    option(text.view(), y == year, text.view(), cx);
  }
  cx.chunk("</select></div>");
}

// The weekday row and the grid's opening tag: one chunk for each week start.
template <const std::array<std::string_view, 7>& L>
inline constexpr std::string_view kWeekdayRow =
    joined<R"(<div data-calendar-weekdays="" class="grid grid-cols-7 text-muted-foreground text-xs text-center mb-1">)",
           R"(<span class="py-1">)", piece<L[0]>, "</span>", R"(<span class="py-1">)", piece<L[1]>, "</span>",
           R"(<span class="py-1">)", piece<L[2]>, "</span>", R"(<span class="py-1">)", piece<L[3]>, "</span>",
           R"(<span class="py-1">)", piece<L[4]>, "</span>", R"(<span class="py-1">)", piece<L[5]>, "</span>",
           R"(<span class="py-1">)", piece<L[6]>, "</span>",
           R"(</div><div data-calendar-grid="" role="grid" class="grid grid-cols-7">)">;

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

// The markup around each day number, one append per piece:
// `<button data-calendar-day="D" data-date="` and `">D</button>` for days of the month,
// `D</button>` for the cells of the neighbouring months.
inline constexpr auto kDayHeads = per_day<48>(R"(<button data-calendar-day=")", R"(" data-date=")");
inline constexpr auto kDayTails = per_day<16>(R"(">)", "</button>");
inline constexpr auto kNumberCloses = per_day<16>("", "</button>");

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
    if (selected) return " bg-primary text-primary-foreground hover:bg-primary/90";
    if (range_start) return " bg-primary text-primary-foreground rounded-r-none";
    if (range_end) return " bg-primary text-primary-foreground rounded-l-none";
    if (in_range) return " bg-accent text-accent-foreground rounded-none";
    if (today) return " bg-accent text-accent-foreground font-semibold";
    return {};
  }
};

// A cell of a neighbouring month: no day number of its own, always disabled. Dates and
// day numbers are digits and hyphens, written as they stand.
template <class W>
void outside_cell(DateText& date, std::uint8_t d, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<button data-calendar-day="" data-date=")");
  cx.raw(date.for_day(d));
  cx.chunk(joined<R"(" data-outside="" type="button" disabled="" class=")", piece<kDayCellClass>,
                  " text-muted-foreground opacity-50", R"(">)">);
  cx.chunk(kNumberCloses[d].view());
}

// The plain day's markup between its date and its tail.
inline constexpr std::string_view kPlainDayMiddle = joined<R"(" type="button" class=")", piece<kDayCellClass>>;
// Room that holds a plain day written with the whole-table copies of `plain_day_at`.
inline constexpr std::size_t kPlainDayRoom =
    sizeof(kDayHeads[0].bytes) + DateText::kCapacity + kPlainDayMiddle.size() + sizeof(kDayTails[0].bytes);

// Writes a plain day at `at`, where at least kPlainDayRoom bytes are free, each piece
// copied whole from its fixed-size table entry (the bytes past a piece are written over
// by the next, or left in the free room); returns the end of the day's markup.
// The date is copied from the month's text and its day written over the copy: writing the
// day into that text first would make the copy wait for the write.
[[gnu::always_inline]] inline char* plain_day_at(char* at, const DateText& date, std::uint8_t d) noexcept {
  std::memcpy(at, kDayHeads[d].bytes, sizeof(kDayHeads[d].bytes));
  at += kDayHeads[d].size;
  std::memcpy(at, date.bytes(), DateText::kCapacity);
  at += date.size();
  DateText::write_day_at(at, d);
  std::memcpy(at, kPlainDayMiddle.data(), kPlainDayMiddle.size());
  at += kPlainDayMiddle.size();
  std::memcpy(at, kDayTails[d].bytes, sizeof(kDayTails[d].bytes));
  return at + kDayTails[d].size;
}

template <class W>
void month_cell(const Calendar& cal, DateText& date, std::uint8_t d, qovi_core::web::WebContext<W>& cx) {
  const DayFlags f = DayFlags::of(cal, d);
  // Most days are plain: written in place when the writer lends room for one.
  if constexpr (requires(W & w) {
                  { w.direct_room(kPlainDayRoom) } -> std::same_as<char*>;
                  w.commit(std::size_t{1});
                }) {
    if (!f.any()) {
      if (char* room = cx.writer.direct_room(kPlainDayRoom)) [[likely]] {
        cx.writer.commit(static_cast<std::size_t>(plain_day_at(room, date, d) - room));
        return;
      }
    }
  }
  cx.chunk(kDayHeads[d].view());
  cx.raw(date.for_day(d));
  if (f.any()) {
    cx.chunk(R"(")");
    if (f.selected) cx.chunk(R"( data-state="selected")");
    if (f.range_start) cx.chunk(" data-range-start");
    if (f.range_end) cx.chunk(" data-range-end");
    if (f.in_range) cx.chunk(" data-in-range");
    if (f.today) cx.chunk(" data-today");
    if (f.disabled) cx.chunk(" disabled");  // the bare attribute, unlike the outside cells' disabled=""
    cx.chunk(joined<R"( type="button" class=")", piece<kDayCellClass>>);
    cx.chunk(f.state_part());
    if (f.disabled) cx.chunk(" text-muted-foreground opacity-50 cursor-not-allowed hover:bg-transparent");
  } else {
    // The plain day: closing quote, type and base class in one append.
    cx.chunk(joined<R"(" type="button" class=")", piece<kDayCellClass>>);
  }
  cx.chunk(kDayTails[d].view());
}

// Writes the root, the header chosen by `show_dropdowns`, the weekday row and the
// 35- or 42-cell grid. `m` is the record's month worked out by compute_month;
// `year_text` is the record's year in decimal.
template <class W>
void root(const Calendar& cal, const CalendarMonth& m, std::string_view year_text, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div data-calendar="" data-month=")");
  cx.chunk(m.month_text());
  cx.chunk(R"(" data-year=")");
  cx.attr(year_text);
  cx.chunk(R"(" data-mode=")");
  cx.chunk(display(cal.mode));
  cx.chunk(R"(" data-week-start=")");
  cx.chunk(display(cal.week_start));
  cx.chunk(R"(" class="w-fit p-3)");
  if (cal.class_ && !cal.class_->empty()) {
    cx.chunk(" ");
    cx.attr(*cal.class_);
  }
  cx.chunk(R"(">)");

  if (cal.show_dropdowns) {
    select_header(m.month, m.year_range_start, m.year_range_end, cal.year, cx);
  } else {
    nav_header(m.month_name(), year_text, cx);
  }

  cx.chunk(cal.week_start == CalendarWeekStart::Monday ? kWeekdayRow<kWeekdaysFromMonday>
                                                       : kWeekdayRow<kWeekdaysFromSunday>);

  DateText prev(m.prev_year, m.prev_month);
  const std::uint8_t first_leading = static_cast<std::uint8_t>(m.days_in_prev_month - m.leading + 1);
  for (std::uint8_t i = 0; i < m.leading; ++i) outside_cell(prev, static_cast<std::uint8_t>(first_leading + i), cx);

  DateText current(cal.year, m.month);
  for (std::uint8_t d = 1; d <= m.days_in_month; ++d) month_cell(cal, current, d, cx);

  DateText next(m.next_year, m.next_month);
  for (std::uint16_t d = 1; d <= m.trailing; ++d) outside_cell(next, static_cast<std::uint8_t>(d), cx);

  cx.chunk("</div></div>");
}

}  // namespace detail

template <class W>
qovi_core::RenderResult Calendar::render(qovi_core::web::WebContext<W>& cx) const {
  const CalendarMonth m = compute_month(*this);
  const YearText year_text(year);
  detail::root(*this, m, year_text.view(), cx);
  return {};
}

static_assert(qovi_core::render::WebRender<const Calendar&, qovi_core::shared::ByteBuf>);
static_assert(qovi_core::render::WebRender<const Calendar&, qovi_core::shared::PageWriter>);

}  // namespace qovi_ui::calendar
