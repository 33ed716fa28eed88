// A malloc-backed allocator that counts block allocations, for tests that prove a
// writer renders without allocating.
#pragma once

#include <cstddef>

#include "qovi_core/src/shared/alloc.hpp"

struct CountingBytes {
  static inline std::size_t allocations = 0;
  static char* allocate(std::size_t n) {
    ++allocations;
    return qovi_core::shared::MallocBytes::allocate(n);
  }
  static char* allocate_zeroed(std::size_t n) {
    ++allocations;
    return qovi_core::shared::MallocBytes::allocate_zeroed(n);
  }
  static char* reallocate(char* p, std::size_t n) {
    ++allocations;
    return qovi_core::shared::MallocBytes::reallocate(p, n);
  }
  static void release(char* p) { qovi_core::shared::MallocBytes::release(p); }
};
