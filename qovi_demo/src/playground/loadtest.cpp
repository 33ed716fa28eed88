#include "qovi_demo/src/playground/loadtest.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>

#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/json_text.hpp"
#include "qovi_demo/src/playground/load_stats.hpp"
#include "qovi_demo/src/playground/page_input.hpp"
#include "qovi_demo/src/playground/platform/cpu_clock.hpp"
#include "qovi_demo/src/playground/render_buf.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"

namespace qovi_demo::playground {

namespace {

using Clock = std::chrono::steady_clock;

// The page's record read from the props and its view, or nothing when the page name is
// unknown or the props do not read.
std::unique_ptr<PageInput> prepared(const std::string& page, const std::string& props) {
  const std::optional<PageKind> kind = page_kind(page);
  if (!kind) return nullptr;
  auto input = std::make_unique<PageInput>(*kind);
  std::string error;
  if (!input->read(props, error)) return nullptr;
  input->build_view();
  return input;
}

// The render routine's passes without its timings or reports; everything is dropped.
void warm_up_in_process(const std::string& page, const std::string& props) {
  for (int pass = 0; pass < kInProcessWarmUps; ++pass) {
    const std::unique_ptr<PageInput> input = prepared(page, props);
    if (!input) continue;
    RenderBufLease lease;
    for (int i = 0; i < kTimedPasses; ++i) {
      lease.writer().reset();
      (void)thread_cpu_us();
      input->render_into(lease.writer());
      (void)thread_cpu_us();
    }
    const qovi_core::shared::ByteBuf copy = lease.writer().to_vec();
    (void)qovi_core::shared::is_valid_utf8(copy.view());
  }
}

// One sample per iteration: the page write alone, 0 when there is nothing to write. The
// props are read anew every time; the duration spans the whole loop.
std::vector<double> timed_in_process(const std::string& page, const std::string& props, std::uint64_t iterations,
                                     Clock::duration& duration) {
  std::vector<double> samples;
  samples.reserve(iterations);
  const Clock::time_point start = Clock::now();
  for (std::uint64_t i = 0; i < iterations; ++i) {
    double sample = 0;
    if (const std::unique_ptr<PageInput> input = prepared(page, props)) {
      RenderBufLease lease;
      lease.writer().reset();
      const double t0 = thread_cpu_us();
      input->render_into(lease.writer());
      sample = thread_cpu_us() - t0;
    }
    samples.push_back(sample);
  }
  duration = Clock::now() - start;
  return samples;
}

// The answered requests' times, how many failed and the first failure; the processor time
// the client and this whole process spent over the requests.
struct HttpSamples {
  std::vector<double> roundtrips;
  std::vector<double> renders;
  Clock::duration duration{};
  std::uint64_t failed = 0;
  std::string first_error;
  double client_cpu_us = 0;
  double process_cpu_us = 0;
};

// Warm-up requests, then `iterations` requests with `concurrency` of them in flight: each
// starts as soon as one before it has ended. (In batches, each waiting for the slowest
// request of the one before, the rate was the client's waiting and waking, not the server's.)
HttpSamples http_phase(LoadClient& client, const std::string& url, const std::string& body, const LoadTestPlan& plan) {
  for (int i = 0; i < kHttpWarmUps; ++i) client.warm_up(url, body);
  HttpSamples out;
  out.roundtrips.reserve(plan.iterations);
  out.renders.reserve(plan.iterations);
  const double client_before = client.cpu_us(), process_before = platform::process_cpu_us();
  const Clock::time_point start = Clock::now();
  for (const Exchange& e :
       client.run(url, body, static_cast<std::size_t>(plan.iterations), static_cast<std::size_t>(plan.concurrency))) {
    if (!answered(e)) {
      if (out.failed++ == 0) out.first_error = failure_text(e);
      continue;
    }
    out.roundtrips.push_back(e.roundtrip_us);
    out.renders.push_back(e.render_us);
  }
  out.duration = Clock::now() - start;
  out.client_cpu_us = client.cpu_us() - client_before;
  out.process_cpu_us = platform::process_cpu_us() - process_before;
  return out;
}

EngineResult result_of(std::uint64_t iterations, Clock::duration duration, std::vector<double>& renders,
                       std::vector<double>& roundtrips) {
  const LatencyStats ssr = latency_stats(renders);
  const LatencyStats roundtrip = latency_stats(roundtrips);
  return engine_result(iterations, std::chrono::duration_cast<std::chrono::nanoseconds>(duration), ssr, roundtrip);
}

// An outside server's result: its answered requests per second, its failures, and the
// client's processor time per request beside the server's time per request. An outside
// server answers on one thread, so its time per request is the phase's time over the
// requests it answered (when the client is the slower, it has idle time in it too).
EngineResult http_result(std::uint64_t iterations, HttpSamples& samples) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(samples.duration);
  EngineResult r = result_of(iterations, samples.duration, samples.renders, samples.roundtrips);
  r.rps = request_rate(samples.roundtrips.size(), elapsed);
  r.failed = samples.failed;
  r.first_error = samples.first_error;
  r.client_us = per_request(samples.client_cpu_us, iterations);
  r.server_us = 1e6 / r.rps;
  return r;
}

}  // namespace

