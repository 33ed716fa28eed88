// The Calendar page body, in document order. Every date is a fixed demo date: nothing
// is read from the clock.
#include "qovi_catalog/src/pages/calendar.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"

namespace qovi_catalog::pages::calendar {

namespace {

namespace ui = qovi_ui::components::calendar::calendar;
using live_example::show;
using ui::CalendarMode;

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Calendar", "A date grid displaying a single month with day selection.");
  demo_frame::section_head(cx, "Default", "A basic calendar for March 2026.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Selected Date", "A calendar with a pre-selected day.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3, .selected = 15});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Today Highlighted", "A calendar showing today's date.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3, .selected = 12, .today = 5});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Disabled Past Dates", "Days before the 10th are disabled.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3, .selected = 15, .today = 5, .disabled_before = 10});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Date Range Selection", "Click a start date, then click an end date to select a range.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3, .mode = CalendarMode::Range});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Month &amp; Year Dropdowns",
                           "Navigate by selecting a month and year from dropdown menus.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  show(cx, ui::Calendar{.year = 2026, .month = 3, .today = 5, .show_dropdowns = true});
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Different Months", "Calendars for different months.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap gap-6 justify-center">)");
  show(cx, ui::Calendar{.year = 2024, .month = 2, .today = 29});
  show(cx, ui::Calendar{.year = 2026, .month = 1, .selected = 1});
  demo_frame::section_end(cx);
  cx.chunk("</div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Calendar", "calendar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::calendar
