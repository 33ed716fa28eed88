// The running program against hostile clients over real sockets: requests that break the
// parser, oversized heads and bodies, idle and half-sent connections, load tests asked for
// at once or with counts past their limits, and pages whose escaped text would be huge.
// After each the render API still answers, and after a mixed soak the server holds no more
// descriptors or threads than when it was idle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "qovi_demo/tests/playground/matchers.hpp"
#include "qovi_demo/tests/playground/process.hpp"
#include "qovi_demo/tests/playground/sized_page.hpp"

namespace qovi_demo::playground::testing {
namespace {

constexpr auto kHeadTimeout = 5s;  // the server's time for a request head

// An instrumented build keeps freed memory aside and doubles it in shadow: its resident
// figures say nothing of the program's own.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryFiguresHold = false;
#else
constexpr bool kMemoryFiguresHold = true;
#endif

// An outside server that answers each render after a pause, so a load test lasts a while.
std::string slow_render_upstream(const std::string&) {
  std::this_thread::sleep_for(60ms);  // the upstream's own pace
  const std::string body = "<p>react</p>";
  return "HTTP/1.1 200 OK\r\ncontent-type: text/html\r\nx-render-us: 12.5\r\ncontent-length: " +
         std::to_string(body.size()) + "\r\nconnection: close\r\n\r\n" + body;
}

// A figure of /proc/{pid}/status ("VmRSS", "VmHWM" in kB, "Threads").
long proc_status(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

// What the process's open descriptors point to ("socket:[1234]", "/dev/null", ...).
std::vector<std::string> open_descriptors_of(pid_t pid) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    out.push_back(std::filesystem::read_symlink(it->path(), ec).string());
  return out;
}

long open_descriptors(pid_t pid) { return static_cast<long>(open_descriptors_of(pid).size()); }

// The program without the app folder, measuring the given outside ports.
struct Server {
  std::unique_ptr<ChildProcess> process;
  int port = 0;

