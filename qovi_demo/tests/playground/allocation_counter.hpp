// Counts every allocation of the test program: operator new in all its forms, and malloc,
// calloc and realloc as the program's own code calls them (the test links with
// `-Wl,--wrap` for these three). Frees are not counted.
#pragma once

#include <cstddef>

namespace qovi_demo::playground::testing {

// Allocations made so far by every thread of the program.
std::size_t allocations_so_far() noexcept;

}  // namespace qovi_demo::playground::testing
