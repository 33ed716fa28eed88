// The render, props and load-test APIs of the running program, over real sockets: the
// framework's refusals and the error bodies, the pages with their timing headers and
// console line, and small load tests against scripted outside servers, up and down.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "qovi_demo/tests/playground/matchers.hpp"
#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground::testing {
namespace {

// An outside server-rendering server that answers every render with a reported time.
std::string render_upstream(const std::string&) {
  const std::string body = "<p>react</p>";
  return "HTTP/1.1 200 OK\r\ncontent-type: text/html\r\nx-render-us: 12.5\r\ncontent-length: " +
         std::to_string(body.size()) + "\r\nconnection: close\r\n\r\n" + body;
}

// The program on the second port of a range whose first port is taken, without the app
// folder, so it starts no children and measures the given outside ports.
struct Server {
  std::unique_ptr<HeldPort> taken;
  std::unique_ptr<ChildProcess> process;
  int port = 0;

  Server(int node_port, int bun_port) {
    const int first = free_port_range(2);
    taken = std::make_unique<HeldPort>(first);
    StartedServer s = start_playground({QOVI_PLAYGROUND_BIN, "--no-browser", "--ports",
                                        std::to_string(first) + "-" + std::to_string(first + 1), "--demo-dir",
                                        "/nonexistent/qovi_demo", "--node-port", std::to_string(node_port),
                                        "--bun-port", std::to_string(bun_port)});
    process = std::move(s.process);
    port = s.port;
  }
};

class RenderApi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    node_ = new FakeUpstream(render_upstream);
    bun_ = new FakeUpstream(render_upstream);
    server_ = new Server(node_->port(), bun_->port());
  }
  static void TearDownTestSuite() {
    delete server_;
    delete node_;
    delete bun_;
  }
  static int port() { return server_->port; }
  static HttpReply render(std::string_view body, std::string_view type = "application/json") {
    return http_post(port(), "/api/render", body, type);
  }

  // The console line of the next successful render, in the order the server wrote them.
  static std::string next_render_line() {
    const auto lines = server_->process->read_lines_until("  render=", 20s, lines_seen_);
    for (std::size_t i = lines_seen_; i < lines.size(); ++i) {
      if (lines[i].rfind("  render=", 0) == 0) {
        lines_seen_ = i + 1;
        return lines[i];
      }
    }
    lines_seen_ = lines.size();
    return "<no render line>";
  }

  // The next such line that ends with `suffix` (the page size), passing over others.
  static std::string next_render_line_ending(const std::string& suffix) {
    for (;;) {
      const std::string line = next_render_line();
      if (line.starts_with("<") || line.ends_with(suffix)) return line;
    }
  }

  static FakeUpstream* node_;
  static FakeUpstream* bun_;
  static Server* server_;
  static std::size_t lines_seen_;
};

std::size_t RenderApi::lines_seen_ = 0;

FakeUpstream* RenderApi::node_ = nullptr;
FakeUpstream* RenderApi::bun_ = nullptr;
Server* RenderApi::server_ = nullptr;

TEST_F(RenderApi, RefusalTexts) {
  ASSERT_GT(port(), 0);
  struct Case {
    std::string body;
    std::string type;
    int status;
    std::string content_type;
    std::string text;
  } cases[] = {
      {"", "application/json", 400, "text/plain; charset=utf-8",
       "Failed to parse the request body as JSON: EOF while parsing a value at line 1 column 0"},
      {R"({"page":"home"})", "", 415, "text/plain; charset=utf-8",
       "Expected request with `Content-Type: application/json`"},
      {R"({"page": 5})", "application/json", 422, "text/plain; charset=utf-8",
       "Failed to deserialize the JSON body into the target type: page: invalid type: integer `5`, expected a string "
       "at line 1 column 10"},
      {R"({"page":"Home"})", "application/json", 400, "application/json", R"({"error":"unknown page"})"},
      {R"({"page":"home","props":{}})", "application/json; charset=utf-8", 400, "application/json",
       R"({"error":"missing field `listings` at line 1 column 2"})"},
      {R"({"page":"home","props":7})", "application/vnd.api+json", 400, "application/json",
       R"({"error":"invalid type: integer `7`, expected struct HomeDataOwned at line 1 column 1"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const HttpReply r = render(c.body, c.type);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.header("content-type"), c.content_type);
    EXPECT_EQ(r.body, c.text);
    EXPECT_EQ(r.header("x-render-us"), std::nullopt);
  }
  const HttpReply too_long = render(std::string(2097153, ' '));
  EXPECT_EQ(too_long.status, 413);
  EXPECT_EQ(too_long.body, "Failed to buffer the request body: length limit exceeded");
}

TEST_F(RenderApi, EveryPageFromItsDefaults) {
  for (const char* page : {"home", "search", "listing", "nike-catalog", "nike-pdp"}) {
    SCOPED_TRACE(page);
    const HttpReply r = render(std::string(R"({"page":")") + page + "\"}");
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.header("content-type"), "text/html; charset=utf-8");
    for (const char* timing : {"x-render-us", "x-deser-us", "x-e2e-us"})
      EXPECT_THAT(r.header(timing).value_or(""), MatchesRegex("[0-9]+\\.[0-9]{3}")) << timing;
    EXPECT_EQ(r.header("x-html-size"), std::to_string(r.body.size()));
    EXPECT_THAT(r.body, StartsWith("<!DOCTYPE html>"));
    const std::string line = next_render_line();
    EXPECT_THAT(line, MatchesRegex("  render=[0-9]+\\.[0-9]\xC2\xB5s  deser=[0-9]+\\.[0-9]\xC2\xB5s  "
                                   "e2e=[0-9]+\\.[0-9]\xC2\xB5s  size=" +
                                   std::to_string(r.body.size() >> 10) + "KB"));
  }
}

