#include "qovi_platform/src/block_size.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// At least what was asked for, after malloc and after realloc both ways; the whole of it
// is writable (the sanitizer build reports a byte past the block).
TEST(BlockSize, AtLeastTheSizeAskedFor) {
  for (const std::size_t n : {std::size_t{1}, std::size_t{24}, std::size_t{4096}, std::size_t{1} << 20}) {
    SCOPED_TRACE(n);
    void* block = std::malloc(n);
    ASSERT_NE(block, nullptr);
    std::size_t room = qovi_platform::block_size(block);
    EXPECT_GE(room, n);
    std::memset(block, 0x5A, room);
    block = std::realloc(block, 2 * n);
    ASSERT_NE(block, nullptr);
    room = qovi_platform::block_size(block);
    EXPECT_GE(room, 2 * n);
    std::memset(block, 0x5A, room);
    block = std::realloc(block, n / 2 + 1);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(qovi_platform::block_size(block), n / 2 + 1);
    std::free(block);
  }
}

}  // namespace
