#include "qovi_demo/src/playground/render_buf.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace qovi_demo::playground {

namespace {

using Clock = std::chrono::steady_clock;

struct ThreadBuf {
  std::optional<qovi_core::shared::PageWriter> writer;
  bool lent = false;
};

thread_local ThreadBuf t_render_buf;

}  // namespace

double elapsed_us(Clock::time_point from, Clock::time_point to) {
  if (to < from) return 0.0;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count();
  const double secs = static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
  return secs * 1e6;
}

double thread_cpu_us() {
  static const Clock::time_point epoch = Clock::now();  // one-time guard of the first caller
  return elapsed_us(epoch, Clock::now());
}

RenderBufLease::RenderBufLease() {
  ThreadBuf& buf = t_render_buf;
  if (buf.lent) {
    std::fputs("qovi_playground: render buffer lent twice on one thread\n", stderr);
    std::abort();
  }
  if (!buf.writer) buf.writer.emplace();
  buf.lent = true;
  writer_ = &*buf.writer;
}

RenderBufLease::~RenderBufLease() { t_render_buf.lent = false; }

}  // namespace qovi_demo::playground
