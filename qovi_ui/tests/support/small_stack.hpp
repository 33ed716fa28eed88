// Runs a piece of work on a thread with a small stack, so that a render that recurses
// once per input byte overflows there (and fails the test) instead of passing on the
// main thread's large stack.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace qovi_test {

inline constexpr std::size_t kSmallStack = 256 * 1024;

inline void run_on_small_stack(const std::function<void()>& work, std::size_t stack_bytes = kSmallStack) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, stack_bytes);
  pthread_t thread;
  auto body = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  const int failed = pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attr);
  if (failed) throw std::runtime_error("cannot start a small-stack thread");
  pthread_join(thread, nullptr);
}

}  // namespace qovi_test