TEST_F(RenderApi, ArrayFormAndPostedProps) {
  const HttpReply by_default = render(R"({"page":"search"})");
  const HttpReply from_array = render(R"(["search", null])");
  ASSERT_EQ(from_array.status, 200);
  EXPECT_EQ(from_array.body, by_default.body);

  const HttpReply posted =
      render(R"x(["search", {"title":"<script>alert(1)</script>","subtitle":"\"'&","stay_info":"</h1>",)x"
             R"x("filters":["<img src=x onerror=alert(2)>"],"listings":[]}])x");
  ASSERT_EQ(posted.status, 200) << posted.body;
  EXPECT_THAT(posted.body, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_THAT(posted.body, HasSubstr("&lt;img src=x onerror=alert(2)&gt;"));
  EXPECT_THAT(posted.body, Not(HasSubstr("<script>alert")));
  EXPECT_THAT(posted.body, Not(HasSubstr("<img src=x")));
}

TEST_F(RenderApi, TwoRendersAtOnce) {
  HttpReply a, b;
  std::thread first([&] { a = render(R"({"page":"nike-catalog"})"); });
  std::thread second([&] { b = render(R"({"page":"nike-catalog"})"); });
  first.join();
  second.join();
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(b.status, 200);
  EXPECT_EQ(a.body, b.body);
  EXPECT_EQ(a.header("x-html-size"), std::to_string(a.body.size()));
}

TEST_F(RenderApi, PagesWithoutBoundAreRefused) {
  std::string rail = "0";
  for (int i = 0; i < 999'999; ++i) rail += ",0";  // a million cards in under 2 MB
  const HttpReply r = render(R"({"page":"home","props":[[["a","b",1,"c","d","e"]],[["t","",[)" + rail + "]]],[],[]]}");
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(r.header("content-type"), "application/json");
  EXPECT_EQ(r.body, R"({"error":"page too large: 1000002 cards and list entries, at most 10000"})");
}

TEST_F(RenderApi, DefaultPropsDocument) {
  const HttpReply r = http_get(port(), "/api/props");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "application/json");
  EXPECT_THAT(r.body, StartsWith("{\n  \"home\": {\n"));
  EXPECT_EQ(r.body.back(), '}');
  EXPECT_EQ(nlohmann::json::parse(r.body).size(), 5u);
}

