// The memcpy baseline's destination lies at its source's offset within a 4 KiB page,
// wherever the source lies, and within the room it holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bench/support/memcpy_baseline.hpp"

namespace qovi_bench {
namespace {

TEST(CopyDestination, LiesAtTheSourcesPageOffset) {
  std::vector<char> source(3 * 4096 + 64);
  for (std::size_t offset : {0u, 1u, 15u, 16u, 63u, 64u, 2048u, 4095u, 4096u, 4097u, 8191u}) {
    const char* src = source.data() + offset;
    for (std::size_t n : {0u, 1u, 4096u, 200'000u}) {
      CopyDestination dst(src, n);
      const auto from = reinterpret_cast<std::uintptr_t>(src);
      const auto to = reinterpret_cast<std::uintptr_t>(dst.data());
      EXPECT_EQ((to - from) % 4096, 0u) << "source offset " << offset << ", " << n << " bytes";
      std::memset(dst.data(), 'x', n);  // the room holds the whole copy (checked by the sanitizers)
    }
  }
}

}  // namespace
}  // namespace qovi_bench
