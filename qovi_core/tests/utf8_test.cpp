// The whole-text UTF-8 check against a reference written from the table of well-formed
// byte sequences, byte by byte, on random and adversarial texts: faults at every offset of
// the 16- and 64-byte blocks, sequences cut by the end, overlong forms, surrogates and
// values past U+10FFFF.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/shared/utf8.hpp"

namespace {

using qovi_core::shared::is_valid_utf8;

// Well-formed sequences, as the Unicode standard tabulates them: each lead byte with the
// range allowed for the byte after it; the later bytes are 80..BF.
bool reference_valid(std::string_view s) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(s[k])); };
  while (i < s.size()) {
    const unsigned b = at(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;
    if (b <= 0x7F)
      n = 1;
    else if (b >= 0xC2 && b <= 0xDF)
      n = 2;
    else if (b == 0xE0)
      n = 3, lo = 0xA0;
    else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF)
      n = 3;
    else if (b == 0xED)
      n = 3, hi = 0x9F;
    else if (b == 0xF0)
      n = 4, lo = 0x90;
    else if (b >= 0xF1 && b <= 0xF3)
      n = 4;
    else if (b == 0xF4)
      n = 4, hi = 0x8F;
    else
      return false;
    if (s.size() - i < n) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned c = at(i + k);
      if (c < (k == 1 ? lo : 0x80u) || c > (k == 1 ? hi : 0xBFu)) return false;
    }
    i += n;
  }
  return true;
}

std::string encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Valid text that is mostly ASCII with characters of every length among it.
std::string mostly_ascii(std::mt19937& rng, std::size_t size) {
  static const char32_t others[] = {0xB7, 0x7FF, 0x800, 0x2014, 0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF};
  std::string s;
  while (s.size() < size) {
    if (rng() % 23 == 0)
      s += encode(others[rng() % std::size(others)]);
    else
      s += static_cast<char>(0x20 + rng() % 0x5F);
  }
  return s;
}

TEST(Utf8Check, FixedCasesAgreeWithTheTable) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ASCII text", true},
      {"\xC2\xB7 middle dot, \xE2\x80\x94 dash, \xF0\x9F\x98\x80 face", true},
      {"\xC0\xAF", false},          // overlong slash
      {"\xE0\x80\xAF", false},      // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},  // overlong, four bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xED\x9F\xBF", true},       // U+D7FF, just below
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xF5\x80\x80\x80", false},  // no such lead byte
      {"\x80", false},              // a lone continuation byte
      {"abc\xE2\x80", false},       // cut by the end
      {"\xE2\x28\xA1", false},      // a continuation replaced by ASCII
      {std::string(200, 'a') + "\xFF", false},
      {std::string(63, 'a') + "\xC2\xB7" + std::string(70, 'b'), true},  // across a 64-byte block
      {std::string(15, 'a') + "\xF0\x9F\x98", false},                    // cut at a 16-byte edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reference_valid(c.text), c.valid) << "reference on case of size " << c.text.size();
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << "case of size " << c.text.size();
  }
}

TEST(Utf8Check, RandomBytesAgreeWithTheReference) {
  std::mt19937 rng(20260315);
  // Bytes drawn mostly from the ranges that decide validity, so that both answers come up.
  const unsigned char pool[] = {'a',  ' ',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  int valid = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string s(rng() % 12, '\0');
    for (char& c : s) c = static_cast<char>(pool[rng() % std::size(pool)]);
    const bool expected = reference_valid(s);
    valid += expected;
    ASSERT_EQ(is_valid_utf8(s), expected) << "round " << round;
  }
  EXPECT_GT(valid, 0);
}

// One fault placed at every offset of texts long enough for the block paths, in each of
// the forms a fault takes.
TEST(Utf8Check, OneFaultAtEveryOffsetOfLongText) {
  std::mt19937 rng(7);
  const std::string faults[] = {"\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xB0\x80", "\xF4\x90\x80\x80",
                                "\xF8", "\xC2",     "\xE2\x82",     "\xF0\x9F\x98"};
  for (std::size_t size : {31u, 64u, 130u, 300u}) {
    const std::string base = mostly_ascii(rng, size);
    ASSERT_TRUE(reference_valid(base));
    ASSERT_TRUE(is_valid_utf8(base));
    for (std::size_t at = 0; at <= base.size(); ++at) {
      for (const std::string& fault : faults) {
        std::string s = base;
        s.insert(at, fault);
        ASSERT_EQ(is_valid_utf8(s), reference_valid(s)) << "size " << size << ", fault at " << at;
      }
      // The text cut just here: a character may be split by the end.
      const std::string_view cut = std::string_view(base).substr(0, at);
      ASSERT_EQ(is_valid_utf8(cut), reference_valid(cut)) << "cut at " << at;
    }
  }
}

TEST(Utf8Check, WorksInConstantEvaluation) {
  static_assert(is_valid_utf8("\xC2\xB7 ok"));
  static_assert(!is_valid_utf8("\xED\xA0\x80"));
  static_assert(!is_valid_utf8("ok \xE2\x80"));
}

}  // namespace
