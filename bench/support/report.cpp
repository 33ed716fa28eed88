/*
 * Keeps the fastest wall time per iteration of each benchmark, under its full name, and prints it
 * as a multiple of its baseline's. The pairs live in one shared list; baseline_for turns a pair
 * and a benchmark name into the name of the baseline to look up. ReportRuns has to see the runs
 * before print_ratios, which writes nothing when no pair finds both sides.
 */
#include "bench/support/report.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace qovi_bench {

// Returned by mutable reference so callers can add pairs; built on first use, so this works during
// static initialisation too.
std::vector<BaselinePair>& baseline_pairs() {
  static std::vector<BaselinePair> pairs;
  return pairs;
}

namespace {

bool stdout_is_colour_terminal() {
  if (::isatty(STDOUT_FILENO) == 0) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool truthy(std::string_view v) { return v == "true" || v == "yes" || v == "1" || v == "on"; }

// The baseline of benchmark `name` under `pair`, or "" when the pair does not name it.
std::string baseline_for(const std::string& name, const BaselinePair& pair) {
  if (name == pair.figure) return pair.baseline;
  // Only a figure ending in '/' works as a prefix: "BM_A/" covers "BM_A/home", while "BM_A"
  // matches that exact name alone.
  if (pair.figure.empty() || pair.figure.back() != '/' || !name.starts_with(pair.figure)) return {};
  // A baseline without a trailing '/' is one fixed benchmark, shared by everything under the
  // prefix.
  if (pair.baseline.empty() || pair.baseline.back() != '/') return pair.baseline;
  const std::string rest = name.substr(pair.figure.size());
  return pair.baseline + rest.substr(0, rest.find('/'));  // "home/real_time": the baseline of "home"
}

}  // namespace

const char* flag_value(int argc, char** argv, std::string_view name) {
  const char* value = nullptr;
  for (int i = 1; i < argc; ++i) {
    // The scan goes on after a match, so the last occurrence wins. The result points into argv
    // rather than to a copy.
    const std::string_view arg = argv[i];
    if (arg.size() > name.size() + 2 && arg.starts_with("--") && arg.substr(2, name.size()) == name &&
        arg[2 + name.size()] == '=')
      value = argv[i] + 3 + name.size();
  }
  return value;
}

benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv) {
  int options = benchmark::ConsoleReporter::OO_None;
  const char* colour = flag_value(argc, argv, "benchmark_color");
  if ((colour == nullptr || std::strcmp(colour, "auto") == 0) ? stdout_is_colour_terminal() : truthy(colour))
    options |= benchmark::ConsoleReporter::OO_Color;
  const char* tabular = flag_value(argc, argv, "benchmark_counters_tabular");
  if (tabular != nullptr && truthy(tabular)) options |= benchmark::ConsoleReporter::OO_Tabular;
  return static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
}

bool RatioReporter::ReportContext(const Context& context) {
  std::ostream& err = GetErrorStream();
  std::ostringstream captured;
  SetErrorStream(&captured);
  const bool ok = ConsoleReporter::ReportContext(context);
  // Restored before the captured text is replayed, because err must be the real stream again for
  // the base class and the buffer dies with this call.
  SetErrorStream(&err);
  std::istringstream lines(captured.str());
  for (std::string line; std::getline(lines, line);)
    if (line.find("Library was built as DEBUG") == std::string::npos) err << line << '\n';
  return ok;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
    // Total seconds over iterations: 0.01 s over 10 iterations is 0.001 s. Working in seconds
    // makes benchmarks with different display units comparable without conversion.
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    const std::string name = run.benchmark_name();
    // try_emplace leaves an existing entry alone, so a later repetition can only lower the time,
    // and the name joins order_ just once.
    const auto [it, fresh] = fastest_.try_emplace(name, seconds);
    if (fresh) order_.push_back(name);
    else it->second = std::min(it->second, seconds);
  }
}

void RatioReporter::print_ratios() {
  std::vector<std::array<std::string, 3>> rows;
  for (const std::string& name : order_) {
    // There is no break after a match, so a benchmark named by several pairs gets a row for each.
    for (const BaselinePair& pair : baseline_pairs()) {
      const std::string baseline = baseline_for(name, pair);
      if (baseline.empty()) continue;
      const auto base = fastest_.find(baseline);
      // The baseline must have been reported under exactly this name, and a time of zero cannot be
      // divided by.
      if (base == fastest_.end() || base->second <= 0) continue;
      char ratio[32];
      // Below 1 means faster than the baseline: 3 us over 2 us prints "1.50x".
      std::snprintf(ratio, sizeof ratio, "%.2fx", fastest_.at(name) / base->second);
      rows.push_back({name, ratio, baseline});
    }
  }
  if (rows.empty()) return;
  // All rows are collected first because the name column is as wide as the longest name.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row[0].size());
  std::ostream& out = GetOutputStream();
  out << "\nTime per iteration as a multiple of the baseline's (fastest run of each):\n";
  for (const auto& row : rows) {
    char line[512];
    std::snprintf(line, sizeof line, "  %-*s %9s  ", static_cast<int>(width), row[0].c_str(), row[1].c_str());
    // The baseline's name is streamed directly, so the size of the line buffer does not limit it.
    out << line << row[2] << '\n';
  }
  out.flush();
}

}  // namespace qovi_bench
