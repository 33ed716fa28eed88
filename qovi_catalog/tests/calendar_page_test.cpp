// The Calendar page body: eight month calendars on fixed dates, their marks and grids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/calendar.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace calendar_page_test {

using namespace qovi_catalog_test::page_test;

// The value's closing quote keeps this from matching longer names such as data-calendar-day, so a
// hit is a calendar's root and not one of its day buttons.
constexpr std::string_view kRoot = R"(<div data-calendar="" )";

// Renders the Calendar page's content into one string, which the tests take apart in steps. The
// string is cut into one slice per calendar, a regular expression reads the day buttons of a slice
// in page order, and a filter keeps the dates whose attributes contain a given mark. The tests
// then address calendars by their index on the page, so adding or moving a demo shifts the indexes
// they use. The last test hands the page's render function to the shared checks instead.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::calendar::content(cx); });
}

// Each calendar's markup, from its root to the next calendar's root (or the end).
std::vector<std::string> calendars(std::string_view markup) {
  std::vector<std::string> out;
  // Text before the first root is dropped. With roots at 100 and 900 in 1500 characters the slices
  // are 800 and 600 long; the last one also takes in the closing tags of the page.
  for (std::size_t at = markup.find(kRoot); at != std::string_view::npos;) {
    // Searching from at + 1 steps past the current root; starting at the same place would find it
    // again and never end.
    const std::size_t next = markup.find(kRoot, at + 1);
    out.emplace_back(markup.substr(at, next == std::string_view::npos ? markup.size() - at : next - at));
    at = next;
  }
  return out;
}

// One day button as read from the markup. Both fields are copies, so a Day may outlive the
// calendar text it came from.
struct Day {
  std::string date;   // YYYY-MM-DD
  std::string attrs;  // everything after the date in the opening tag
};

