// The calendar's root, weekday row and day grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/src/components/calendar/calendar_test_support.hpp"
#include "qovi_core/tests/support/test_names.hpp"

using namespace calendar_test;

namespace {

using namespace qovi_test::names;

// Renders small variations of one March calendar and compares cells with text built by `day_cell`
// and `outside_cell`, so each cell is checked as a whole. This test takes the fullest case: Monday
// start, range 18 to 25, today on the 5th, days below the 10th disabled. March 1, 2026 is a
// Sunday, so six February cells come first and day d sits at index 5 + d.
TEST(CalendarGrid, MarchWithRangeTodayAndDisabledDays) {
  const std::string html = qovi_test::html(listing_march());

  EXPECT_THAT(html, StartsWith("<div data-calendar=\"\" data-month=\"3\" data-year=\"2026\" data-mode=\"range\" "
                               "data-week-start=\"monday\" class=\"w-fit p-3 air-calendar\">"));
  // The last cell's button, the grid and the root close in that order, with nothing after them.
  EXPECT_THAT(html, EndsWith("</button></div></div>"));

  // Header: the heading between the two buttons.
  const std::size_t prev = html.find("<button data-calendar-prev=\"\"");
  const std::size_t heading = html.find("<span data-calendar-heading=\"\" class=\"" + kHeading + "\">March 2026</span>");
  const std::size_t next = html.find("<button data-calendar-next=\"\"");
  // These checks must precede the order checks: `npos` is the largest `size_t`, so a missing next
  // button would still compare as after the heading.
  ASSERT_NE(prev, std::string::npos);
  ASSERT_NE(heading, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  EXPECT_LT(prev, heading);
  EXPECT_LT(heading, next);

  const auto cells = grid_cells(html);
  // 6 leading cells, 31 days and 5 trailing ones. The indexes below reach 41, so a wrong count has
  // to end the test here.
  ASSERT_EQ(cells.size(), 42u);
  // The first leading day is 28 - 6 + 1 = 23, so the six cells run from February 23 to 28.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i], outside_cell("2026-02-2" + std::to_string(3 + i), 23 + i));
  // Trailing cells start at 6 + 31 = 37 and count up from April 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[37 + i], outside_cell("2026-04-0" + std::to_string(1 + i), 1 + i));

  // Days before the 10th: bare `disabled` just before type, the disabled class last.
  EXPECT_EQ(cells[6], day_cell("2026-03-01", 1, " disabled", kDisabled));
  // `disabled_before` is exclusive: 9 is below 10 and disabled, while the 10th is a plain day.
  EXPECT_EQ(cells[6 + 8], day_cell("2026-03-09", 9, " disabled", kDisabled));
  EXPECT_EQ(cells[6 + 9], day_cell("2026-03-10", 10));
  // Today is also disabled: state attribute and class first, the disabled ones after.
  EXPECT_EQ(cells[6 + 4], day_cell("2026-03-05", 5, " data-today disabled", kToday + " " + kDisabled));

  // Both ends of the range are marked as ends and not as inside, because the inside test is strict
  // on both sides. Days 17 and 26, just beyond the ends, stay plain.
  EXPECT_EQ(cells[6 + 16], day_cell("2026-03-17", 17));
  EXPECT_EQ(cells[6 + 17], day_cell("2026-03-18", 18, " data-range-start", kRangeStart));
  for (int d = 19; d <= 24; ++d) {
    const std::string date = "2026-03-" + std::to_string(d);
    EXPECT_EQ(cells[5 + d], day_cell(date, d, " data-in-range", kInRange)) << d;
  }
  EXPECT_EQ(cells[6 + 24], day_cell("2026-03-25", 25, " data-range-end", kRangeEnd));
  EXPECT_EQ(cells[6 + 25], day_cell("2026-03-26", 26));
  EXPECT_EQ(cells[6 + 30], day_cell("2026-03-31", 31));

  // No day is selected, and a range marks a day as selected only when both ends fall on it.
  EXPECT_EQ(count(html, "data-state="), 0u);
  // 6 leading plus 5 trailing cells.
  EXPECT_EQ(count(html, "data-outside"), 11u);
  EXPECT_EQ(count(html, " disabled "), 9u);  // the bare form on month days only
}

TEST(CalendarGrid, RootAttributesInOrder) {
  Calendar c = march_2026();
  c.mode = CalendarMode::Range;
  c.week_start = CalendarWeekStart::Sunday;
  // The match runs to the end of the root tag, so it also shows that a class that is not given
  // leaves no space behind `p-3`.
  EXPECT_THAT(qovi_test::html(c), StartsWith("<div data-calendar=\"\" data-month=\"3\" data-year=\"2026\" "
                                             "data-mode=\"range\" data-week-start=\"sunday\" class=\"w-fit p-3\">"));
  c.class_ = "";  // an empty class adds nothing, not even a space
  EXPECT_THAT(qovi_test::html(c), HasSubstr(" class=\"w-fit p-3\">"));
}

// The root attribute and the heading both come from the computed month, not from the record's raw
// field, so they agree after clamping: 0 becomes January and 13 becomes December.
TEST(CalendarGrid, ClampedMonthInRootAndHeading) {
  Calendar c = march_2026();
  c.month = 0;
  std::string html = qovi_test::html(c);
  EXPECT_THAT(html, HasSubstr("data-month=\"1\""));
  EXPECT_THAT(html, HasSubstr(">January 2026</span>"));
  c.month = 13;
  html = qovi_test::html(c);
  EXPECT_THAT(html, HasSubstr("data-month=\"12\""));
  EXPECT_THAT(html, HasSubstr(">December 2026</span>"));
  EXPECT_EQ(qovi_test::html(c), [&] {
    c.month = 255;
    return qovi_test::html(c);
  }());
}

TEST(CalendarGrid, WeekdayRowForEachWeekStart) {
  const std::string open = "<div data-calendar-weekdays=\"\" class=\"" + kWeekdayRow + "\">";
  // The weekday row's end and the grid's opening tag are part of the expected text, so an extra
  // label or anything between row and grid breaks the match.
  const std::string grid = "</div><div data-calendar-grid=\"\" role=\"grid\" class=\"grid grid-cols-7\">";
  auto row = [&](std::initializer_list<const char*> labels) {
    std::string s = open;
    for (const char* l : labels) s += std::string("<span class=\"py-1\">") + l + "</span>";
    return s + grid;
  };
  Calendar c = march_2026();
  EXPECT_THAT(qovi_test::html(c), HasSubstr(row({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"})));
  c.week_start = CalendarWeekStart::Sunday;
  EXPECT_THAT(qovi_test::html(c), HasSubstr(row({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"})));
}

TEST(CalendarGrid, CellCountsAndNeighbourDates) {
  Calendar c = march_2026();
  c.week_start = CalendarWeekStart::Sunday;  // March 2026 from Sunday: 0 + 31 + 4
  auto cells = grid_cells(qovi_test::html(c));
  // March begins on the first column here, so there are no leading cells and index 34 is the
  // fourth trailing day.
  ASSERT_EQ(cells.size(), 35u);
  EXPECT_EQ(cells[0], day_cell("2026-03-01", 1));
  EXPECT_EQ(cells[34], outside_cell("2026-04-04", 4));

  // February 1, 2026 is a Sunday and 28 days fill exactly four rows, yet a fifth row of March days
  // follows, which keeps the grid at 35 cells.
  c.month = 2;  // February 2026 from Sunday: 28 days and 7 trailing
  cells = grid_cells(qovi_test::html(c));
  ASSERT_EQ(cells.size(), 35u);
  EXPECT_EQ(cells[28], outside_cell("2026-03-01", 1));
  EXPECT_EQ(cells[34], outside_cell("2026-03-07", 7));

  c.week_start = CalendarWeekStart::Monday;
  c.month = 12;  // December 2026 from Monday: November 30, then 2027-01-01..03
  cells = grid_cells(qovi_test::html(c));
  ASSERT_EQ(cells.size(), 35u);
  EXPECT_EQ(cells[0], outside_cell("2026-11-30", 30));
  // One leading cell and 31 days put the first trailing cell at index 32, and its date moves on to
  // the next year.
  EXPECT_EQ(cells[32], outside_cell("2027-01-01", 1));
  EXPECT_EQ(cells[34], outside_cell("2027-01-03", 3));

  // January 1, 2026 is a Thursday, so three December days lead and their dates step back a year.
  c.month = 1;  // January 2026: leading days from December 2025
  cells = grid_cells(qovi_test::html(c));
  EXPECT_EQ(cells[0], outside_cell("2025-12-29", 29));
  EXPECT_EQ(cells[2], outside_cell("2025-12-31", 31));

  c.year = 2020;  // March 2020 from Monday: leading days end on the leap day, 42 cells
  c.month = 3;
  cells = grid_cells(qovi_test::html(c));
  ASSERT_EQ(cells.size(), 42u);
  // The leading days depend on the length of February: 29 - 6 + 1 = 24 in a leap year, against 23
  // for the same layout in 2026.
  EXPECT_EQ(cells[0], outside_cell("2020-02-24", 24));
  EXPECT_EQ(cells[5], outside_cell("2020-02-29", 29));
  EXPECT_EQ(cells[6], day_cell("2020-03-01", 1));
  EXPECT_EQ(cells[41], outside_cell("2020-04-05", 5));
}

// Attributes and classes follow different rules: each mark that applies writes its own attribute,
// but a day shows one state class, chosen by priority.
TEST(CalendarGrid, SelectedAndToday) {
  Calendar c = march_2026();
  c.selected = 12;
  c.today = 5;
  std::string html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 12), day_cell("2026-03-12", 12, " data-state=\"selected\"", kSelected));
  EXPECT_EQ(month_cell(html, 5), day_cell("2026-03-05", 5, " data-today", kToday));
  EXPECT_EQ(count(html, "data-state="), 1u);

  c.today = 12;  // selected wins the class; data-today stays
  html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 12), day_cell("2026-03-12", 12, " data-state=\"selected\" data-today", kSelected));
  // The 5th lost its only mark when today moved to the 12th, so it is written as a plain day
  // again.
  EXPECT_EQ(month_cell(html, 5), day_cell("2026-03-05", 5));
}

TEST(CalendarGrid, RangeVariants) {
  Calendar c = march_2026();
  // `selected` is not set here. A day that is both start and end counts as selected, which
  // replaces the two range classes with the selected one but keeps both range attributes.
  c.range_start = 7;
  c.range_end = 7;  // a one-day range is written as selected
  std::string html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 7),
            day_cell("2026-03-07", 7, " data-state=\"selected\" data-range-start data-range-end", kSelected));

  // A day is inside when start < d < end, and no d satisfies 20 < d < 10.
  c.range_start = 20;
  c.range_end = 10;  // inverted: both ends marked, nothing inside
  html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 20), day_cell("2026-03-20", 20, " data-range-start", kRangeStart));
  EXPECT_EQ(month_cell(html, 10), day_cell("2026-03-10", 10, " data-range-end", kRangeEnd));
  EXPECT_EQ(count(html, "data-in-range"), 0u);

  c.range_start = 10;
  c.range_end = 14;
  c.selected = 12;  // selected inside a range keeps the selected class and both marks
  c.today = 13;     // today inside a range shows the range class
  html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 12), day_cell("2026-03-12", 12, " data-state=\"selected\" data-in-range", kSelected));
  EXPECT_EQ(month_cell(html, 13), day_cell("2026-03-13", 13, " data-in-range data-today", kInRange));