  Server(int node_port, int bun_port) {
    const int first = free_port_range(1);
    StartedServer s = start_playground({QOVI_PLAYGROUND_BIN, "--no-browser", "--ports",
                                        std::to_string(first) + "-" + std::to_string(first), "--demo-dir",
                                        "/nonexistent/qovi_demo", "--node-port", std::to_string(node_port),
                                        "--bun-port", std::to_string(bun_port)});
    process = std::move(s.process);
    port = s.port;
  }
  pid_t pid() const { return process->pid(); }
  // Reads what the server wrote to standard error, so that its pipe never fills.
  std::vector<std::string> drain(std::chrono::milliseconds wait = 10ms) {
    return process->read_lines_until("\x01", wait);
  }
};

// One answer read from `fd` by its content-length, without waiting for the close.
HttpReply read_one_reply(int fd) {
  std::string raw;
  char buf[65536];
  std::size_t want = std::string::npos;
  while (raw.size() < want) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    raw.append(buf, static_cast<std::size_t>(n));
    const std::size_t end = raw.find("\r\n\r\n");
    if (want == std::string::npos && end != std::string::npos)
      want = end + 4 + std::stoul(parse_reply(raw).header("content-length").value_or("0"));
  }
  return parse_reply(raw);
}

std::string render_request(std::string_view body, bool keep_alive = false) {
  return "POST /api/render HTTP/1.1\r\nhost: localhost\r\ncontent-type: application/json\r\n" +
         std::string(keep_alive ? "" : "connection: close\r\n") + "content-length: " + std::to_string(body.size()) +
         "\r\n\r\n" + std::string(body);
}

// True when the render API gave back the whole search page within `limit`.
bool render_answers(int port, std::chrono::milliseconds limit = 1000ms) {
  const int fd = connect_loopback(port);
  if (fd < 0) return false;
  timeval tv{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  const std::string req = render_request(R"({"page":"search"})");
  const bool sent = ::send(fd, req.data(), req.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(req.size());
  const HttpReply r = sent ? read_one_reply(fd) : HttpReply{};
  ::close(fd);
  return r.status == 200 && r.body.starts_with("<!DOCTYPE html>") &&
         r.header("x-html-size") == std::to_string(r.body.size());
}

// Polls `done` until it holds or `limit` passes (the server's own timers: no event to wait on).
template <class Done>
bool eventually(Done done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// True when the server ends the connection `fd` within `limit`: its close, or its reset.
bool closed_by_server(int fd, std::chrono::milliseconds limit) {
  timeval tv{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n == 0) return true;
    if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
  }
}

// True when the server closes one of `fds` within `limit`: it reads as ended or reset.
bool one_closed_by_server(std::span<const int> fds, std::chrono::milliseconds limit) {
  std::vector<pollfd> polled;
  for (int fd : fds) polled.push_back({fd, POLLIN | POLLRDHUP, 0});
  if (::poll(polled.data(), polled.size(), static_cast<int>(limit.count())) <= 0) return false;
  for (const pollfd& p : polled) {
    if (p.revents == 0) continue;
    char byte;
    const ssize_t n = ::recv(p.fd, &byte, 1, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
  }
  return false;
}

// True while the connection `fd` is open and has nothing to read: looked at without waiting.
bool open_and_quiet(int fd) {
  char byte;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

class HostileClients : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Thousands of sockets at once, here and in the server (which inherits the limit).
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
      files.rlim_cur = files.rlim_max;
      ::setrlimit(RLIMIT_NOFILE, &files);
    }
    node_ = new FakeUpstream(slow_render_upstream);
    bun_ = new FakeUpstream(slow_render_upstream);
    server_ = new Server(node_->port(), bun_->port());
  }
  static void TearDownTestSuite() {
    delete server_;
    delete node_;
    delete bun_;
  }
  void SetUp() override { ASSERT_GT(port(), 0); }
  void TearDown() override {
    server_->drain();
    EXPECT_TRUE(render_answers(port())) << "the render API stopped answering";
  }
  static int port() { return server_->port; }

  static FakeUpstream* node_;
  static FakeUpstream* bun_;
  static Server* server_;
};

FakeUpstream* HostileClients::node_ = nullptr;
FakeUpstream* HostileClients::bun_ = nullptr;
Server* HostileClients::server_ = nullptr;

std::string chunked_post(std::string_view target, std::string_view chunks_and_trailer) {
  return "POST " + std::string(target) + " HTTP/1.1\r\nhost: x\r\ntransfer-encoding: chunked\r\n\r\n" +
         std::string(chunks_and_trailer);
}

TEST_F(HostileClients, EveryBrokenRequestIsAnsweredOrClosedAndServingGoesOn) {
  std::string three_mib_chunks;
  for (int i = 0; i < 3; ++i) three_mib_chunks += "100000\r\n" + std::string(0x100000, 'y') + "\r\n";
  struct Case {
    std::string name;
    std::string raw;
    std::string status_line;  // empty: the server may also just close
    std::string reason = {};  // the answer's one line of text, where one is checked
  } cases[] = {
      {"trailer field of 65535 bytes",
       chunked_post("/api/render-node", "1\r\na\r\n0\r\nx-t: " + std::string(65535, 'a') + "\r\n\r\n"), "HTTP/1.1 400 "},
      {"trailer field of 65535 bytes on a JSON route",
       "POST /api/render HTTP/1.1\r\nhost: x\r\ncontent-type: application/json\r\ntransfer-encoding: chunked\r\n\r\n"
       "2\r\n{}\r\n0\r\nx-t: " +
           std::string(65535, 'a') + "\r\n\r\n",
       "HTTP/1.1 400 "},
      {"head over its limit", "GET /showcase HTTP/1.1\r\nhost: x\r\nx-big: " + std::string(200000, 'a') + "\r\n\r\n",
       "HTTP/1.1 431 ", "Request header fields too large"},
      {"overlong path", "GET /" + std::string(20000, 'p') + " HTTP/1.1\r\nhost: x\r\n\r\n", "HTTP/1.1 431 ",
       "Request header fields too large"},
      {"control byte in the target", std::string("GET /a\x01b HTTP/1.1\r\nhost: x\r\n\r\n"), "HTTP/1.1 400 ",
       "Malformed request: bad target"},
      {"malformed request line", "GARBAGE\r\n\r\n", "HTTP/1.1 400 ", "Malformed request: bad method"},
      {"malformed chunk size", chunked_post("/api/render-node", "zz\r\nnope\r\n"), "HTTP/1.1 400 "},
      {"declared body over the limit",
       "POST /api/render-node HTTP/1.1\r\nhost: x\r\ncontent-length: 3000000\r\n\r\n" + std::string(1000, 'x'),
       "HTTP/1.1 413 "},
      {"chunked body over the limit", chunked_post("/api/render-bun", three_mib_chunks + "0\r\n\r\n"), "HTTP/1.1 413 "},
      {"binary noise", std::string("\0\0\0\xff\xfe\r\n\r\n", 9), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string reply = send_raw(port(), c.raw);
    if (!c.status_line.empty()) {
      EXPECT_THAT(reply, StartsWith(c.status_line));
    }
    if (!c.reason.empty()) {
      const HttpReply r = parse_reply(reply);
      EXPECT_EQ(r.header("content-type"), "text/plain; charset=utf-8");
      EXPECT_EQ(r.body, c.reason);
    }
    EXPECT_TRUE(render_answers(port()));
  }
  // The two requests that broke the parser with an exception left one line each.
  std::size_t fault_lines = 0;
  for (const std::string& line : server_->drain(300ms))
    if (line.rfind("  Connection closed after an error: ", 0) == 0) ++fault_lines;
  EXPECT_EQ(fault_lines, 2u);
}

// A body whose transfer codings do not end in chunked has no end the server could agree
// on with a proxy in front of it: the request is refused and the connection closed, so what
// was sent as its body is never served as a request of its own.
TEST_F(HostileClients, TransferCodingsNotEndingInChunkedCloseTheConnection) {
  const std::string smuggled = "GET /showcase HTTP/1.1\r\nhost: x\r\n\r\n";
  for (const char* target : {"/api/render", "/api/render-node"}) {
    for (const char* codings : {"gzip", "xchunked", "chunked, identity"}) {
      SCOPED_TRACE(std::string(target) + " with " + codings);
      const std::string raw = "POST " + std::string(target) +
                              " HTTP/1.1\r\nhost: x\r\ncontent-type: application/json\r\ntransfer-encoding: " + codings +
                              "\r\n\r\n" + smuggled;
      const int fd = connect_loopback(port());
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::send(fd, raw.data(), raw.size(), MSG_NOSIGNAL), static_cast<ssize_t>(raw.size()));
      const HttpReply reply = read_one_reply(fd);
      EXPECT_EQ(reply.status, 400);
      EXPECT_EQ(reply.header("connection"), "close");
      // The server ends the connection itself, with nothing after its answer.
      EXPECT_TRUE(closed_by_server(fd, 3000ms));
      ::close(fd);
    }
  }
}

// A page of exactly the bound is written; one byte more is refused.
TEST_F(HostileClients, ThePageBoundHoldsToTheByte) {
  const auto post = [](const std::string& props) {
    return http_post(port(), "/api/render", R"({"page":"home","props":)" + props + "}");
  };
  const auto size_of = [&](const std::string& props) -> std::size_t {
    const HttpReply r = post(props);
    return r.status == 200 ? r.body.size() : size_in_refusal(r.body).value_or(0);
  };
  constexpr std::size_t kBound = 16'777'216;
  const auto at_bound = home_props_of_size(kBound, size_of);
  ASSERT_TRUE(at_bound);
  const HttpReply page = post(*at_bound);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body.size(), kBound);
  EXPECT_EQ(page.header("x-html-size"), std::to_string(kBound));

  const auto over = home_props_of_size(kBound + 1, size_of);
  ASSERT_TRUE(over);
  const HttpReply refused = post(*over);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body, R"({"error":"page too large: 16777217 bytes of HTML, at most 16777216"})");
}

