// The calendar's two enumerations and the month arithmetic of one render: the clamped
// month, month lengths, the column of day 1, the neighbouring months, the number of
// outside cells and the year range, plus the static texts every render and both headers
// draw from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/escape.hpp"

namespace qovi_ui::calendar {

enum class CalendarMode : std::uint8_t { Single, Range };

// A stored value other than Monday (0) counts as Sunday.
enum class CalendarWeekStart : std::uint8_t { Monday, Sunday };

constexpr std::string_view display(CalendarMode m) noexcept { return m == CalendarMode::Single ? "single" : "range"; }
constexpr std::string_view display(CalendarWeekStart w) noexcept {
  return w == CalendarWeekStart::Monday ? "monday" : "sunday";
}
inline std::ostream& operator<<(std::ostream& os, CalendarMode m) { return os << display(m); }
inline std::ostream& operator<<(std::ostream& os, CalendarWeekStart w) { return os << display(w); }

using qovi_core::shared::escapes_to_itself;

// Decimal texts of 0..42: day numbers, month numbers and month option values.
inline constexpr std::array<std::string_view, 43> kNumberTexts = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                                  "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                                                                  "18", "19", "20", "21", "22", "23", "24", "25", "26",
                                                                  "27", "28", "29", "30", "31", "32", "33", "34", "35",
                                                                  "36", "37", "38", "39", "40", "41", "42"};

// Full English month names, indexed by month minus 1.
inline constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                                 "May",       "June",     "July",     "August",
                                                                 "September", "October",  "November", "December"};

inline constexpr std::array<std::string_view, 7> kWeekdaysFromMonday = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
inline constexpr std::array<std::string_view, 7> kWeekdaysFromSunday = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// The tables are written without escaping; prove here that escaping would not change them.
template <std::size_t N>
constexpr bool all_escape_to_themselves(const std::array<std::string_view, N>& texts) {
  for (std::string_view t : texts)
    if (!escapes_to_itself(t)) return false;
  return true;
}
static_assert(all_escape_to_themselves(kNumberTexts));
static_assert(all_escape_to_themselves(kMonthNames));
static_assert(all_escape_to_themselves(kWeekdaysFromMonday));
static_assert(all_escape_to_themselves(kWeekdaysFromSunday));
static_assert(escapes_to_itself(display(CalendarMode::Single)) && escapes_to_itself(display(CalendarMode::Range)));
static_assert(escapes_to_itself(display(CalendarWeekStart::Monday)) &&
              escapes_to_itself(display(CalendarWeekStart::Sunday)));

constexpr std::uint8_t clamp_month(std::uint8_t month) noexcept { return month == 0 ? 1 : (month > 12 ? 12 : month); }