  // Starts from a fresh record, since the selection, today and the range end set above would
  // otherwise carry over and the range would not be open-ended.
  c = march_2026();
  c.range_start = 28;  // only one end: no day is inside
  html = qovi_test::html(c);
  EXPECT_EQ(month_cell(html, 28), day_cell("2026-03-28", 28, " data-range-start", kRangeStart));
  EXPECT_EQ(count(html, "data-in-range"), 0u);
}

// These fields are set, not absent, yet the output equals that of a record without them: the grid
// asks about days 1 to 31 of March only, and 0, 32 and 255 match none of those.
TEST(CalendarGrid, DayNumbersOutsideTheMonthMarkNothing) {
  const std::string plain = qovi_test::html(march_2026());
  for (std::uint8_t d : {std::uint8_t{0}, std::uint8_t{32}, std::uint8_t{255}}) {
    Calendar c = march_2026();
    c.selected = d;
    c.today = d;
    EXPECT_EQ(qovi_test::html(c), plain) << int(d);
  }
  // No day is below 0 or 1, so neither value disables anything.
  for (std::uint8_t d : {std::uint8_t{0}, std::uint8_t{1}}) {
    Calendar c = march_2026();
    c.disabled_before = d;
    EXPECT_EQ(qovi_test::html(c), plain) << int(d);
  }
  Calendar c = march_2026();
  c.disabled_before = 255;  // every day of the month
  // The spaces in the pattern leave out the neighbouring months' cells, which write `disabled=""`.
  EXPECT_EQ(count(qovi_test::html(c), " disabled "), 31u);
}

