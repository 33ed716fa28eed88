// One render, two writers: the growable byte vector and the chained block writer give
// the same bytes, also when a block ends in the middle of the calendar.
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/tests/counting_alloc.hpp"
#include "qovi_core/tests/support/counting_new.hpp"
#include "qovi_ui/src/components/calendar/calendar_test_support.hpp"

using namespace calendar_test;
using qovi_core::shared::ChainedBumpWriter;
using qovi_core::web::WebContext;

namespace {

std::vector<Calendar> sample_calendars() {
  const Calendar listing = listing_march();
  Calendar dropdowns = listing;
  dropdowns.show_dropdowns = true;
  dropdowns.week_start = CalendarWeekStart::Sunday;
  dropdowns.selected = 2;
  return {listing, dropdowns};
}

// Renders after `prefill` bytes of filler and returns what follows the filler.
template <std::size_t N>
std::string render_chained(const Calendar& cal, std::size_t prefill) {
  ChainedBumpWriter<N> w;
  const std::string filler(prefill, 'x');
  w.extend(filler);
  WebContext<ChainedBumpWriter<N>> cx(w);
  EXPECT_TRUE(cal.render(cx).ok());
  const std::string all = w.to_vec().str();
  EXPECT_EQ(all.substr(0, prefill), filler);
  return all.substr(prefill);
}

TEST(CalendarWriters, ChainedWriterNearABlockEndGivesTheSameBytes) {
  constexpr std::size_t kBlock = 262144;
  for (const Calendar& cal : sample_calendars()) {
    const std::string expected = qovi_test::html(cal);
    for (std::size_t room : {0u, 1u, 3u, 7u, 20u, 100u, 1000u}) {
      EXPECT_EQ(render_chained<kBlock>(cal, kBlock - room), expected) << "room " << room;
    }
    EXPECT_EQ(render_chained<kBlock>(cal, 0), expected);
  }
}

// Blocks smaller than many chunks: every piece crosses a block end somewhere.
TEST(CalendarWriters, SmallBlocksGiveTheSameBytes) {
  for (const Calendar& cal : sample_calendars()) {
    const std::string expected = qovi_test::html(cal);
    for (std::size_t prefill : {0u, 1u, 5u, 13u}) {
      EXPECT_EQ(render_chained<16>(cal, prefill), expected);
      EXPECT_EQ(render_chained<64>(cal, prefill), expected);
      EXPECT_EQ(render_chained<1000>(cal, prefill), expected);
    }
  }
}

TEST(CalendarWriters, RenderAllocatesNothingBeyondTheWriter) {
  ChainedBumpWriter<262144, CountingBytes> w;
  WebContext<ChainedBumpWriter<262144, CountingBytes>> cx(w);
  CountingBytes::allocations = 0;
  for (const Calendar& cal : sample_calendars()) EXPECT_TRUE(cal.render(cx).ok());
  EXPECT_EQ(CountingBytes::allocations, 0u);
  EXPECT_GT(w.size(), 30000u);
}

TEST(CalendarWriters, RenderTakesNothingFromTheHeap) {
  std::vector<Calendar> cals = sample_calendars();
  Calendar edge = cals[1];  // five-digit years and a year select cut at 65535
  edge.year = 65535;
  edge.month = 12;
  cals.push_back(edge);
  qovi_core::shared::ByteBuf buf;
  WebContext<qovi_core::shared::ByteBuf> buf_cx(buf);
  qovi_core::shared::PageWriter page;
  WebContext<qovi_core::shared::PageWriter> page_cx(page);

  counting_new::count = 0;
  counting_new::on = true;
  for (const Calendar& cal : cals) {
    (void)cal.render(buf_cx);
    (void)cal.render(page_cx);
  }
  counting_new::on = false;
  EXPECT_EQ(counting_new::count, 0u);
  EXPECT_EQ(buf.view(), page.to_vec().view());
}

}  // namespace
