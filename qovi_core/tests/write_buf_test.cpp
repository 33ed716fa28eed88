/*
 * Drives the block-chained writer through writes chosen around its block size, then compares the
 * lengths, addresses and contents of its blocks with what the fill rules predict. Helpers make
 * recognisable text, feed it in small pieces and list how full each block is. Most cases fill a
 * writer, take the text out with `to_vec` or `into_string`, or call `reset` and fill it again to
 * see which blocks come back. Block addresses are noted before the step under test, since a
 * moved-from writer is not asked for them. Two shorter cases cover the segment-joining buffer.
 */
#include "qovi_core/src/shared/write_buf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_alloc.hpp"

using namespace qovi_core::shared;

namespace {

// The size is 262 * 1000 + 144, which the tests lean on: pieces of 1000 bytes leave 144 bytes
// unused at the end of each filled block. The literal lengths in the large-write test depend on it
// too.
constexpr std::size_t kBlock = 262144;
using Writer = ChainedBumpWriter<kBlock>;

// The letters repeat every 26 bytes, and a block is 12 bytes longer than a multiple of 26.
// Neighbouring blocks therefore start on different letters (with seed 0 the first on 'a', the
// second on 'g'), so swapping them changes the text.
std::string pattern(std::size_t n, unsigned seed = 0) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + seed) % 26);
  return s;
}

// Writes like a render does: many small appends.
template <class W>
void write_in_pieces(W& w, const std::string& s) {
  // A piece that does not fit moves on whole, so 3 * kBlock + 100 = 786532 bytes become 262 pieces
  // in each of three blocks and 532 bytes in a fourth.
  for (std::size_t off = 0; off < s.size(); off += 1000)
    w.extend(s.data() + off, std::min<std::size_t>(1000, s.size() - off));
}

template <class W>
std::vector<std::size_t> used_lengths(const W& w) {
  // Full blocks come first and the current one last, which is the order of the text. A fresh
  // writer gives {0}, not an empty list.
  std::vector<std::size_t> out;
  for (const auto& b : w.full_blocks()) out.push_back(b.used);
  out.push_back(w.current_block().used);
  return out;
}

TEST(ChainedBumpWriter, ExactlyOneBlockStaysOnTheFastPath) {
  Writer w;
  std::string full = pattern(kBlock);
  w.extend(full);
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{kBlock}));
  // A block filled to its last byte stays current; only the next byte opens another.
  w.push('!');
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{kBlock, 1}));
  EXPECT_EQ(std::move(w).into_string().view(), full + "!");
}

TEST(ChainedBumpWriter, AWriteThatDoesNotFitStartsANewBlockLeavingTheTailEmpty) {
  Writer w;
  // The head leaves 144 bytes free, too few for the 1000 of the body, so the body moves whole and
  // stays contiguous.
  std::string head = pattern(kBlock - 144), body = pattern(1000, 3);
  w.extend(head);
  w.extend(body);
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{kBlock - 144, 1000}));
  EXPECT_EQ(w.current_block().content(), body);
  EXPECT_EQ(w.to_vec().view(), head + body);
}

TEST(ChainedBumpWriter, LargeWriteFillsWholeBlocks) {
  Writer w;
  std::string head = pattern(10), big = pattern(600000, 5);
  w.extend(head);
  w.extend(big);
  // A write larger than a block has to be split. It starts in a fresh block after the 10-byte one:
  // 600000 = 262144 + 262144 + 75712.
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{10, 262144, 262144, 75712}));
  ByteBuf s = std::move(w).into_string();
  EXPECT_EQ(s.size(), 600010u);
  EXPECT_EQ(s.capacity(), 600010u);  // the join is exact
  EXPECT_EQ(s.view(), head + big);
}

TEST(ChainedBumpWriter, EmptyWritesChangeNothing) {
  Writer w;
  w.extend("", 0);
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{0}));
  w.extend(pattern(kBlock));
  // The block is exactly full here, so an empty write that asked for room would show up as a
  // second entry of 0.
  w.extend("", 0);
  EXPECT_EQ(used_lengths(w), (std::vector<std::size_t>{kBlock}));
  EXPECT_TRUE(Writer().to_vec().empty());
}

TEST(ChainedBumpWriter, PageUnderOneBlockIsHandedOverWithoutACopy) {
  Writer w;
  w.extend_static("<html></html>");
  // The address is read before the move; finding it again in the result proves that the block
  // itself changed hands. The capacity is then a whole block, not the page length.
  const char* block = w.current_block().block;
  ByteBuf s = std::move(w).into_string();
  EXPECT_EQ(s.data(), block);
  EXPECT_EQ(s.capacity(), kBlock);
  EXPECT_EQ(s.view(), "<html></html>");
}