std::vector<Day> days(const std::string& calendar) {
  std::vector<Day> out;
  // data-date must directly follow data-calendar-day in the tag. The quote after the date is
  // consumed here, so attrs begins with the space before the next attribute.
  const std::regex re(R"re(<button data-calendar-day="[^"]*" data-date="([0-9-]+)"?([^>]*)>)re");
  // The iterator keeps pointers into both the calendar string and the regex, so both must live
  // until the loop ends; that is why re is a named local.
  for (auto it = std::sregex_iterator(calendar.begin(), calendar.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[1], (*it)[2]});
  return out;
}

// A plain substring search over the attributes, so a bare name such as data-today matches whatever
// its value, while a mark written with its value must match in full.
std::vector<std::string> dates_with(const std::string& calendar, std::string_view attr) {
  std::vector<std::string> out;
  for (const Day& d : days(calendar))
    if (d.attrs.find(attr) != std::string::npos) out.push_back(d.date);
  return out;
}

TEST(CalendarPage, WritesEightMonthsStartingOnMonday) {
  const std::string markup = page();
  const auto all = calendars(markup);
  ASSERT_EQ(all.size(), 8u);
  struct Month {
    std::string_view year, month, mode;
  };
  // One row per calendar in page order. Months count from 1 and have no leading zero, unlike the
  // dates in data-date.
  constexpr Month kMonths[] = {{"2026", "3", "single"}, {"2026", "3", "single"}, {"2026", "3", "single"},
                               {"2026", "3", "single"}, {"2026", "3", "range"},  {"2026", "3", "single"},
                               {"2024", "2", "single"}, {"2026", "1", "single"}};
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("calendar " + std::to_string(i + 1));
    // The closing quote is part of the search, so month "1" cannot be satisfied by "10" or "12".
    EXPECT_THAT(all[i], HasSubstr(R"(data-month=")" + std::string(kMonths[i].month) + '"'));
    EXPECT_THAT(all[i], HasSubstr(R"(data-year=")" + std::string(kMonths[i].year) + '"'));
    EXPECT_THAT(all[i], HasSubstr(R"(data-mode=")" + std::string(kMonths[i].mode) + '"'));
    EXPECT_THAT(all[i], HasSubstr(R"(data-week-start="monday")"));
    // The grid is made of whole weeks, with days of the neighbouring months filling the first and
    // last rows.
    EXPECT_EQ(days(all[i]).size() % 7, 0u);
    // Only the dropdown demo has the month and year selects.
    EXPECT_EQ(all[i].find("data-calendar-year-select") != std::string::npos, i == 5);
  }
  // March 2026 begins on a Sunday: the Monday row starts with February 23.
  const auto march = days(all[0]);
  ASSERT_FALSE(march.empty());
  EXPECT_EQ(march.front().date, "2026-02-23");
  // Index 6 is the Sunday that ends the first row: February 23 to 28 take indexes 0 to 5, and
  // March 1 comes next.
  EXPECT_EQ(march[6].date, "2026-03-01");
}

TEST(CalendarPage, MarksSelectionTodayAndDisabledDays) {
  const auto all = calendars(page());
  ASSERT_EQ(all.size(), 8u);
  // ElementsAre with no arguments demands an empty list: the first calendar has no selected day.
  EXPECT_THAT(dates_with(all[0], "data-state=\"selected\""), ElementsAre());
  EXPECT_THAT(dates_with(all[1], "data-state=\"selected\""), ElementsAre("2026-03-15"));
  EXPECT_THAT(dates_with(all[2], "data-state=\"selected\""), ElementsAre("2026-03-12"));
  EXPECT_THAT(dates_with(all[2], "data-today"), ElementsAre("2026-03-05"));

  // Calendar 4: March 1 to 9 are disabled (day 5 is also today), the 10th is not.
  std::vector<std::string> disabled_march;
  // The date prefix leaves out days of other months shown in the grid. The space before "disabled"
  // keeps a name such as data-disabled from matching.
  for (const Day& d : days(all[3]))
    if (d.date.starts_with("2026-03") && d.attrs.find(" disabled") != std::string::npos)
      disabled_march.push_back(d.date);
  EXPECT_THAT(disabled_march, ElementsAre("2026-03-01", "2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05",
                                          "2026-03-06", "2026-03-07", "2026-03-08", "2026-03-09"));
  EXPECT_THAT(dates_with(all[3], "data-today"), ElementsAre("2026-03-05"));
  EXPECT_THAT(dates_with(all[3], "data-state=\"selected\""), ElementsAre("2026-03-15"));

  // The range demo marks nothing until the user picks two days.
  for (std::string_view mark : {"data-state=", "data-range-start", "data-range-end", "data-in-range", "data-today"})
    EXPECT_THAT(all[4], Not(HasSubstr(mark))) << mark;

  EXPECT_THAT(dates_with(all[5], "data-today"), ElementsAre("2026-03-05"));

  // February 2024 has its leap day, and it is today.
  EXPECT_THAT(dates_with(all[6], "data-today"), ElementsAre("2024-02-29"));
  EXPECT_THAT(all[6], HasSubstr(R"(data-date="2024-02-29")"));

  // January 2026 starts on a Thursday: its first row holds December 29 to 31 of 2025.
  const auto january = days(all[7]);
  ASSERT_GE(january.size(), 7u);
  std::vector<std::string> first_row;
  for (std::size_t i = 0; i < 7; ++i) first_row.push_back(january[i].date);
  EXPECT_THAT(first_row, ElementsAre("2025-12-29", "2025-12-30", "2025-12-31", "2026-01-01", "2026-01-02", "2026-01-03",
                                     "2026-01-04"));
  EXPECT_THAT(dates_with(all[7], "data-state=\"selected\""), ElementsAre("2026-01-01"));
}

TEST(CalendarPage, FramesTheDemos) {
  const std::string markup = page();
  EXPECT_THAT(
      markup,
      ::testing::StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Calendar</h1><p class="text-lg text-muted-foreground mb-8">A date grid displaying a single month with day selection.</p>)"));
  EXPECT_THAT(markup,
              HasSubstr(R"(<h2 class="text-lg font-semibold text-foreground mb-2">Month &amp; Year Dropdowns</h2>)"));
  // This class list and the flex-wrap one below cannot match the same panel, so the counts add up
  // to seven panels for eight calendars.
  EXPECT_EQ(qovi_test::count(markup, R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)"),
            6u);
  EXPECT_EQ(qovi_test::count(markup,
                             R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap gap-6 justify-center">)"),
            1u);
  EXPECT_THAT(markup, ::testing::EndsWith("</div></section></div>"));
}

TEST(CalendarPage, GenericChecks) {
  // Takes the page's render function, not the content function that page() calls.
  qovi_catalog_test::expect_generic_page_checks("calendar", &qovi_catalog::pages::calendar::render);
}

}  // namespace calendar_page_test
