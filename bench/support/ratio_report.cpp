/*
 * Records the time of each successful repetition and, after the library's own table, prints each
 * registered figure as a ratio to its baseline. beside fills one list of pairs shared by the whole
 * program, and ReportRuns fills the times and units by function name; Finalize joins the two. The
 * flag helpers read argv themselves, so they have to run before benchmark::Initialize, which
 * removes the flags it recognises.
 */
#include "bench/support/ratio_report.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include "bench/support/ratio.hpp"

namespace qovi_bench {

namespace {

// Figure -> baseline, in registration order.
std::vector<std::pair<std::string, std::string>>& pairs() {
  // A function-local static is built on the first call, so static initialisers in other source
  // files can register pairs whatever order they run in.
  static std::vector<std::pair<std::string, std::string>> list;
  return list;
}

bool stdout_is_colour_terminal() {
  if (::isatty(STDOUT_FILENO) == 0) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool truthy(std::string_view v) { return v == "true" || v == "yes" || v == "1" || v == "on"; }

// Nanoseconds in one unit; nanoseconds themselves take the default.
double unit_scale(benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kSecond: return 1e9;
    case benchmark::kMillisecond: return 1e6;
    case benchmark::kMicrosecond: return 1e3;
    default: return 1;
  }
}

std::string short_name(const std::string& name) { return name.rfind("BM_", 0) == 0 ? name.substr(3) : name; }

}  // namespace

double median(std::vector<double> v) {
  // The vector is a copy, so sorting leaves the caller's samples in their order. For 1, 2, 3, 10
  // the result is (2 + 3) / 2 = 2.5.
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool beside(std::string figure, std::string baseline) {
  pairs().emplace_back(std::move(figure), std::move(baseline));
  return true;
}

const char* flag_value(int argc, char** argv, std::string_view name) {
  const char* value = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The size test comes first so that the index of '=' is within the argument. A bare "--name"
    // does not match, while "--name=" yields an empty string, not nullptr.
    if (arg.size() > name.size() + 2 && arg.starts_with("--") && arg.substr(2, name.size()) == name &&
        arg[2 + name.size()] == '=')
      value = argv[i] + 3 + name.size();
  }
  return value;
}

benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv) {
  int options = benchmark::ConsoleReporter::OO_None;
  const char* colour = flag_value(argc, argv, "benchmark_color");
  // A missing flag counts as "auto", and the null test has to come before strcmp.
  if ((colour == nullptr || std::strcmp(colour, "auto") == 0) ? stdout_is_colour_terminal() : truthy(colour))
    options |= benchmark::ConsoleReporter::OO_Color;
  const char* tabular = flag_value(argc, argv, "benchmark_counters_tabular");
  if (tabular != nullptr && truthy(tabular)) options |= benchmark::ConsoleReporter::OO_Tabular;
  return static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
}

bool RatioReporter::ReportContext(const Context& context) {
  std::ostream& err = GetErrorStream();
  std::ostringstream captured;
  // The base class writes its context to the error stream, so that stream is pointed at a buffer
  // for the call and then put back before the buffer goes out of scope.
  SetErrorStream(&captured);
  const bool ok = ConsoleReporter::ReportContext(context);
  SetErrorStream(&err);
  std::istringstream lines(captured.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find("Library was built as DEBUG") == std::string::npos) err << line << '\n';
  return ok;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    // A benchmark timed on the wall clock (a request to a server) is compared on it.
    const bool wall = !run.run_name.time_type.empty();
    // The key leaves out arguments, so runs of one function with different arguments share one
    // list. The adjusted times are in the run's own unit, which is why the unit is kept beside
    // them.
    times_[run.run_name.function_name].push_back(wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime());
    units_[run.run_name.function_name] = run.time_unit;
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  bool header = false;
  char line[512];
  for (const auto& [figure, baseline] : pairs()) {
    const auto f = times_.find(figure), b = times_.find(baseline);
    // A pair is skipped unless both sides left a time, for instance when a filter ran only one of
    // them.
    if (f == times_.end() || b == times_.end()) continue;
    if (!header) {
      std::snprintf(line, sizeof line, "\n%-60s %12s %12s %9s %9s  (%s)\n", "figure / baseline", "median", "baseline",
                    "ratio", "min ratio", "CPU time, wall time where measured so; repetitions: median and minimum");
      out << line;
      header = true;
    }
    // Both times in the figure's unit.
    const double scale = unit_scale(units_[baseline]) / unit_scale(units_[figure]);
    // With a figure in ns and a baseline in us the scale is 1000 / 1, so a baseline of 2 us is
    // compared as 2000 ns.
    const double fm = median(f->second), bm = median(b->second) * scale;
    // The lists are not empty here, since an entry is created only when a time is pushed. The two
    // minimums may come from different repetitions.
    const double fmin = *std::min_element(f->second.begin(), f->second.end());
    const double bmin = *std::min_element(b->second.begin(), b->second.end()) * scale;
    const char* unit = benchmark::GetTimeUnitString(units_[figure]);
    std::snprintf(line, sizeof line, "%-60s %9.0f %-2s %9.0f %-2s %8.2fx %8.2fx\n",
                  (figure + " / " + short_name(baseline)).c_str(), fm, unit, bm, unit, fm / bm, fmin / bmin);
    out << line;
  }
  out.flush();
}

}  // namespace qovi_bench
