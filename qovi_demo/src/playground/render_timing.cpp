#include "qovi_demo/src/playground/render_timing.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_demo/src/playground/page_input.hpp"
#include "qovi_demo/src/playground/render_buf.hpp"

namespace qovi_demo::playground {

namespace {

// The routine, giving up with nothing once a pass has written more than `budget` bytes.
// With `in_place`, a page within one block is left in the writer instead of copied.
std::optional<RenderOutcome> timed_render(std::string_view page, std::string_view props, std::size_t budget,
                                          bool in_place) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point t0 = Clock::now();

  const std::optional<PageKind> kind = page_kind(page);
  if (!kind) return RenderFailure{400, std::string(kUnknownPage)};

  PageInput input(*kind);
  const Clock::time_point d0 = Clock::now();
  std::string error;
  const bool read = input.read(props, error);
  const double parse_us = elapsed_us(d0, Clock::now());
  if (!read) return RenderFailure{400, std::move(error)};
  if (auto refusal = input.oversize()) return RenderFailure{422, std::move(*refusal)};
  input.build_view();

  TimedPage out;
  {
    RenderBufLease lease;
    qovi_core::shared::PageWriter& writer = lease.writer();
    double fastest = std::numeric_limits<double>::max();
    for (int pass = 0; pass < kTimedPasses; ++pass) {
      writer.reset();
      const double a = thread_cpu_us();
      input.render_into(writer);
      const double b = thread_cpu_us();
      if (b - a < fastest) fastest = b - a;
      // A page over the bound is refused after one pass, whether the writer kept it whole
      // or only counted the bytes past its room.
      if (writer.written() > kMaxPageBytes) return RenderFailure{422, page_too_large(writer.written())};
      if (writer.written() > budget) return std::nullopt;
    }
    // The end of the lease leaves a page within the current block as written.
    if (in_place && writer.full_blocks().empty())
      out.in_place = writer.current_block().content();
    else
      out.html = writer.to_vec();
    out.render_us = fastest;
  }
  if (auto refusal = refuse_invalid_utf8(out.bytes())) return std::move(*refusal);
  out.parse_us = parse_us;
  out.e2e_us = elapsed_us(t0, Clock::now());
  return out;
}

}  // namespace

RenderOutcome render_with_timing(std::string page, std::string props) {
  return *timed_render(page, props, static_cast<std::size_t>(-1), false);
}

std::optional<RenderOutcome> render_in_place_if_short(std::string_view page, std::string_view props) {
  return timed_render(page, props, kShortPageBytes, true);
}

std::optional<RenderFailure> refuse_invalid_utf8(std::string_view html) {
  if (qovi_core::shared::is_valid_utf8(html)) return std::nullopt;
  return RenderFailure{400, "rendered page is not valid UTF-8"};
}

namespace {

// `us` in fixed-point with `digits` digits after the point, without a formatted print: the
// hot path of every answer writes seven of these.
template <class Out>
void append_fixed(Out& out, double us, int digits) {
  char buf[400];  // the largest double in fixed-point, with room for the digits
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, us, std::chars_format::fixed, digits);
  if (ec == std::errc()) out.append(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

}  // namespace

std::string fixed_us(double us, int digits) {
  std::string out;
  append_fixed(out, us, digits);
  return out;
}

void TimingLine::append(std::string_view part) noexcept {
  const std::size_t n = std::min(part.size(), sizeof text_ - size_);
  std::memcpy(text_ + size_, part.data(), n);
  size_ += n;
}

TimingLine timing_line(const TimedPage& page) {
  TimingLine line;
  line.append("  render=");
  append_fixed(line, page.render_us, 1);
  line.append("\xC2\xB5s  deser=");
  append_fixed(line, page.parse_us, 1);
  line.append("\xC2\xB5s  e2e=");
  append_fixed(line, page.e2e_us, 1);
  line.append("\xC2\xB5s  size=");
  char size[24];
  line.append(
      {size, static_cast<std::size_t>(std::to_chars(size, size + sizeof size, page.bytes().size() >> 10).ptr - size)});
  line.append("KB\n");
  return line;
}

}  // namespace qovi_demo::playground