TEST(ChainedBumpWriter, ResetReusesBlocksWithoutAllocating) {
  using Counted = ChainedBumpWriter<kBlock, CountingBytes>;
  Counted w;
  write_in_pieces(w, pattern(3 * kBlock + 100));  // three full blocks and a current one
  ASSERT_EQ(w.full_blocks().size(), 3u);
  const char* first_filled = w.full_blocks()[0].block;
  const char* current = w.current_block().block;

  w.reset();
  EXPECT_EQ(w.size(), 0u);
  EXPECT_EQ(w.spare_blocks().size(), 3u);

  // The count is taken after the first page, so only blocks allocated for the second one would
  // show. That page needs two blocks: 262000 bytes and 38000.
  const std::size_t before = CountingBytes::allocations;
  std::string page = pattern(300000, 9);
  write_in_pieces(w, page);
  EXPECT_EQ(CountingBytes::allocations, before) << "a reset writer allocated a block";
  ASSERT_EQ(w.full_blocks().size(), 1u);
  EXPECT_EQ(w.full_blocks()[0].block, current);      // the current block fills first
  EXPECT_EQ(w.current_block().block, first_filled);  // then the spare filled first
  EXPECT_EQ(w.to_vec().view(), page);
}

TEST(ChainedBumpWriter, AResetWriterTakesItsSparesBackInTheOrderTheyWereFirstFilled) {
  Writer w;
  write_in_pieces(w, pattern(3 * kBlock + 100));
  ASSERT_EQ(w.full_blocks().size(), 3u);
  const char* a = w.full_blocks()[0].block;
  const char* b = w.full_blocks()[1].block;
  const char* c = w.full_blocks()[2].block;
  const char* d = w.current_block().block;

  w.reset();
  std::string page = pattern(3 * kBlock + 5, 4);
  write_in_pieces(w, page);
  ASSERT_EQ(w.full_blocks().size(), 3u);
  // Filled as a, b, c with d current, the chain comes back as d, a, b, c: the current block stays
  // in place and the spares follow oldest first.
  EXPECT_EQ(w.full_blocks()[0].block, d);
  EXPECT_EQ(w.full_blocks()[1].block, a);
  EXPECT_EQ(w.full_blocks()[2].block, b);
  EXPECT_EQ(w.current_block().block, c);
  EXPECT_TRUE(w.spare_blocks().empty());
  EXPECT_EQ(w.to_vec().view(), page);
}

TEST(ChainedBumpWriter, AResetWriterWhosePageFitsOneBlockHandsThatBlockOver) {
  Writer w;
  write_in_pieces(w, pattern(2 * kBlock + 10));
  w.reset();
  const char* current = w.current_block().block;
  w.extend_static("<main></main>");
  ByteBuf s = std::move(w).into_string();  // the spares are freed, the block handed over
  EXPECT_EQ(s.data(), current);
  EXPECT_EQ(s.capacity(), kBlock);
  EXPECT_EQ(s.view(), "<main></main>");
}

TEST(ChainedBumpWriter, ToVecCopiesExactlyTheContentAndLeavesTheWriterAsItWas) {
  Writer w;
  w.extend_static("<p>hi</p>");
  ByteBuf copy = w.to_vec();
  EXPECT_EQ(copy.view(), "<p>hi</p>");
  EXPECT_EQ(copy.capacity(), 9u);  // exactly the content, also for short pages
  EXPECT_EQ(w.current_block().content(), "<p>hi</p>");
  w.push('!');
  EXPECT_EQ(std::move(w).into_string().view(), "<p>hi</p>!");
}

TEST(ChainedBumpWriter, NumbersNearABlockEndAreNotSplit) {
  Writer w;
  w.extend(pattern(kBlock - 3));
  // The number has 20 digits and only 3 bytes are free. Had it been split, the current block would
  // hold just its last 17 digits.
  w.write_u64(18446744073709551615ULL);
  EXPECT_EQ(w.current_block().content(), "18446744073709551615");
  w.write_u32(7);
  EXPECT_EQ(w.current_block().content(), "184467440737095516157");
}

