// The render API over HTTP, driven by wrk: qovi_playground's /api/render beside the React
// app's /api/render under Node and under Bun (both in production mode, started by the
// playground), for the home, search and listing pages at 1, 8 and 64 connections. The
// engines take turns for every page and connection count, in rounds, so that all three
// meet the same machine. Printed per engine: requests per second, p50 and p99 latency,
// each the median of the rounds; per row: Qovi's ratio to Node and to Bun; for Qovi also
// the server's processor time per request over the same runs, and its baseline: that of a
// minimal server answering the same bytes (`FixedAnswerServer`), driven the same way after
// each round; from one more run amid the rounds, the ten timed renders of a request as its
// answers report them (the render routine's time less its props read and less the check
// of the page's bytes; beside it ten times the fastest pass, which leaves the slower passes
// out), and what lies beyond them in the processor time; and the client's own processor
// time per request over Qovi's runs. Last, the parse time the render API reports for the
// listing's props under load, beside the typed reader's own time for the same text
// measured here and the read of the request body around them; and the playground's own
// load test beside wrk at concurrency 8 (loadtest_beside_wrk.hpp).
//
//   http_wrk [--duration SECONDS] [--only-loadtest]
//     (a run's length, default 2; the load test beside wrk alone; other arguments are ignored)
#include <sys/resource.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "bench/http/answer_connection.hpp"
#include "bench/http/fixed_answer_server.hpp"
#include "bench/http/loadtest_beside_wrk.hpp"
#include "bench/http/wrk.hpp"
#include "bench/support/playground_child.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"
#include "qovi_demo/src/playground/render_api.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"

namespace {

using namespace qovi_demo::playground;
using namespace qovi_bench;
using Clock = std::chrono::steady_clock;

const char* const kPages[] = {"home", "search", "listing"};
const int kConnections[] = {1, 8, 64};
const char* const kEngines[] = {"qovi", "node", "bun"};
// Runs per engine and cell, in turn with the other engines. One run's figure moved by up
// to 40 % from run to run on this shared machine; the median of three moves less.
constexpr int kRounds = 3;

// The server's check of the written bytes (valid UTF-8), timed here on the answer's body:
// the median of batches of checks, per check, in microseconds.
double utf8_check_us(std::string_view body) {
  constexpr int kBatches = 51, kChecks = 20;
  std::vector<double> times;
  std::size_t refused = 0;
  for (int batch = 0; batch < kBatches; ++batch) {
    const auto start = Clock::now();
    for (int i = 0; i < kChecks; ++i) refused += refuse_invalid_utf8(body).has_value();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kChecks);
  }
  if (refused != 0) return -1;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Processor time (user and system) the process has used so far, in microseconds.
double process_cpu_us(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) * 1e6 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The typed reader's own time for the text, in microseconds: the fastest mean of a few
// rounds of reads, on this thread alone.
template <class Record>
double typed_read_us(const std::string& text) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    constexpr int kReads = 200;
    const auto start = Clock::now();
    for (int i = 0; i < kReads; ++i) {
      auto record = qovi_demo::json_types::from_json<Record>(text);
      if (!record) return -1;
    }
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kReads);
  }
  return best;
}