TEST_F(HostileClients, CountsPastTheLimitsAndUnknownPagesAreRefused) {
  struct Case {
    const char* body;
    const char* answer;
  } cases[] = {
      {R"({"page":"home","concurrency":11000})", R"({"error":"concurrency must be at most 256"})"},
      {R"({"page":"home","iterations":20000})", R"({"error":"iterations must be at most 10000"})"},
      {R"(["home", 0, 5])", R"({"error":"concurrency must be at least 1"})"},
      {R"({"page":"nowhere","iterations":2})", R"({"error":"unknown page"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const HttpReply r = http_post(port(), "/api/loadtest", c.body);
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.body, c.answer);
  }
}

TEST_F(HostileClients, OneLoadTestAtATimeAndRendersGoOnBesideIt) {
  std::vector<HttpReply> tests(8);
  std::vector<std::thread> clients;
  for (HttpReply& r : tests)
    clients.emplace_back(
        [&r] { r = http_post(port(), "/api/loadtest", R"({"page":"home","iterations":2,"concurrency":2})"); });
  bool rendered = false;
  clients.emplace_back([&rendered] {
    std::this_thread::sleep_for(100ms);  // while the load tests have started
    rendered = render_answers(port());
  });
  for (std::thread& t : clients) t.join();
  EXPECT_TRUE(rendered);
  int ran = 0;
  for (const HttpReply& r : tests) {
    if (r.status == 200) {
      ++ran;
      EXPECT_EQ(nlohmann::json::parse(r.body)["react"]["total_requests"], 2);
      continue;
    }
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.body, R"({"error":"a load test is already running: wait for its answer, then ask again"})");
  }
  EXPECT_EQ(ran, 1);
  // Once it has answered, the next one runs.
  EXPECT_EQ(http_post(port(), "/api/loadtest", R"({"page":"search","iterations":1,"concurrency":1})").status, 200);
}

