// wrk against the render APIs over loopback: its scripts for POSTing a page with its default
// props, one run and the medians of runs, and the helpers around them that the HTTP
// benchmarks share.
#pragma once

#include <string>
#include <vector>

namespace qovi_bench {

// Asks `url` until it answers with a page (at most a minute): the apps start in the background.
bool wait_until_answering(const std::string& url);

// The median of `values` (the lower middle one of an even count), or -1 when empty.
double median_of(std::vector<double> values);

// "2.5x": `a` over `b`, or "-" when either is not above 0.
std::string ratio(double a, double b);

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

WrkScripts wrk_scripts(const std::string& page);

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

// One run of wrk with `script` against `url`: a thread per connection, `seconds` long.
WrkRun run_wrk(const std::string& url, const std::string& script, int connections, int seconds);

// The requests per second and latencies of `runs`, each the median over them.
WrkRun median_run(const std::vector<WrkRun>& runs);

}  // namespace qovi_bench
