// The load test's request, its plan and its phases, measured through a client that answers
// in memory and records what it was asked to send.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"

namespace qovi_demo::playground {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::StartsWith;
namespace json = json_types;

// Follows a load test from its JSON request through the plan and the render body to the finished
// answer, with no network involved. outcome() flattens a read into one string, either the page and
// its two numbers or the error's path and message around a bar. The RunLoadTest cases skip the
// planning step and give run_loadtest a plan directly, together with a FakeClient. That client's
// roundtrips depend only on the run's number and the request's index, so the expected latencies
// can be worked out by hand. They rely on the order of the runs: this server, then ports 3100 and
// 3200.
std::string outcome(std::string_view body) {
  auto read = json::from_json<LoadTestRequest>(body);
  if (!read) return read.error().path_string() + "|" + read.error().to_string();
  const LoadTestRequest& r = read.value();
  return r.page + " " + (r.concurrency ? std::to_string(r.concurrency->value) : "-") + " " +
         (r.iterations ? std::to_string(r.iterations->value) : "-");
}

TEST(LoadTestRequestTest, ObjectAndArrayForms) {
  EXPECT_EQ(outcome(R"({"page":"home"})"), "home - -");
  // An explicit null counts as absent, and an unknown key is skipped along with its nested value.
  EXPECT_EQ(outcome(R"({"page":"home","iterations":null,"concurrency":null,"x":[1,{}]})"), "home - -");
  EXPECT_EQ(outcome(R"({"page":"listing","concurrency":10,"iterations":100})"), "listing 10 100");
  EXPECT_EQ(outcome(R"(["listing", 10, 100])"), "listing 10 100");
  // The part before the bar is empty when the error concerns the whole object, and names the field
  // when its value is at fault. Columns count from 1: here 16 is the closing brace.
  EXPECT_EQ(outcome(R"({"iterations":5})"), "|missing field `page` at line 1 column 16");
  EXPECT_EQ(outcome(R"("home")"), "|invalid type: string \"home\", expected struct LoadTestRequest at line 1 column 6");
  // The array form has no optional tail: all three elements must be there, though the object form
  // may omit two of them.
  EXPECT_EQ(outcome(R"(["home",1])"),
            "|invalid length 2, expected struct LoadTestRequest with 3 elements at line 1 column 10");
  EXPECT_EQ(outcome(R"({"page":"home","iterations":-1})"),
            "iterations|invalid value: integer `-1`, expected u64 at line 1 column 30");
  EXPECT_EQ(outcome(R"({"page":"home","iterations":1.5})"),
            "iterations|invalid type: floating point `1.5`, expected u64 at line 1 column 31");
  // The error is raised at the second key itself, column 21, before its value is read.
  EXPECT_EQ(outcome(R"({"page":"home","page":"x"})"), "|duplicate field `page` at line 1 column 21");
  auto extra = json::from_json<LoadTestRequest>(R"(["home",1,2,3])");
  ASSERT_FALSE(extra.ok());
  EXPECT_TRUE(extra.error().is_syntax());  // answered as malformed JSON
}

TEST(LoadTestPlanTest, DefaultsAndRefusals) {
  // Reads with value(), so each body here must be a well-formed request. The plan is a variant of
  // a LoadTestPlan or a refusal text, and std::get throws if the other one came back.
  auto plan = [](std::string_view body) { return plan_loadtest(json::from_json<LoadTestRequest>(body).value()); };
  const auto defaults = std::get<LoadTestPlan>(plan(R"({"page":"home"})"));
  EXPECT_EQ(defaults.iterations, 2000u);
  EXPECT_EQ(defaults.concurrency, 50u);
  // Both limits are inclusive; the refusals below begin one above them, at 257 and 10001.
  const auto largest = std::get<LoadTestPlan>(plan(R"({"page":"listing","iterations":10000,"concurrency":256})"));
  EXPECT_EQ(largest.iterations, 10000u);
  EXPECT_EQ(largest.concurrency, 256u);
  // 18446744073709551615 is the largest u64, so narrowing it or adding to it before the check
  // would let it slip under the limit. Page names are matched with their case.
  const std::pair<const char*, const char*> refusals[] = {
      {R"({"page":"home","concurrency":0})", "concurrency must be at least 1"},
      {R"({"page":"home","concurrency":257})", "concurrency must be at most 256"},
      {R"({"page":"home","concurrency":11000})", "concurrency must be at most 256"},
      {R"({"page":"home","iterations":10001})", "iterations must be at most 10000"},
      {R"({"page":"home","iterations":18446744073709551615})", "iterations must be at most 10000"},
      {R"({"page":"x","iterations":5})", "unknown page"},
      {R"({"page":"Home"})", "unknown page"},
  };
  for (const auto& [body, message] : refusals) EXPECT_EQ(std::get<std::string>(plan(body)), message) << body;
}

TEST(LoadTestBody, PageAndItsDefaultPropsCompact) {
  EXPECT_THAT(loadtest_render_body("home"), StartsWith(R"({"page":"home","props":{"experiences_sections":[{)"));
  // A page without default props still gets a body, with null props and its name escaped.
  EXPECT_EQ(loadtest_render_body("nope\""), R"({"page":"nope\"","props":null})");
}

