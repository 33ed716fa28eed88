// Counts every allocation of the test program: operator new in all its forms, and malloc,
// calloc and realloc as the program's own code calls them (the test links with
// `-Wl,--wrap` for these three). Frees are not counted.
#pragma once

#include <cstddef>

namespace qovi_demo::playground::testing {

// Allocations made so far by every thread of the program.
std::size_t allocations_so_far() noexcept;

// Allocations made so far by the calling thread alone: what code run on this thread
// allocates, whatever the program's other threads do meanwhile.
std::size_t allocations_on_this_thread() noexcept;

}  // namespace qovi_demo::playground::testing
