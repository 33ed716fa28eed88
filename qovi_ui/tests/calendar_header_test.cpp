// The two header rows: previous/next buttons around the heading, and month/year selects.
#include <gtest/gtest.h>

#include <string>

#include "qovi_ui/tests/calendar_test_support.hpp"

using namespace calendar_test;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

// The header row as written: from its opening tag up to the weekday row.
std::string header_of(const std::string& html) {
  // Both markers are searched from the start of the document, so the cut is right only while the
  // header is written before the weekday row. The opening tag is kept and the weekday tag is left
  // out.
  const std::size_t open = html.find("<div data-calendar-header=");
  const std::size_t end = html.find("<div data-calendar-weekdays=");
  // Without this test a missing header would make substr throw std::out_of_range, because npos
  // lies past the end of the string.
  if (open == std::string::npos || end == std::string::npos) return {};
  return html.substr(open, end - open);
}

// Builds the whole expected header, not a fragment, so a changed attribute order or a stray space
// fails the comparison. The heading goes in as given, so callers pass text that needs no escaping.
std::string nav_header_html(const std::string& heading) {
  // The arrows are the UTF-8 bytes of U+00AB and U+00BB. A hex escape takes in every hex digit
  // after it, and here the "<" that follows ends it.
  return "<div data-calendar-header=\"\" class=\"" + kHeaderRow +
         "\"><button data-calendar-prev=\"\" type=\"button\" class=\"" + kNavButton +
         "\">\xC2\xAB</button><span data-calendar-heading=\"\" class=\"" + kHeading + "\">" + heading +
         "</span><button data-calendar-next=\"\" type=\"button\" class=\"" + kNavButton +
         "\">\xC2\xBB</button></div>";
}

// The result starts at the hook itself and stops before the closing tag. A bare attribute name
// therefore drops the start of the tag, while a hook that begins with "<select" keeps it, which
// year_select relies on.
std::string select_html(std::string_view html, std::string_view hook) {
  const std::size_t open = html.find(hook);
  // The search for the closing tag starts at the hook; from the start of the text it would find
  // the end of the month select even when the year select is wanted.
  return std::string(html.substr(open, html.find("</select>", open) - open));
}

TEST(CalendarNavHeader, RightAfterTheRootTag) {
  const std::string html = render_html(march_2026());
  // Beginning with the end of the root tag and ending with the weekday tag leaves no room for
  // other markup on either side of the header.
  const std::string root_end = "class=\"w-fit p-3\">";
  EXPECT_NE(html.find(root_end + nav_header_html("March 2026") + "<div data-calendar-weekdays="), std::string::npos);
}

TEST(CalendarNavHeader, DependsOnlyOnMonthAndYear) {
  Calendar a = march_2026();
  Calendar b = march_2026();
  // Only month and year stay equal between the two calendars; the fields changed here may alter
  // the rest of the output, but not the header.
  b.mode = CalendarMode::Range;
  b.week_start = CalendarWeekStart::Sunday;
  b.selected = 3;
  b.today = 4;
  b.disabled_before = 20;
  b.range_start = 5;
  b.range_end = 9;
  b.class_ = "air-calendar";
  EXPECT_EQ(header_of(render_html(a)), header_of(render_html(b)));

  // The year is written without padding, and 0 is printed like any other year rather than treated
  // as unset.
  a.year = 5;
  EXPECT_EQ(header_of(render_html(a)), nav_header_html("March 5"));
  a.year = 0;
  EXPECT_EQ(header_of(render_html(a)), nav_header_html("March 0"));
}

TEST(CalendarNavHeader, EscapesItsTextForTheContext) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  // Calling the header directly allows a month text with markup characters in it, which a month
  // number could not give. Both parts are joined with one space.
  render::nav_header("a<b>&", "1", cx);
  EXPECT_NE(out.view().find(">a&lt;b&gt;&amp; 1</span>"), std::string_view::npos);

  // In a script context the slash is escaped instead of the angle brackets, so the text cannot end
  // a surrounding script element. The buffer is emptied first so that the second search sees only
  // this output.
  out.clear();
  cx.escape = EscapeContext::Script;
  render::nav_header("</script>", "2", cx);
  EXPECT_NE(out.view().find("><\\/script> 2</span>"), std::string_view::npos);
}

// The month is passed on unchecked, so a test can also ask for month 0.
Calendar with_dropdowns(std::uint16_t year, std::uint8_t month) {
  Calendar c = march_2026();
  c.show_dropdowns = true;
  c.year = year;
  c.month = month;
  return c;
}

