// The two header rows: previous/next buttons around the heading, and month/year selects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/src/components/calendar/calendar_test_support.hpp"
#include "qovi_core/tests/support/test_names.hpp"

using namespace calendar_test;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

using namespace qovi_test::names;

// The header row as written: from its opening tag up to the weekday row.
std::string header_of(const std::string& html) {
  const std::size_t open = html.find("<div data-calendar-header=");
  // The weekday row marks the end because the header's own closing tag is not a unique text to
  // search for.
  const std::size_t end = html.find("<div data-calendar-weekdays=");
  // Without this check a missing header would make `substr` throw `out_of_range`; the empty result
  // fails the comparison with the expected text instead.
  if (open == std::string::npos || end == std::string::npos) return {};
  return html.substr(open, end - open);
}

// The heading is inserted as given, so a caller must pass it already escaped. The byte pairs are
// the UTF-8 forms of the « and » signs.
std::string nav_header_html(const std::string& heading) {
  return "<div data-calendar-header=\"\" class=\"" + kHeaderRow +
         "\"><button data-calendar-prev=\"\" type=\"button\" class=\"" + kNavButton +
         "\">\xC2\xAB</button><span data-calendar-heading=\"\" class=\"" + kHeading + "\">" + heading +
         "</span><button data-calendar-next=\"\" type=\"button\" class=\"" + kNavButton + "\">\xC2\xBB</button></div>";
}

// Returns the text from `hook` up to, but not including, the next `</select>`. The closing tag is
// searched from `open` on, because the year select comes second and would otherwise find the month
// select's end. `hook` must occur in `html`, or `substr` throws.
std::string select_html(std::string_view html, std::string_view hook) {
  const std::size_t open = html.find(hook);
  return std::string(html.substr(open, html.find("</select>", open) - open));
}

TEST(CalendarNavHeader, RightAfterTheRootTag) {
  const std::string html = qovi_test::html(march_2026());
  const std::string root_end = "class=\"w-fit p-3\">";
  // Joining the three parts proves that nothing stands between root tag, header and weekday row.
  EXPECT_THAT(html, HasSubstr(root_end + nav_header_html("March 2026") + "<div data-calendar-weekdays="));
}

// `b` changes every field except year, month and `show_dropdowns`, the one that chooses the
// header.
TEST(CalendarNavHeader, DependsOnlyOnMonthAndYear) {
  Calendar a = march_2026();
  Calendar b = march_2026();
  b.mode = CalendarMode::Range;
  b.week_start = CalendarWeekStart::Sunday;
  b.selected = 3;
  b.today = 4;
  b.disabled_before = 20;
  b.range_start = 5;
  b.range_end = 9;
  b.class_ = "air-calendar";
  EXPECT_EQ(header_of(qovi_test::html(a)), header_of(qovi_test::html(b)));

  a.year = 5;
  EXPECT_EQ(header_of(qovi_test::html(a)), nav_header_html("March 5"));
  a.year = 0;
  EXPECT_EQ(header_of(qovi_test::html(a)), nav_header_html("March 0"));
}

// Calls the header function directly, since a whole calendar passes it only month names and
// digits, which need no escaping.
TEST(CalendarNavHeader, EscapesItsTextForTheContext) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  detail::nav_header("a<b>&", "1", cx);
  EXPECT_THAT(out.view(), HasSubstr(">a&lt;b&gt;&amp; 1</span>"));

  // The buffer keeps the first header, so it is emptied before the second is written.
  out.clear();
  cx.escape = EscapeContext::Script;
  detail::nav_header("</script>", "2", cx);
  // In a script the `</` is broken up with a backslash instead of entities. The header's own tags
  // are fixed markup and stay as they are, as the `</span>` shows.
  EXPECT_THAT(out.view(), HasSubstr("><\\/script> 2</span>"));
}

// The month is passed on unclamped, so that a test can ask for month 0.
Calendar with_dropdowns(std::uint16_t year, std::uint8_t month) {
  Calendar c = march_2026();
  c.show_dropdowns = true;
  c.year = year;
  c.month = month;
  return c;
}

