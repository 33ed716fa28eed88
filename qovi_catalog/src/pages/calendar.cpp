// The Calendar page body, in document order. Every date is a fixed demo date: nothing
// is read from the clock.
#include "qovi_catalog/src/pages/calendar.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/calendar/calendar_samples.hpp"

namespace qovi_catalog::pages::calendar {

namespace samples = qovi_ui::samples::calendar;

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Calendar</h1><p class="text-lg text-muted-foreground mb-8">A date grid displaying a single month with day selection.</p><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Default</h2><p class="text-muted-foreground mb-4">A basic calendar for March 2026.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::month<W, 2026, 3>(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Selected Date</h2><p class="text-muted-foreground mb-4">A calendar with a pre-selected day.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::selected_15(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Today Highlighted</h2><p class="text-muted-foreground mb-4">A calendar showing today's date.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::today_5(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Disabled Past Dates</h2><p class="text-muted-foreground mb-4">Days before the 10th are disabled.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::disabled_before_10(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Date Range Selection</h2><p class="text-muted-foreground mb-4">Click a start date, then click an end date to select a range.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::month<W, 2026, 3, samples::Kind::Range>(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Month &amp; Year Dropdowns</h2><p class="text-muted-foreground mb-4">Navigate by selecting a month and year from dropdown menus.</p><div class="bg-card border border-border rounded-lg p-6 flex justify-center">)");
  (void)samples::dropdowns_today_5(cx);
  cx.chunk(R"(</div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Different Months</h2><p class="text-muted-foreground mb-4">Calendars for different months.</p><div class="bg-card border border-border rounded-lg p-6 flex flex-wrap gap-6 justify-center">)");
  (void)samples::leap_day(cx);
  (void)samples::month<W, 2026, 1, samples::Kind::Plain, 1>(cx);
  cx.chunk("</div></section></div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Calendar", "calendar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::calendar