// The median parse time the render routine reports for `props`, run here one request after
// the other.
double routine_parse_us(const std::string& page, const std::string& props) {
  std::vector<double> times;
  for (int i = 0; i < 201; ++i) {
    const RenderOutcome outcome = render_with_timing(page, props);
    if (const auto* done = std::get_if<TimedPage>(&outcome)) times.push_back(done->parse_us);
  }
  if (times.empty()) return -1;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 2;
  bool only_loadtest = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--duration") == 0 && i + 1 < argc) seconds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--only-loadtest") == 0) only_loadtest = true;
  }
  if (std::system("command -v wrk >/dev/null 2>&1") != 0) {
    std::fprintf(stderr, "http_wrk: wrk is not installed (scripts/setup installs it)\n");
    return 1;
  }
  const int port = free_port(), node_port = free_port(), bun_port = free_port();
  qovi_bench::PlaygroundChild playground;
  if (!playground.start(QOVI_PLAYGROUND_PROGRAM,
                        {"--no-browser", "--ports", std::to_string(port) + "-" + std::to_string(port), "--node-port",
                         std::to_string(node_port), "--bun-port", std::to_string(bun_port)})) {
    std::fprintf(stderr, "http_wrk: qovi_playground did not start\n");
    return 1;
  }
  std::map<std::string, std::string> urls = {
      {"qovi", "http://127.0.0.1:" + std::to_string(playground.port) + "/api/render"},
      {"node", "http://127.0.0.1:" + std::to_string(node_port) + "/api/render"},
      {"bun", "http://127.0.0.1:" + std::to_string(bun_port) + "/api/render"},
  };
  const std::map<std::string, int> ports = {{"qovi", playground.port}, {"node", node_port}, {"bun", bun_port}};
  std::map<std::string, bool> up;
  for (const char* engine : kEngines) {
    up[engine] = wait_until_answering(urls[engine]);
    if (!up[engine]) std::fprintf(stderr, "http_wrk: %s did not answer; its figures are left out\n", engine);
  }
  if (!up["qovi"]) return 1;
  // The playground's own load test beside wrk, on the same server and pages.
  const std::vector<std::string> loadtest_pages = {"home"};
  if (only_loadtest) return print_loadtest_beside_wrk(playground.port, loadtest_pages, 8, seconds) ? 0 : 1;

  // The baseline of the server's processor time: a minimal server answering the same bytes,
  // on as many threads as the playground has I/O threads (one a processor, at least two).
  qovi_bench::FixedAnswerServer floor(std::max(2u, std::thread::hardware_concurrency()));
  const std::string floor_url = "http://127.0.0.1:" + std::to_string(floor.port()) + "/api/render";

  std::printf("(req/s, p50, p99: medians of %d runs of %d s, the engines in turn; the rest: see below)\n", kRounds,
              seconds);
  std::printf("%-8s %5s | %-28s | %-28s | %-28s | %7s %7s | %9s %9s %9s %9s %9s %9s\n", "page", "conns",
              "qovi req/s  p50  p99", "node req/s  p50  p99", "bun req/s  p50  p99", "x node", "x bun", "cpu/req",
              "renders", "beyond", "floor", "10x fast", "client");
  std::map<int, WrkRun> listing_timed;  // by connections, for the parse time below
  for (const char* page : kPages) {
    const std::optional<std::string> answer =
        qovi_bench::AnswerConnection(playground.port).post("/api/render", loadtest_render_body(page));
    if (answer) floor.set_answer(*answer);
    const double check_us = answer ? utf8_check_us(qovi_bench::answer_body(*answer)) : -1;
    const WrkScripts scripts = wrk_scripts(page);
    // An engine may still be rendering requests it read before wrk stopped (Node about a third
    // of a second of processor time after 64 connections, Bun about a tenth), which the next
    // engine's run would meet. One more request, answered after those, waits them out.
    auto drive = [&](const char* engine, const std::string& script, int connections, int run_seconds) {
      WrkRun run = run_wrk(urls[engine], script, connections, run_seconds);
      qovi_bench::AnswerConnection(ports.at(engine)).post("/api/render", loadtest_render_body(page));
      return run;
    };
    for (const char* engine : kEngines)
      if (up[engine]) drive(engine, scripts.load, 8, 1);  // warm-up
    for (int connections : kConnections) {
      std::map<std::string, std::vector<WrkRun>> runs;
      std::vector<WrkRun> floor_runs;
      WrkRun timed;
      auto report_errors = [&](const char* engine, const WrkRun& run) {
        if (!run.errors.empty())
          std::fprintf(stderr, "http_wrk: %s %s at %d connections:\n%s", engine, page, connections, run.errors.c_str());
      };
      for (int round = 0; round < kRounds; ++round) {
        for (const char* engine : kEngines) {
          if (!up[engine]) continue;
          // Qovi's processor time is taken over the same runs as its rate: a client that
          // reads every answer (the timed run below) is slower, and the server, waiting on
          // it, sleeps and wakes more often per request (home page: about 115 us a request
          // against about 67 us with this script).
          const bool qovi = engine == std::string("qovi");
          const double cpu_before = qovi ? process_cpu_us(playground.pid) : 0;
          WrkRun run = drive(engine, scripts.load, connections, seconds);
          if (qovi && run.requests > 0)  // and the one request that waits the run out
            run.cpu_per_request_us = (process_cpu_us(playground.pid) - cpu_before) / (run.requests + 1);
          report_errors(engine, run);
          runs[engine].push_back(run);
        }
        // The baseline the same way, right after.
        if (answer) {
          const double floor_before = floor.cpu_us();
          WrkRun baseline = run_wrk(floor_url, scripts.load, connections, seconds);
          if (baseline.requests > 0) baseline.cpu_per_request_us = (floor.cpu_us() - floor_before) / baseline.requests;
          floor_runs.push_back(baseline);
        }
        if (round != kRounds / 2) continue;  // the timed run once, amid the others
        timed = drive("qovi", scripts.timed, connections, seconds);
        report_errors("qovi", timed);
      }
      std::map<std::string, WrkRun> medians;
      for (const auto& [engine, engine_runs] : runs) medians[engine] = median_run(engine_runs);
      if (page == std::string("listing")) listing_timed[connections] = timed;
      const double cpu_us = medians.count("qovi") ? medians["qovi"].cpu_per_request_us : -1;
      const double client_us = medians.count("qovi") ? medians["qovi"].client_cpu_per_request_us : -1;
      const double floor_us = floor_runs.empty() ? -1 : median_run(floor_runs).cpu_per_request_us;
      const double renders_us = timed.routine_median_us >= 0 && check_us >= 0 ? timed.routine_median_us - check_us : -1;
      const double fastest_passes_us =
          timed.fastest_pass_median_us >= 0 ? kTimedPasses * timed.fastest_pass_median_us : -1;
      auto cell = [&](const char* engine) {
        char buf[64];
        const auto it = medians.find(engine);
        if (it == medians.end()) return std::string("not running");
        std::snprintf(buf, sizeof buf, "%9.0f %7.0fus %7.0fus", it->second.rps, it->second.p50_us, it->second.p99_us);
        return std::string(buf);
      };
      auto rps = [&](const char* engine) { return medians.count(engine) ? medians[engine].rps : 0.0; };
      std::printf("%-8s %5d | %-28s | %-28s | %-28s | %7s %7s | %7.0fus %7.0fus %7.0fus %7.0fus %7.0fus %7.0fus\n",
                  page, connections, cell("qovi").c_str(), cell("node").c_str(), cell("bun").c_str(),
                  ratio(rps("qovi"), rps("node")).c_str(), ratio(rps("qovi"), rps("bun")).c_str(), cpu_us, renders_us,
                  cpu_us - renders_us, floor_us, fastest_passes_us, client_us);
      std::fflush(stdout);
    }
  }
  std::printf(
      "(req/s, p50, p99, cpu/req and floor: wrk with a script that does nothing per answer, medians of the\n"
      " runs. cpu/req: the server's processor time per request, user and system, over its runs; floor: the\n"
      " same of a minimal server sending the same answer bytes, driven the same way right after each round.\n"
      " renders and 10x fast come from one more run of Qovi amid those, with a script that reads every answer's\n"
      " timing headers: renders: the median over its answers of the render routine's time without its props\n"
      " read (x-e2e-us less x-deser-us: the view and all %d timed passes), less the check of the written bytes\n"
      " timed here; beyond: cpu/req less renders; 10x fast: %d times the median fastest pass, x-render-us.\n"
      " client: wrk's own processor time per request over Qovi's runs. It shares the processors with the\n"
      " server, so where the two together use them all, what the client spends more per request, as with a\n"
      " thread per connection at 64, lowers the rate though the server spends no more)\n",
      kTimedPasses, kTimedPasses);

  // The parse time the render API reports for the listing's props (wall time of the read,
  // as every time it reports), beside the typed reader's own time for the same text: alone
  // in a loop, and in the render routine here, without HTTP, where each read follows the
  // renders of the request before. Over HTTP under load the span also holds the time the
  // reading thread waited for a processor, which the mean shows and the median mostly not.
  const std::string props = default_props_for("listing").value_or("null");
  const double reader_us = typed_read_us<qovi_demo::json_types::ListingDataOwned>(props);
  const double routine_us = routine_parse_us("listing", props);
  std::printf(
      "\nlisting props (%zu bytes): typed reader alone %.1fus; in the render routine without HTTP %.1fus "
      "(median; %s)\n",
      props.size(), reader_us, routine_us, ratio(routine_us, reader_us).c_str());
  // Not in the figure: the request's own body, read before it (the page name found, the
  // props checked and skipped where they stand, not copied).
  const double body_us = typed_read_us<RenderRequest>(loadtest_render_body("listing"));
  std::printf("  before it, the request body read around the props: %.1fus\n", body_us);
  for (const auto& [connections, tallied] : listing_timed)
    std::printf("  reported over HTTP at %2d connections: median %.1fus (%s), mean %.1fus (%s)\n", connections,
                tallied.deser_median_us, ratio(tallied.deser_median_us, reader_us).c_str(), tallied.deser_mean_us,
                ratio(tallied.deser_mean_us, reader_us).c_str());
  return print_loadtest_beside_wrk(playground.port, loadtest_pages, 8, seconds) ? 0 : 1;
}
