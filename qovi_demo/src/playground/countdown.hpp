// A count that threads bring down and one thread waits to see at zero, as std::latch, on a
// mutex and a condition variable. libstdc++ 12 waits for a latch, on a system without a
// futex (MinGW-w64), by reading the count and then sleeping on a condition variable without
// holding its mutex in between, so a count-down in that gap is never seen and the waiter
// sleeps for ever.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace qovi_demo::playground {

class Countdown {
 public:
  explicit Countdown(std::ptrdiff_t count) : count_(count) {}
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;

  // The waiter may destroy the countdown as soon as it sees zero: the wake-up is given
  // under the lock, so this call is done with the object before the waiter can return.
  void count_down() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0) zero_.notify_all();
  }

  void wait() {
    std::unique_lock lock(mutex_);
    zero_.wait(lock, [this] { return count_ <= 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable zero_;
  std::ptrdiff_t count_;
};

}  // namespace qovi_demo::playground
