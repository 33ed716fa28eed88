// Statistics of a load test: per list of samples the mean, nearest-rank percentiles and
// extremes; per engine its request count, phase time and throughput; and the JSON answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qovi_demo::playground {

struct LatencyStats {  // microseconds
  double avg = 0;
  double p50 = 0;
  double p99 = 0;
  double min = 0;
  double max = 0;
};

// Sorts `samples` ascending (a not-a-number sample, should one come, sorts last) and
// reduces them; all zero for no samples.
LatencyStats latency_stats(std::vector<double>& samples);

// The nearest-rank percentile of sorted samples: index ceil(p * n) - 1, kept in range.
double nearest_rank(const std::vector<double>& sorted, double p);

struct EngineResult {
  std::uint64_t total_requests = 0;
  double duration_ms = 0;
  double rps = 0;  // infinite or not-a-number for a phase of no measurable time
  LatencyStats ssr_us;
  LatencyStats roundtrip_us;
  // This program's HTTP figures beside its in-process ones: the phase of requests to its
  // own render API, measured by the same client in the same way as the outside servers'.
  bool has_http = false;
  double http_duration_ms = 0;
  double http_rps = 0;
  // Requests that got no answer, or an answer that was not a success; they are counted
  // here and left out of the latencies and the request rate.
  std::uint64_t failed = 0;
  std::string first_error;  // empty when none failed
  // The HTTP phase's cost per request, in microseconds: the client's own processor time,
  // beside the server's time (this program: its processor time less the client's; an
  // outside server, which answers on one thread: the phase's time per answered request).
  // Where the first comes near the second, the client may be what sets the rate. Not a
  // number (written null) when unknown.
  double client_us = std::numeric_limits<double>::quiet_NaN();
  double server_us = std::numeric_limits<double>::quiet_NaN();
};

EngineResult engine_result(std::uint64_t iterations, std::chrono::nanoseconds elapsed, const LatencyStats& ssr,
                           const LatencyStats& roundtrip);

// `answered` requests over the phase's elapsed time, per second: infinite or not-a-number
// for a phase of no measurable time.
double request_rate(std::uint64_t answered, std::chrono::nanoseconds elapsed);

// `total_us` shared over `requests`: not a number for no requests.
double per_request(double total_us, std::uint64_t requests);

// {"qovi":{...},"react":{...},"bun":{...}}, compact, members in fixed order.
std::string loadtest_response_json(const EngineResult& qovi, const EngineResult& react, const EngineResult& bun);

}  // namespace qovi_demo::playground
