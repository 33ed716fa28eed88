// The load test: one page measured on three engines. This program in process (render
// times of the page writes alone) and through its own render API over HTTP, then the
// outside Node and Bun servers over HTTP (their reported render times and roundtrips).
// The HTTP side goes through a `LoadClient`, so the phases are tested without servers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qovi_demo/src/json_types/read.hpp"

namespace qovi_demo::playground {

// A count of the request body: a non-negative whole number that fits 64 bits.
struct Count {
  std::uint64_t value = 0;
  bool operator==(const Count&) const = default;
};

struct LoadTestRequest {
  std::string page;
  std::optional<Count> concurrency;  // absent or null: 50
  std::optional<Count> iterations;   // absent or null: 2000

  static constexpr auto json_schema() {
    using R = LoadTestRequest;
    return json_types::record("LoadTestRequest", json_types::field("page", &R::page),
                              json_types::field("concurrency", &R::concurrency),
                              json_types::field("iterations", &R::iterations));
  }
};

inline constexpr std::uint64_t kDefaultConcurrency = 50;
inline constexpr std::uint64_t kDefaultIterations = 2000;
// Every engine keeps its samples in memory, a test runs for as long as its requests take
// and every request in flight holds two sockets of this process: larger counts are refused.
inline constexpr std::uint64_t kMaxIterations = 10'000;
inline constexpr std::uint64_t kMaxConcurrency = 256;
inline constexpr int kInProcessWarmUps = 50;
inline constexpr int kHttpWarmUps = 10;

struct LoadTestPlan {
  std::string page;
  std::uint64_t iterations = kDefaultIterations;
  std::uint64_t concurrency = kDefaultConcurrency;
};

// The plan of a request after its defaults, or why it is refused: a page that is not one of
// the five, a concurrency of 0 (no request could be in flight) or counts over the limits.
std::variant<LoadTestPlan, std::string> plan_loadtest(const LoadTestRequest& request);

// The render API's body for the page with its default props: {"page":...,"props":...},
// compact, props members in ascending name order; props null for a page without defaults.
std::string loadtest_render_body(const std::string& page);

// What one request measured: its roundtrip, from its start to the last byte of its
// answer, and the render time the answer's head reported (0 when none was readable).
struct Exchange {
  double roundtrip_us = 0;
  double render_us = 0;
  int status = 0;     // of the response; 0 when none arrived
  std::string error;  // why none arrived (the connection's or the reader's error)
};

// Whether the request was answered with a success; the others are counted as failed and
// timed not at all.
inline bool answered(const Exchange& e) noexcept { return e.status >= 200 && e.status < 300; }

// What a failed request's failure was: its error, or the status it was answered with.
std::string failure_text(const Exchange& e);

class LoadClient {
 public:
  virtual ~LoadClient() = default;
  // POSTs `body` to `url` and waits for the answer or a failure; what it measured is
  // dropped and failures are ignored.
  virtual void warm_up(const std::string& url, const std::string& body) = 0;
  // POSTs `body` to `url` `total` times with at most `concurrency` requests in flight: a
  // request starts as soon as one before it has ended, so that a slow answer holds back only
  // its own connection. Waits for every one of them; the results come in request order. A
  // request that fails measures the time until its failure and reports no render time.
  virtual std::vector<Exchange> run(const std::string& url, const std::string& body, std::size_t total,
                                    std::size_t concurrency) = 0;
  // `count` requests all in flight together.
  std::vector<Exchange> batch(const std::string& url, const std::string& body, std::size_t count) {
    return run(url, body, count, count);
  }
  // Processor time (user and system) the client's own threads have used so far, in
  // microseconds; 0 for a client that runs no threads of its own.
  virtual double cpu_us() const { return 0; }
};

struct LoadTargets {
  std::string self_render_url;  // this server's render API, on the port it bound
  std::string node_render_url = "http://localhost:3100/api/render";
  std::string bun_render_url = "http://localhost:3200/api/render";
};

// The render time an outside server reported in "x-render-us": 0 when the header is
// absent, holds a byte outside visible ASCII other than tab, does not read as a decimal
// number, or reads as one that is not finite.
double reported_render_us(const std::optional<std::string>& header);

// Runs every phase in order and returns the answer's JSON body. Requests that failed are
// counted per engine, with the first failure's text, and left out of its latencies and
// rates: a server that is not running shows as failing every request, not as fast. Runs on the calling thread
// from start to end; the in-process phases use that thread's render writer.
std::string run_loadtest(const LoadTestPlan& plan, LoadClient& client, const LoadTargets& targets);

}  // namespace qovi_demo::playground

namespace qovi_demo::json_types {

template <>
struct ValueKind<playground::Count> {
  static bool read(Reader& r, playground::Count& out) { return r.read_unsigned(out.value, ~std::uint64_t{0}, "u64"); }
};

}  // namespace qovi_demo::json_types
