// Processor time, of the whole process and of one thread, in microseconds.
#pragma once

#include <cstdint>
#include <thread>

namespace qovi_demo::playground::platform {

// User and system time of this whole process so far; 0 when the system cannot tell.
double process_cpu_us();

// The processor time of one running thread, read from any thread.
class ThreadCpuClock {
 public:
  explicit ThreadCpuClock(std::thread& thread);
  ~ThreadCpuClock();
  ThreadCpuClock(const ThreadCpuClock&) = delete;
  ThreadCpuClock& operator=(const ThreadCpuClock&) = delete;
  // 0 when the system cannot tell.
  double us() const;

 private:
  std::intptr_t clock_;  // the system's reference to the thread's clock; -1 when there is none
};

}  // namespace qovi_demo::playground::platform