TEST_F(RenderApi, SmallLoadTestMeasuresTheBoundPortAndTheOutsideServers) {
  const std::string home_size = "size=" + std::to_string(render(R"({"page":"home"})").body.size() >> 10) + "KB";
  const std::size_t node_before = node_->requests().size();
  const HttpReply r = http_post(port(), "/api/loadtest", R"({"page":"home","iterations":5,"concurrency":2})");
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.header("content-type"), "application/json");
  const auto answer = nlohmann::json::parse(r.body);
  for (const char* engine : {"qovi", "react", "bun"}) {
    EXPECT_EQ(answer[engine]["total_requests"], 5) << engine;
    EXPECT_GT(answer[engine]["roundtrip_us"]["min"].get<double>(), 0.0) << engine;
  }
  EXPECT_EQ(answer["react"]["ssr_us"]["avg"], 12.5);
  EXPECT_EQ(answer["bun"]["ssr_us"]["max"], 12.5);
  EXPECT_GT(answer["qovi"]["ssr_us"]["min"].get<double>(), 0.0);
  // Beside the in-process rate, this server's HTTP rate, measured as the others' are.
  EXPECT_GT(answer["qovi"]["http_rps"].get<double>(), 0.0);
  EXPECT_GT(answer["qovi"]["http_duration_ms"].get<double>(), 0.0);
  for (const char* engine : {"qovi", "react", "bun"}) {
    EXPECT_EQ(answer[engine]["failed"], 0) << engine;
    EXPECT_TRUE(answer[engine]["first_error"].is_null()) << engine;
  }
  // 10 warm-ups and 5 timed requests, each with the page and its default props.
  const auto asked = node_->requests();
  ASSERT_EQ(asked.size() - node_before, 15u);
  EXPECT_THAT(asked.back(), HasSubstr("\r\n\r\n{\"page\":\"home\",\"props\":{\"experiences_sections\":"));
  // This server's render API answered the load test's requests on the port it bound: a
  // timing line per answer, after the one of the home page asked for above.
  for (int i = 0; i < 16; ++i) EXPECT_THAT(next_render_line_ending(home_size), EndsWith(home_size)) << i;
}

TEST(LoadTestServersDown, AnswersWithEveryEngine) {
  int node_port, bun_port;
  {
    HeldPort a, b;  // free now, closed again below
    node_port = a.port();
    bun_port = b.port();
  }
  Server server(node_port, bun_port);
  ASSERT_GT(server.port, 0);
  const HttpReply r = http_post(server.port, "/api/loadtest", R"(["listing", 2, 5])");
  ASSERT_EQ(r.status, 200) << r.body;
  const auto answer = nlohmann::json::parse(r.body);
  for (const char* engine : {"qovi", "react", "bun"}) EXPECT_EQ(answer[engine]["total_requests"], 5) << engine;
  // The stopped servers failed every request: counted, with the error, and timed not at all.
  for (const char* engine : {"react", "bun"}) {
    EXPECT_EQ(answer[engine]["failed"], 5) << engine;
    EXPECT_THAT(answer[engine]["first_error"].get<std::string>(), HasSubstr("refused")) << engine;
    EXPECT_EQ(answer[engine]["rps"], 0.0) << engine;
    EXPECT_EQ(answer[engine]["ssr_us"]["max"], 0.0) << engine;
    EXPECT_EQ(answer[engine]["roundtrip_us"]["max"], 0.0) << engine;
  }
  EXPECT_GT(answer["qovi"]["ssr_us"]["min"].get<double>(), 0.0);
  EXPECT_EQ(answer["qovi"]["failed"], 0);

  const HttpReply zero = http_post(server.port, "/api/loadtest", R"({"page":"home","concurrency":0})");
  EXPECT_EQ(zero.status, 400);
  EXPECT_EQ(zero.body, R"({"error":"concurrency must be at least 1"})");
}

// The console lines are written off the request path, and none is lost when the server is
// stopped right after its answers: each stopping signal ends it as before, after every line
// of the renders it answered has been written.
TEST(ConsoleLines, AllWrittenWhenTheServerIsStopped) {
  int node_port, bun_port;
  {
    HeldPort a, b;  // free now, closed again below
    node_port = a.port();
    bun_port = b.port();
  }
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    // The server inherits the signal's disposition: a test run in the background ignores
    // SIGINT, which the server would then keep ignoring.
    struct sigaction usual {
    }, before{};
    usual.sa_handler = SIG_DFL;
    ::sigaction(sig, &usual, &before);
    Server server(node_port, bun_port);
    ::sigaction(sig, &before, nullptr);
    ASSERT_GT(server.port, 0);
    constexpr int kRenders = 40;
    for (int i = 0; i < kRenders; ++i) {
      const char* page = i % 2 ? R"({"page":"search"})" : R"({"page":"nike-pdp"})";
      ASSERT_EQ(http_post(server.port, "/api/render", page).status, 200);
    }
    ASSERT_EQ(::kill(server.process->pid(), sig), 0);
    const std::vector<std::string> lines = server.process->read_lines_until("<never>", 20s);
    EXPECT_EQ(server.process->wait_exit(), -1) << "ended by the signal";
    const auto rendered = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("  render=") && l.find("\xC2\xB5s  size=") != std::string::npos;
    });
    EXPECT_EQ(rendered, kRenders);
  }
}

}  // namespace
}  // namespace qovi_demo::playground::testing
