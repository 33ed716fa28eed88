// Whole-page copies: which placements lie in the alias band, and the copy that is as fast
// wherever its buffers lie copies every byte, in the band and out of it, and nothing more.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qovi_core/src/shared/copy_bytes.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

namespace qovi_core::shared {
namespace {

TEST(AliasBand, DestinationsOneToSixtyThreeBytesPastTheSourceModuloFourKiB) {
  alignas(4096) static char pages[3 * 4096];
  const char* src = pages + 4096 + 100;
  struct Case {
    std::ptrdiff_t distance;  // dst - src
    bool in_band;
  } cases[] = {
      {0, false},    {1, true},          {16, true},    {63, true},     {64, false},
      {2048, false}, {4095, false},      {4096, false}, {4097, true},   {4159, true},
      {4160, false}, {-4096 + 16, true}, {-16, false},  {-4096, false}, {-4096 - 16, false},
  };
  for (const Case& c : cases) EXPECT_EQ(in_alias_band(src + c.distance, src), c.in_band) << c.distance;
}

// Copies `n` bytes from `source` with `copy` to `distance` bytes past the source's page
// offset in `room`, and checks them, with a guard byte before and after.
template <class Copy>
void check_copy(Copy copy, const std::vector<char>& source, std::vector<char>& room, std::size_t n, std::size_t distance) {
  const std::uintptr_t src_offset = reinterpret_cast<std::uintptr_t>(source.data()) % 4096;
  const std::uintptr_t room_offset = reinterpret_cast<std::uintptr_t>(room.data()) % 4096;
  char* dst = room.data() + 4096 + (src_offset - room_offset) % 4096 + distance;
  ASSERT_LE(dst + n + 1, room.data() + room.size());
  std::fill(room.begin(), room.end(), '#');
  copy(dst, source.data(), n);
  EXPECT_EQ(in_alias_band(dst, source.data()), distance >= 1 && distance <= 63);
  ASSERT_EQ(std::string(dst, n), std::string(source.data(), n)) << n << " bytes at distance " << distance;
  EXPECT_EQ(dst[-1], '#');
  EXPECT_EQ(dst[n], '#');
}

TEST(CopyWithoutAliasing, CopiesEveryByteAndNothingMoreAtEveryDistance) {
  std::vector<char> source(9000);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i * 7 % 26);
  std::vector<char> room(2 * 4096 + 9000 + 64);
  for (std::size_t n : {0u, 1u, 63u, 64u, 65u, 127u, 128u, 1000u, 8192u + 17u}) {
    for (std::size_t distance = 0; distance <= 130; ++distance)
      check_copy(copy_without_aliasing, source, room, n, distance);
  }
}

// Each kernel of the backward copy, whichever the processor would pick.
TEST(CopyWithoutAliasing, EveryBackwardKernelCopiesEveryByte) {
  std::vector<char> source(9000);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i * 11 % 26);
  std::vector<char> room(2 * 4096 + 9000 + 64);
  std::vector<std::pair<const char*, void (*)(char*, const char*, std::size_t) noexcept>> kernels = {
      {"sse2", detail::lines_backward_sse2}};
  if (__builtin_cpu_supports("avx2")) kernels.push_back({"avx2", detail::lines_backward_avx2});
  for (const auto& [name, kernel] : kernels) {
    SCOPED_TRACE(name);
    for (std::size_t n : {64u, 65u, 95u, 127u, 128u, 129u, 255u, 1000u, 8192u + 31u})
      for (std::size_t distance : {0u, 1u, 7u, 16u, 31u, 33u, 63u, 64u, 100u})
        check_copy(kernel, source, room, n, distance);
  }
}

// A page of several blocks is joined whole, whatever the band says of its pieces.
TEST(CopyWithoutAliasing, JoinsAWriterOfManyBlocks) {
  ChainedBumpWriter<4096> writer;
  std::string page;
  for (int i = 0; i < 3000; ++i) {
    const std::string piece = "<li>" + std::to_string(i * 37) + "</li>";
    writer.extend(piece);
    page += piece;
  }
  ASSERT_GT(writer.full_blocks().size(), 3u);
  EXPECT_EQ(writer.to_vec().view(), page);
}

}  // namespace
}  // namespace qovi_core::shared
