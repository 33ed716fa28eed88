// Shared helpers of the calendar tests: the expected class texts and cells, cutting the
// output into its cells, and the records the tests start from. Calendars are rendered
// with `html`, which checks both writers.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"

namespace calendar_test {

using qovi_core::web::EscapeContext;
using namespace qovi_ui::calendar;

inline const std::string kWeekdayRow = "grid grid-cols-7 text-muted-foreground text-xs text-center mb-1";
inline const std::string kBase =
    "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline const std::string kOutside = "text-muted-foreground opacity-50";
inline const std::string kSelected = "bg-primary text-primary-foreground hover:bg-primary/90";
inline const std::string kRangeStart = "bg-primary text-primary-foreground rounded-r-none";
inline const std::string kRangeEnd = "bg-primary text-primary-foreground rounded-l-none";
inline const std::string kInRange = "bg-accent text-accent-foreground rounded-none";
inline const std::string kToday = "bg-accent text-accent-foreground font-semibold";
inline const std::string kDisabled = "text-muted-foreground opacity-50 cursor-not-allowed hover:bg-transparent";
inline const std::string kHeaderRow = "flex items-center justify-between mb-2";
inline const std::string kSelect =
    "text-sm font-medium bg-transparent border border-input rounded-md px-2 py-0.5 cursor-pointer hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline const std::string kNavButton =
    "size-7 inline-flex items-center justify-center border border-input rounded-md hover:bg-accent hover:text-accent-foreground transition-colors";
inline const std::string kHeading = "text-sm font-medium";

using qovi_test::count;
using qovi_test::html;

// Every `<button ...>...</button>` after the grid's opening tag, in order.
inline std::vector<std::string> grid_cells(const std::string& html) {
  std::vector<std::string> cells;
  std::size_t at = html.find("<div data-calendar-grid=");
  if (at == std::string::npos) return cells;
  for (;;) {
    const std::size_t open = html.find("<button", at);
    if (open == std::string::npos) break;
    const std::size_t close = html.find("</button>", open);
    if (close == std::string::npos) break;
    cells.push_back(html.substr(open, close + 9 - open));
    at = close + 9;
  }
  return cells;
}

// The cell of day `d` of the displayed month, or an empty text.
inline std::string month_cell(const std::string& html, int d) {
  const std::string key = "<button data-calendar-day=\"" + std::to_string(d) + "\"";
  const std::size_t open = html.find(key);
  if (open == std::string::npos) return {};
  return html.substr(open, html.find("</button>", open) + 9 - open);
}

inline std::string outside_cell(const std::string& date, int d) {
  return "<button data-calendar-day=\"\" data-date=\"" + date +
         "\" data-outside=\"\" type=\"button\" disabled=\"\" class=\"" + kBase + " " + kOutside + "\">" +
         std::to_string(d) + "</button>";
}

// A day of the month: `attrs` are the state attributes, `classes` the parts after the base.
inline std::string day_cell(const std::string& date, int d, const std::string& attrs = "",
                            const std::string& classes = "") {
  return "<button data-calendar-day=\"" + std::to_string(d) + "\" data-date=\"" + date + "\"" + attrs +
         " type=\"button\" class=\"" + kBase + (classes.empty() ? "" : " " + classes) + "\">" + std::to_string(d) +
         "</button>";
}

// The record every test starts from: March 2026, nothing marked.
inline Calendar march_2026() { return Calendar{.year = 2026, .month = 3}; }

// The listing page's form: range 18 to 25, today 5, days before the 10th disabled.
inline Calendar listing_march() {
  Calendar c = march_2026();
  c.class_ = "air-calendar";
  c.today = 5;
  c.disabled_before = 10;
  c.range_start = 18;
  c.range_end = 25;
  c.mode = CalendarMode::Range;
  return c;
}

}  // namespace calendar_test
