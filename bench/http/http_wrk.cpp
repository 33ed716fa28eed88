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
// measured here and the read of the request body around them.
//
//   http_wrk [--duration SECONDS]        (a run's length, default 2; other arguments are ignored)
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
#include "bench/support/playground_child.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"
#include "qovi_demo/src/playground/render_api.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"

namespace {

using namespace qovi_demo::playground;
using Clock = std::chrono::steady_clock;

const char* const kPages[] = {"home", "search", "listing"};
const int kConnections[] = {1, 8, 64};
const char* const kEngines[] = {"qovi", "node", "bun"};
// Runs per engine and cell, in turn with the other engines. One run's figure moved by up
// to 40 % from run to run on this shared machine; the median of three moves less.
constexpr int kRounds = 3;

// A TCP port on the loopback interface that is free when asked.
int free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

// Asks `url` until it answers with a page: the apps start in the background.
bool wait_until_answering(const std::string& url) {
  HttpLoadClient client;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    if (client.batch(url, loadtest_render_body("home"), 1, RoundtripEnd::Head)[0].status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the child's own start: no event to wait on
  }
  return false;
}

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

// The median of `values` (the lower middle one of an even count), or -1 when empty.
double median_of(std::vector<double> values) {
  if (values.empty()) return -1;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

std::string write_temp(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// A Lua quoted string for any bytes.
std::string lua_string(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\%03u", c);
    out += (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') ? std::string(1, static_cast<char>(c)) : buf;
  }
  return out + "\"";
}

// wrk's scripts for POSTing the page with its default props, the same for every engine.
// The load script does nothing per answer: it gives the requests per second and the
// latencies. The timed script also keeps every answer's timing headers, where the server
// sends them, and prints their medians at the end: "timings <x-deser-us median>
// <x-deser-us mean> <x-e2e-us less x-deser-us, median> <x-render-us median>". Its
// `response` hook makes wrk gather every answer's head and body into Lua strings, and the
// client then spends more processor time per answer than the server, on the same
// processors (home page, medians of 5 runs: 145 us at 8 connections and 235 us at 64,
// against 109 and 122 us without the hook), so that the rate falls at 64 connections for
// the client's sake. The timed script gives only the figures measured inside the servers.
struct WrkScripts {
  std::string load;
  std::string timed;
};

WrkScripts wrk_scripts(const std::string& page) {
  const std::string request = "wrk.method = \"POST\"\nwrk.headers[\"Content-Type\"] = \"application/json\"\nwrk.body = " +
                              lua_string(loadtest_render_body(page)) + "\n";
  const std::string timings = R"lua(
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init(args) deser, routine, fastest = {}, {}, {} end
function response(status, headers, body)
  local d, e, r = tonumber(headers["x-deser-us"]), tonumber(headers["x-e2e-us"]), tonumber(headers["x-render-us"])
  if d and e and r then
    table.insert(deser, d); table.insert(routine, e - d); table.insert(fastest, r)
  end
end
local function median(all)
  table.sort(all)
  return all[math.floor((#all + 1) / 2)]
end
function done(summary, latency, requests)
  local d, e, r, sum = {}, {}, {}, 0
  for _, t in ipairs(threads) do
    for _, v in ipairs(t:get("deser")) do table.insert(d, v); sum = sum + v end
    for _, v in ipairs(t:get("routine")) do table.insert(e, v) end
    for _, v in ipairs(t:get("fastest")) do table.insert(r, v) end
  end
  if #d == 0 then return end
  io.write(string.format("timings %f %f %f %f\n", median(d), sum / #d, median(e), median(r)))
end
)lua";
  return {write_temp("qovi_http_wrk_" + page + ".lua", request),
          write_temp("qovi_http_wrk_" + page + "_timed.lua", request + timings)};
}

struct WrkRun {
  double rps = 0;
  double p50_us = 0;
  double p99_us = 0;
  double requests = 0;
  double cpu_per_request_us = -1;         // the server's, where it was measured
  double client_cpu_per_request_us = -1;  // wrk's own
  // The answers' timing headers, from servers that send them: "x-deser-us", the render
  // routine without its props read ("x-e2e-us" less "x-deser-us") and "x-render-us".
  double deser_median_us = -1;
  double deser_mean_us = -1;
  double routine_median_us = -1;
  double fastest_pass_median_us = -1;
  std::string errors;  // socket errors and answers that were not 2xx, as wrk prints them
};

double duration_us(const std::string& text) {
  const double v = std::atof(text.c_str());
  if (text.find("us") != std::string::npos) return v;
  if (text.find("ms") != std::string::npos) return v * 1e3;
  if (text.find("m") != std::string::npos) return v * 60e6;
  return v * 1e6;  // seconds
}

// Processor time (user and system) of this program's children that have ended and been
// waited for, in microseconds: wrk's, once its run is over.
double ended_children_cpu_us() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  auto us = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

WrkRun run_wrk(const std::string& url, const std::string& script, int connections, int seconds) {
  // A client thread per connection at every count, so that each answer is read as soon as
  // it comes. Fewer threads lowered the rate and raised the server's processor time per
  // request: at 64 connections (home page, medians of 5 runs), 8 or 16 threads gave 32k and
  // 31k requests/s at 106 and 98 us a request, a thread a connection 46k at 91 us.
  // Nor is wrk given processors of its own: on this machine's 8, a client on 4 and the
  // servers on the other 4 gave lower rates than sharing all 8, at 8 and at 64 connections,
  // since the client spends about as much processor time per answer as the server.
  const int threads = connections;
  const std::string command = "wrk --latency -t" + std::to_string(threads) + " -c" + std::to_string(connections) +
                              " -d" + std::to_string(seconds) + "s -s " + script + " " + url + " 2>&1";
  WrkRun run;
  const double client_before = ended_children_cpu_us();
  std::FILE* out = ::popen(command.c_str(), "r");
  if (!out) return run;
  char line[1024];
  while (std::fgets(line, sizeof line, out)) {
    std::istringstream in(line);
    std::string first, second;
    in >> first >> second;
    if (first == "50%")
      run.p50_us = duration_us(second);
    else if (first == "99%")
      run.p99_us = duration_us(second);
    else if (first == "Requests/sec:")
      run.rps = std::atof(second.c_str());
    else if (first == "timings") {
      run.deser_median_us = std::atof(second.c_str());
      in >> run.deser_mean_us >> run.routine_median_us >> run.fastest_pass_median_us;
    } else if (first == "Socket" || first == "Non-2xx")
      run.errors += std::string(line);
    else if (std::strstr(line, "requests in"))
      run.requests = std::atof(first.c_str());
  }
  ::pclose(out);
  if (run.requests > 0) run.client_cpu_per_request_us = (ended_children_cpu_us() - client_before) / run.requests;
  return run;
}

// The requests per second and latencies of `runs`, each the median over them.
WrkRun median_run(const std::vector<WrkRun>& runs) {
  auto median = [&](double WrkRun::*figure) {
    std::vector<double> values;
    for (const WrkRun& run : runs) values.push_back(run.*figure);
    return median_of(std::move(values));
  };
  WrkRun middle;
  middle.rps = median(&WrkRun::rps);
  middle.p50_us = median(&WrkRun::p50_us);
  middle.p99_us = median(&WrkRun::p99_us);
  middle.requests = median(&WrkRun::requests);
  middle.cpu_per_request_us = median(&WrkRun::cpu_per_request_us);
  middle.client_cpu_per_request_us = median(&WrkRun::client_cpu_per_request_us);
  return middle;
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

std::string ratio(double a, double b) {
  if (!(a > 0) || !(b > 0)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fx", a / b);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 2;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--duration") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));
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
  return 0;
}
