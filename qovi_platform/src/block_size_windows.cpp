/*
 * Asks the Windows C runtime's heap for the block's size.
 */
#include <malloc.h>

#include "qovi_platform/src/block_size.hpp"

namespace qovi_platform {

std::size_t block_size(void* block) noexcept { return ::_msize(block); }

}  // namespace qovi_platform
