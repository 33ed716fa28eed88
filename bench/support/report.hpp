// The console reporter of the benchmark programs: Google Benchmark's console output, then
// each figure's time as a multiple of its baseline's (baseline.hpp).
//
// Colour codes are written only to a terminal (--benchmark_color=true forces them). The
// Debian build of the benchmark library is its own debug build and says so before every
// run ("Library was built as DEBUG"); that line speaks of the library, not of the code
// measured (built with the project's release flags), and is left out.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/baseline.hpp"

namespace qovi_bench {

// The value of `--name=value` in the arguments when given (the last one counts), or nullptr.
const char* flag_value(int argc, char** argv, std::string_view name);

// The console's options as the arguments ask for them: colour on a terminal unless
// --benchmark_color says otherwise, tables with --benchmark_counters_tabular=true.
benchmark::ConsoleReporter::OutputOptions console_options(int argc, char** argv);

// The console reporter, keeping the fastest time per iteration of every benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  // One line per figure whose baseline also ran: "figure  2.41x  baseline".
  void print_ratios();

 private:
  std::map<std::string, double> fastest_;
  std::vector<std::string> order_;
};

}  // namespace qovi_bench
