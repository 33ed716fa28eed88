// The listing page's dates section: two month calendars (March 2026 with a range, April
// 2026 plain), rendered into both writers, beside memcpy of the same output.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "bench/support/reused_context.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"

using namespace qovi_ui::calendar;
using qovi_core::shared::ByteBuf;
using qovi_core::shared::PageWriter;
using qovi_core::web::WebContext;

namespace {

// Leaves `range_start` and `range_end` at their defaults, so a month comes out without a range
// until the caller sets those fields.
Calendar listing_month(std::uint8_t month) {
  return Calendar{.class_ = "air-calendar",
                  .year = 2026,
                  .month = month,
                  .mode = CalendarMode::Range,
                  .week_start = CalendarWeekStart::Sunday};
}

// The lambda fills in the range and hands back a finished value, which lets the calendar be const.
// Days 18 and 25 are days of March itself, since the month is set to 3.
const Calendar kMarch = [] {
  Calendar c = listing_month(3);
  c.range_start = 18;
  c.range_end = 25;
  return c;
}();
const Calendar kApril = listing_month(4);

// Templated on the writer so that both benchmarks and the baseline output run the same two renders
// in the same order. March and April go one after the other into one context, and `DoNotOptimize`
// keeps the compiler from dropping the render results.
template <class W>
void render_pair(WebContext<W>& cx) {
  benchmark::DoNotOptimize(kMarch.render(cx));
  benchmark::DoNotOptimize(kApril.render(cx));
}

// Rendered once, on the first call, then shared by reference. It is both the source of the memcpy
// and the byte count for the three benchmarks, so the PageWriter rate rests on that writer
// producing as many bytes as ByteBuf does.
const std::string& pair_output() {
  static const std::string out = [] {
    ByteBuf b;
    WebContext<ByteBuf> cx(b);
    render_pair(cx);
    return b.str();
  }();
  return out;
}

// Call it after the timed loop, when the iteration count is final: 1,000 iterations over a
// 20,000-byte output would count as 20,000,000 bytes.
void set_bytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pair_output().size()));
  state.counters["output_bytes"] = static_cast<double>(pair_output().size());
}

void BM_Memcpy_ListingCalendarsOutput(benchmark::State& state) {
  qovi_bench::run_memcpy_baseline(state, pair_output());
  set_bytes(state);
}

void BM_ListingCalendars_PageWriter(benchmark::State& state) {
  qovi_bench::render_reused_context<PageWriter>(state, [](auto& cx) { render_pair(cx); });
  set_bytes(state);
}

void BM_ListingCalendars_ByteBuf(benchmark::State& state) {
  qovi_bench::render_reused_context<ByteBuf>(state, [](auto& cx) { render_pair(cx); });
  set_bytes(state);
}

BENCHMARK(BM_Memcpy_ListingCalendarsOutput);
QOVI_BENCHMARK_BESIDE(BM_ListingCalendars_PageWriter, BM_Memcpy_ListingCalendarsOutput);
QOVI_BENCHMARK_BESIDE(BM_ListingCalendars_ByteBuf, BM_Memcpy_ListingCalendarsOutput);

}  // namespace
