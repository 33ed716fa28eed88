/*
 * Tunes glibc's malloc thresholds and trims its heap on demand.
 */
#include <malloc.h>

#include <climits>

#include "qovi_demo/src/playground/platform/memory.hpp"

namespace qovi_demo::playground::platform {
namespace {

// mallopt takes an int: a larger size is held at INT_MAX rather than narrowed to some other value.
int as_option(std::size_t bytes) { return bytes > INT_MAX ? INT_MAX : static_cast<int>(bytes); }

}  // namespace

void map_blocks_from(std::size_t bytes) { ::mallopt(M_MMAP_THRESHOLD, as_option(bytes)); }
void keep_freed_memory_up_to(std::size_t bytes) { ::mallopt(M_TRIM_THRESHOLD, as_option(bytes)); }
void hand_back_free_memory() { ::malloc_trim(0); }

}  // namespace qovi_demo::playground::platform