TEST(ReportedRenderTime, OnlyPlainFiniteDecimalNumbersCount) {
  // The whole text must be one number: a space at either end or a trailing unit yields 0, not the
  // part that would parse. The list covers forms on which the standard parsers differ, such as a
  // leading plus, hex, "inf" and "NaN", as well as 1e999, which overflows a double.
  const std::vector<std::pair<std::optional<std::string>, double>> cases = {
      {std::nullopt, 0}, {"41.25", 41.25}, {"+2.5", 2.5},      {"-3", -3},  {"1e3", 1000}, {"7.", 7},    {".5", 0.5},
      {" 41.25", 0},     {"41.25 ", 0},    {"41.25\t", 0},     {"abc", 0},  {"", 0},       {"1e999", 0}, {"inf", 0},
      {"NaN", 0},        {"infinity", 0},  {"12\xC2\xB5s", 0}, {"0x10", 0}, {"++1", 0},    {"1,5", 0},
  };
  for (const auto& [header, value] : cases) EXPECT_EQ(reported_render_us(header), value) << header.value_or("<none>");
}

// Sets only this server's address; the two outside ones keep their defaults, which the tests below
// expect at ports 3100 and 3200. FakeClient compares against it to tell this server from the
// others.
const LoadTargets kTargets{.self_render_url = "http://localhost:3004/api/render"};

// Answers every request at once: roundtrips count up per run (10, 11, ... for the first,
// 20, 21, ... for the second), outside servers report 7us. With `servers_down` the outside
// servers refuse every connection; `failing` lists the request numbers (counted over the
// whole test from 0) that are answered with status 500.
class FakeClient : public LoadClient {
 public:
  struct Run {
    std::string url;
    std::size_t total;
    std::size_t concurrency;
  };
  std::vector<std::string> warm_ups;
  std::vector<Run> runs;
  std::string last_body;
  bool servers_down = false;
  std::vector<std::size_t> failing;
  // Runs on across run() calls and is not advanced by warm-ups, so with 5 requests a run, number 6
  // is the second request of the second run.
  std::size_t sent = 0;

  void warm_up(const std::string& url, const std::string& body) override {
    warm_ups.push_back(url);
    last_body = body;
  }
  std::vector<Exchange> run(const std::string& url, const std::string& body, std::size_t total,
                            std::size_t concurrency) override {
    // Recorded before the loop, so runs.size() is already 1 in the first run and its roundtrips
    // start at 10. Runs of up to 10 requests keep their values apart.
    runs.push_back({url, total, concurrency});
    last_body = body;
    std::vector<Exchange> out;
    for (std::size_t i = 0; i < total; ++i, ++sent) {
      const double roundtrip = static_cast<double>(runs.size() * 10 + i);
      if (servers_down && url != kTargets.self_render_url) {
        // Status 0 stands for no answer at all; the reason is in the error text.
        out.push_back({roundtrip, 0.0, 0, "Connection refused"});
      } else {
        // A failing request carries a status but an empty error text, so the message in the answer
        // has to be built from the status.
        const bool fails = std::find(failing.begin(), failing.end(), sent) != failing.end();
        out.push_back({roundtrip, 7.0, fails ? 500 : 200, {}});
      }
    }
    return out;
  }
};

