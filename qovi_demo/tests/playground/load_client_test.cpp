// The load test's HTTP client against a small loopback server written with plain sockets,
// and against a port where nothing listens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground {
namespace {

// Listens on 127.0.0.1 at a free port.
struct Listener {
  testing::HeldPort held;
  int fd = held.fd();
  int port = held.port();
  Listener() {
    if (!held.ok()) ADD_FAILURE() << "cannot listen";
  }
  std::string url() const { return "http://localhost:" + std::to_string(port) + "/api/render"; }
};

// Reads one request (head and a body of content-length bytes) and answers with `reply`.
std::string answer_one(int listen_fd, const std::string& reply) {
  const int fd = ::accept(listen_fd, nullptr, nullptr);
  std::string in;
  char buf[4096];
  std::size_t need = std::string::npos;
  while (need == std::string::npos || in.size() < need) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    in.append(buf, static_cast<std::size_t>(n));
    const std::size_t head_end = in.find("\r\n\r\n");
    if (need == std::string::npos && head_end != std::string::npos) {
      const std::size_t at = in.find("Content-Length: ");
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
      need = head_end + 4 + length;
    }
  }
  (void)!::write(fd, reply.data(), reply.size());
  ::close(fd);
  return in;
}

TEST(HttpLoadClient, BatchesAgainstALoopbackServer) {
  Listener server;
  const std::string reply = "HTTP/1.1 200 OK\r\nx-render-us: 12.5\r\ncontent-length: 5\r\nconnection: close\r\n\r\nhello";
  std::vector<std::string> requests;
  std::thread serve([&] {
    for (int i = 0; i < 1 + 3 + 2; ++i) requests.push_back(answer_one(server.fd, reply));
  });
  HttpLoadClient client;
  const std::string body = R"({"page":"home","props":null})";
  client.warm_up(server.url(), body);
  const std::vector<Exchange> first = client.batch(server.url(), body, 3);
  const std::vector<Exchange> second = client.batch(server.url(), body, 2);
  serve.join();

  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 2u);
  for (const std::vector<Exchange>* batch : {&first, &second}) {
    for (const Exchange& e : *batch) {
      EXPECT_GT(e.roundtrip_us, 0.0);
      EXPECT_EQ(e.render_us, 12.5);
      EXPECT_EQ(e.status, 200);
    }
  }
  ASSERT_EQ(requests.size(), 6u);
  for (const std::string& r : requests) {
    EXPECT_THAT(r, ::testing::StartsWith("POST /api/render HTTP/1.1\r\n"));
    EXPECT_THAT(r, ::testing::HasSubstr("Content-Type: application/json\r\n"));
    EXPECT_THAT(r, ::testing::EndsWith("\r\n\r\n" + body));
  }
}

