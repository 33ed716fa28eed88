// The per-thread page writer of in-process renders and the microsecond timer around them.
#pragma once

#include <chrono>

#include "qovi_core/src/shared/write_buf.hpp"

namespace qovi_demo::playground {

// Microseconds on the monotonic clock since one process-wide instant, fixed by the first
// call anywhere in the process. Wall time, not processor time.
double thread_cpu_us();

// A span of the monotonic clock in microseconds; a span that ends before it starts is 0.
double elapsed_us(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to);

// This thread's page writer, lent for one render pass. The writer is created on the
// thread's first lease and lives until the thread ends. It keeps its blocks between
// leases up to a modest size, and gives back the rest when a lease of a larger page ends;
// it holds any page up to the largest allowed (`kMaxPageBytes`), and never more than twice
// that: past its room a larger page is only counted (`written`). A second lease on the
// same thread while one is held is a program fault and aborts.
class RenderBufLease {
 public:
  RenderBufLease();
  ~RenderBufLease();
  RenderBufLease(const RenderBufLease&) = delete;
  RenderBufLease& operator=(const RenderBufLease&) = delete;

  qovi_core::shared::PageWriter& writer() noexcept { return *writer_; }

 private:
  qovi_core::shared::PageWriter* writer_;
};

}  // namespace qovi_demo::playground
