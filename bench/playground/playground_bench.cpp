// The render API beside the React app's: the same page and props POSTed over loopback to
// qovi_playground's /api/render and to the app's /api/render under Node, in batches of
// concurrent requests. Each row reports requests per second ("rps") and the server's own
// render time from "x-render-us"; after the table a summary gives per page the medians of
// both over the repetitions, and Qovi's ratios to Node, its baseline: the same requests from
// the same client to the other engine, in the same run.
//
// The program starts qovi_playground (which starts the app under Node) on ports the system
// gives as free, and stops it at the end. Without Node or the app, the Node rows are skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/playground_child.hpp"
#include "bench/support/rate_summary.hpp"
#include "bench/support/ratio_report.hpp"
#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"

namespace {

using namespace qovi_demo::playground;

constexpr std::size_t kConcurrency = 16;
const char* const kPages[] = {"home", "search", "listing", "nike-catalog", "nike-pdp"};

std::string g_qovi_url;
std::string g_node_url;
bool g_node_ready = false;

// The page with its default props, as the load test sends it.
std::string render_body(const std::string& page) { return loadtest_render_body(page); }

// Asks the app until it answers with a page: it starts in the background with the server.
bool wait_for_node() {
  HttpLoadClient client;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (client.batch(g_node_url, render_body("home"), 1)[0].status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

void drive(benchmark::State& state, const std::string& engine, const std::string& url, const std::string& page) {
  HttpLoadClient client;
  const std::string body = render_body(page);
  double render_sum = 0;
  std::size_t answered = 0, requests = 0;
  for (auto _ : state) {
    for (const Exchange& e : client.batch(url, body, kConcurrency)) {
      if (e.status != 200) {
        state.SkipWithError(("no page from " + engine + " for " + page).c_str());
        return;
      }
      render_sum += e.render_us;
      ++answered;
    }
    requests += kConcurrency;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(requests));
  const double render_us = answered ? render_sum / static_cast<double>(answered) : 0;
  state.counters["render_us"] = render_us;
  state.counters["rps"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
}

void BM_Qovi(benchmark::State& state, std::string page) { drive(state, "qovi", g_qovi_url, page); }

void BM_Node(benchmark::State& state, std::string page) {
  if (!g_node_ready) {
    state.SkipWithError("the React app under Node is not running");
    return;
  }
  drive(state, "node", g_node_url, page);
}

}  // namespace

int main(int argc, char** argv) {
  const auto console = qovi_bench::console_options(argc, argv);
  benchmark::Initialize(&argc, argv);
  const int port = qovi_bench::free_port(), node_port = qovi_bench::free_port(), bun_port = qovi_bench::free_port();
  g_node_url = "http://localhost:" + std::to_string(node_port) + "/api/render";
  qovi_bench::PlaygroundChild playground;
  if (!playground.start(QOVI_PLAYGROUND_PROGRAM,
                        {"--no-browser", "--ports", std::to_string(port) + "-" + std::to_string(port), "--node-port",
                         std::to_string(node_port), "--bun-port", std::to_string(bun_port)})) {
    std::fprintf(stderr, "playground_bench: qovi_playground did not start\n");
    return 1;
  }
  g_qovi_url = "http://127.0.0.1:" + std::to_string(playground.port) + "/api/render";
  // The playground starts the app only where it and its packages are.
  g_node_ready =
      std::filesystem::exists(std::filesystem::path(QOVI_DEMO_DIR) / "hono-ssr" / "node_modules") && wait_for_node();
  if (!g_node_ready)
    std::fprintf(stderr, "playground_bench: the React app under Node did not answer; its rows are skipped\n");

  qovi_bench::RateSummaryLayout layout{"qovi", "BM_Qovi/", "node", "BM_Node/", {}};
  for (const char* page : kPages) {
    benchmark::RegisterBenchmark((std::string("BM_Qovi/") + page).c_str(), BM_Qovi, std::string(page))->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_Node/") + page).c_str(), BM_Node, std::string(page))->UseRealTime();
    layout.pages.push_back(page);
  }
  qovi_bench::RateSummaryReporter reporter(console, std::move(layout));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
