// The number text in its three layouts: a table of hard values, and random values checked
// against the shortest round-trip digits of std::to_chars and the rules of each layout.
#include "qovi_core/src/shared/float_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace float_text_test {

using qovi_core::shared::append_float;
using qovi_core::shared::float_text_room;
using qovi_core::shared::FloatLayout;
using qovi_core::shared::format_float;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

std::string text(double v, FloatLayout layout) {
  std::string out = "<";  // appends after what the string holds
  append_float(out, v, layout);
  EXPECT_LE(out.size() - 1, float_text_room(layout));
  return out.substr(1);
}

std::string zeros(std::size_t n) { return std::string(n, '0'); }

struct Case {
  double value;
  std::string json, debug, plain;
};

TEST(FloatText, HardValuesInEachLayout) {
  const Case cases[] = {
      {0.0, "0.0", "0.0", "0.0"},
      {-0.0, "-0.0", "-0.0", "-0.0"},
      {1.0, "1.0", "1.0", "1.0"},
      {-2.5, "-2.5", "-2.5", "-2.5"},
      {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "0.30000000000000004"},
      {123456.789, "123456.789", "123456.789", "123456.789"},
      // Whole numbers up to 2^53 and past it; plain form ends below 1e16.
      {9007199254740992.0, "9007199254740992.0", "9007199254740992.0", "9007199254740992.0"},
      {9007199254740994.0, "9007199254740994.0", "9007199254740994.0", "9007199254740994.0"},
      {9999999999999998.0, "9999999999999998.0", "9999999999999998.0", "9999999999999998.0"},
      {1e16, "1e16", "1e16", "1" + zeros(16) + ".0"},
      {18014398509481984.0, "1.8014398509481984e16", "1.8014398509481984e16", "18014398509481984.0"},
      {1e21, "1e21", "1e21", "1" + zeros(21) + ".0"},
      {-1.2345e20, "-1.2345e20", "-1.2345e20", "-12345" + zeros(16) + ".0"},
      // Small values: JSON is plain down to 1e-5, debug down to 1e-4.
      {0.0001, "0.0001", "0.0001", "0.0001"},
      {9.999999999999999e-5, "0.00009999999999999999", "9.999999999999999e-5", "0.00009999999999999999"},
      {1e-5, "0.00001", "1e-5", "0.00001"},
      {9e-6, "9e-6", "9e-6", "0.000009"},
      {1e-7, "1e-7", "1e-7", "0.0000001"},
      {-1.5e-7, "-1.5e-7", "-1.5e-7", "-0.00000015"},
      // The ends of the range.
      {5e-324, "5e-324", "5e-324", "0." + zeros(323) + "5"},
      {2.2250738585072014e-308, "2.2250738585072014e-308", "2.2250738585072014e-308",
       "0." + zeros(307) + "22250738585072014"},
      {kMax, "1.7976931348623157e308", "1.7976931348623157e308", "17976931348623157" + zeros(292) + ".0"},
      {-kMax, "-1.7976931348623157e308", "-1.7976931348623157e308", "-17976931348623157" + zeros(292) + ".0"},
      // Not finite: the same words in every layout.
      {kNaN, "NaN", "NaN", "NaN"},
      {-kNaN, "NaN", "NaN", "NaN"},
      {kInf, "inf", "inf", "inf"},
      {-kInf, "-inf", "-inf", "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.value, FloatLayout::Json), c.json) << c.debug;
    EXPECT_EQ(text(c.value, FloatLayout::Debug), c.debug) << c.debug;
    EXPECT_EQ(text(c.value, FloatLayout::Plain), c.plain) << c.debug;
  }
}

// The digits of the text, without sign, point, exponent or the zeros on either side.
std::string significant_digits(std::string_view s) {
  std::string d;
  for (char c : s.substr(0, s.find('e')))
    if (c >= '0' && c <= '9') d.push_back(c);
  const std::size_t first = d.find_first_not_of('0');
  const std::size_t last = d.find_last_not_of('0');
  return first == std::string::npos ? "" : d.substr(first, last - first + 1);
}

// Checks one finite, non-zero value against the reference: the text reads back to the value,
// holds exactly the shortest round-trip digits, and takes the form its layout gives it.
void check_against_reference(double v) {
  char sci[64];
  const auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
  const std::string reference_digits = significant_digits(std::string_view(sci, res.ptr));
  const double magnitude = std::fabs(v);
  const struct {
    FloatLayout layout;
    bool plain;
  } layouts[] = {
      {FloatLayout::Json, magnitude >= 1e-5 && magnitude < 1e16},
      {FloatLayout::Debug, magnitude >= 1e-4 && magnitude < 1e16},
      {FloatLayout::Plain, true},
  };
  for (const auto& [layout, plain] : layouts) {
    const std::string s = text(v, layout);
    double back = 0;
    const auto read = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_TRUE(read.ec == std::errc() && read.ptr == s.data() + s.size()) << s;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << s;
    EXPECT_EQ(significant_digits(s), reference_digits) << s;
    EXPECT_EQ(s.front() == '-', v < 0) << s;
    const std::size_t e = s.find('e');
    const std::size_t lead = v < 0 ? 1 : 0;  // where the digits start
    if (plain) {
      EXPECT_EQ(e, std::string::npos) << s;
      const std::size_t point = s.find('.');
      ASSERT_NE(point, std::string::npos) << s;
      EXPECT_NE(point + 1, s.size()) << s;                    // a digit after the point (".0" on whole values)
      EXPECT_TRUE(s[lead] != '0' || point == lead + 1) << s;  // no leading zeros
      if (s.find_first_not_of('0', point + 1) != std::string::npos) {
        EXPECT_NE(s.back(), '0') << s;  // no trailing zeros after a fraction
      }
    } else {
      // d[.ddd]e[-]x: one digit before the point, no plus sign, no leading zeros.
      ASSERT_NE(e, std::string::npos) << s;
      EXPECT_NE(s[lead], '0') << s;
      EXPECT_TRUE(e == lead + 1 || s[lead + 1] == '.') << s;
      const std::string_view exponent = std::string_view(s).substr(e + 1 + (s[e + 1] == '-'));
      EXPECT_FALSE(exponent.empty() || exponent.front() == '0' || exponent.front() == '+') << s;
    }
  }
}

TEST(FloatText, RandomValuesMatchTheReferenceInEachLayout) {
  std::mt19937_64 rng(52);
  std::vector<double> values;
  // Every bit pattern that is finite and not zero: all exponents, subnormals included.
  while (values.size() < 20000) {
    const double v = std::bit_cast<double>(rng());
    if (std::isfinite(v) && v != 0) values.push_back(v);
  }
  // Short decimals and the edges of the plain ranges, where the layout changes.
  std::uniform_int_distribution<int> digits(1, 9999);
  for (int exp10 = -330; exp10 <= 310; ++exp10) {
    for (int i = 0; i < 4; ++i) {
      const std::string s = std::to_string(digits(rng)) + "e" + std::to_string(exp10);
      double v = 0;
      std::from_chars(s.data(), s.data() + s.size(), v);
      if (v != 0 && std::isfinite(v)) values.push_back(i % 2 ? -v : v);
    }
  }
  for (const double edge : {1e-5, 1e-4, 1e16}) {
    values.push_back(edge);
    values.push_back(std::nextafter(edge, 0.0));
    values.push_back(std::nextafter(edge, kInf));
  }
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(kMax);
  for (const double v : values) check_against_reference(v);
}

TEST(FloatText, WritesIntoTheCallersRoom) {
  char room[qovi_core::shared::kFloatTextMax];
  EXPECT_EQ(std::string(room, format_float(-2.5e-10, FloatLayout::Json, room)), "-2.5e-10");
  EXPECT_EQ(std::string(room, format_float(1200.0, FloatLayout::Debug, room)), "1200.0");
}

}  // namespace float_text_test