TEST(ZeroCopyBuf, JoinsStaticSegmentsAndOwnedRanges) {
  ZeroCopyBuf z = ZeroCopyBuf::with_capacity(4, 16);
  // These bytes are only stored; they join the output when a range names them, which is why the
  // 'x' never appears.
  z.append_bytes("xyz");
  z.extend_static("ab");
  // The arguments are an offset and a length: 1 and 2 pick "yz" out of "xyz", making the total 2 +
  // 2 = 4.
  z.push_range(1, 2);
  EXPECT_EQ(z.total(), 4u);
  EXPECT_EQ(z.to_vec().view(), "abyz");
  EXPECT_EQ(z.to_vec().capacity(), 4u);  // sized by the running total
  z.extend("!!");
  z.write_u32(42);
  EXPECT_EQ(z.to_vec().view(), "abyz!!42");
}

TEST(ZeroCopyBufDeath, RangePastTheBufferStops) {
  ZeroCopyBuf z;
  z.append_bytes("abc");
  // Offset 2 plus length 2 ends at 4, one past the 3 stored bytes.
  EXPECT_DEATH(z.push_range(2, 2), "bounds failure");
}

}  // namespace

// The render API copies a page out of its reusable writer: one exact allocation, blocks in
// fill order, and the writer exactly as it was.
TEST(ChainedBumpWriter, ToVecCopiesEveryBlockAndLeavesTheWriterAsItWas) {
  Writer w;
  const std::string page = pattern(3 * kBlock + 1234, 7);
  // Pieces of 4096 divide the block size evenly, 64 to a block, so unlike pieces of 1000 they
  // leave no unused tail and every full block reports kBlock.
  for (std::size_t at = 0; at < page.size(); at += 4096) w.extend(std::string_view(page).substr(at, 4096));
  const auto lengths = used_lengths(w);
  ASSERT_EQ(lengths, (std::vector<std::size_t>{kBlock, kBlock, kBlock, 1234}));
  ByteBuf first = w.to_vec();
  EXPECT_EQ(first.view(), page);
  EXPECT_EQ(first.capacity(), page.size());
  EXPECT_EQ(used_lengths(w), lengths);
  EXPECT_EQ(w.to_vec().view(), first.view());
  w.reset();
  EXPECT_EQ(first.view(), page);  // the copy does not depend on the writer
}

// A bounded writer keeps at most its bound of blocks whatever is written, and tells the
// whole size of what was written; a page within the bound is kept whole.
TEST(ChainedBumpWriter, ABlockBoundKeepsThePageSizeButNotItsBytes) {
  using Counted = ChainedBumpWriter<kBlock, CountingBytes>;
  // In pieces of 1000, three blocks hold 786000 bytes. The first case needs 524288 and fits, the
  // second needs 1048576 and does not.
  struct Case {
    std::size_t bytes;
    bool overflowed;
  } cases[] = {{2 * kBlock, false}, {4 * kBlock, true}, {20 * kBlock + 17, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Counted w;
    w.set_block_limit(3);
    const std::size_t before = CountingBytes::allocations;
    const std::string page = pattern(c.bytes);
    write_in_pieces(w, page);
    EXPECT_LE(CountingBytes::allocations - before, 2u);  // with the first block: three
    EXPECT_EQ(w.overflowed(), c.overflowed);
    EXPECT_EQ(w.written(), c.bytes);
    if (!c.overflowed) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing two page-sized strings.
      EXPECT_TRUE(w.to_vec().view() == page);
    }
    // One write larger than the bound is counted the same way.
    w.reset();
    w.extend(page);
    EXPECT_EQ(w.overflowed(), c.overflowed);
    EXPECT_EQ(w.written(), c.bytes);
    // After a reset the writer writes small pages as before.
    w.reset();
    write_in_pieces(w, pattern(1000));
    EXPECT_FALSE(w.overflowed());
    EXPECT_TRUE(w.to_vec().view() == pattern(1000));
  }
}

TEST(ChainedBumpWriter, ReleasingSparesKeepsTheFirstFilledBlocksUpToTheBound) {
  Writer w;
  write_in_pieces(w, pattern(5 * kBlock + 100));  // five full blocks and a current one
  const char* current = w.current_block().block;
  const char* first_filled = w.full_blocks()[0].block;
  w.reset();
  // The bound counts the current block as well: of five spares, a bound of 2 leaves one, and a
  // bound of 1 leaves none.
  w.release_spares(2);
  ASSERT_EQ(w.spare_blocks().size(), 1u);
  EXPECT_EQ(w.current_block().block, current);
  EXPECT_EQ(w.spare_blocks()[0].block, first_filled);
  w.release_spares(1);
  EXPECT_TRUE(w.spare_blocks().empty());
  const std::string page = pattern(2 * kBlock + 3, 5);
  write_in_pieces(w, page);
  EXPECT_TRUE(w.to_vec().view() == page);
  w.release_spares(1);  // full blocks stay while they hold the page
  EXPECT_TRUE(w.to_vec().view() == page);
}
