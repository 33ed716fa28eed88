// What a render-API request allocates, served in this process over loopback on one
// kept-alive connection: after a warm-up, nothing beyond the props' own record and view.
// The render routine is counted on its own, on this thread and by this thread's count (the
// server's threads may still be finishing the last answer meanwhile), so that the server's
// part is what the whole request allocates less the routine's.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "qovi_demo/src/playground/config.hpp"
#include "qovi_demo/src/playground/console.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/loadtest.hpp"
#include "qovi_demo/src/playground/page_input.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"
#include "qovi_demo/src/playground/routes.hpp"
#include "qovi_demo/src/playground/server.hpp"
#include "qovi_demo/tests/playground/allocation_counter.hpp"
#include "qovi_demo/tests/playground/process.hpp"

namespace qovi_demo::playground::testing {
namespace {

// The playground's server with its routes on a loopback port, for the rest of the
// program's life: serving has no end, so the runtime and its threads are never stopped.
int serving_port() {
  static const int port = [] {
    start_console_writer();                          // as the program does: timing lines leave the request path
    static HeldPort* const listener = new HeldPort;  // kept, and reachable, for the program's life
    if (!listener->ok()) return 0;
    auto* runtime = new Runtime;
    auto* router = new Router(build_router(AppConfig{}));
    std::thread([runtime, router, fd = listener->fd()] { runtime->serve(*router, fd); }).detach();
    return listener->port();
  }();
  return port;
}

// A kept-alive client connection that allocates nothing per exchange: the request is sent
// from the caller's text and the answer read into room made beforehand.
class PlainConnection {
 public:
  explicit PlainConnection(int port) : in_(8 << 20) {
    fd_ = connect_loopback(port);
    connected_ = fd_ >= 0;
  }
  ~PlainConnection() { ::close(fd_); }
  PlainConnection(const PlainConnection&) = delete;
  PlainConnection& operator=(const PlainConnection&) = delete;

  bool connected() const { return connected_; }

  // Sends `request` and reads its answer whole; the status, or 0 when it failed.
  int exchange(std::string_view request) {
    for (std::size_t sent = 0; sent < request.size();) {
      const ssize_t n = ::send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return 0;
      sent += static_cast<std::size_t>(n);
    }
    std::size_t have = 0;
    std::size_t head_end = std::string_view::npos;
    while (head_end == std::string_view::npos) {
      if (!receive(have)) return 0;
      head_end = std::string_view(in_.data(), have).find("\r\n\r\n");
    }
    const std::string_view head(in_.data(), head_end);
    const std::size_t length_at = head.find("\r\nContent-Length: ");
    if (head.substr(0, 9) != "HTTP/1.1 " || length_at == std::string_view::npos) return 0;
    const std::size_t length = std::strtoul(head.data() + length_at + 18, nullptr, 10);
    while (have < head_end + 4 + length)
      if (!receive(have)) return 0;
    return std::atoi(head.data() + 9);
  }

 private:
  bool receive(std::size_t& have) {
    if (have == in_.size()) return false;
    const ssize_t n = ::recv(fd_, in_.data() + have, in_.size() - have, 0);
    if (n <= 0) return false;
    have += static_cast<std::size_t>(n);
    return true;
  }

  int fd_ = -1;
  bool connected_ = false;
  std::vector<char> in_;
};

std::string render_request(const std::string& page) {
  const std::string body = loadtest_render_body(page);
  return "POST /api/render HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The props of a render request as the routine reads them: the record and its view.
std::size_t props_allocations(const std::string& page, std::string_view props) {
  const std::size_t before = allocations_on_this_thread();
  PageInput input(*page_kind(page));
  std::string error;
  EXPECT_TRUE(input.read(props, error)) << error;
  input.build_view();
  return allocations_on_this_thread() - before;
}

// The whole render routine on this thread: props, view, the timed passes and the check.
std::size_t routine_allocations(const std::string& page, std::string_view props) {
  const std::size_t before = allocations_on_this_thread();
  {
    const std::optional<RenderOutcome> outcome = render_in_place_if_short(page, props);
    EXPECT_TRUE(outcome && std::holds_alternative<TimedPage>(*outcome));
  }
  return allocations_on_this_thread() - before;
}

TEST(RequestAllocations, TheServerPathAllocatesNothingPerRequestBeyondTheProps) {
  constexpr int kWarmUp = 20;
  constexpr int kCounted = 100;
  PlainConnection connection(serving_port());
  ASSERT_TRUE(connection.connected());
  for (const std::string page : {"home", "search", "listing"}) {
    SCOPED_TRACE(page);
    const std::string request = render_request(page);
    const std::string props_text = *default_props_for(page);  // as the request carries them

    for (int i = 0; i < kWarmUp; ++i) ASSERT_EQ(connection.exchange(request), 200);
    for (int i = 0; i < 3; ++i) routine_allocations(page, props_text);  // this thread's writer and scratch

    const std::size_t before = allocations_so_far();
    for (int i = 0; i < kCounted; ++i) ASSERT_EQ(connection.exchange(request), 200);
    const std::size_t served = allocations_so_far() - before;

    const std::size_t props_only = props_allocations(page, props_text);
    const std::size_t routine = routine_allocations(page, props_text);
    std::printf("%-8s per request: %.2f allocations, of which the render routine %zu (props and view %zu)\n",
                page.c_str(), static_cast<double>(served) / kCounted, routine, props_only);

    // The routine allocates only for the props: the passes write into the thread's writer.
    EXPECT_EQ(routine, props_only);
    // The rest is the server's: nothing per request. (A stray allocation of a timer or of
    // the console's writer thread within the counted span is not one per request.)
    EXPECT_LT(served, kCounted * routine + kCounted / 4);
    EXPECT_GE(served, kCounted * routine);
  }
}

}  // namespace
}  // namespace qovi_demo::playground::testing