TEST(RunLoadTest, ThreeEnginesWithTheirRequestsAtTheConcurrency) {
  FakeClient client;
  const auto answer = nlohmann::json::parse(run_loadtest({"home", 5, 2}, client, kTargets));

  std::vector<std::string> expected_warm_ups;
  for (const char* url :
       {"http://localhost:3004/api/render", "http://localhost:3100/api/render", "http://localhost:3200/api/render"})
    expected_warm_ups.insert(expected_warm_ups.end(), 10, url);
  // Compares the whole list, which fixes both the count, ten for each server, and the order of the
  // servers.
  EXPECT_EQ(client.warm_ups, expected_warm_ups);
  ASSERT_EQ(client.runs.size(), 3u);
  for (const auto& r : client.runs) {
    EXPECT_EQ(r.total, 5u);
    EXPECT_EQ(r.concurrency, 2u);
  }
  EXPECT_EQ(client.runs[1].url, "http://localhost:3100/api/render");
  EXPECT_EQ(client.runs[2].url, "http://localhost:3200/api/render");
  EXPECT_THAT(client.last_body, StartsWith(R"({"page":"home","props":{)"));

  for (const char* engine : {"qovi", "react", "bun"}) EXPECT_EQ(answer[engine]["total_requests"], 5) << engine;
  // This server's roundtrips: 10 to 14.
  EXPECT_EQ(answer["qovi"]["roundtrip_us"]["min"], 10.0);
  // Half of 5 is 2.5, rounded up to rank 3 of 10, 11, 12, 13, 14.
  EXPECT_EQ(answer["qovi"]["roundtrip_us"]["p50"], 12.0);
  EXPECT_EQ(answer["qovi"]["roundtrip_us"]["max"], 14.0);
  EXPECT_GT(answer["qovi"]["ssr_us"]["max"].get<double>(), 0.0);  // the page was written
  EXPECT_EQ(answer["react"]["ssr_us"]["avg"], 7.0);
  EXPECT_EQ(answer["bun"]["roundtrip_us"]["min"], 30.0);
  // A client without threads of its own spends nothing: for the outside servers the time
  // per request is the phase's over the answered requests.
  EXPECT_EQ(answer["react"]["client_us"], 0.0);
  // The client's share is 0 here, so the whole phase is charged to the server: milliseconds times
  // 1000 over 5 requests. The tolerance absorbs the rounding of recomputing it from the printed
  // figures.
  EXPECT_NEAR(answer["react"]["server_us"].get<double>(), answer["react"]["duration_ms"].get<double>() * 1000 / 5, 1e-6);
  EXPECT_GE(answer["qovi"]["server_us"].get<double>(), 0.0);
}

TEST(RunLoadTest, ConcurrencyAboveIterationsAndZeroIterations) {
  FakeClient one;
  (void)run_loadtest({"search", 3, 50}, one, kTargets);
  ASSERT_EQ(one.runs.size(), 3u);
  // The concurrency of 50 does not raise the number of requests above the 3 planned.
  EXPECT_EQ(one.runs[0].total, 3u);

  FakeClient none;
  const auto answer = nlohmann::json::parse(run_loadtest({"home", 0, 50}, none, kTargets));
  // Holds whether run() is called with a total of 0 or not called at all.
  for (const auto& r : none.runs) EXPECT_EQ(r.total, 0u);
  // Warm-ups do not depend on the iterations: ten for each of three servers even when nothing is
  // measured.
  EXPECT_EQ(none.warm_ups.size(), 30u);
  for (const char* engine : {"qovi", "react", "bun"}) {
    EXPECT_EQ(answer[engine]["total_requests"], 0);
    EXPECT_EQ(answer[engine]["ssr_us"]["p99"], 0.0);
    EXPECT_EQ(answer[engine]["roundtrip_us"]["avg"], 0.0);
    EXPECT_TRUE(answer[engine]["client_us"].is_null());  // no requests: nothing per request
  }
}

