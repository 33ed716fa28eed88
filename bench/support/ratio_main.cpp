// The main of the benchmark programs that print ratios (see ratio.hpp). Other output formats
// (--benchmark_format=json) are written as the library writes them, for programs to read.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/support/ratio_report.hpp"

int main(int argc, char** argv) {
  const auto options = qovi_bench::console_options(argc, argv);
  const char* format = qovi_bench::flag_value(argc, argv, "benchmark_format");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (format != nullptr && std::strcmp(format, "console") != 0) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    qovi_bench::RatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  benchmark::Shutdown();
  return 0;
}
