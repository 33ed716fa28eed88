// Month arithmetic of the calendar: clamping, lengths, first weekday, neighbouring
// months, grid size and year range.
#include "qovi_ui/src/components/calendar/month_model.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>

using namespace qovi_ui::calendar;

namespace {

// Checks the month model in two ways: hand-written rows pin the edge cases of compute_month, and
// exhaustive loops compare first_weekday and days_in_month with an independent source over the
// whole 16-bit year range. Those loops build on each other: std::chrono vouches for years 0 to
// 32767, and the 400-year test carries that result on to 65535. The remaining tests cover the year
// range and the texts the markup is built from, such as month names, years, dates and enumeration
// forms. The tests share only constant data, so their order does not matter.
constexpr auto Mon = CalendarWeekStart::Monday;
constexpr auto Sun = CalendarWeekStart::Sunday;

// Inputs come first, then the expected values, filled by position: swapping two integer fields of
// the same width still compiles and silently checks the wrong value. In each row leading + days +
// trailing equals cells, as in 4 + 29 + 2 = 35 for February 2024 from Sunday.
struct MonthCase {
  const char* what;
  std::uint16_t year;
  std::uint8_t month;
  CalendarWeekStart week_start;
  // expected
  std::uint8_t clamped, days, leading, prev_month;
  std::uint16_t prev_year;
  // The grid derives its first leading day number from this length: March 2026 from Monday begins
  // at 28 - 6 + 1 = 23.
  std::uint8_t days_prev, next_month;
  std::uint16_t next_year, trailing, cells;
};

// The leading count is the distance from the week start to the first day's weekday. 1 March 2026
// is a Sunday, so it is 6 from Monday and 0 from Sunday; 6 + 31 = 37 no longer fits 35 cells and
// takes 42, while 0 + 31 stays at 35.
const MonthCase kMonthCases[] = {
    // Leap years and February in both grid sizes.
    {"Feb 2024 leap, Sunday start", 2024, 2, Sun, 2, 29, 4, 1, 2024, 31, 3, 2024, 2, 35},
    {"Feb 2024 leap, Monday start", 2024, 2, Mon, 2, 29, 3, 1, 2024, 31, 3, 2024, 3, 35},
    {"Feb 2000 leap (divisible by 400)", 2000, 2, Sun, 2, 29, 2, 1, 2000, 31, 3, 2000, 4, 35},
    {"Feb 1900 not leap (divisible by 100)", 1900, 2, Mon, 2, 28, 3, 1, 1900, 31, 3, 1900, 4, 35},
    {"Feb 2026 from Sunday fills 28 cells, grid still 35", 2026, 2, Sun, 2, 28, 0, 1, 2026, 31, 3, 2026, 7, 35},
    {"Feb 2026 from Monday: 6 leading", 2026, 2, Mon, 2, 28, 6, 1, 2026, 31, 3, 2026, 1, 35},
    {"Feb 2004 leap from Sunday, Monday start: fullest February", 2004, 2, Mon, 2, 29, 6, 1, 2004, 31, 3, 2004, 0, 35},
    // Clamping.
    {"month 0 reads as January", 2026, 0, Mon, 1, 31, 3, 12, 2025, 31, 2, 2026, 1, 35},
    {"month 13 reads as December", 2026, 13, Mon, 12, 31, 1, 11, 2026, 30, 1, 2027, 3, 35},
    {"month 255 reads as December", 2026, 255, Sun, 12, 31, 2, 11, 2026, 30, 1, 2027, 2, 35},
    // March 2026 in both week starts.
    {"Mar 2026 Monday start: 42 cells", 2026, 3, Mon, 3, 31, 6, 2, 2026, 28, 4, 2026, 5, 42},
    {"Mar 2026 Sunday start: 35 cells", 2026, 3, Sun, 3, 31, 0, 2, 2026, 28, 4, 2026, 4, 35},
    {"Mar 2020 Monday start: leap February leads a 42-cell grid", 2020, 3, Mon, 3, 31, 6, 2, 2020, 29, 4, 2020, 5, 42},
    // Exactly 35 filled cells: no trailing cell.
    {"Jan 2021 Monday start fills 35", 2021, 1, Mon, 1, 31, 4, 12, 2020, 31, 2, 2021, 0, 35},
    {"Apr 2022 Sunday start fills 35", 2022, 4, Sun, 4, 30, 5, 3, 2022, 31, 5, 2022, 0, 35},
    // First day on each weekday (2026: Sun Feb, Mon Jun, Tue Sep, Wed Apr, Thu Jan, Fri May, Sat Aug).
    {"first day Monday", 2026, 6, Mon, 6, 30, 0, 5, 2026, 31, 7, 2026, 5, 35},
    {"first day Tuesday", 2026, 9, Sun, 9, 30, 2, 8, 2026, 31, 10, 2026, 3, 35},
    {"first day Wednesday", 2026, 4, Sun, 4, 30, 3, 3, 2026, 31, 5, 2026, 2, 35},
    {"first day Thursday, year change backwards", 2026, 1, Mon, 1, 31, 3, 12, 2025, 31, 2, 2026, 1, 35},
    {"first day Friday", 2026, 5, Mon, 5, 31, 4, 4, 2026, 30, 6, 2026, 0, 35},
    {"first day Saturday, Monday start", 2026, 8, Mon, 8, 31, 5, 7, 2026, 31, 9, 2026, 6, 42},
    {"first day Saturday, Sunday start", 2026, 8, Sun, 8, 31, 6, 7, 2026, 31, 9, 2026, 5, 42},
    {"year change forwards", 2026, 12, Mon, 12, 31, 1, 11, 2026, 30, 1, 2027, 3, 35},
    // The ends of the year type: no wrap to 65535 or 0.
    {"January of year 0 stays in year 0", 0, 1, Sun, 1, 31, 6, 12, 0, 31, 2, 0, 5, 42},
    {"December of 65535 stays in 65535", 65535, 12, Sun, 12, 31, 0, 11, 65535, 30, 1, 65535, 4, 35},
};

TEST(CalendarMonth, EdgeTable) {
  for (const MonthCase& c : kMonthCases) {
    // Adds the row's label to each failure below, since the expectations alone would not tell
    // which row broke.
    SCOPED_TRACE(c.what);
    const CalendarMonth m = compute_month(c.year, c.month, c.week_start);
    EXPECT_EQ(m.month, c.clamped);
    EXPECT_EQ(m.days_in_month, c.days);
    EXPECT_EQ(m.leading, c.leading);
    EXPECT_EQ(m.prev_month, c.prev_month);
    EXPECT_EQ(m.prev_year, c.prev_year);
    EXPECT_EQ(m.days_in_prev_month, c.days_prev);
    EXPECT_EQ(m.next_month, c.next_month);
    EXPECT_EQ(m.next_year, c.next_year);
    EXPECT_EQ(m.trailing, c.trailing);
    EXPECT_EQ(m.cells(), c.cells);
  }
}

// Years divisible by 100 are leap only when 400 divides them too: 2000 and 0 are, 1900 and 2100
// are not.
TEST(CalendarMonth, LeapYears) {
  EXPECT_TRUE(is_leap_year(2000));
  EXPECT_TRUE(is_leap_year(2024));
  EXPECT_TRUE(is_leap_year(0));
  EXPECT_FALSE(is_leap_year(1900));
  EXPECT_FALSE(is_leap_year(2026));
  EXPECT_FALSE(is_leap_year(2100));
}

// Against the standard library's civil calendar, over every month it can represent
// from year 0 on (its year type ends at 32767).
TEST(CalendarMonth, WeekdaysAndLengthsAgreeWithStdChrono) {
  using namespace std::chrono;
  for (int y = 0; y <= 32767; ++y) {
    for (unsigned mo = 1; mo <= 12; ++mo) {
      const year_month ym{year{y}, month{mo}};
      const auto yr = static_cast<std::uint16_t>(y);
      const auto m8 = static_cast<std::uint8_t>(mo);
      // c_encoding counts from Sunday as 0 to Saturday as 6, so this also fixes the numbering
      // first_weekday must return, whatever week start a calendar uses.
      const unsigned expected_weekday = weekday{sys_days{ym / 1}}.c_encoding();
      const unsigned expected_days = static_cast<unsigned>((ym / last).day());
      // One plain comparison per month keeps some 390,000 months cheap, and FAIL leaves the test
      // at the first mismatch instead of reporting thousands.
      if (first_weekday(yr, m8) != expected_weekday || days_in_month(yr, m8) != expected_days) {
        FAIL() << "year " << y << " month " << mo;
      }
    }
  }
}

// Beyond the standard library's years: the Gregorian calendar repeats every 400 years,
// so each month up to 65535 must match the same month 400 years earlier.
TEST(CalendarMonth, WeekdaysAndLengthsRepeatEveryFourHundredYearsUpTo65535) {
  // The counter is wider than the year type on purpose: a 16-bit one would wrap from 65535 to 0
  // and the loop would never end.
  for (std::uint32_t y = 32768; y <= UINT16_MAX; ++y) {
    for (std::uint8_t mo = 1; mo <= 12; ++mo) {
      const auto yr = static_cast<std::uint16_t>(y);
      // 400 Gregorian years are 146097 days, exactly 20871 weeks, so weekdays repeat as well as
      // lengths. The first year here, 32768, is compared with 32368, which the std::chrono test
      // covers; later years chain back to that range.
      const auto earlier = static_cast<std::uint16_t>(y - 400);
      if (first_weekday(yr, mo) != first_weekday(earlier, mo) || days_in_month(yr, mo) != days_in_month(earlier, mo)) {
        // The cast makes the month print as a number; a std::uint8_t would be streamed as a
        // character.
        FAIL() << "year " << y << " month " << int(mo);
      }
    }
  }
}

// A February fills at most 6 + 29 cells, so it never needs the six-row grid.
TEST(CalendarMonth, FebruaryNeverNeedsFortyTwoCells) {
  for (std::uint32_t y = 0; y <= UINT16_MAX; ++y) {
    for (CalendarWeekStart ws : {Mon, Sun}) {
      // Being different from 35 also catches a four-row grid: February 2026 from Sunday fills
      // exactly 28 cells and still gets a fifth row.
      if (compute_month(static_cast<std::uint16_t>(y), 2, ws).cells() != 35) FAIL() << "year " << y;
    }
  }
}

TEST(CalendarMonth, YearRangeStaysInsideSixteenBits) {
  // The range reaches ten years to each side and is cut at the ends of the type, not shifted: 5
  // gives 0 to 15, and 65530 gives 65520 to 65535.
  struct {
    std::uint16_t year, start, end;
  } cases[] = {{2026, 2016, 2036},    {5, 0, 15},           {0, 0, 10}, {10, 0, 20}, {65525, 65515, 65535},
               {65530, 65520, 65535}, {65535, 65525, 65535}};
  for (auto c : cases) {
    const CalendarMonth m = compute_month(c.year, 6, Mon);
    EXPECT_EQ(m.year_range_start, c.start) << c.year;
    EXPECT_EQ(m.year_range_end, c.end) << c.year;
  }
}

TEST(CalendarMonth, TextsFromTables) {
  EXPECT_EQ(kNumberTexts.size(), 43u);
  // The grid indexes this table directly by day number, so each entry must sit at the position it
  // spells.
  for (std::size_t n = 0; n < kNumberTexts.size(); ++n) EXPECT_EQ(kNumberTexts[n], std::to_string(n));
  EXPECT_EQ(compute_month(2026, 3, Mon).month_text(), "3");
  EXPECT_EQ(compute_month(2026, 12, Mon).month_text(), "12");
  // Names follow the clamped month, so 0 and 200 still give a valid name.
  EXPECT_EQ(compute_month(2026, 0, Mon).month_name(), "January");
  EXPECT_EQ(compute_month(2026, 9, Mon).month_name(), "September");
  EXPECT_EQ(compute_month(2026, 200, Mon).month_name(), "December");
}

TEST(CalendarMonth, YearTextHasNoLeadingZeros) {
  EXPECT_EQ(YearText(0).view(), "0");
  EXPECT_EQ(YearText(5).view(), "5");
  EXPECT_EQ(YearText(2026).view(), "2026");
  EXPECT_EQ(YearText(65535).view(), "65535");
}

TEST(CalendarMonth, DateTextPadsYearMonthAndDay) {
  // One object serves several days, as in the grid, so the second call must leave nothing of the
  // first: 18 followed by 1 has to give 01.
  DateText march(2026, 3);
  EXPECT_EQ(march.for_day(18), "2026-03-18");
  EXPECT_EQ(march.for_day(1), "2026-03-01");
  DateText early(5, 12);
  EXPECT_EQ(early.for_day(31), "0005-12-31");
  DateText late(65535, 1);  // five-digit years keep all their digits
  EXPECT_EQ(late.for_day(9), "65535-01-09");
  DateText ten_thousand(10000, 10);
  EXPECT_EQ(ten_thousand.for_day(10), "10000-10-10");
}

TEST(CalendarMonth, EnumerationDisplayForms) {
  EXPECT_EQ(display(CalendarMode::Single), "single");
  EXPECT_EQ(display(CalendarMode::Range), "range");
  EXPECT_EQ(display(CalendarWeekStart::Monday), "monday");
  EXPECT_EQ(display(CalendarWeekStart::Sunday), "sunday");
  // The enumeration has a fixed underlying type, so 7 is a valid stored value even though no
  // enumerator names it.
  EXPECT_EQ(display(static_cast<CalendarWeekStart>(7)), "sunday");  // any non-zero value is Sunday
  std::ostringstream os;
  // Streaming must give the same words as display.
  os << CalendarMode::Range << ' ' << CalendarWeekStart::Monday;
  EXPECT_EQ(os.str(), "range monday");
}

}  // namespace
