// Figures printed as ratios: a benchmark names the baseline it stands beside (memcpy of the
// same bytes, in the same run), and the program's main prints, after Google Benchmark's own
// table, each figure's CPU time over its baseline's (medians and minimums over the
// repetitions). Programs that use this link `qovi_bench_main` instead of benchmark_main.
#pragma once

#include <string>

namespace qovi_bench {

// Prints `figure` beside `baseline` (both benchmark names, without arguments or suffixes).
// Returns true so that it can initialise a static.
bool beside(std::string figure, std::string baseline);

}  // namespace qovi_bench

#define QOVI_BENCH_CAT2(a, b) a##b
#define QOVI_BENCH_CAT(a, b) QOVI_BENCH_CAT2(a, b)
// Prints a registered benchmark beside another.
#define QOVI_BENCH_BESIDE(figure, baseline) \
  [[maybe_unused]] static const bool QOVI_BENCH_CAT(qovi_beside_, __COUNTER__) = \
      ::qovi_bench::beside(#figure, #baseline)
// Registers a benchmark function and the baseline it is printed beside.
#define QOVI_BENCHMARK_BESIDE(figure, baseline) \
  BENCHMARK(figure); \
  QOVI_BENCH_BESIDE(figure, baseline)
