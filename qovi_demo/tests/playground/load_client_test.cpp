// The load test's HTTP client against a small loopback server written with plain sockets,
// and against a port where nothing listens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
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
  const std::vector<Exchange> head = client.batch(server.url(), body, 3, RoundtripEnd::Head);
  const std::vector<Exchange> whole = client.batch(server.url(), body, 2, RoundtripEnd::Body);
  serve.join();

  ASSERT_EQ(head.size(), 3u);
  for (const Exchange& e : head) {
    EXPECT_GT(e.roundtrip_us, 0.0);
    EXPECT_EQ(e.render_us, 12.5);
    EXPECT_EQ(e.status, 200);
  }
  ASSERT_EQ(whole.size(), 2u);
  for (const Exchange& e : whole) {
    EXPECT_GT(e.roundtrip_us, 0.0);
    EXPECT_EQ(e.render_us, 0.0);
    EXPECT_EQ(e.status, 200);
  }
  ASSERT_EQ(requests.size(), 6u);
  for (const std::string& r : requests) {
    EXPECT_THAT(r, ::testing::StartsWith("POST /api/render HTTP/1.1\r\n"));
    EXPECT_THAT(r, ::testing::HasSubstr("Content-Type: application/json\r\n"));
    EXPECT_THAT(r, ::testing::EndsWith("\r\n\r\n" + body));
  }
}

TEST(HttpLoadClient, NothingListeningFailsQuicklyWithoutRenderTimes) {
  std::string url;
  {
    Listener closed;  // a port that was free a moment ago and is closed again
    url = closed.url();
  }
  HttpLoadClient client;
  client.warm_up(url, "{}");
  for (RoundtripEnd end : {RoundtripEnd::Head, RoundtripEnd::Body}) {
    const std::vector<Exchange> results = client.batch(url, "{}", 4, end);
    ASSERT_EQ(results.size(), 4u);
    for (const Exchange& e : results) {
      EXPECT_GE(e.roundtrip_us, 0.0);
      EXPECT_EQ(e.render_us, 0.0);
      EXPECT_EQ(e.status, 0);
    }
  }
  const std::vector<Exchange> bad = client.batch("ftp://nowhere", "{}", 2, RoundtripEnd::Head);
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
    RoundtripEnd end;
    std::size_t body_bytes;
    int status;  // of each result
  } cases[] = {
      {Stall::Sending, RoundtripEnd::Head, 64u << 20, 0},  // never accepted: the body cannot all be sent
      {Stall::Head, RoundtripEnd::Head, 10, 0},            // read, never answered
      {Stall::Head, RoundtripEnd::Body, 10, 0},
      {Stall::Body, RoundtripEnd::Head, 10, 200},  // the head arrives, the body never ends
      {Stall::Body, RoundtripEnd::Body, 10, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stall) * 10 + static_cast<int>(c.end));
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
    const std::vector<Exchange> results = client.batch(server.url(), std::string(c.body_bytes, 'x'), 2, c.end);
    serve.join();
    for (int fd : held) ::close(fd);
    ASSERT_EQ(results.size(), 2u);
    for (const Exchange& e : results) {
      EXPECT_EQ(e.status, c.status);
      EXPECT_EQ(e.render_us, 0.0);
      if (c.stall != Stall::Body || c.end == RoundtripEnd::Body) {
        EXPECT_GE(e.roundtrip_us, 250'000.0);
      }
    }
  }
}

}  // namespace
}  // namespace qovi_demo::playground
