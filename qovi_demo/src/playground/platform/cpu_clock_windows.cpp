/*
 * Adds kernel and user time, as Windows reports them, into microseconds. The thread clock
 * duplicates a handle when built, reads through it in us() and closes it when destroyed; -1 stands
 * for no handle in all three.
 */
#include "qovi_demo/src/playground/platform/cpu_clock.hpp"

#include <pthread.h>
#include <windows.h>

namespace qovi_demo::playground::platform {
namespace {

// FILETIME counts 100-nanosecond ticks.
double ticks_us(const FILETIME& t) {
  // A high half of 1 and a low half of 0 make 4294967296 ticks, or 429496729.6 us.
  const std::uint64_t ticks = (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  return static_cast<double>(ticks) / 10.0;
}

}  // namespace

double process_cpu_us() {
  FILETIME created, ended, kernel, user;
  if (!::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  return ticks_us(kernel) + ticks_us(user);
}

// A handle of its own, so that the clock stays readable whatever becomes of the thread's.
ThreadCpuClock::ThreadCpuClock(std::thread& thread) : clock_(-1) {
  const HANDLE h = reinterpret_cast<HANDLE>(::pthread_gethandle(thread.native_handle()));
  HANDLE own = nullptr;
  // The duplicate carries only the right to query. If duplication fails, clock_ stays -1, so the
  // destructor closes nothing.
  if (h != nullptr &&
      ::DuplicateHandle(::GetCurrentProcess(), h, ::GetCurrentProcess(), &own, THREAD_QUERY_LIMITED_INFORMATION,
                        FALSE, 0))
    clock_ = reinterpret_cast<std::intptr_t>(own);
}

ThreadCpuClock::~ThreadCpuClock() {
  if (clock_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(clock_));
}

double ThreadCpuClock::us() const {
  FILETIME created, ended, kernel, user;
  if (clock_ == -1 || !::GetThreadTimes(reinterpret_cast<HANDLE>(clock_), &created, &ended, &kernel, &user)) return 0;
  return ticks_us(kernel) + ticks_us(user);
}

}  // namespace qovi_demo::playground::platform
