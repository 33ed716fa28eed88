// The HTTP summary reads the repetitions' figures and prints their medians; the aggregates
// Google Benchmark hands over after them (the coefficient of variation last) leave it as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/support/rate_summary.hpp"

namespace qovi_bench {
namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;
using ::testing::HasSubstr;
using ::testing::Not;

BenchRun run(const std::string& name, double rps, double render_us, const std::string& aggregate = "") {
  BenchRun r;
  r.run_name.function_name = name;
  r.run_name.time_type = "real_time";
  r.iterations = 10;
  r.real_accumulated_time = 0.01;
  r.cpu_accumulated_time = 0.002;
  if (!aggregate.empty()) {
    r.run_type = BenchRun::RT_Aggregate;
    r.aggregate_name = aggregate;
  }
  r.counters["rps"] = benchmark::Counter(rps);
  r.counters["render_us"] = benchmark::Counter(render_us);
  return r;
}

// What the reporter prints after the runs, from the summary's header on.
std::string summary(const std::vector<std::vector<BenchRun>>& reports) {
  RateSummaryReporter reporter(benchmark::ConsoleReporter::OO_None,
                               {"qovi", "BM_Qovi/", "node", "BM_Node/", {"home", "search", "listing"}});
  std::ostringstream out, err;
  reporter.SetOutputStream(&out);
  reporter.SetErrorStream(&err);
  for (const auto& runs : reports) reporter.ReportRuns(runs);
  reporter.Finalize();
  const std::string text = out.str();
  return text.substr(text.find("\npage"));
}

TEST(RateSummaryReporter, PrintsTheMediansOfTheRepetitionsNotTheAggregates) {
  std::vector<std::vector<BenchRun>> reports;
  // Five repetitions each, interleaved, then each benchmark's aggregates.
  const double qovi_rps[] = {30000, 34000, 31000, 12000, 33000};  // median 31000
  const double node_rps[] = {9000, 10000, 11000, 9500, 10500};    // median 10000
  for (int i = 0; i < 5; ++i) {
    reports.push_back({run("BM_Qovi/home", qovi_rps[i], 40 + i)});        // render median 42
    reports.push_back({run("BM_Node/home", node_rps[i], 400 + 10 * i)});  // median 420
  }
  for (const char* name : {"BM_Qovi/home", "BM_Node/home"})
    reports.push_back({run(name, 28000, 41, "mean"), run(name, 31000, 42, "median"), run(name, 8000, 1.5, "stddev"),
                       run(name, 0.29, 0.04, "cv")});
  const std::string text = summary(reports);
  EXPECT_THAT(text,
              HasSubstr("home                  31000        10000     3.1x         42.0us        420.0us    10.0x\n"));
  EXPECT_THAT(text, Not(HasSubstr("search")));  // not run
}

TEST(RateSummaryReporter, TakesTheMedianAggregateWhenOnlyAggregatesCome) {
  const std::string text = summary({
      {run("BM_Qovi/search", 50000, 20, "mean"), run("BM_Qovi/search", 52000, 21, "median"),
       run("BM_Qovi/search", 100, 1, "stddev"), run("BM_Qovi/search", 0.01, 0.05, "cv")},
  });
  // No baseline ran: its figures and the ratios are left blank.
  EXPECT_THAT(text,
              HasSubstr("search                52000            -        -         21.0us              -        -\n"));
}

TEST(RateSummaryReporter, LeavesOutRunsThatFailed) {
  BenchRun failed = run("BM_Node/listing", 99, 99);
  failed.error_occurred = true;
  failed.error_message = "no page from node for listing";
  const std::string text = summary({{run("BM_Qovi/listing", 2000, 300)}, {failed}});
  EXPECT_THAT(text,
              HasSubstr("listing                2000            -        -        300.0us              -        -\n"));
}

}  // namespace
}  // namespace qovi_bench
