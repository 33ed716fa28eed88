#include "qovi_demo/src/playground/platform/console_io.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace qovi_demo::playground::platform {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> g_signal{0};
int g_wake_fd = -1;

extern "C" void on_stop_signal(int sig) {
  const int saved = errno;
  g_signal.store(sig);
  wake();
  // Should the writer not get to end the process (a console that takes nothing more), the
  // alarm ends it.
  ::alarm(2);
  errno = saved;
}

}  // namespace

void use_binary_console() {}  // a line feed is one byte here already

void write_stderr(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool make_wake() {
  g_wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return g_wake_fd >= 0;
}

void wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_wake_fd, &one, sizeof one);
}

void wait_for_wake(int ms) {
  pollfd p{g_wake_fd, POLLIN, 0};
  int n;
  do n = ::poll(&p, 1, ms);
  while (n < 0 && errno == EINTR && g_signal.load() == 0);
  if (n > 0) {
    std::uint64_t count;
    [[maybe_unused]] const ssize_t r = ::read(g_wake_fd, &count, sizeof count);
  }
}

void catch_stop_requests() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : kStopSignals) {
    // A signal the program was started to ignore stays ignored (a job in the background).
    struct sigaction before {};
    if (::sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
}

int stop_requested() { return g_signal.load(); }

void end_as_stopped(int request) {
  ::signal(request, SIG_DFL);
  ::raise(request);
  std::_Exit(128 + request);  // not reached: the signal ends the process
}

}  // namespace qovi_demo::playground::platform
