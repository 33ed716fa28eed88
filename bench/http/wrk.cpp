#include "bench/http/wrk.hpp"

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"

namespace qovi_bench {

using namespace qovi_demo::playground;
using Clock = std::chrono::steady_clock;

namespace {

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

}  // namespace

bool wait_until_answering(const std::string& url) {
  HttpLoadClient client;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    if (client.batch(url, loadtest_render_body("home"), 1)[0].status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the child's own start: no event to wait on
  }
  return false;
}

double median_of(std::vector<double> values) {
  if (values.empty()) return -1;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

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

std::string ratio(double a, double b) {
  if (!(a > 0) || !(b > 0)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fx", a / b);
  return buf;
}

}  // namespace qovi_bench