TEST(CalendarGrid, ModeOnlyChangesDataMode) {
  Calendar single = march_2026();
  single.range_start = 3;
  single.range_end = 6;
  Calendar range = single;
  range.mode = CalendarMode::Range;
  std::string a = qovi_test::html(single);
  const std::string b = qovi_test::html(range);
  EXPECT_THAT(a, HasSubstr("data-in-range"));  // a single-mode calendar still shows its range
  // 18 is the length of `data-mode="single"`. With that one attribute rewritten, the two outputs
  // must be equal byte for byte.
  a.replace(a.find("data-mode=\"single\""), 18, "data-mode=\"range\"");
  EXPECT_EQ(a, b);
}

// Years outside four digits: dates carry all five digits, neighbouring years never wrap.
TEST(CalendarGrid, YearsAtTheEndsOfTheRange) {
  Calendar c = march_2026();
  c.year = 65535;
  c.month = 12;
  std::string html = qovi_test::html(c);
  EXPECT_THAT(html, HasSubstr("data-year=\"65535\""));
  EXPECT_THAT(html, HasSubstr(">December 65535</span>"));
  EXPECT_THAT(html, HasSubstr("data-date=\"65535-12-31\""));
  // The year after 65535 does not fit in 16 bits, so the January cells keep 65535. A wrapped year
  // would show up as `0000-`, which the next check rules out.
  EXPECT_THAT(html, HasSubstr(outside_cell("65535-01-01", 1)));
  EXPECT_THAT(html, Not(HasSubstr("data-date=\"0000-")));

  c.year = 0;
  c.month = 1;
  html = qovi_test::html(c);
  // The root attribute and the heading write the year without padding, while dates pad it to four
  // digits.
  EXPECT_THAT(html, HasSubstr("data-year=\"0\""));
  EXPECT_THAT(html, HasSubstr(">January 0</span>"));
  EXPECT_THAT(html, HasSubstr("data-date=\"0000-01-01\""));
  // The year before 0 stays 0 in the same way, so the leading December days are dated in year 0,
  // not 65535.
  EXPECT_THAT(html, HasSubstr(outside_cell("0000-12-31", 31)));
  EXPECT_THAT(html, Not(HasSubstr("65535")));

  c.year = 5;
  EXPECT_THAT(qovi_test::html(c), HasSubstr(">January 5</span>"));
}

TEST(CalendarGrid, SameBytesUnderEveryEscapeContext) {
  Calendar c = march_2026();
  c.selected = 9;
  // Both headers are tried because they write differently: the button header sends month and year
  // through the escaping `text` call, the selects write their options raw. Month names and digits
  // contain nothing that a context would change.
  for (bool dropdowns : {false, true}) {
    c.show_dropdowns = dropdowns;
    const std::string text = qovi_test::html(c, EscapeContext::Text);
    EXPECT_EQ(qovi_test::html(c, EscapeContext::Script), text);
    EXPECT_EQ(qovi_test::html(c, EscapeContext::Style), text);
  }
}

}  // namespace
