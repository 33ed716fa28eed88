// Counts every operator new of a test program while `counting_new::on` is set, so a test
// can show that a render itself takes nothing from the heap (the writers use malloc).
// It replaces the global operator new: include it in one source file of a program only.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace counting_new {
inline bool on = false;
inline std::size_t count = 0;
}  // namespace counting_new

// Kept out of line: inlined into callers, GCC takes the malloc/free pair for a
// new/free mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (counting_new::on) ++counting_new::count;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
