#include "qovi_demo/src/playground/platform/memory.hpp"

namespace qovi_demo::playground::platform {

// The Windows heap takes large blocks from the system on its own and decommits freed
// memory itself: there is nothing to set.
void map_blocks_from(std::size_t) {}
void keep_freed_memory_up_to(std::size_t) {}
void hand_back_free_memory() {}

}  // namespace qovi_demo::playground::platform
