// The render API's routine: read the props into the page's record, build its view, write
// the page ten times into this thread's writer and keep the fastest time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_demo::playground {

// How many times a page is written per request; the fastest pass is reported.
inline constexpr int kTimedPasses = 10;

struct TimedPage {
  qovi_core::shared::ByteBuf html;  // valid UTF-8
  // A page left where it was written (`render_in_place_if_short`): its bytes in this
  // thread's writer, valid until the thread renders again; `html` is then empty.
  std::string_view in_place;
  double render_us = 0;  // fastest of the timed passes
  double parse_us = 0;   // reading the props into the record
  double e2e_us = 0;     // the whole routine up to the copy of the page (or its check, in place)

  std::string_view bytes() const noexcept { return in_place.data() ? in_place : html.view(); }
};

struct RenderFailure {
  int status = 400;  // 422 for input whose page would be too large
  std::string message;
};

using RenderOutcome = std::variant<TimedPage, RenderFailure>;

// Runs on a blocking-pool thread: the passes keep that thread busy throughout.
RenderOutcome render_with_timing(std::string page, std::string props);

// A page whose first pass writes at most this many bytes is short: its ten passes take
// less than a hand-off to another thread and back costs (tens of microseconds each way
// under load), so it is written on the thread that received the request.
inline constexpr std::size_t kShortPageBytes = 512 * 1024;

// The same routine on the calling thread for a short page: nothing when the first pass
// writes more than `kShortPageBytes`; the caller then runs `render_with_timing` on the
// pool. The props are read before that is known, so a long page reads them twice.
// A page that fits one block of the writer is not copied: it stays in this thread's
// writer (`TimedPage::in_place`) until the thread renders again, so the caller sends it
// or copies it before anything else runs on the thread; a larger one is copied as usual.
std::optional<RenderOutcome> render_in_place_if_short(std::string_view page, std::string_view props);

// The refusal of written bytes that are not UTF-8 (a fault of a page, never of the input,
// whose texts are escaped on their way in), or nothing for a valid page.
std::optional<RenderFailure> refuse_invalid_utf8(std::string_view html);
inline std::optional<RenderFailure> refuse_invalid_utf8(const qovi_core::shared::ByteBuf& html) {
  return refuse_invalid_utf8(html.view());
}

// A time with exactly `digits` digits after the point ("41.250" with 3).
std::string fixed_us(double us, int digits);

// A console line in room of its own, so that writing it needs no allocation.
class TimingLine {
 public:
  std::string_view view() const noexcept { return {text_, size_}; }
  void append(std::string_view part) noexcept;

 private:
  // Three times of the largest size in fixed-point, the size and the words between.
  char text_[1024];
  std::size_t size_ = 0;
};

// The console line of a successful render:
// "  render=41.2µs  deser=3.0µs  e2e=52.9µs  size=12KB\n".
TimingLine timing_line(const TimedPage& page);

}  // namespace qovi_demo::playground
