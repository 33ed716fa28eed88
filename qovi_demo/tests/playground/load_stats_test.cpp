// The JSON texts the server writes itself (error bodies, numbers of the load-test answer)
// and the load-test statistics.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qovi_demo/src/playground/json_text.hpp"
#include "qovi_demo/src/playground/load_stats.hpp"

namespace qovi_demo::playground {
namespace {

// Pins the exact text of the JSON written by hand and the figures computed from latency samples.
// The JSON tests compare whole strings, so a changed key order, escape or number format fails
// here. The statistics tests hand a vector to latency_stats, which sorts it in place before the
// ranks are read. The last test joins both halves: samples go through latency_stats into
// engine_result, and three such results into one response text.
std::string number(double v) {
  std::string out;
  append_json_number(out, v);
  return out;
}

TEST(JsonText, ErrorBodiesEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(error_json("unknown page"), R"({"error":"unknown page"})");
  EXPECT_EQ(error_json("missing field `listings` at line 1 column 2"),
            R"({"error":"missing field `listings` at line 1 column 2"})");
  EXPECT_EQ(error_json(std::string("q\" b\\ \b\f\n\r\t \x01\x1f\x7f", 15)),
            "{\"error\":\"q\\\" b\\\\ \\b\\f\\n\\r\\t \\u0001\\u001f\x7f\"}");
  // UTF-8 bytes are copied as they are, and neither the slash nor the angle brackets are escaped.
  EXPECT_EQ(error_json("caf\xC3\xA9 \xE2\x80\x94 </script>"), "{\"error\":\"caf\xC3\xA9 \xE2\x80\x94 </script>\"}");
}

TEST(JsonText, NumbersTakeTheShortestRoundTripForm) {
  // Whole numbers keep a ".0". The cases fence in the switch to exponent form: 0.00001 is still
  // decimal while 9e-6 is not, and 9999999999999998.0 is still decimal while 1e16 is not.
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "0.0"},
      {2000.0, "2000.0"},
      {500.0, "500.0"},
      {4000.0, "4000.0"},
      {41.25, "41.25"},
      {0.1, "0.1"},
      {0.00001, "0.00001"},
      {0.000015, "0.000015"},
      {1.5e-7, "1.5e-7"},
      {9e-6, "9e-6"},
      {1e16, "1e16"},
      {1.2345e20, "1.2345e20"},
      {9999999999999998.0, "9999999999999998.0"},
      {123456.789, "123456.789"},
      {-2.5, "-2.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number(value), text) << value;
  // JSON has no literal for infinity or NaN, so null keeps the text parseable.
  EXPECT_EQ(number(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(number(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(number(std::nan("")), "null");
}

TEST(LoadStats, NearestRankOnSmallLists) {
  // An empty list must give zeros, not the NaN of dividing by a count of zero.
  std::vector<double> none;
  const LatencyStats zero = latency_stats(none);
  EXPECT_EQ(zero.avg, 0.0);
  EXPECT_EQ(zero.p50, 0.0);
  EXPECT_EQ(zero.p99, 0.0);
  EXPECT_EQ(zero.min, 0.0);
  EXPECT_EQ(zero.max, 0.0);

  std::vector<double> one = {7.5};
  const LatencyStats single = latency_stats(one);
  EXPECT_EQ(single.avg, 7.5);
  EXPECT_EQ(single.p50, 7.5);
  EXPECT_EQ(single.p99, 7.5);
  EXPECT_EQ(single.min, 7.5);
  EXPECT_EQ(single.max, 7.5);

  std::vector<double> two = {9.0, 3.0};
  const LatencyStats pair = latency_stats(two);
  // The rank is the percentile of n rounded up, counted from 1: half of 2 is rank 1, the smaller
  // value, and 1.98 rounds up to rank 2.
  EXPECT_EQ(pair.p50, 3.0);
  EXPECT_EQ(pair.p99, 9.0);
  EXPECT_EQ(pair.avg, 6.0);
  EXPECT_EQ(two, (std::vector<double>{3.0, 9.0}));  // sorted in place

  std::vector<double> three = {5.0, 1.0, 3.0};
  const LatencyStats triple = latency_stats(three);
  EXPECT_EQ(triple.p50, 3.0);
  EXPECT_EQ(triple.p99, 5.0);
  EXPECT_EQ(triple.min, 1.0);
  EXPECT_EQ(triple.max, 5.0);
}

TEST(LoadStats, NearestRankIndexesOnLargerLists) {
  // Samples 0, 1, ..., n-1 in reverse order: the value at an index is the index.
  const std::vector<std::tuple<std::size_t, double, double>> cases = {{100, 49, 98},
                                                                      {500, 249, 494},
                                                                      {2000, 999, 1979},
                                                                      {10000, 4999, 9899}};
  // 99% of each size is a whole number, such as 495 of 500, hence index 494. A rank pushed up by a
  // tiny rounding error would land one index too high and show here.
  for (const auto& [n, p50, p99] : cases) {
    std::vector<double> v;
    // The test reads i before the decrement, so the unsigned counter yields n-1 down to 0 and then
    // stops.
    for (std::size_t i = n; i-- > 0;) v.push_back(static_cast<double>(i));
    const LatencyStats s = latency_stats(v);
    EXPECT_EQ(s.p50, p50) << n;
    EXPECT_EQ(s.p99, p99) << n;
    EXPECT_EQ(s.avg, static_cast<double>(n - 1) / 2) << n;
  }
}

TEST(LoadStats, NotANumberSortsLastAndLeavesTheRestInOrder) {
  // NaN compares false with everything, which breaks the ordering std::sort requires of a plain
  // less-than. It still counts as a sample: half of 4 is rank 2, the value 2.0.
  std::vector<double> v = {3.0, std::nan(""), 1.0, 2.0};
  const LatencyStats s = latency_stats(v);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_TRUE(std::isnan(v[3]));
  EXPECT_EQ(s.min, 1.0);
  EXPECT_EQ(s.p50, 2.0);
}

TEST(LoadStats, EngineResultFromThePhaseTime) {
  using std::chrono::milliseconds;
  const EngineResult r = engine_result(2000, milliseconds(500), {}, {});
  EXPECT_EQ(r.total_requests, 2000u);
  EXPECT_EQ(r.duration_ms, 500.0);
  EXPECT_EQ(r.rps, 4000.0);

  // A zero duration is divided by as it is: 5 over 0 gives infinity, 0 over 0 gives NaN. Both are
  // written as null.
  const EngineResult instant = engine_result(5, std::chrono::nanoseconds(0), {}, {});
  EXPECT_TRUE(std::isinf(instant.rps));
  const EngineResult nothing = engine_result(0, std::chrono::nanoseconds(0), {}, {});
  EXPECT_TRUE(std::isnan(nothing.rps));
}

TEST(LoadStats, ResponseBodyHasTheFixedShape) {
  std::vector<double> renders = {10.0, 20.0};
  std::vector<double> roundtrips = {100.0, 300.0};
  EngineResult qovi = engine_result(2, std::chrono::milliseconds(1), latency_stats(renders), latency_stats(roundtrips));
  qovi.has_http = true;
  qovi.http_duration_ms = 2.5;
  qovi.http_rps = 800;
  qovi.client_us = 12.5;
  qovi.server_us = 40;
  // Its rate is NaN, its per-request times stay unset and has_http stays false, so the text shows
  // null for the first three and leaves out the http_ keys.
  EngineResult idle = engine_result(0, std::chrono::nanoseconds(0), {}, {});
  EngineResult down = idle;
  down.failed = 3;
  down.first_error = "Connection \"refused\"";
  const std::string engine = R"({"total_requests":2,"duration_ms":1.0,"rps":2000.0,)"
                             R"("ssr_us":{"avg":15.0,"p50":10.0,"p99":20.0,"min":10.0,"max":20.0},)"
                             R"("roundtrip_us":{"avg":200.0,"p50":100.0,"p99":300.0,"min":100.0,"max":300.0},)"
                             R"("http_duration_ms":2.5,"http_rps":800.0,"failed":0,"first_error":null,)"
                             R"("client_us":12.5,"server_us":40.0})";
  const std::string empty = R"({"total_requests":0,"duration_ms":0.0,"rps":null,)"
                            R"("ssr_us":{"avg":0.0,"p50":0.0,"p99":0.0,"min":0.0,"max":0.0},)"
                            R"("roundtrip_us":{"avg":0.0,"p50":0.0,"p99":0.0,"min":0.0,"max":0.0},)";
  EXPECT_EQ(loadtest_response_json(qovi, idle, down),
            "{\"qovi\":" + engine + ",\"react\":" + empty +
                R"("failed":0,"first_error":null,"client_us":null,"server_us":null})" + ",\"bun\":" + empty +
                R"("failed":3,"first_error":"Connection \"refused\"","client_us":null,"server_us":null})" + "}");
}

}  // namespace
}  // namespace qovi_demo::playground
