/*
 * Reduces a load test's timings to figures and writes them as the JSON answer. Samples are sorted
 * in place, and the percentiles and extremes are then read from their positions in that order.
 * Phase times become seconds before a rate is taken, and a time of zero is let through the
 * division instead of being caught. The finished results are appended to one string, piece by
 * piece.
 */
#include "qovi_demo/src/playground/load_stats.hpp"

#include <algorithm>
#include <cmath>

#include "qovi_demo/src/playground/json_text.hpp"

namespace qovi_demo::playground {

// `sorted` must be ascending and hold at least one sample, since n - 1 would wrap for none;
// latency_stats returns early in that case. With 5 samples and p = 0.5, ceil(2.5) = 3 gives index
// 2, the middle one.
double nearest_rank(const std::vector<double>& sorted, double p) {
  const std::size_t n = sorted.size();
  const double rank = std::ceil(p * static_cast<double>(n));
  const std::size_t r = rank > 0 ? static_cast<std::size_t>(rank) : 0;  // negative or NaN: 0
  const std::size_t index = std::min(r > 0 ? r - 1 : 0, n - 1);
  return sorted[index];
}

LatencyStats latency_stats(std::vector<double>& v) {
  if (v.empty()) return {};
  // A total order even with a not-a-number sample: it goes last.
  std::sort(v.begin(), v.end(), [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
  // A not-a-number sample makes the mean not a number, and the maximum too, as it sorts last.
  double sum = 0;
  for (double x : v) sum += x;
  return {.avg = sum / static_cast<double>(v.size()),
          .p50 = nearest_rank(v, 0.5),
          .p99 = nearest_rank(v, 0.99),
          .min = v.front(),
          .max = v.back()};
}

namespace {

// A negative time counts as zero. Whole seconds and the remainder are converted apart, so
// 2,500,000,000 ns becomes 2 + 0.5.
double seconds_of(std::chrono::nanoseconds elapsed) {
  const auto ns = elapsed.count() < 0 ? 0 : elapsed.count();
  return static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
}

}  // namespace

EngineResult engine_result(std::uint64_t iterations, std::chrono::nanoseconds elapsed, const LatencyStats& ssr,
                           const LatencyStats& roundtrip) {
  const double seconds = seconds_of(elapsed);
  EngineResult out;
  out.total_requests = iterations;
  out.duration_ms = seconds * 1000.0;
  out.rps = static_cast<double>(iterations) / seconds;
  out.ssr_us = ssr;
  out.roundtrip_us = roundtrip;
  return out;
}

double request_rate(std::uint64_t answered, std::chrono::nanoseconds elapsed) {
  return static_cast<double>(answered) / seconds_of(elapsed);
}

double per_request(double total_us, std::uint64_t requests) {
  return requests ? total_us / static_cast<double>(requests) : std::numeric_limits<double>::quiet_NaN();
}

namespace {

// `name` is copied unescaped and brings its own brace or comma, quotes and colon.
void append_member(std::string& out, const char* name, double value) {
  out += name;
  append_json_number(out, value);
}

void append_stats(std::string& out, const LatencyStats& s) {
  append_member(out, "{\"avg\":", s.avg);
  append_member(out, ",\"p50\":", s.p50);
  append_member(out, ",\"p99\":", s.p99);
  append_member(out, ",\"min\":", s.min);
  append_member(out, ",\"max\":", s.max);
  out.push_back('}');
}

void append_engine(std::string& out, const EngineResult& e) {
  out += "{\"total_requests\":";
  out += std::to_string(e.total_requests);
  append_member(out, ",\"duration_ms\":", e.duration_ms);
  append_member(out, ",\"rps\":", e.rps);
  out += ",\"ssr_us\":";
  append_stats(out, e.ssr_us);
  out += ",\"roundtrip_us\":";
  append_stats(out, e.roundtrip_us);
  // Without HTTP figures both members are left out, not written as null.
  if (e.has_http) {
    append_member(out, ",\"http_duration_ms\":", e.http_duration_ms);
    append_member(out, ",\"http_rps\":", e.http_rps);
  }
  out += ",\"failed\":";
  out += std::to_string(e.failed);
  out += ",\"first_error\":";
  if (e.first_error.empty()) {
    out += "null";
  } else {
    append_json_string(out, e.first_error);
  }
  append_member(out, ",\"client_us\":", e.client_us);
  append_member(out, ",\"server_us\":", e.server_us);
  out.push_back('}');
}

}  // namespace

std::string loadtest_response_json(const EngineResult& qovi, const EngineResult& react, const EngineResult& bun) {
  std::string out = "{\"qovi\":";
  append_engine(out, qovi);
  out += ",\"react\":";
  append_engine(out, react);
  out += ",\"bun\":";
  append_engine(out, bun);
  out.push_back('}');
  return out;
}

}  // namespace qovi_demo::playground
