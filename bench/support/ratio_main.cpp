// The main of the benchmark programs that print ratios (see ratio.hpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/ratio.hpp"

namespace qovi_bench {

namespace {

// Figure -> baseline, in registration order.
std::vector<std::pair<std::string, std::string>>& pairs() {
  static std::vector<std::pair<std::string, std::string>> list;
  return list;
}

// Records every repetition's CPU time per iteration, keyed by the benchmark's base name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
      units_[run.run_name.function_name] = run.time_unit;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const auto& [figure, baseline] : pairs()) {
      const auto f = times_.find(figure), b = times_.find(baseline);
      if (f == times_.end() || b == times_.end()) continue;
      if (!header) {
        std::printf("\n%-60s %12s %12s %9s %9s  (CPU time; %s)\n", "figure / baseline", "median", "baseline",
                    "ratio", "min ratio", "repetitions: median and minimum");
        header = true;
      }
      // Both times in the figure's unit.
      const double scale = unit_scale(units_[baseline]) / unit_scale(units_[figure]);
      const double fm = median(f->second), bm = median(b->second) * scale;
      const double fmin = *std::min_element(f->second.begin(), f->second.end());
      const double bmin = *std::min_element(b->second.begin(), b->second.end()) * scale;
      const char* unit = benchmark::GetTimeUnitString(units_[figure]);
      std::printf("%-60s %9.0f %-2s %9.0f %-2s %8.2fx %8.2fx\n", (figure + " / " + short_name(baseline)).c_str(), fm,
                  unit, bm, unit, fm / bm, fmin / bmin);
    }
    std::fflush(stdout);
  }

 private:
  static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  static double unit_scale(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }
  static std::string short_name(const std::string& name) { return name.rfind("BM_", 0) == 0 ? name.substr(3) : name; }

  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, benchmark::TimeUnit> units_;
};

}  // namespace

bool beside(std::string figure, std::string baseline) {
  pairs().emplace_back(std::move(figure), std::move(baseline));
  return true;
}

}  // namespace qovi_bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qovi_bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
