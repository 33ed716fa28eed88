// The Calendar page body, in document order. Every date is a fixed demo date: nothing
// is read from the clock.
#include "qovi_catalog/src/pages/calendar.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/calendar/calendar_samples.hpp"

namespace qovi_catalog::pages::calendar {

namespace samples = qovi_ui::samples::calendar;

// Each section follows the same steps: heading, an opening card div, one or more samples, then
// section_end. The samples write into cx directly, and their return values are dropped with a cast
// to void. Year and month are template arguments where they are given here, so those dates are
// fixed at compile time.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Calendar", "A date grid displaying a single month with day selection.");
  demo_frame::section_head(cx, "Default", "A basic calendar for March 2026.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::month<W, 2026, 3>(cx);
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Selected Date", "A calendar with a pre-selected day.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::selected_15(cx);
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Today Highlighted", "A calendar showing today's date.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::today_5(cx);
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "With Disabled Past Dates", "Days before the 10th are disabled.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::disabled_before_10(cx);
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Date Range Selection", "Click a start date, then click an end date to select a range.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::month<W, 2026, 3, samples::Kind::Range>(cx);
  demo_frame::section_end(cx);
  // The ampersand is already an entity, so this title is HTML and not plain text. Escaping it
  // again would show the entity's letters on the page.
  demo_frame::section_head(cx, "Month &amp; Year Dropdowns",
                           "Navigate by selecting a month and year from dropdown menus.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::dropdowns_today_5(cx);
  demo_frame::section_end(cx);
  demo_frame::section_head(cx, "Different Months", "Calendars for different months.");
  // This card holds two calendars, so unlike the others it adds wrapping and a gap; on a narrow
  // screen the second month drops below the first.
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap gap-6 justify-center">)");
  (void)samples::leap_day(cx);
  (void)samples::month<W, 2026, 1, samples::Kind::Plain, 1>(cx);
  demo_frame::section_end(cx);
  // section_end stops at the section, so the page wrapper still has to be closed here, after the
  // last section.
  cx.chunk("</div>");
}

// The lambda lets render_page pick the context type that content is instantiated with.
qovi_core::shared::ByteBuf render() {
  return render_page({"Calendar", "calendar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These are the two writers that content can be linked with from other source files.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::calendar