TEST_F(HostileClients, IdleAndHalfSentConnectionsAreClosedInTime) {
  // A kept-alive connection that has been answered once.
  const int kept = connect_loopback(port());
  ASSERT_GE(kept, 0);
  const std::string req = render_request(R"({"page":"nike-pdp"})", true);
  ASSERT_EQ(::send(kept, req.data(), req.size(), MSG_NOSIGNAL), static_cast<ssize_t>(req.size()));
  EXPECT_EQ(read_one_reply(kept).status, 200);
  const long descriptors = open_descriptors(server_->pid());

  // Fewer than the table holds: none of them is closed to make room.
  std::vector<int> idle;
  for (int i = 0; i < 500; ++i) {
    const int fd = connect_loopback(port());
    if (fd < 0) break;
    if (i % 10 == 0) ::send(fd, "GET /showcase HTTP/1.1\r\nhost:", 29, MSG_NOSIGNAL);  // a head never finished
    idle.push_back(fd);
  }
  EXPECT_EQ(idle.size(), 500u);
  EXPECT_TRUE(render_answers(port()));
  // Each is closed when its time for a head is up.
  for (int fd : idle) {
    EXPECT_TRUE(closed_by_server(fd, kHeadTimeout + 3s)) << "an idle connection stayed open";
    ::close(fd);
  }
  // The kept-alive connection waits longer than a head may take, and still serves.
  ASSERT_EQ(::send(kept, req.data(), req.size(), MSG_NOSIGNAL), static_cast<ssize_t>(req.size()));
  EXPECT_EQ(read_one_reply(kept).status, 200);
  ::close(kept);
  EXPECT_TRUE(eventually([&] { return open_descriptors(server_->pid()) <= descriptors - 1; }, 5s))
      << open_descriptors(server_->pid()) << " descriptors open, " << descriptors << " with one connection";
}

// The head of a body that is to come slowly, to the proxy route (which reads any body).
std::string body_head(std::size_t length) {
  return "POST /api/render-node HTTP/1.1\r\nhost: x\r\ncontent-length: " + std::to_string(length) + "\r\n\r\n";
}

