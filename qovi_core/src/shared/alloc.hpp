// Raw byte allocation for writers and buffers. Memory comes from malloc so that a
// buffer can be handed across the C boundary and released with free(); a failed
// allocation ends the process, as no render can report it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace qovi_core::shared {

[[noreturn]] inline void allocation_failed(std::size_t bytes) {
  std::fprintf(stderr, "qovi: allocation of %zu bytes failed\n", bytes);
  std::abort();
}

// The allocator every writer uses unless a test substitutes a counting one.
// Anything allocated through it (or a substitute) must be releasable with std::free.
struct MallocBytes {
  static char* allocate(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p) allocation_failed(n);
    return static_cast<char*>(p);
  }
  static char* allocate_zeroed(std::size_t n) {
    void* p = std::calloc(n == 0 ? 1 : n, 1);
    if (!p) allocation_failed(n);
    return static_cast<char*>(p);
  }
  static char* reallocate(char* p, std::size_t n) {
    void* q = std::realloc(p, n == 0 ? 1 : n);
    if (!q) allocation_failed(n);
    return static_cast<char*>(q);
  }
  static void release(char* p) { std::free(p); }
};

}  // namespace qovi_core::shared
