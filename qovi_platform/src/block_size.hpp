// The room in a block from the C allocator.
#ifndef QOVI_PLATFORM_SRC_BLOCK_SIZE_HPP
#define QOVI_PLATFORM_SRC_BLOCK_SIZE_HPP

#include <cstddef>

namespace qovi_platform {

// The bytes usable in `block`, which malloc or realloc returned and which is not freed: at
// least the size asked for, more where the allocator rounds up.
std::size_t block_size(void* block) noexcept;

}  // namespace qovi_platform

#endif