// More connections than the table holds, kept alive and asking again now and then, or
// holding half a head: each newcomer takes the place of the connection that has waited
// longest between requests, so a client that renders once a second is answered within the
// second throughout; a connection busy with a request (its body coming at an ordinary
// rate) keeps its place.
TEST_F(HostileClients, AFullTableMakesRoomByClosingTheLongestWaiting) {
  constexpr int kHeld = 1100;  // the table holds 1,024
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < kHeld + 512) GTEST_SKIP() << "only " << files.rlim_cur << " descriptors may be open";
  const pid_t pid = server_->pid();
  // Connections go to the I/O threads in turn: after a few, each thread has made what it
  // keeps open for its connections.
  for (unsigned i = 0; i < 2 * std::max(2u, std::thread::hardware_concurrency()); ++i) render_answers(port());
  const long descriptors = open_descriptors(pid);

  // The oldest connection: its head is whole, its body still coming, a kilobyte every
  // quarter of a second, until the rest is sent at once.
  const std::string body(32 * 1024, 'b');
  constexpr std::size_t kPiece = 1024;
  const int busy = connect_loopback(port());
  ASSERT_GE(busy, 0);
  const std::string first = body_head(body.size()) + body.substr(0, kPiece);
  ASSERT_EQ(::send(busy, first.data(), first.size(), MSG_NOSIGNAL), static_cast<ssize_t>(first.size()));
  std::atomic<bool> body_rest{false};
  std::size_t body_sent = kPiece;
  std::thread pacer([&] {
    while (!body_rest && body_sent + kPiece < body.size()) {
      std::this_thread::sleep_for(250ms);
      if (::send(busy, body.data() + body_sent, kPiece, MSG_NOSIGNAL) != static_cast<ssize_t>(kPiece)) return;
      body_sent += kPiece;
    }
  });

  // Kept-alive connections, each asking for a short answer once a round and opened again
  // when the server closed it.
  const std::string ask = "GET /nowhere HTTP/1.1\r\nhost: x\r\n\r\n";  // 404, kept alive
  std::vector<int> held(kHeld, -1);
  std::atomic<bool> stop{false};
  std::atomic<int> rounds{0};
  std::atomic<long> reopened{0};
  auto refresh = [&](int& fd) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (fd < 0) {
        fd = connect_loopback(port());
        if (fd < 0) return;
        timeval tv{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
      }
      if (::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size()) &&
          read_one_reply(fd).status == 404)
        return;
      ::close(fd);  // closed to make room: back in line
      fd = -1;
      ++reopened;
    }
  };
  std::thread refresher([&] {
    while (!stop) {
      const auto round_start = std::chrono::steady_clock::now();
      for (int& fd : held) refresh(fd);
      ++rounds;
      std::this_thread::sleep_until(round_start + 500ms);
    }
  });
  ASSERT_TRUE(eventually([&] { return rounds >= 1; }, 30s));
  std::vector<bool> answered;
  for (int second = 0; second < 4; ++second) {
    std::this_thread::sleep_for(1s);
    answered.push_back(render_answers(port(), 1000ms));
  }
  stop = true;
  refresher.join();
  EXPECT_THAT(answered, ::testing::Each(true)) << "renders answered within a second, one per second";
  EXPECT_GT(reopened.load(), 0) << "no connection was closed to make room";

  // The busy connection kept its place: the rest of its body brings its answer.
  body_rest = true;
  pacer.join();
  ASSERT_EQ(::send(busy, body.data() + body_sent, body.size() - body_sent, MSG_NOSIGNAL),
            static_cast<ssize_t>(body.size() - body_sent));
  timeval tv{10, 0};
  ::setsockopt(busy, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  EXPECT_EQ(read_one_reply(busy).status, 200);

  for (int& fd : held) ::close(std::exchange(fd, -1));
  ASSERT_TRUE(eventually([&] { return open_descriptors(pid) <= descriptors + 1; }, 10s))
      << ::testing::PrintToString(open_descriptors_of(pid)) << " open, " << descriptors << " before";

  // Half-sent heads past the table's size: the first ones are closed to make room at
  // once, not when their time for a head is up.
  for (int& fd : held) {
    fd = connect_loopback(port());
    ASSERT_GE(fd, 0);
    ::send(fd, "GET /showcase HTTP/1.1\r\nhost:", 29, MSG_NOSIGNAL);
  }
  EXPECT_TRUE(render_answers(port(), 1000ms));
  // Answered and kept alive before the heads came, the connection of the body waited
  // longest; then the first heads. They go well before their time for a head is up. Which
  // early heads go is not exact: a burst of newcomers asks the thread that holds the
  // longest wait for room until that thread has closed one and tells its next.
  EXPECT_TRUE(closed_by_server(busy, 3000ms)) << "the longest idle connection was not closed";
  EXPECT_TRUE(one_closed_by_server(std::span(held).first(kHeld / 2), 3000ms)) << "no early head was closed";
  EXPECT_TRUE(open_and_quiet(held.back())) << "the newest head was closed";
  for (int fd : held) ::close(fd);
  ::close(busy);
}

// Sends a request with a body of `length` bytes: `piece` of them with the head, then
// `piece` more every `every` until all are sent or a send fails. Gives back the answer,
// or none.
HttpReply send_body_at_rate(int port, std::size_t length, std::size_t piece, std::chrono::milliseconds every) {
  const int fd = connect_loopback(port);
  if (fd < 0) return {};
  const std::string body(length, 'b');
  std::string first = body_head(length) + body.substr(0, piece);
  bool sent = ::send(fd, first.data(), first.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(first.size());
  for (std::size_t at = piece; sent && at < length; at += piece) {
    std::this_thread::sleep_for(every);
    const std::size_t n = std::min(piece, length - at);
    sent = ::send(fd, body.data() + at, n, MSG_NOSIGNAL) == static_cast<ssize_t>(n);
  }
  const HttpReply reply = sent ? read_one_reply(fd) : HttpReply{};
  ::close(fd);
  return reply;
}

// Once its first seconds are over, a body must keep a least rate: one that comes a byte a
// second is closed then, one that comes at a few hundred bytes a second is read whole and
// answered.
TEST_F(HostileClients, ABodyBelowTheLeastRateIsClosedAfterItsFirstSeconds) {
  const int trickler = connect_loopback(port());
  ASSERT_GE(trickler, 0);
  const std::string first = body_head(1000) + "x";
  ASSERT_EQ(::send(trickler, first.data(), first.size(), MSG_NOSIGNAL), static_cast<ssize_t>(first.size()));
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    while (!stop && ::send(trickler, "x", 1, MSG_NOSIGNAL) == 1) std::this_thread::sleep_for(1s);
  });
  HttpReply steady;
  std::thread steady_client([&] { steady = send_body_at_rate(port(), 4800, 150, 250ms); });  // 600 bytes a second
  const bool closed = closed_by_server(trickler, kHeadTimeout + 4s);
  stop = true;
  trickle.join();
  steady_client.join();
  ::close(trickler);
  EXPECT_TRUE(closed) << "a body a byte a second stayed open";
  EXPECT_EQ(steady.status, 200) << "a body above the least rate was cut";
  EXPECT_EQ(steady.body, "<p>react</p>");
}

