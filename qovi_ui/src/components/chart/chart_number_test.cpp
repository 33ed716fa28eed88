// The charts' number texts, scale maximum, value mapping and grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qovi_ui/src/components/chart/number_text.hpp"
#include "qovi_ui/src/components/chart/scale.hpp"
#include "qovi_core/tests/support/test_names.hpp"

namespace chart_number_test {

using namespace qovi_ui::chart;
using namespace qovi_test::names;

// Pins the number texts, scale maximum, point mapping and grid lines that the charts are drawn
// with. The first tests cover the plain formats and then the value and tooltip texts, with
// rounding ties, signed zeros, infinities and NaN among the inputs. The scale tests follow a value
// from the data's maximum to a point in the plot. The grid tests combine both, since a grid line
// needs a mapped position and a formatted label. Most cases sit in tables, so a new one is usually
// a new row.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMaxDouble = std::numeric_limits<double>::max();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

struct FormCase {
  double value;
  const char* one;
  const char* two;
  const char* whole;
  // Null skips this form for the row.
  const char* shortest;
};

TEST(ChartNumberText, FixedAndShortestForms) {
  // Each row puts one value through four formats, and rounding works on the stored binary value,
  // so only exactly representable halves count as ties.
  const FormCase cases[] = {
      {82.0, "82.0", "82.00", "82", "82"},
      {48.0, "48.0", "48.00", "48", "48"},
      {137.33333333333334, "137.3", "137.33", "137", "137.33333333333334"},
      {211.11504, "211.1", "211.12", "211", "211.11504"},
      // Exact binary ties go to the even digit.
      {0.25, "0.2", "0.25", "0", "0.25"},
      {0.75, "0.8", "0.75", "1", "0.75"},
      {0.125, "0.1", "0.12", "0", "0.125"},
      {0.375, "0.4", "0.38", "0", "0.375"},
      {2.5, "2.5", "2.50", "2", "2.5"},
      {3.5, "3.5", "3.50", "4", "3.5"},
      {-2.5, "-2.5", "-2.50", "-2", "-2.5"},
      // 0.35 is stored a little below the tie and rounds down.
      {0.35, "0.3", "0.35", "0", "0.35"},
      // The sign stays when the rounded result is zero.
      {-0.04, "-0.0", "-0.04", "-0", "-0.04"},
      {-0.0, "-0.0", "-0.00", "-0", "-0"},
      {0.0, "0.0", "0.00", "0", "0"},
      {1e-7, "0.0", "0.00", "0", "0.0000001"},
      {-kMinSubnormal, "-0.0", "-0.00", "-0", nullptr},
      {kNaN, "NaN", "NaN", "NaN", "NaN"},
      {-kNaN, "NaN", "NaN", "NaN", "NaN"},
      {kInf, "inf", "inf", "inf", "inf"},
      {-kInf, "-inf", "-inf", "-inf", "-inf"},
  };
  for (const FormCase& c : cases) {
    // Names the value in a failure, as the expectations alone do not tell which row they came
    // from.
    SCOPED_TRACE(c.value);
    EXPECT_EQ(one_decimal(c.value), c.one);
    EXPECT_EQ(two_decimal(c.value), c.two);
    EXPECT_EQ(whole(c.value), c.whole);
    if (c.shortest) {
      EXPECT_EQ(shortest(c.value), c.shortest);
    }
  }
}

TEST(ChartNumberText, ExtremeValuesKeepEveryDigitAndNoExponent) {
  // The largest double is a whole number of 309 digits, written out in full instead of being
  // padded with zeros after the 17 significant ones.
  const std::string max_digits = whole(kMaxDouble).str();
  EXPECT_EQ(max_digits.size(), 309u);
  EXPECT_EQ(max_digits.substr(0, 17), "17976931348623157");
  EXPECT_EQ(one_decimal(kMaxDouble), max_digits + ".0");
  EXPECT_EQ(two_decimal(-kMaxDouble), "-" + max_digits + ".00");

  // 1e300 is a whole number: every form writes its exact digits, the shortest too.
  const std::string e300 = shortest(1e300).str();
  EXPECT_EQ(e300.size(), 301u);
  EXPECT_THAT(e300, ::testing::StartsWith("10000000000000000525047602552044202487"));
  EXPECT_EQ(one_decimal(1e300), e300 + ".0");

  // The smallest subnormal: 323 zeros after the point, then its one digit.
  EXPECT_EQ(shortest(kMinSubnormal), "0." + std::string(323, '0') + "5");
  EXPECT_EQ(one_decimal(kMinSubnormal), "0.0");
  EXPECT_EQ(two_decimal(1e-300), "0.00");
  // These sizes, very large and very small, are where general-purpose formatting tends to switch
  // to an exponent.
  for (const double v : {kMaxDouble, -kMaxDouble, 1e300, 1e-300, kMinSubnormal, 1e22, 1e21})
    EXPECT_THAT(shortest(v).str(), Not(HasSubstr("e")));
}

TEST(ChartNumberText, FormatValue) {
  // The suffix is chosen before rounding: 999999 is below a million, so it becomes 999.999
  // thousand and then 1000.0k. Only positive values are shortened, as -1500 shows. 1350 is no tie,
  // because 1.35 is stored slightly above the half and rounds up to 1.4.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1000, "1.0k"},
      {1500, "1.5k"},
      {1250, "1.2k"},  // a tie goes to the even digit
      {1350, "1.4k"},
      {999999, "1000.0k"},
      {1000000, "1.0M"},
      {2500000, "2.5M"},
      {11500, "11.5k"},
      {42, "42"},
      {999, "999"},
      {999.5, "999.5"},
      {-2.5, "-2.5"},
      {0.25, "0.2"},
      {-0.04, "-0.0"},
      {0, "0"},
      {-0.0, "0"},  // a whole number: converted to an integer
      {-1500, "-1500"},
      {-1e20, "-9223372036854775808"},
      {-kInf, "-9223372036854775808"},
      {kInf, "infM"},
      {kNaN, "NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(format_value(c.value), c.text);
  }
  // Huge values stay in millions, as there is no larger suffix.
  EXPECT_EQ(format_value(1e300), one_decimal(1e300 / 1000000.0).str() + "M");
  // Dividing by a million leaves 303 digits, then come the two characters of ".0" and the M.
  EXPECT_EQ(format_value(kMaxDouble).view().size(), 303u + 2u + 1u);
}

TEST(ChartNumberText, FormatTooltipValue) {
  // Whole values go through a signed 64-bit integer, which pins larger ones such as 3e20 to its
  // limits, and get a comma every three digits. The rows with exactly three digits guard against a
  // comma at the front, as in "-,123". Fractions keep one decimal and no suffix is used.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1234567, "1,234,567"},
      {1000, "1,000"},
      {999, "999"},
      {100, "100"},
      {12345, "12,345"},
      {-1234, "-1,234"},
      {-123, "-123"},
      {-123456, "-123,456"},
      {0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {-0.04, "-0.0"},
      {3e20, "9,223,372,036,854,775,807"},
      {kInf, "9,223,372,036,854,775,807"},
      {-kInf, "-9,223,372,036,854,775,808"},
      {-9223372036854775808.0, "-9,223,372,036,854,775,808"},
      {kNaN, "NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(format_tooltip_value(c.value), c.text);
  }
}

TEST(ChartScale, MaxValue) {
  // Labels are left empty because only the values matter to the maximum.
  const auto max_of = [](std::vector<double> values) {
    std::vector<ChartPoint> points;
    for (double v : values) points.push_back({"", v});
    return max_value(points);
  };
  // With no positive value the maximum falls back to 1, so that dividing by it stays defined.
  EXPECT_EQ(max_of({}), 1.0);
  EXPECT_EQ(max_of({0, 0, 0}), 1.0);
  EXPECT_EQ(max_of({-3, -1}), 1.0);
  // NaN is passed over whether it comes first or last.
  EXPECT_EQ(max_of({kNaN, 3}), 3.0);
  EXPECT_EQ(max_of({3, kNaN}), 3.0);
  // A positive maximum below 1 is kept; the fallback is not a lower limit.
  EXPECT_EQ(max_of({0.5, 0.25}), 0.5);
  EXPECT_EQ(max_of({1200, 1600, 860}), 1600.0);
  EXPECT_EQ(max_of({1, kInf}), kInf);
}

TEST(ChartScale, PlotAreaAndPointMapping) {
  // 600 - 64 = 536 and 300 - 52 = 248, the margins being taken off each side.
  const PlotArea plot = PlotArea::of(600, 300);
  EXPECT_EQ(plot.width, 536.0);
  EXPECT_EQ(plot.height, 248.0);
  EXPECT_EQ(PlotArea::of(10, 5).width, -54.0);  // smaller than the margins: not clamped
  EXPECT_EQ(PlotArea::of(10, 5).height, -47.0);

  const auto text = [](PlotPoint p) { return one_decimal(p.x).str() + "," + one_decimal(p.y).str(); };
  // The arguments are index, count, value and maximum. Here y is 268 - 1200 / 1600 * 248 = 82.
  EXPECT_EQ(text(plot_point(plot, 0, 7, 1200, 1600)), "48.0,82.0");
  // Seven points have six gaps between them, so index 3 lies at 48 + 3 / 6 * 536 = 316.
  EXPECT_EQ(text(plot_point(plot, 3, 7, 1600, 1600)), "316.0,20.0");
  EXPECT_EQ(text(plot_point(plot, 6, 7, 0, 1600)), "584.0,268.0");     // zero on the bottom
  EXPECT_EQ(text(plot_point(plot, 0, 1, 5, 5)), "316.0,20.0");         // one point: the middle
  EXPECT_EQ(text(plot_point(plot, 1, 2, -800, 1600)), "584.0,392.0");  // below the bottom
  // A NaN value spoils only y; x depends on the index and count alone.
  EXPECT_EQ(text(plot_point(plot, 0, 2, kNaN, 1600)), "48.0,NaN");
}

TEST(ChartGrid, FiveLinesFromTheBottomUp) {
  // Four steps make five lines, 248 / 4 = 62 apart, from 268 up to 20. Each label sits 8 left of
  // the plot and 4 below its line. The left edge is written as 48, without the decimal that the
  // computed positions have.
  EXPECT_EQ(
      build_grid(48, 20, 536, 248, 1600, 4),
      R"~(<line x1="48" y1="268.0" x2="584.0" y2="268.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="272.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(0</text><line x1="48" y1="206.0" x2="584.0" y2="206.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="210.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(400</text>)~"
      R"~(<line x1="48" y1="144.0" x2="584.0" y2="144.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="148.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(800</text><line x1="48" y1="82.0" x2="584.0" y2="82.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="86.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(1.2k</text>)~"
      R"~(<line x1="48" y1="20.0" x2="584.0" y2="20.0" stroke="var(--border)" stroke-width="1"/>)~"
      R"~(<text x="40.0" y="24.0" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~"
      R"~(1.6k</text>)~");
}

// The labels of the five lines, in the order written.
std::vector<std::string> grid_labels(const std::string& grid) {
  std::vector<std::string> labels;
  // The font family is the last attribute of each text tag, so the label starts right after this
  // match.
  const std::string open = R"(font-family="system-ui">)";
  for (std::size_t at = grid.find(open); at != std::string::npos; at = grid.find(open, at)) {
    // Moving past the match also makes the next search go forward instead of finding the same tag
    // again.
    at += open.size();
    labels.push_back(grid.substr(at, grid.find('<', at) - at));
  }
  return labels;
}

TEST(ChartGrid, LabelsFollowTheExactQuarters) {
  using Labels = std::vector<std::string>;
  // The quarters are 1950, 3900, 5850 and 7800. Both 1.95 and 5.85 are stored just below the half,
  // so they round down to 1.9k and 5.8k.
  EXPECT_EQ(grid_labels(build_grid(48, 20, 536, 248, 7800, 4)), (Labels{"0", "1.9k", "3.9k", "5.8k", "7.8k"}));
  EXPECT_EQ(grid_labels(build_grid(48, 20, 536, 248, 1600, 4)), (Labels{"0", "400", "800", "1.2k", "1.6k"}));
  // 0.25 and 0.75 are exact ties and go to the even digit, 0.2 and 0.8, while the whole ends 0 and
  // 1 have no decimal.
  EXPECT_EQ(grid_labels(build_grid(48, 20, 536, 248, 1, 4)), (Labels{"0", "0.2", "0.5", "0.8", "1"}));
  // Any left edge is written in shortest form.
  EXPECT_THAT(build_grid(12.5, 0, 10, 10, 1, 1), ::testing::StartsWith(R"(<line x1="12.5" y1="10.0" x2="22.5")"));
}

}  // namespace chart_number_test