// A keep-alive server: every accepted connection is served on a thread of its own, each
// request answered with `reply`, until the client closes it or `answers_per_connection`
// requests were answered (0: no limit); then the server closes it without a word, as a
// server does with a connection that lies idle too long.
class KeepAliveServer {
 public:
  KeepAliveServer(std::string reply, int answers_per_connection)
      : reply_(std::move(reply)),
        limit_(answers_per_connection),
        accepting_([this] { accept_loop(); }) {}
  ~KeepAliveServer() {
    ::shutdown(listener_.fd, SHUT_RDWR);  // ends the accept loop
    accepting_.join();
    for (std::thread& t : serving_) t.join();
  }
  std::string url() const { return listener_.url(); }
  int accepted() const { return accepted_.load(); }
  int answered() const { return answered_.load(); }
  // Connections that ended, waiting up to five seconds for `count` of them.
  int closed_waiting_for(int count) const {
    for (int i = 0; i < 500 && closed_.load() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return closed_.load();
  }

 private:
  void accept_loop() {
    while (true) {
      const int fd = ::accept(listener_.fd, nullptr, nullptr);
      if (fd < 0) return;
      ++accepted_;
      serving_.emplace_back([this, fd] { serve(fd); });
    }
  }
  // Reads requests (head and a body of content-length bytes) and answers each in turn.
  void serve(int fd) {
    std::string in;
    char buf[65536];
    for (int answers = 0; limit_ == 0 || answers < limit_;) {
      const std::size_t head_end = in.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        const std::size_t at = in.find("Content-Length: ");
        const std::size_t need = head_end + 4 + (at == std::string::npos ? 0 : std::stoul(in.substr(at + 16)));
        if (in.size() >= need) {
          in.erase(0, need);
          ++answered_;  // counted before the write: the client may read the answer before the next line runs
          (void)!::write(fd, reply_.data(), reply_.size());
          ++answers;
          continue;
        }
      }
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      in.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    ++closed_;
  }

  Listener listener_;
  std::string reply_;
  int limit_;
  std::atomic<int> accepted_{0}, answered_{0}, closed_{0};
  std::vector<std::thread> serving_;  // touched by the accept loop only, until it is joined
  std::thread accepting_;
};

// A whole answer of `body_bytes` bytes of body, kept alive, in one piece or in chunks.
std::string keep_alive_reply(std::size_t body_bytes, bool chunked) {
  const std::string body(body_bytes, 'b');
  if (!chunked)
    return "HTTP/1.1 200 OK\r\nx-render-us: 3\r\ncontent-length: " + std::to_string(body_bytes) + "\r\n\r\n" + body;
  char size[32];
  std::snprintf(size, sizeof size, "%zx", body_bytes / 2);
  const std::string half = std::string(size) + "\r\n" + body.substr(0, body_bytes / 2) + "\r\n";
  return "HTTP/1.1 200 OK\r\nx-render-us: 3\r\ntransfer-encoding: chunked\r\n\r\n" + half + half + "0\r\n\r\n";
}

// Run after run goes on the same connections, at most one a request in flight, spread over
// threads of the client's own; answers larger than the client's read buffer, sent
// whole or in chunks, are read to their end each time.
TEST(HttpLoadClient, KeepsItsConnectionsAliveAcrossRuns) {
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked" : "content-length");
    KeepAliveServer server(keep_alive_reply(200'000, chunked), 0);
    KeepAliveServer next(keep_alive_reply(10, chunked), 0);
    HttpLoadClient client({}, 3);  // closed before the servers, which wait for their connections to end
    const std::string body = R"({"page":"home","props":null})";
    for (int i = 0; i < 10; ++i) client.warm_up(server.url(), body);
    std::vector<Exchange> all;
    for (int round = 0; round < 6; ++round) {
      const std::vector<Exchange> results = client.batch(server.url(), body, 5);
      all.insert(all.end(), results.begin(), results.end());
    }
    all.push_back(client.batch(server.url(), body, 1)[0]);
    ASSERT_EQ(all.size(), 31u);
    for (const Exchange& e : all) {
      EXPECT_EQ(e.status, 200) << e.error;
      EXPECT_GT(e.roundtrip_us, 0.0);
      EXPECT_EQ(e.render_us, 3.0);  // read from the head, timed to the body's end
    }
    // At most one connection a request in flight (fewer where one's answer came before
    // another's thread had started), each opened once.
    const int opened = server.accepted();
    EXPECT_GE(opened, 1);
    EXPECT_LE(opened, 5);
    EXPECT_EQ(client.connections_opened(), static_cast<std::size_t>(opened));
    EXPECT_EQ(server.answered(), 10 + 31);
    EXPECT_EQ(client.threads(), 3u);
    EXPECT_GT(client.cpu_us(), 0.0);

    // Turning to another server closes the connections to the first.
    EXPECT_EQ(client.batch(next.url(), body, 2)[1].status, 200);
    EXPECT_EQ(server.closed_waiting_for(opened), opened);
    EXPECT_EQ(client.connections_opened(), static_cast<std::size_t>(opened + next.accepted()));
  }
}

// A run of more requests than its concurrency: each connection sends its next request when
// its answer is in, so no more connections are opened than requests are in flight, and the
// results come in request order.
TEST(HttpLoadClient, ARunKeepsItsConcurrencyInFlightOnAsManyConnections) {
  KeepAliveServer server(keep_alive_reply(1000, false), 0);
  HttpLoadClient client;
  const std::vector<Exchange> results = client.run(server.url(), "{}", 25, 3);
  ASSERT_EQ(results.size(), 25u);
  for (const Exchange& e : results) {
    EXPECT_EQ(e.status, 200) << e.error;
    EXPECT_EQ(e.render_us, 3.0);
  }
  EXPECT_LE(server.accepted(), 3);
  EXPECT_EQ(server.answered(), 25);
  EXPECT_EQ(client.run(server.url(), "{}", 2, 5).size(), 2u);  // never more than requests
  EXPECT_LE(server.accepted(), 3);
  EXPECT_EQ(client.connections_opened(), static_cast<std::size_t>(server.accepted()));
}

// A server that closed a kept-alive connection while it lay idle: the request goes again
// on a new connection and is answered; a server that closes a fresh connection unanswered
// fails the request.
TEST(HttpLoadClient, ARequestOnAConnectionTheServerClosedGoesAgainOnANewOne) {
  KeepAliveServer server(keep_alive_reply(10, false), 1);
  HttpLoadClient client;
  const std::string body = "{}";
  for (int round = 0; round < 4; ++round) {
    for (const Exchange& e : client.batch(server.url(), body, 2)) {
      EXPECT_EQ(e.status, 200) << "round " << round << ": " << e.error;
    }
  }
  EXPECT_EQ(server.answered(), 8);
  EXPECT_EQ(client.connections_opened(), 8u);

  KeepAliveServer silent("", 1);  // reads the request, answers nothing and closes
  const std::vector<Exchange> refused = client.batch(silent.url(), body, 2);
  for (const Exchange& e : refused) {
    EXPECT_EQ(e.status, 0);
    EXPECT_FALSE(e.error.empty());
  }
  EXPECT_EQ(silent.accepted(), 2);  // not tried again: the connection was new
}

TEST(HttpLoadClient, NothingListeningFailsQuicklyWithoutRenderTimes) {
  std::string url;
  {
    Listener closed;  // a port that was free a moment ago and is closed again
    url = closed.url();
  }
  HttpLoadClient client;
  client.warm_up(url, "{}");
  const std::vector<Exchange> results = client.batch(url, "{}", 4);
  ASSERT_EQ(results.size(), 4u);
  for (const Exchange& e : results) {
    EXPECT_GE(e.roundtrip_us, 0.0);
    EXPECT_EQ(e.render_us, 0.0);
    EXPECT_EQ(e.status, 0);
  }
  const std::vector<Exchange> bad = client.batch("ftp://nowhere", "{}", 2);
  EXPECT_EQ(bad.size(), 2u);
}

// A server that stalls at one step of an exchange: the request fails once that step's time
// is up, so the batch ends instead of waiting for ever.
TEST(HttpLoadClient, AStalledServerFailsTheRequestWhenItsStepTimesOut) {
  using namespace std::chrono_literals;
  const LoadTimeouts quick{.connect = 300ms, .send = 300ms, .head = 300ms, .body = 300ms};
  enum class Stall { Sending, Head, Body };
  struct Case {
    Stall stall;
    std::size_t body_bytes;
    int status;  // of each result
  } cases[] = {
      {Stall::Sending, 64u << 20, 0},  // never accepted: the body cannot all be sent
      {Stall::Head, 10, 0},            // read, never answered
      {Stall::Body, 10, 200},          // the head arrives, the body never ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stall));
    Listener server;
    std::vector<int> held;
    std::thread serve([&] {
      if (c.stall == Stall::Sending) return;
      for (int i = 0; i < 2; ++i) {
        const int fd = ::accept(server.fd, nullptr, nullptr);
        if (c.stall == Stall::Body) {
          const std::string head = "HTTP/1.1 200 OK\r\ncontent-length: 100\r\n\r\nabc";
          (void)!::write(fd, head.data(), head.size());
        }
        held.push_back(fd);
      }
    });
    HttpLoadClient client(quick);
    const std::vector<Exchange> results = client.batch(server.url(), std::string(c.body_bytes, 'x'), 2);
    serve.join();
    for (int fd : held) ::close(fd);
    ASSERT_EQ(results.size(), 2u);
    for (const Exchange& e : results) {
      EXPECT_EQ(e.status, c.status);
      EXPECT_EQ(e.render_us, 0.0);
      EXPECT_GE(e.roundtrip_us, 250'000.0);
    }
  }
}

}  // namespace
}  // namespace qovi_demo::playground
