// How the C allocator keeps and hands back memory, where the platform's allocator lets a
// program say so (glibc); elsewhere the allocator's own ways stand.
#pragma once

#include <cstddef>

namespace qovi_demo::playground::platform {

// Blocks of `bytes` and more are mapped on their own and handed back when freed.
void map_blocks_from(std::size_t bytes);
// Freed memory is kept in the heap for later blocks up to `bytes`.
void keep_freed_memory_up_to(std::size_t bytes);
// Hands the heap's free memory back to the system.
void hand_back_free_memory();

}  // namespace qovi_demo::playground::platform
