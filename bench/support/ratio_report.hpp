// The console reporter of the benchmark programs (ratio.hpp): Google Benchmark's table, then
// each figure's time over its baseline's. Colour codes go only to a terminal
// (--benchmark_color=true forces them). Debian's build of the benchmark library is a debug
// build of the library itself and says so before every run ("Library was built as DEBUG");
// that speaks of the library, not of the code measured (built with the release flags), so
// the line is left out.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qovi_bench {

// The value of `--name=value` among the arguments (the last one counts), or nullptr.
const char* flag_value(int argc, char** argv, std::string_view name);

// The median of `values` (the mean of the two middle ones of an even count); not empty.
double median(std::vector<double> values);

// The console's options as the arguments ask for them: colour on a terminal unless
// --benchmark_color says otherwise, counters as columns with --benchmark_counters_tabular=true.
benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv);

// Records every repetition's time per iteration (CPU time, or wall time for benchmarks
// measured on it), keyed by the benchmark's base name, and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, benchmark::TimeUnit> units_;
};

}  // namespace qovi_bench
