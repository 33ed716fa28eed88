// What the server itself adds to the exchange, served in this process over loopback with
// short limits of the test's own: a client that expects 100-continue is told to go on
// before it sends its body, or hears the final answer at once when the head decides it,
// and is held to the body's limits like any other; every final answer carries nosniff.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "qovi_demo/src/playground/config.hpp"
#include "qovi_demo/src/playground/router.hpp"
#include "qovi_demo/src/playground/routes.hpp"
#include "qovi_demo/src/playground/server.hpp"
#include "qovi_demo/tests/playground/matchers.hpp"
#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground::testing {
namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// The only limit shorter than a second: a body that falls behind is closed after it.
constexpr auto kBodyRateGrace = 300ms;

// The Node server's stand-in: a page with a link, and a render answer.
std::string node_upstream(const std::string& request) {
  const bool render = request.rfind("POST /api/render ", 0) == 0;
  const std::string body = render ? "<p>react</p>" : R"(<a href="/showcase/airbnb/qovi">home</a>)";
  return "HTTP/1.1 200 OK\r\ncontent-type: text/html; charset=utf-8\r\ncontent-length: " + std::to_string(body.size()) +
         "\r\nconnection: close\r\n\r\n" + body;
}

// The playground's routes over a public folder with one asset, the Node server's stand-in
// and no Bun server. Serving has no end: the listener, the runtime and the router are kept,
// and reachable, for the program's life; the folder and the stand-in go at its exit.
struct Served {
  TempDir dir;
  FakeUpstream node{node_upstream};
  int port = 0;

  Served() {
    dir.write("qovi_catalog/public/assets/app.js", "app();");
    AppConfig config;
    config.demo_dir = dir.path() / "qovi_demo";
    config.node_base = "http://127.0.0.1:" + std::to_string(node.port());
    config.bun_base = "http://127.0.0.1:1";  // nothing listens there
    ServerLimits limits;
    limits.head_timeout = limits.idle_timeout = limits.body_timeout = limits.write_timeout = 10s;
    limits.body_rate_grace = kBodyRateGrace;
    static HeldPort* const listener = new HeldPort;
    static Runtime* const runtime = new Runtime;
    static Router* const router = new Router(build_router(config));
    port = listener->port();
    std::thread([limits, fd = listener->fd()] { runtime->serve(*router, fd, limits); }).detach();
  }
};

Served& served() {
  static Served s;
  return s;
}

