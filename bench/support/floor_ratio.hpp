// A benchmark program whose figures stand beside floors measured in the same run: it runs
// its benchmarks as benchmark_main would, then prints each figure's CPU time over its
// floor's. Figures and floors are best measured repeated, so that each
// stands for its fastest repetition and a busy machine moves the ratio less.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qovi_bench {

// Five repetitions, shown as their statistics with the fastest among them:
// `BENCHMARK(f)->Apply(qovi_bench::repeated)`.
inline void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(5)->DisplayAggregatesOnly(true)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

struct FloorPair {
  std::string figure;  // benchmark names
  std::string floor;
};

namespace detail {

// The console report, keeping each benchmark's CPU time per iteration.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "min" : !cpu_time.count(name))
        cpu_time[name] = run.GetAdjustedCPUTime();
    }
  }
  std::map<std::string, double> cpu_time;
};

}  // namespace detail

inline int run_with_floors(int argc, char** argv, const std::vector<FloorPair>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  detail::TimeKeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const FloorPair& p : pairs) {
    const auto figure = reporter.cpu_time.find(p.figure);
    const auto floor = reporter.cpu_time.find(p.floor);
    if (figure == reporter.cpu_time.end() || floor == reporter.cpu_time.end() || floor->second <= 0) continue;
    std::printf("%s / %s = %.2fx\n", p.figure.c_str(), p.floor.c_str(), figure->second / floor->second);
  }
  return 0;
}

}  // namespace qovi_bench