// More bodies than the table holds, each whole head followed by a byte a second and opened
// again with its head as soon as the server closes it: a body behind its rate counts as
// waiting, so newcomers take the places of those, and a client that renders once a second
// is answered throughout. A body sent meanwhile at an ordinary rate is read whole.
TEST_F(HostileClients, TricklingBodiesMakeRoomAndOrdinaryBodiesAreNeverCut) {
  constexpr int kTricklers = 1100;  // the table holds 1,024
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_cur < kTricklers + 512) GTEST_SKIP() << "only " << files.rlim_cur << " descriptors may be open";
  const pid_t pid = server_->pid();
  for (unsigned i = 0; i < 2 * std::max(2u, std::thread::hardware_concurrency()); ++i) render_answers(port());
  const long descriptors = open_descriptors(pid);

  const std::string first = body_head(1'000'000) + "x";
  std::vector<pollfd> tricklers(kTricklers, pollfd{-1, POLLIN, 0});
  std::atomic<bool> stop{false};
  std::atomic<long> opened{0};
  std::atomic<long> closed{0};
  std::thread trickle([&] {
    auto next_byte = std::chrono::steady_clock::now() + 1s;
    while (!stop) {
      for (pollfd& p : tricklers) {
        if (p.fd >= 0) continue;
        p.fd = connect_loopback(port());
        if (p.fd < 0) continue;
        if (::send(p.fd, first.data(), first.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(first.size())) {
          ++opened;
          continue;
        }
        ::close(p.fd);
        p.fd = -1;
      }
      ::poll(tricklers.data(), tricklers.size(), 100);
      for (pollfd& p : tricklers) {
        if (p.fd < 0 || p.revents == 0) continue;
        ::close(p.fd);  // the server closed it (it never answers a body still coming): open it again
        p.fd = -1;
        ++closed;
      }
      if (std::chrono::steady_clock::now() >= next_byte) {
        for (pollfd& p : tricklers)
          if (p.fd >= 0) ::send(p.fd, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        next_byte += 1s;
      }
    }
    for (pollfd& p : tricklers)
      if (p.fd >= 0) ::close(p.fd);
  });
  ASSERT_TRUE(eventually([&] { return opened >= kTricklers; }, 30s));

  HttpReply ordinary;  // 16 KiB at 4 KiB a second
  std::thread ordinary_client([&] { ordinary = send_body_at_rate(port(), 16384, 512, 125ms); });
  std::vector<bool> answered;
  for (int second = 0; second < 4; ++second) {
    std::this_thread::sleep_for(1s);
    answered.push_back(render_answers(port(), 10'000ms));
  }
  ordinary_client.join();
  stop = true;
  trickle.join();
  EXPECT_THAT(answered, ::testing::Each(true)) << "renders answered, one a second";
  EXPECT_EQ(ordinary.status, 200) << "a body sent at an ordinary rate was not answered";
  EXPECT_EQ(ordinary.body, "<p>react</p>");
  EXPECT_GT(closed.load(), 0) << "no trickling body was closed";
  EXPECT_TRUE(eventually([&] { return open_descriptors(pid) <= descriptors; }, 10s))
      << open_descriptors(pid) << " descriptors open, " << descriptors << " before";
}

// A client that takes its pages slowly gets them whole, while the connections of the
// same thread render other pages meanwhile: the rest of an answer that the socket did not
// take at once is the client's own, not the bytes of the thread's next page.
TEST_F(HostileClients, ASlowReaderGetsItsPagesWholeWhileOthersRender) {
  // The answer to `request` on a connection of its own, read at once.
  auto answer_of = [](const std::string& request) {
    const int fd = connect_loopback(port());
    if (fd < 0) return HttpReply{};
    const bool sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    const HttpReply reply = sent ? read_one_reply(fd) : HttpReply{};
    ::close(fd);
    return reply;
  };
  const std::string home = render_request(R"({"page":"home"})", true);
  const HttpReply expected = answer_of(home);
  ASSERT_EQ(expected.status, 200);

  // Requests sent together and answers not read, on a socket that takes a few kilobytes:
  // the answers fill what the server's socket holds (a few megabytes), and a later one
  // is only partly taken when written.
  constexpr int kPipelined = 48;  // 48 home pages: about 7.7 MB
  const int slow = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(slow, 0);
  const int small = 4096;
  ::setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port()));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(slow, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  timeval tv{30, 0};
  ::setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  std::string requests;
  for (int i = 0; i < kPipelined; ++i) requests += home;
  ASSERT_EQ(::send(slow, requests.data(), requests.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requests.size()));
  std::this_thread::sleep_for(200ms);  // the server writes until its socket is full: no event to wait on

  // Meanwhile other connections render home with its listings in reverse order: a page of
  // the same size whose bytes differ almost everywhere. Connections go to the I/O threads
  // in turn: twice as many as there are processors reach the slow connection's thread too.
  nlohmann::json props = nlohmann::json::parse(http_get(port(), "/api/props").body)["home"];
  std::reverse(props["listings"].begin(), props["listings"].end());
  const std::string reversed = render_request(nlohmann::json{{"page", "home"}, {"props", props}}.dump());
  const unsigned others = 2 * std::max(2u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < others; ++i) {
    const HttpReply other = answer_of(reversed);
    ASSERT_EQ(other.status, 200);
    ASSERT_NE(other.body, expected.body);
  }

  // The answers one after the other, each cut at its content-length.
  std::string in;
  char buf[65536];
  for (int i = 0; i < kPipelined; ++i) {
    std::size_t whole = std::string::npos;
    while (whole == std::string::npos || in.size() < whole) {
      if (const std::size_t end = in.find("\r\n\r\n"); whole == std::string::npos && end != std::string::npos)
        whole = end + 4 + std::stoul(parse_reply(in.substr(0, end + 4)).header("content-length").value_or("0"));
      if (whole != std::string::npos && in.size() >= whole) break;
      const ssize_t n = ::recv(slow, buf, sizeof buf, 0);
      ASSERT_GT(n, 0) << "answer " << i << " cut short";
      in.append(buf, static_cast<std::size_t>(n));
    }
    const HttpReply got = parse_reply(in.substr(0, whole));
    in.erase(0, whole);
    ASSERT_EQ(got.status, 200) << "answer " << i;
    ASSERT_TRUE(got.body == expected.body) << "answer " << i << " changed on its way";
  }
  ::close(slow);
}

// Home page input of about 13 KB whose one listing title is quotation marks, each written
// as six bytes, on thousands of cards.
std::string escape_heavy_home(std::size_t quotes, std::size_t cards) {
  nlohmann::json listing = {{"title", std::string(quotes, '"')},
                            {"location", "x"},
                            {"price_per_night", 1},
                            {"rating", "5"},
                            {"property_type", "y"},
                            {"image", "/i.jpg"}};
  nlohmann::json rail = {{"title", "t"}, {"subtitle", "s"}, {"listing_indexes", std::vector<int>(cards, 0)}};
  nlohmann::json props = {{"listings", {listing}},
                          {"homes_sections", {rail}},
                          {"experiences_sections", nlohmann::json::array()},
                          {"services_sections", nlohmann::json::array()}};
  return nlohmann::json{{"page", "home"}, {"props", props}}.dump();
}

// On a server of its own: the shared one's figures are those of every test before, its peak
// the highest of them (the connection floods among them), and what it keeps of them.
TEST_F(HostileClients, EscapedPagesAreBoundedAndTheirMemoryGivenBack) {
  Server own(node_->port(), bun_->port());
  ASSERT_TRUE(render_answers(own.port, 10s));  // its figures once it has served a page
  const long rss_before = proc_status(own.pid(), "VmRSS");
  const std::string heavy = escape_heavy_home(1600, 5000);
  EXPECT_LT(heavy.size(), 32u * 1024);
  const auto refused_as_too_large = [](const HttpReply& r) {
    EXPECT_EQ(r.status, 422);
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_THAT(r.body, MatchesRegex(R"(\{"error":"page too large: [0-9]{8,} bytes of HTML, at most 16777216"\})"));
  };
  refused_as_too_large(http_post(own.port, "/api/render", heavy));
  if (kMemoryFiguresHold) {
    EXPECT_LT(proc_status(own.pid(), "VmHWM"), 100 * 1024) << "kB at the peak";
  }

  // Eight at once, then large pages within the bound: each render holds at most the bound,
  // and the blocks over a modest size are given back afterwards.
  const std::string large = escape_heavy_home(400, 2000);
  std::vector<HttpReply> refused(8), rendered(4);
  std::vector<std::thread> clients;
  for (HttpReply& r : refused) clients.emplace_back([&] { r = http_post(own.port, "/api/render", heavy); });
  for (HttpReply& r : rendered) clients.emplace_back([&] { r = http_post(own.port, "/api/render", large); });
  for (std::thread& t : clients) t.join();
  for (const HttpReply& r : refused) refused_as_too_large(r);
  for (const HttpReply& r : rendered) {
    EXPECT_EQ(r.status, 200);
    EXPECT_GT(r.body.size(), 4u << 20);
    EXPECT_LE(r.body.size(), 16u << 20);
  }
  if (kMemoryFiguresHold) {
    const long rss_after = proc_status(own.pid(), "VmRSS");
    EXPECT_LT(rss_after, 100 * 1024) << "kB after the renders";
    // What stays is at most the modest room of a writer (1 MiB) with half a MiB of the
    // thread's own, on each server thread these renders can reach, and 4 MiB of code and
    // tables first used by these pages. The threads are counted from this test's requests,
    // not from the server's threads, which grow with the processors: each connection is
    // served by one I/O thread (they take connections in turn), and a large page is written
    // on a pool thread. On few processors fewer threads are reached, and the bound is looser.
    const long reachable = 1 + static_cast<long>(clients.size()) + static_cast<long>(rendered.size());
    EXPECT_LT(rss_after, rss_before + (4 * 1024 + reachable * 1536))
        << "kB after the renders on at most " << reachable << " threads, " << rss_before << " kB before";
  }
}

// Several clients for 30 seconds: valid pages and renders checked byte for byte, and
// malformed, oversized and abandoned requests between them.
TEST_F(HostileClients, MixedSoakLeavesNothingBehind) {
  const pid_t pid = server_->pid();
  const long idle_descriptors = open_descriptors(pid);
  const long idle_threads = proc_status(pid, "Threads");
  const std::string showcase = http_get(port(), "/showcase").body;
  const HttpReply search = http_post(port(), "/api/render", R"({"page":"search"})");
  ASSERT_EQ(search.status, 200);

  const std::string too_large =
      "POST /api/render HTTP/1.1\r\nhost: x\r\ncontent-type: application/json\r\n"
      "content-length: 2097153\r\n\r\n" +
      std::string(2097153, ' ');
  const std::string trailer_bomb =
      chunked_post("/api/render-node", "1\r\na\r\n0\r\nx-t: " + std::string(65535, 'a') + "\r\n\r\n");
  const std::string big_head = "GET /showcase HTTP/1.1\r\nx: " + std::string(100000, 'h') + "\r\n\r\n";
  std::atomic<long> valid{0}, wrong{0};
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  std::vector<std::thread> clients;
  for (int client = 0; client < 6; ++client) {
    clients.emplace_back([&, client] {
      for (long i = 0; i < 200'000 && std::chrono::steady_clock::now() < deadline; ++i) {
        bool ok = true;
        switch ((i + client) % 8) {
          case 0: ok = http_get(port(), "/showcase").body == showcase; break;
          case 1: {
            const HttpReply r = http_post(port(), "/api/render", R"({"page":"search"})");
            ok = r.status == 200 && r.body == search.body;
            break;
          }
          case 2:
            ok = http_post(port(), "/api/render", R"({"page":"Home"})").body == R"({"error":"unknown page"})";
            break;
          case 3: send_raw(port(), i % 40 == 3 ? too_large : "GARBAGE \xff\r\n\r\n"); continue;
          case 4: send_raw(port(), i % 24 == 4 ? trailer_bomb : big_head); continue;
          case 5: {  // half a head, then gone
            const int fd = connect_loopback(port());
            if (fd >= 0) {
              ::send(fd, "POST /api/render HTTP/1.1\r\ncontent-le", 37, MSG_NOSIGNAL);
              ::close(fd);
            }
            continue;
          }
          case 6: ok = http_post(port(), "/api/loadtest", R"({"page":"home","concurrency":300})").status == 400; break;
          default: ok = http_get(port(), "/assets/..%2F..%2Fsecret").status == 403;
        }
        ++(ok ? valid : wrong);
      }
    });
  }
  while (std::chrono::steady_clock::now() < deadline) server_->drain(200ms);
  for (std::thread& t : clients) t.join();
  server_->drain(200ms);

  EXPECT_GT(valid.load(), 0);
  EXPECT_EQ(wrong.load(), 0) << "valid requests answered wrongly";
  EXPECT_TRUE(eventually([&] { return open_descriptors(pid) <= idle_descriptors; }, 30s))
      << ::testing::PrintToString(open_descriptors_of(pid)) << " open, " << idle_descriptors << " when idle";
  EXPECT_EQ(proc_status(pid, "Threads"), idle_threads);
}

}  // namespace
}  // namespace qovi_demo::playground::testing