// One client connection, read with a time limit so that a server that stays silent fails
// the test instead of hanging it.
class Client {
 public:
  Client() : fd_(connect_loopback(served().port)) {
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~Client() { ::close(fd_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool send(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Exactly `n` bytes, or fewer when the connection ended first.
  std::string read_exactly(std::size_t n) {
    std::string out;
    while (out.size() < n && fill(out, n - out.size())) {
    }
    return out;
  }
  // One answer, cut at its content-length (none: at the close).
  HttpReply read_reply() {
    std::string raw;
    std::size_t whole = std::string::npos;
    while (raw.size() < whole && fill(raw, 65536)) {
      const std::size_t end = raw.find("\r\n\r\n");
      if (whole == std::string::npos && end != std::string::npos)
        whole = end + 4 + std::stoul(parse_reply(raw).header("content-length").value_or("0"));
    }
    return parse_reply(raw);
  }
  // Whether the server sends anything within `wait`.
  bool quiet_for(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) == 0;
  }
  // Whether the server ends the connection within `limit`; what it sent before goes to `sent`.
  bool closed_within(std::chrono::milliseconds limit, std::string& sent) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buf[4096];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
      if (n > 0) sent.append(buf, static_cast<std::size_t>(n));
    }
  }

 private:
  bool fill(std::string& out, std::size_t most) {
    char buf[65536];
    const ssize_t n = ::recv(fd_, buf, std::min(most, sizeof buf), 0);
    if (n <= 0) return false;
    out.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  int fd_;
};

std::string post_head(std::string_view target, std::string_view fields) {
  return "POST " + std::string(target) + " HTTP/1.1\r\nhost: x\r\n" + std::string(fields) + "\r\n";
}
std::string length_field(std::size_t n) { return "content-length: " + std::to_string(n) + "\r\n"; }
std::string chunked(std::string_view body) {
  char size[24];
  std::snprintf(size, sizeof size, "%zx\r\n", body.size());
  return size + std::string(body) + "\r\n0\r\n\r\n";
}

constexpr std::string_view kJson = "content-type: application/json\r\n";
constexpr std::string_view kSearch = R"({"page":"search"})";

TEST(ExpectContinue, TheClientIsToldToGoOnBeforeItsBodyThenAnswered) {
  const std::string over_limit(3 << 20, ' ');
  struct Case {
    std::string name;
    std::string head;
    std::string body;
    int status;
    std::string answer_starts;
  } cases[] = {
      {"render, framed by its length",
       post_head("/api/render", std::string(kJson) + "expect: 100-continue\r\n" + length_field(kSearch.size())),
       std::string(kSearch), 200, "<!DOCTYPE html>"},
      {"render, chunked, in other letter case",
       post_head("/api/render", std::string(kJson) + "Expect: 100-Continue\r\ntransfer-encoding: chunked\r\n"),
       chunked(kSearch), 200, "<!DOCTYPE html>"},
      {"proxy, among other expectations",
       post_head("/api/render-node", "expect: x-later, 100-continue\r\n" + length_field(9)), R"({"p":"x"})", 200,
       "<p>react</p>"},
      {"chunked body over the limit: the limit holds after the go-on",
       post_head("/api/render-node", "expect: 100-continue\r\ntransfer-encoding: chunked\r\n"), chunked(over_limit),
       413, "Failed to buffer the request body: length limit exceeded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    ASSERT_TRUE(client.send(c.head));
    EXPECT_EQ(client.read_exactly(kContinue.size()), kContinue);
    EXPECT_TRUE(client.quiet_for(20ms)) << "more than the interim answer before the body";
    client.send(c.body);
    const HttpReply reply = client.read_reply();
    EXPECT_EQ(reply.status, c.status);
    EXPECT_THAT(reply.body, StartsWith(c.answer_starts));
    if (c.status != 200) continue;
    // The interim answer left the framing as it was: the connection serves on.
    ASSERT_TRUE(client.send("GET /assets/app.js HTTP/1.1\r\nhost: x\r\n\r\n"));
    EXPECT_EQ(client.read_reply().body, "app();");
  }
}

// The answer is known from the head: it comes at once, with no interim answer before it,
// and the body is never asked for (the connection ends after the answer).
TEST(ExpectContinue, AHeadThatDecidesTheAnswerGetsItAtOnce) {
  const std::string expect = "expect: 100-continue\r\n";
  const std::string declared_over = length_field(kBodyLimit + 1);
  struct Case {
    std::string name;
    std::string head;
    int status;
  } cases[] = {
      {"declared length over the limit", post_head("/api/render-node", expect + declared_over), 413},
      {"declared length over the limit, JSON route",
       post_head("/api/render", std::string(kJson) + expect + declared_over), 413},
      {"not JSON", post_head("/api/render", expect + length_field(17)), 415},
      {"no such path", post_head("/nowhere", expect + length_field(17)), 404},
      {"no such method", post_head("/showcase", expect + length_field(17)), 405},
  };
  const std::size_t upstream_asked = served().node.requests().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    ASSERT_TRUE(client.send(c.head));
    const HttpReply reply = client.read_reply();
    EXPECT_EQ(reply.status, c.status) << reply.head;
    EXPECT_EQ(reply.header("connection"), "close");
  }
  EXPECT_EQ(served().node.requests().size(), upstream_asked) << "a refused body reached the upstream";
}

// Where no client waits for it, no interim answer is sent: an HTTP/1.0 client knows none,
// another expectation is not this one, a request without a body has nothing to go on
// with, and a body that comes with its head needs no go-on.
TEST(ExpectContinue, NoInterimAnswerWhereNoClientWaitsForIt) {
  const std::string render_fields = std::string(kJson) + length_field(kSearch.size());
  struct Case {
    std::string name;
    std::string head;
    std::string body;  // sent after the head, once the server has had time to answer it
    int status;
  } cases[] = {
      {"HTTP/1.0", "POST /api/render HTTP/1.0\r\nexpect: 100-continue\r\n" + render_fields + "\r\n",
       std::string(kSearch), 200},
      {"another expectation", post_head("/api/render", "expect: x-later\r\n" + render_fields), std::string(kSearch), 200},
      // The empty body is not JSON: the answer shows it was read as the request's own.
      {"no body", post_head("/api/render", std::string(kJson) + "expect: 100-continue\r\n" + length_field(0)), "", 400},
      {"body sent with the head",
       post_head("/api/render", "expect: 100-continue\r\n" + render_fields) + std::string(kSearch), "", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    ASSERT_TRUE(client.send(c.head));
    if (!c.body.empty()) {
      EXPECT_TRUE(client.quiet_for(100ms)) << "an answer before the body";
      client.send(c.body);
    }
    const HttpReply reply = client.read_reply();
    EXPECT_EQ(reply.status, c.status) << reply.head;
  }
}

// A body that never comes, or stops coming, after the interim answer is held to the body's
// least rate as one that never comes without it: both are closed once behind by the grace,
// long before any other limit, with nothing sent after the interim answer.
TEST(ExpectContinue, ABodyThatNeverComesIsClosedLikeAnyOther) {
  struct Case {
    std::string name;
    bool expect;
    std::string sent_of_body;
  } cases[] = {
      {"told to go on, sends nothing", true, ""},
      {"told to go on, sends a little and stops", true, "xxxx"},
      {"not told, sends nothing", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    ASSERT_TRUE(client.send(
        post_head("/api/render-node", std::string(c.expect ? "expect: 100-continue\r\n" : "") + length_field(1000))));
    if (c.expect) {
      EXPECT_EQ(client.read_exactly(kContinue.size()), kContinue);
    }
    ASSERT_TRUE(client.send(c.sent_of_body));
    std::string after;
    EXPECT_TRUE(client.closed_within(kBodyRateGrace + 1500ms, after)) << "the connection stayed open";
    EXPECT_EQ(after, "");
  }
}

// Every final answer carries nosniff once, whoever made it: a handler, the router, the
// body's limits, the head's parser, a file, an upstream or its absence.
TEST(Nosniff, EveryFinalAnswerCarriesIt) {
  const std::string render =
      post_head("/api/render", std::string(kJson) + "connection: close\r\n" + length_field(kSearch.size())) +
      std::string(kSearch);
  const auto json_post = [](std::string_view target, std::string_view body) {
    return post_head(target, std::string(kJson) + "connection: close\r\n" + length_field(body.size())) +
           std::string(body);
  };
  const auto get = [](std::string_view method, std::string_view target) {
    return std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nhost: x\r\nconnection: close\r\n\r\n";
  };
  struct Case {
    std::string raw;
    int status;
  } cases[] = {
      {render, 200},
      {json_post("/api/render", R"({"page":"<script>x</script>"})"), 400},
      {json_post("/api/render", R"({"page":"home","props":{"listings":"<script>x</script>"}})"), 400},
      {json_post("/api/render", R"("<script>x</script>")"), 422},
      {json_post("/api/render", R"({"page":"home"}<script>)"), 400},
      {post_head("/api/render", "connection: close\r\n" + length_field(2)) + "{}", 415},
      {post_head("/api/render-node", "connection: close\r\n" + length_field(kBodyLimit + 1)), 413},
      {json_post("/api/render-node", R"({"page":"home"})"), 200},
      {json_post("/api/render-bun", R"({"page":"home"})"), 502},
      {get("GET", "/showcase"), 200},
      {get("HEAD", "/showcase"), 200},
      {get("GET", "/favicon.ico"), 200},
      {get("GET", "/showcase/airbnb/node"), 200},
      {get("GET", "/assets/app.js"), 200},
      {get("GET", "/assets/none.js"), 404},
      {get("GET", "/assets/..%2F..%2Fsecret"), 403},
      {get("GET", "/fonts/%FF"), 400},
      {get("GET", "/nowhere"), 404},
      {get("POST", "/showcase"), 405},
      {"GARBAGE\r\n\r\n", 400},
      {"GET /showcase HTTP/1.1\r\nx-big: " + std::string(200000, 'a') + "\r\n\r\n", 431},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw.substr(0, c.raw.find('\r')));
    const HttpReply reply = parse_reply(send_raw(served().port, c.raw));
    EXPECT_EQ(reply.status, c.status);
    std::string lines = reply.head + "\r\n";
    for (char& ch : lines) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::size_t times = 0;
    for (std::size_t at = 0; (at = lines.find("\r\nx-content-type-options: nosniff\r\n", at)) != std::string::npos; ++at)
      ++times;
    EXPECT_EQ(times, 1u) << reply.head;
  }
}

}  // namespace
}  // namespace qovi_demo::playground::testing
