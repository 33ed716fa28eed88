/*
 * Takes a growable byte buffer through its life: appends of each kind, shrinking, handing its
 * block to a caller who frees it, and moves that leave the source empty.
 */
#include "qovi_core/src/shared/byte_buf.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using qovi_core::shared::ByteBuf;

TEST(ByteBuf, GrowsAndAppendsEveryKindOfWrite) {
  ByteBuf b;
  EXPECT_TRUE(b.empty());
  b.extend_static("<p>");
  b.extend("");
  b.push('x');
  b.write_u32(4294967295u);
  b.write_u64(0);
  b.extend(std::string(1000, 'y'));
  // Three bytes of tag, the x, ten digits and a single 0 make 15.
  EXPECT_EQ(b.view().substr(0, 15), "<p>x42949672950");
  EXPECT_EQ(b.size(), 15u + 1000u);
  EXPECT_GE(b.capacity(), b.size());
}

TEST(ByteBuf, ShrinkAndReleaseHandOverAnExactMallocBlock) {
  ByteBuf b(4096);
  b.extend("hello");
  b.shrink_to_fit();
  EXPECT_EQ(b.capacity(), 5u);
  EXPECT_EQ(b.view(), "hello");
  // From here the block belongs to the caller.
  char* raw = b.release();
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.data(), nullptr);
  EXPECT_EQ(std::string_view(raw, 5), "hello");
  std::free(raw);  // the caller's release path
}

TEST(ByteBuf, MovesLeaveTheSourceEmpty) {
  ByteBuf a("abc");
  ByteBuf b = std::move(a);
  EXPECT_EQ(b.view(), "abc");
  EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move)
  a = std::move(b);
  EXPECT_EQ(a.view(), "abc");
  ByteBuf e;
  e.shrink_to_fit();
  EXPECT_EQ(e.capacity(), 0u);
}