TEST(RunLoadTest, UnknownPageAndDownServersStillAnswer) {
  FakeClient client;
  client.servers_down = true;
  const auto answer = nlohmann::json::parse(run_loadtest({"nowhere", 4, 2}, client, kTargets));
  // plan_loadtest would refuse this page, but run_loadtest does not check it and sends null props.
  EXPECT_EQ(client.last_body, R"({"page":"nowhere","props":null})");
  for (const char* field : {"avg", "p50", "p99", "min", "max"}) {
    // The fake still answers for this server with a render time of 7, so the zero shows that
    // ssr_us comes from the in-process rendering and not from the HTTP answers.
    EXPECT_EQ(answer["qovi"]["ssr_us"][field], 0.0) << field;
    EXPECT_EQ(answer["react"]["ssr_us"][field], 0.0) << field;
  }
  EXPECT_EQ(answer["qovi"]["total_requests"], 4);
}

// A server that is not running fails every request: each is counted with the first error,
// nothing of it is timed, and it answers no request per second.
TEST(RunLoadTest, AStoppedServerIsReportedFailedAndTimesNothing) {
  FakeClient client;
  client.servers_down = true;
  const auto answer = nlohmann::json::parse(run_loadtest({"home", 4, 2}, client, kTargets));
  for (const char* engine : {"react", "bun"}) {
    EXPECT_EQ(answer[engine]["total_requests"], 4) << engine;
    EXPECT_EQ(answer[engine]["failed"], 4) << engine;
    EXPECT_EQ(answer[engine]["first_error"], "Connection refused") << engine;
    EXPECT_EQ(answer[engine]["rps"], 0.0) << engine;
    for (const char* stats : {"ssr_us", "roundtrip_us"})
      for (const char* field : {"avg", "p50", "p99", "min", "max"})
        EXPECT_EQ(answer[engine][stats][field], 0.0) << engine << " " << stats << " " << field;
  }
  // servers_down spares this server's address, so its four requests are answered and first_error
  // stays null.
  EXPECT_EQ(answer["qovi"]["failed"], 0);
  EXPECT_TRUE(answer["qovi"]["first_error"].is_null());
}

// Failed requests among answered ones: counted, the first one's status kept, their times
// left out of the latencies; this server's HTTP figures stand beside its in-process ones.
TEST(RunLoadTest, FailuresAreCountedApartAndQoviCarriesItsHttpFigures) {
  FakeClient client;
  // With 5 requests a run, numbers 0 to 4 go to this server, 5 to 9 to Node and 10 to 14 to Bun,
  // which therefore has no failure.
  client.failing = {0, 6, 7};  // this server's first request; Node's second and third
  const auto answer = nlohmann::json::parse(run_loadtest({"home", 5, 2}, client, kTargets));
  const auto& qovi = answer["qovi"];
  EXPECT_EQ(qovi["failed"], 1);
  EXPECT_EQ(qovi["first_error"], "answered with status 500");
  EXPECT_EQ(qovi["roundtrip_us"]["min"], 11.0);  // 10 was the failed one
  EXPECT_GT(qovi["http_rps"].get<double>(), 0.0);
  EXPECT_GT(qovi["http_duration_ms"].get<double>(), 0.0);
  // Only the 4 answered requests count towards the rate, over the phase's time in seconds.
  EXPECT_NEAR(qovi["http_rps"].get<double>(), 4 / (qovi["http_duration_ms"].get<double>() / 1000), 1e-6);
  EXPECT_GT(qovi["rps"].get<double>(), 0.0);  // the in-process rate stays
  const auto& node = answer["react"];
  EXPECT_EQ(node["failed"], 2);
  EXPECT_EQ(node["total_requests"], 5);
  EXPECT_EQ(node["roundtrip_us"]["min"], 20.0);  // 21 and 22 failed: 20, 23, 24 remain
  // Ranks are taken over the three remaining samples: 1.5 rounds up to rank 2, which is 23.
  EXPECT_EQ(node["roundtrip_us"]["p50"], 23.0);
  EXPECT_EQ(node["roundtrip_us"]["max"], 24.0);
  EXPECT_NEAR(node["rps"].get<double>(), 3 / (node["duration_ms"].get<double>() / 1000), 1e-6);
  // Only this server has an in-process rate beside its HTTP one; for the outside servers rps is
  // already the HTTP rate.
  EXPECT_FALSE(answer["react"].contains("http_rps"));
  EXPECT_EQ(answer["bun"]["failed"], 0);
}

}  // namespace
}  // namespace qovi_demo::playground