TEST(CalendarSelectHeader, MonthSelect) {
  const std::string html = qovi_test::html(with_dropdowns(2026, 3));
  const std::string header = header_of(html);
  const std::string expected_start = "<div data-calendar-header=\"\" class=\"" + kHeaderRow +
                                     "\"><select data-calendar-month-select=\"\" class=\"" + kSelect +
                                     "\"><option value=\"1\">January</option><option value=\"2\">February</option>"
                                     "<option value=\"3\" selected>March</option><option value=\"4\">April</option>";
  EXPECT_THAT(header, StartsWith(expected_start)) << header;
  EXPECT_THAT(header, EndsWith("</select></div>"));
  EXPECT_THAT(html, Not(HasSubstr("data-calendar-heading")));

  const std::string months = select_html(header, "data-calendar-month-select");
  EXPECT_EQ(count(months, "<option "), 12u);
  EXPECT_EQ(count(months, " selected"), 1u);
  EXPECT_THAT(months, HasSubstr("<option value=\"12\">December</option>"));

  // The select receives the clamped month, so month 0 selects January instead of leaving every
  // option unselected.
  const std::string january = select_html(qovi_test::html(with_dropdowns(2026, 0)), "data-calendar-month-select");
  EXPECT_THAT(january, HasSubstr("<option value=\"1\" selected>January</option>"));
  EXPECT_EQ(count(january, " selected"), 1u);
  const std::string december = select_html(qovi_test::html(with_dropdowns(2026, 12)), "data-calendar-month-select");
  EXPECT_THAT(december, HasSubstr("<option value=\"12\" selected>December</option>"));
  EXPECT_EQ(count(december, " selected"), 1u);
}

// The year options from `first` to `last` with `year` selected.
std::string year_options(unsigned first, unsigned last, unsigned year) {
  std::string s;
  for (unsigned y = first; y <= last; ++y) {
    const std::string t = std::to_string(y);
    s += "<option value=\"" + t + "\"" + (y == year ? " selected" : "") + ">" + t + "</option>";
  }
  return s;
}

std::string year_select(std::string_view html) {
  const std::string opening = "<select data-calendar-year-select=\"\" class=\"" + kSelect + "\">";
  const std::string s = select_html(html, "<select data-calendar-year-select=");
  // This is an EXPECT because the ASSERT macros return without a value and cannot be used in a
  // function that returns a string.
  EXPECT_THAT(s, StartsWith(opening));
  return s.substr(opening.size());
}

TEST(CalendarSelectHeader, YearSelect) {
  std::string html = qovi_test::html(with_dropdowns(2026, 3));
  // The list reaches ten years to each side, both ends included: 2016 to 2036 is 21 options.
  EXPECT_EQ(year_select(html), year_options(2016, 2036, 2026));
  EXPECT_THAT(html, HasSubstr("<option value=\"2016\">2016</option>"));
  EXPECT_EQ(count(year_select(html), "<option"), 21u);

  // Near the limits the list is cut off, not shifted: year 4 gives 0 to 14, and 65530 gives 65520
  // to 65535.
  EXPECT_EQ(year_select(qovi_test::html(with_dropdowns(4, 3))), year_options(0, 14, 4));
  EXPECT_THAT(year_select(qovi_test::html(with_dropdowns(4, 3))), StartsWith("<option value=\"0\">0</option>"));
  EXPECT_EQ(year_select(qovi_test::html(with_dropdowns(65530, 3))), year_options(65520, 65535, 65530));
  EXPECT_EQ(year_select(qovi_test::html(with_dropdowns(65535, 3))), year_options(65525, 65535, 65535));
  EXPECT_EQ(year_select(qovi_test::html(with_dropdowns(0, 3))), year_options(0, 10, 0));
}

TEST(CalendarSelectHeader, InvertedRangeListsNoYear) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  // A direct call can pass a range of its own. 2030 is already past 2020, so the loop never runs,
  // but the empty select is still opened and closed.
  detail::select_header(3, 2030, 2020, 2025, cx);
  const std::string html = out.str();
  EXPECT_THAT(html, EndsWith("<select data-calendar-year-select=\"\" class=\"" + kSelect + "\"></select></div>"));

  out.clear();
  // A 16-bit counter would wrap from 65535 to 0 and never pass the end; the 32-bit one reaches
  // 65536 and stops after one option.
  detail::select_header(3, 65535, 65535, 65535, cx);  // a one-year range at the very top
  EXPECT_THAT(out.str(), EndsWith(year_options(65535, 65535, 65535) + "</select></div>"));
}

}  // namespace
