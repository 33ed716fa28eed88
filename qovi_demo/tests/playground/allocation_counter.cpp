/*
 * Replaces the global operator new and delete and wraps the C allocator, so that each request for
 * memory raises two counters, one shared by all threads and one private to the calling thread. The
 * replaced operators go to `__real_malloc` rather than `malloc`, because a call that passed
 * through the wrapper as well would be counted twice. Counting comes before the allocation, so a
 * request that fails is counted too.
 */
#include "qovi_demo/tests/playground/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

// The allocator itself, past the wrappers below.
extern "C" {
void* __real_malloc(std::size_t n);
void* __real_calloc(std::size_t count, std::size_t n);
void* __real_realloc(void* p, std::size_t n);
}

namespace {
std::atomic<std::size_t> g_allocations{0};
thread_local std::size_t t_allocations = 0;  // a plain integer: no allocation of its own

void count_one() noexcept {
  // Relaxed order is enough: the number must not lose increments, but no other data is published
  // through it.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
}

void* counted(std::size_t n) {
  count_one();
  // `malloc(0)` may return null, which would look like exhaustion here, while `new` must give a
  // real pointer even for zero bytes.
  if (void* p = __real_malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void* counted_aligned(std::size_t n, std::align_val_t align) {
  count_one();
  const auto a = static_cast<std::size_t>(align);
  // Rounds the size up to a multiple of the alignment, as `aligned_alloc` expects: 100 bytes at 64
  // become 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace qovi_demo::playground::testing {
std::size_t allocations_so_far() noexcept { return g_allocations.load(std::memory_order_relaxed); }
std::size_t allocations_on_this_thread() noexcept { return t_allocations; }
}  // namespace qovi_demo::playground::testing

// GCC takes the free() below for a mismatch with the new it cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) { return counted_aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return counted_aligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// The program's own calls of the C allocator, through `-Wl,--wrap=malloc` and the like.
extern "C" {
void* __wrap_malloc(std::size_t n) {
  count_one();
  return __real_malloc(n);
}
void* __wrap_calloc(std::size_t count, std::size_t n) {
  count_one();
  return __real_calloc(count, n);
}
void* __wrap_realloc(void* p, std::size_t n) {
  // Counts one per call, even when the block shrinks or stays where it is.
  count_one();
  return __real_realloc(p, n);
}
}