TEST(CalendarSelectHeader, MonthSelect) {
  const std::string html = render_html(with_dropdowns(2026, 3));
  const std::string header = header_of(html);
  const std::string expected_start = "<div data-calendar-header=\"\" class=\"" + kHeaderRow +
                                     "\"><select data-calendar-month-select=\"\" class=\"" + kSelect +
                                     "\"><option value=\"1\">January</option><option value=\"2\">February</option>"
                                     "<option value=\"3\" selected>March</option><option value=\"4\">April</option>";
  EXPECT_TRUE(header.starts_with(expected_start)) << header;
  EXPECT_TRUE(header.ends_with("</select></div>"));
  EXPECT_EQ(html.find("data-calendar-heading"), std::string::npos);

  // The year select also has options and a selected one, so the counts are taken on the month
  // select alone.
  const std::string months = select_html(header, "data-calendar-month-select");
  EXPECT_EQ(count(months, "<option "), 12u);
  EXPECT_EQ(count(months, " selected"), 1u);
  EXPECT_NE(months.find("<option value=\"12\">December</option>"), std::string::npos);

  // Month 0 falls on January, and there is still exactly one selected option.
  const std::string january = select_html(render_html(with_dropdowns(2026, 0)), "data-calendar-month-select");
  EXPECT_NE(january.find("<option value=\"1\" selected>January</option>"), std::string::npos);
  EXPECT_EQ(count(january, " selected"), 1u);
  const std::string december = select_html(render_html(with_dropdowns(2026, 12)), "data-calendar-month-select");
  EXPECT_NE(december.find("<option value=\"12\" selected>December</option>"), std::string::npos);
  EXPECT_EQ(count(december, " selected"), 1u);
}

// The year options from `first` to `last` with `year` selected.
std::string year_options(unsigned first, unsigned last, unsigned year) {
  std::string s;
  // An inverted range gives an empty string, since the loop body is not entered. The counter is
  // wider than 16 bits, so it can step past 65535 and stop.
  for (unsigned y = first; y <= last; ++y) {
    const std::string t = std::to_string(y);
    s += "<option value=\"" + t + "\"" + (y == year ? " selected" : "") + ">" + t + "</option>";
  }
  return s;
}

// Checks the opening tag and cuts it off, so that what remains can be compared directly with
// year_options.
std::string year_select(std::string_view html) {
  const std::string opening = "<select data-calendar-year-select=\"\" class=\"" + kSelect + "\">";
  const std::string s = select_html(html, "<select data-calendar-year-select=");
  EXPECT_TRUE(s.starts_with(opening));
  return s.substr(opening.size());
}

TEST(CalendarSelectHeader, YearSelect) {
  std::string html = render_html(with_dropdowns(2026, 3));
  // The list reaches ten years to each side: 2026 gives 2016 to 2036, which is 10 + 1 + 10 = 21
  // options.
  EXPECT_EQ(year_select(html), year_options(2016, 2036, 2026));
  EXPECT_NE(html.find("<option value=\"2016\">2016</option>"), std::string::npos);
  EXPECT_EQ(count(year_select(html), "<option"), 21u);

  // The ten years are cut at the ends of the 16-bit range instead of wrapping. Year 4 would start
  // at -6 and starts at 0; 65530 would end at 65540 and ends at 65535.
  EXPECT_EQ(year_select(render_html(with_dropdowns(4, 3))), year_options(0, 14, 4));
  EXPECT_TRUE(year_select(render_html(with_dropdowns(4, 3))).starts_with("<option value=\"0\">0</option>"));
  EXPECT_EQ(year_select(render_html(with_dropdowns(65530, 3))), year_options(65520, 65535, 65530));
  EXPECT_EQ(year_select(render_html(with_dropdowns(65535, 3))), year_options(65525, 65535, 65535));
  EXPECT_EQ(year_select(render_html(with_dropdowns(0, 3))), year_options(0, 10, 0));
}

TEST(CalendarSelectHeader, InvertedRangeListsNoYear) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  render::select_header(3, 2030, 2020, 2025, cx);
  const std::string html = out.str();
  // An empty range still writes both tags of the select, so the header keeps its structure.
  EXPECT_TRUE(html.ends_with("<select data-calendar-year-select=\"\" class=\"" + kSelect + "\"></select></div>"));

  out.clear();
  render::select_header(3, 65535, 65535, 65535, cx);  // a one-year range at the very top
  EXPECT_TRUE(out.str().ends_with(year_options(65535, 65535, 65535) + "</select></div>"));
}

}  // namespace
