/*
 * Reads process and thread processor time from the POSIX CPU clocks, through one helper that turns
 * both into microseconds.
 */
#include "qovi_demo/src/playground/platform/cpu_clock.hpp"

#include <pthread.h>
#include <time.h>

namespace qovi_demo::playground::platform {
namespace {

double clock_us(clockid_t clock) {
  timespec t{};
  if (::clock_gettime(clock, &t) != 0) return 0;
  // 2 s and 500000 ns give 2000500 us.
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace

double process_cpu_us() { return clock_us(CLOCK_PROCESS_CPUTIME_ID); }

ThreadCpuClock::ThreadCpuClock(std::thread& thread) : clock_(-1) {
  clockid_t clock{};
  // When the lookup fails, clock_ keeps its -1 and us() answers 0.
  if (::pthread_getcpuclockid(thread.native_handle(), &clock) == 0) clock_ = clock;
}

ThreadCpuClock::~ThreadCpuClock() = default;

double ThreadCpuClock::us() const { return clock_ == -1 ? 0 : clock_us(static_cast<clockid_t>(clock_)); }

}  // namespace qovi_demo::playground::platform