constexpr bool is_leap_year(std::uint16_t year) noexcept {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Length of month 1..12 of `year`.
constexpr std::uint8_t days_in_month(std::uint16_t year, std::uint8_t month) noexcept {
  if ((0x15AAu >> month) & 1u) return 31;
  if ((0x0A50u >> month) & 1u) return 30;
  return is_leap_year(year) ? 29 : 28;
}

// Weekday of day 1 of month 1..12 (0 Sunday .. 6 Saturday), proleptic Gregorian.
// Sakamoto's method; 400 years (a whole number of weeks) are added so that January and
// February of year 0 need no year before 0.
constexpr std::uint8_t first_weekday(std::uint16_t year, std::uint8_t month) noexcept {
  constexpr std::uint8_t kOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const std::uint32_t y = std::uint32_t{year} + 400 - (month < 3 ? 1 : 0);
  return static_cast<std::uint8_t>((y + y / 4 - y / 100 + y / 400 + kOffsets[month - 1] + 1) % 7);
}

// A year in decimal without leading zeros (1 to 5 digits).
struct YearText {
  char digits[itoa_lut::kMaxDigitsU32];
  std::uint8_t size;

  explicit YearText(std::uint16_t year) noexcept : size(static_cast<std::uint8_t>(itoa_lut::write_u32(year, digits))) {}
  std::string_view view() const noexcept { return {digits, size}; }
};

// The date text of a cell, "YYYY-MM-DD": the year zero-padded to four digits (five from
// 10000 on), the month and the day to two.
class DateText {
 public:
  // Every text lies in this many bytes from its start, which may be copied whole.
  static constexpr std::size_t kCapacity = 11;

  DateText(std::uint16_t year, std::uint8_t month) noexcept {
    std::uint32_t y = year;
    const std::size_t year_digits = y >= 10000 ? 5 : 4;
    for (std::size_t i = year_digits; i-- > 0; y /= 10) buf_[i] = static_cast<char>('0' + y % 10);
    char* p = buf_ + year_digits;
    p[0] = '-';
    p[1] = static_cast<char>('0' + month / 10);
    p[2] = static_cast<char>('0' + month % 10);
    p[3] = '-';
    size_ = year_digits + 6;
  }

  // The text's bytes, kCapacity of them, ending in the day of the last `for_day`; and the
  // text's length. `write_day_at` writes a day's two digits where this text ends.
  const char* bytes() const noexcept { return buf_; }
  std::size_t size() const noexcept { return size_; }
  static void write_day_at(char* end, std::uint8_t day) noexcept {
    end[-2] = static_cast<char>('0' + day / 10);
    end[-1] = static_cast<char>('0' + day % 10);
  }

  // The full text for `day` of this month (1..31).
  std::string_view for_day(std::uint8_t day) noexcept {
    buf_[size_ - 2] = static_cast<char>('0' + day / 10);
    buf_[size_ - 1] = static_cast<char>('0' + day % 10);
    return {buf_, size_};
  }

 private:
  char buf_[kCapacity] = {};  // five-digit year, "-MM-DD"
  std::size_t size_;
};

// Everything one render derives from the record before writing markup.
struct CalendarMonth {
  std::uint8_t month;          // clamped, 1..12
  std::uint8_t days_in_month;  // 28..31
  std::uint8_t leading;        // outside cells before day 1, 0..6
  std::uint8_t prev_month;
  std::uint16_t prev_year;
  std::uint8_t days_in_prev_month;
  std::uint8_t next_month;
  std::uint16_t next_year;
  std::uint16_t trailing;  // outside cells after the last day
  std::uint16_t year_range_start;
  std::uint16_t year_range_end;

  std::uint16_t cells() const noexcept { return static_cast<std::uint16_t>(leading + days_in_month + trailing); }
  std::string_view month_text() const noexcept { return kNumberTexts[month]; }
  std::string_view month_name() const noexcept { return kMonthNames[month - 1]; }
};

// Years stay inside 0..65535: the month before January of year 0 is December of year 0,
// the month after December of 65535 is January of 65535, and the year range is cut at
// both ends rather than wrapping.
constexpr CalendarMonth compute_month(std::uint16_t year, std::uint8_t raw_month, CalendarWeekStart week_start) noexcept {
  CalendarMonth m{};
  m.month = clamp_month(raw_month);
  m.days_in_month = days_in_month(year, m.month);

  const std::uint8_t weekday = first_weekday(year, m.month);
  m.leading = week_start == CalendarWeekStart::Monday ? static_cast<std::uint8_t>((weekday + 6) % 7) : weekday;

  if (m.month == 1) {
    m.prev_month = 12;
    m.prev_year = year == 0 ? 0 : static_cast<std::uint16_t>(year - 1);
  } else {
    m.prev_month = static_cast<std::uint8_t>(m.month - 1);
    m.prev_year = year;
  }
  m.days_in_prev_month = days_in_month(m.prev_year, m.prev_month);

  if (m.month == 12) {
    m.next_month = 1;
    m.next_year = year == UINT16_MAX ? year : static_cast<std::uint16_t>(year + 1);
  } else {
    m.next_month = static_cast<std::uint8_t>(m.month + 1);
    m.next_year = year;
  }

  const unsigned filled = unsigned{m.leading} + m.days_in_month;
  const unsigned grid = filled <= 35 ? 35 : 42;
  m.trailing = static_cast<std::uint16_t>(grid - filled);

  m.year_range_start = year < 10 ? 0 : static_cast<std::uint16_t>(year - 10);
  m.year_range_end = year > UINT16_MAX - 10 ? UINT16_MAX : static_cast<std::uint16_t>(year + 10);
  return m;
}

}  // namespace qovi_ui::calendar
