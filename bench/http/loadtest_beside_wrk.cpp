#include "bench/http/loadtest_beside_wrk.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

#include "bench/http/answer_connection.hpp"
#include "bench/http/wrk.hpp"

namespace qovi_bench {

namespace {

// Requests per load test, the load test's own default: Qovi's HTTP phase lasts a tenth of
// a second or more, and each React server's a few seconds (a load test measures all three).
constexpr int kIterations = 2'000;
constexpr int kRounds = 3;
// A load test also measures both React servers, at a few thousand requests per second.
constexpr int kLoadTestLimitSeconds = 300;

// The load test's figures for Qovi over HTTP.
struct LoadTestRun {
  double rps = -1;
  double client_us = -1;  // the load client's processor time per request
  double server_us = -1;  // the server's, less the client's
};

double number_or(const nlohmann::json& value, double fallback) {
  return value.is_number() ? value.get<double>() : fallback;
}

std::optional<LoadTestRun> run_loadtest(int port, const std::string& page, int concurrency) {
  const nlohmann::json request = {{"page", page}, {"iterations", kIterations}, {"concurrency", concurrency}};
  const std::optional<std::string> answer =
      AnswerConnection(port, kLoadTestLimitSeconds).post("/api/loadtest", request.dump());
  if (!answer) return std::nullopt;
  const nlohmann::json result = nlohmann::json::parse(answer_body(*answer), nullptr, false);
  if (!result.is_object() || !result.contains("qovi")) return std::nullopt;
  const nlohmann::json& qovi = result["qovi"];
  if (number_or(qovi["failed"], 1) != 0) {
    std::fprintf(stderr, "http_wrk: the load test's requests to Qovi failed: %s\n", qovi["first_error"].dump().c_str());
    return std::nullopt;
  }
  return LoadTestRun{number_or(qovi["http_rps"], -1), number_or(qovi["client_us"], -1), number_or(qovi["server_us"], -1)};
}

}  // namespace

bool print_loadtest_beside_wrk(int port, const std::vector<std::string>& pages, int concurrency, int wrk_seconds) {
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/api/render";
  std::printf(
      "\nThe load test beside wrk, Qovi over HTTP at concurrency %d (%d requests a load test; medians of %d "
      "rounds, in turn):\n",
      concurrency, kIterations, kRounds);
  std::printf("%-8s | %12s %12s %8s | %14s %14s | %14s\n", "page", "load test", "wrk", "x", "load client", "wrk client",
              "server");
  bool answered = true;
  for (const std::string& page : pages) {
    const WrkScripts scripts = wrk_scripts(page);
    std::vector<double> load_rps, load_client, server, wrk_rps, wrk_client;
    for (int round = 0; round < kRounds; ++round) {
      if (const std::optional<LoadTestRun> run = run_loadtest(port, page, concurrency)) {
        load_rps.push_back(run->rps);
        load_client.push_back(run->client_us);
        server.push_back(run->server_us);
      } else {
        answered = false;
      }
      const WrkRun wrk = run_wrk(url, scripts.load, concurrency, wrk_seconds);
      wrk_rps.push_back(wrk.rps);
      wrk_client.push_back(wrk.client_cpu_per_request_us);
    }
    const double load = median_of(load_rps), driven = median_of(wrk_rps);
    std::printf("%-8s | %12.0f %12.0f %8s | %12.1fus %12.1fus | %12.1fus\n", page.c_str(), load, driven,
                ratio(load, driven).c_str(), median_of(load_client), median_of(wrk_client), median_of(server));
    std::fflush(stdout);
  }
  std::printf(
      "(load test: Qovi's HTTP requests per second as POST /api/loadtest reports them (http_rps), its client's\n"
      " processor time per request (client_us) and the server's, the playground's processor time less the\n"
      " client's (server_us); wrk: requests per second with the script that does nothing per answer, a thread\n"
      " per connection, and its own processor time per request)\n");
  return answered;
}

}  // namespace qovi_bench
