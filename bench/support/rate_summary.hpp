// The summary of an HTTP benchmark that drives two engines with the same requests: per
// page, each engine's requests per second and the render time its answers reported, and
// the first engine's ratio to the second (its baseline, measured the same way in the same
// run). Every figure is the median over the repetitions of the benchmark. Google Benchmark
// also hands over its aggregates (mean, median, standard deviation, coefficient of
// variation), whose counters are statistics of the figures, not figures: they are used
// only when no repetition was reported (--benchmark_report_aggregates_only), and then only
// the median.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/support/ratio_report.hpp"

namespace qovi_bench {

// Which benchmarks the summary reads: "<prefix><page>" with the counters "rps" and
// "render_us", for the engine and for its baseline.
struct RateSummaryLayout {
  std::string engine;           // "qovi"
  std::string engine_prefix;    // "BM_Qovi/"
  std::string baseline;         // "node"
  std::string baseline_prefix;  // "BM_Node/"
  std::vector<std::string> pages;
};

class RateSummaryReporter : public RatioReporter {
 public:
  RateSummaryReporter(OutputOptions options, RateSummaryLayout layout)
      : RatioReporter(options),
        layout_(std::move(layout)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  // Google Benchmark's table and the ratios, then the summary.
  void Finalize() override;

 private:
  // One counter of one benchmark: its value in every repetition, and the median aggregate.
  struct Samples {
    std::vector<double> repetitions;
    double median_aggregate = -1;
  };
  // The median of the counter over the repetitions; -1 when the benchmark has no figure.
  double median_of(const std::string& benchmark, const std::string& counter) const;
  void print_summary();

  RateSummaryLayout layout_;
  std::map<std::string, std::map<std::string, Samples>> counters_;  // benchmark -> counter -> samples
};

}  // namespace qovi_bench