std::variant<LoadTestPlan, std::string> plan_loadtest(const LoadTestRequest& request) {
  LoadTestPlan plan{request.page, request.iterations ? request.iterations->value : kDefaultIterations,
                    request.concurrency ? request.concurrency->value : kDefaultConcurrency};
  if (!page_kind(plan.page)) return std::string(kUnknownPage);
  if (plan.concurrency == 0) return std::string("concurrency must be at least 1");
  if (plan.concurrency > kMaxConcurrency) return "concurrency must be at most " + std::to_string(kMaxConcurrency);
  if (plan.iterations > kMaxIterations) return "iterations must be at most " + std::to_string(kMaxIterations);
  return plan;
}

std::string loadtest_render_body(const std::string& page) {
  std::string body = "{\"page\":";
  append_json_string(body, page);
  body += ",\"props\":";
  // The stored texts are already compact with sorted members.
  const std::optional<std::string> props = default_props_for(page);
  body += props ? *props : "null";
  body.push_back('}');
  return body;
}

std::string failure_text(const Exchange& e) {
  if (e.status != 0) return "answered with status " + std::to_string(e.status);
  return e.error.empty() ? std::string("no answer") : e.error;
}

double reported_render_us(const std::optional<std::string>& header) {
  if (!header) return 0;
  for (char ch : *header) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 || c > 0x7e) && c != '\t') return 0;
  }
  std::string_view text = *header;
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

std::string run_loadtest(const LoadTestPlan& plan, LoadClient& client, const LoadTargets& targets) {
  const std::string props = default_props_for(plan.page).value_or("null");
  const std::string body = loadtest_render_body(plan.page);

  warm_up_in_process(plan.page, props);
  Clock::duration in_process_duration{};
  std::vector<double> in_process = timed_in_process(plan.page, props, plan.iterations, in_process_duration);

  // In-process figures for rendering; every engine's roundtrips end with the last byte of
  // its answer.
  HttpSamples self = http_phase(client, targets.self_render_url, body, plan);
  EngineResult qovi = result_of(plan.iterations, in_process_duration, in_process, self.roundtrips);
  const EngineResult self_http = http_result(plan.iterations, self);
  qovi.has_http = true;
  qovi.http_duration_ms = self_http.duration_ms;
  qovi.http_rps = self_http.rps;
  qovi.failed = self.failed;
  qovi.first_error = self.first_error;
  // This server runs in this process beside the client: its processor time is the
  // process's over the phase less the client's.
  qovi.client_us = per_request(self.client_cpu_us, plan.iterations);
  qovi.server_us = per_request(self.process_cpu_us - self.client_cpu_us, plan.iterations);

  HttpSamples node = http_phase(client, targets.node_render_url, body, plan);
  const EngineResult react = http_result(plan.iterations, node);

  HttpSamples bun = http_phase(client, targets.bun_render_url, body, plan);
  const EngineResult bun_result = http_result(plan.iterations, bun);

  return loadtest_response_json(qovi, react, bun_result);
}

}  // namespace qovi_demo::playground
