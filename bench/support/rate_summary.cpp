/*
 * Gathers the rps and render_us counters as runs are reported and, once the run is over, prints
 * one row per page comparing the engine with its baseline. ReportRuns files each value under its
 * benchmark and counter name; median_of reads them back when print_summary builds the rows. A
 * figure that was never reported travels as -1 and is printed as "-". The samples are read only in
 * Finalize, so every run has to be reported before it.
 */
#include "bench/support/rate_summary.hpp"

#include <cstdio>
#include <ostream>

namespace qovi_bench {

namespace {

constexpr const char* kCounters[] = {"rps", "render_us"};

// "12.3x", or "-" when either figure is missing.
std::string ratio_text(double figure, double baseline) {
  // Written as a negated comparison so that NaN is caught along with zero and the -1 of a missing
  // figure.
  if (!(figure > 0) || !(baseline > 0)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fx", figure / baseline);
  return buf;
}

std::string figure_text(double value, const char* unit) {
  // Zero is a real figure and is printed; only a negative value means missing.
  if (value < 0) return "-";
  char buf[32];
  // An empty unit prints a whole number and any other unit one decimal: 31000 gives "31000", 42
  // with "us" gives "42.0us".
  std::snprintf(buf, sizeof buf, "%.*f%s", *unit ? 1 : 0, value, unit);
  return buf;
}

}  // namespace

void RateSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool repetition = run.run_type == Run::RT_Iteration;
    if (!repetition && run.aggregate_name != "median") continue;
    for (const char* name : kCounters) {
      const auto counter = run.counters.find(name);
      if (counter == run.counters.end()) continue;
      Samples& samples = counters_[run.run_name.function_name][name];
      if (repetition)
        samples.repetitions.push_back(counter->second.value);
      else
        samples.median_aggregate = counter->second.value;
    }
  }
  // The base reporter gets the whole list, including the failed runs and aggregates skipped above.
  RatioReporter::ReportRuns(runs);
}

double RateSummaryReporter::median_of(const std::string& benchmark, const std::string& counter) const {
  const auto bench = counters_.find(benchmark);
  if (bench == counters_.end()) return -1;
  const auto samples = bench->second.find(counter);
  if (samples == bench->second.end()) return -1;
  // Repetitions win over the aggregate. The emptiness check is needed because median() indexes
  // into its values.
  if (!samples->second.repetitions.empty()) return median(samples->second.repetitions);
  return samples->second.median_aggregate;
}

void RateSummaryReporter::print_summary() {
  std::ostream& out = GetOutputStream();
  char line[256];
  const std::string engine_rate = layout_.engine + " req/s", baseline_rate = layout_.baseline + " req/s";
  const std::string engine_render = layout_.engine + " render", baseline_render = layout_.baseline + " render";
  std::snprintf(line, sizeof line, "\n%-14s %12s %12s %8s %14s %14s %8s  (medians of the repetitions)\n", "page",
                engine_rate.c_str(), baseline_rate.c_str(), "x", engine_render.c_str(), baseline_render.c_str(), "x");
  out << line;
  for (const std::string& page : layout_.pages) {
    const double rps = median_of(layout_.engine_prefix + page, "rps");
    // The engine's rate decides whether a page has a row; a page with only the baseline missing
    // keeps its row, with dashes.
    if (rps < 0) continue;
    const double render = median_of(layout_.engine_prefix + page, "render_us");
    const double baseline_rps = median_of(layout_.baseline_prefix + page, "rps");
    const double baseline_render = median_of(layout_.baseline_prefix + page, "render_us");
    // Rates: the engine over its baseline; render times: the baseline's over the engine's,
    // so that both read as how many times the engine is the faster.
    std::snprintf(line, sizeof line, "%-14s %12s %12s %8s %14s %14s %8s\n", page.c_str(), figure_text(rps, "").c_str(),
                  figure_text(baseline_rps, "").c_str(), ratio_text(rps, baseline_rps).c_str(),
                  figure_text(render, "us").c_str(), figure_text(baseline_render, "us").c_str(),
                  ratio_text(baseline_render, render).c_str());
    out << line;
  }
  out.flush();
}

void RateSummaryReporter::Finalize() {
  RatioReporter::Finalize();
  print_summary();
}

}  // namespace qovi_bench
