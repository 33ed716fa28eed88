/*
 * Compares both decimal writers with std::to_string and with literal strings. Two helpers write
 * into a buffer filled with '#' and return the text. The tests feed them values where the digit
 * count changes, the type limits and numbers with zeros inside.
 */
#include "itoa_lut/src/itoa_lut.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string fmt32(std::uint32_t v) {
  char buf[itoa_lut::kMaxDigitsU32 + 4];
  // Four spare bytes keep buf[n] inside the buffer even at the full 10 digits, and '#' is no
  // digit, so a digit written there shows.
  std::memset(buf, '#', sizeof buf);
  std::size_t n = itoa_lut::write_u32(v, buf);
  EXPECT_EQ(buf[n], '#') << "wrote past its count";
  return std::string(buf, n);
}

std::string fmt64(std::uint64_t v) {
  char buf[itoa_lut::kMaxDigitsU64 + 4];
  std::memset(buf, '#', sizeof buf);
  std::size_t n = itoa_lut::write_u64(v, buf);
  EXPECT_EQ(buf[n], '#') << "wrote past its count";
  return std::string(buf, n);
}

TEST(ItoaLut, U32MatchesToStringAtEveryDigitBoundary) {
  const std::uint32_t cases[] = {0,         9,          10,         99,
                                 100,       999,        1000,       9999,
                                 10000,     99999,      100000,     1000000,
                                 9999999,   10000000,   99999999,   100000000,
                                 999999999, 1000000000, 1234567890, std::numeric_limits<std::uint32_t>::max()};
  for (std::uint32_t v : cases) EXPECT_EQ(fmt32(v), std::to_string(v)) << v;
  EXPECT_EQ(fmt32(4294967295u).size(), 10u);
}

TEST(ItoaLut, U64MatchesToStringAtEveryDigitBoundary) {
  std::uint64_t p = 1;
  for (int i = 0; i < 20; ++i) {
    for (std::uint64_t v : {p - 1, p, p + 1}) EXPECT_EQ(fmt64(v), std::to_string(v)) << v;
    // 10^19 fits in 64 bits but 10^20 would wrap, so the last round does not multiply.
    if (i < 19) p *= 10;
  }
  EXPECT_EQ(fmt64(10000000000000000ULL), "1" + std::string(16, '0'));
  EXPECT_EQ(fmt64(1000000000000ULL), "1000000000000");
  EXPECT_EQ(fmt64(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(fmt64(12345678901234567890ULL), "12345678901234567890");
}

TEST(ItoaLut, InnerGroupsKeepLeadingZeros) {
  // Splits into 1 and 1; the second group must come out as 00000001, or the result would be "11".
  EXPECT_EQ(fmt32(100000001), "100000001");
  EXPECT_EQ(fmt64(10000000000000001ULL), "10000000000000001");
  EXPECT_EQ(fmt64(18440000000000000005ULL), "18440000000000000005");
}

}  // namespace
