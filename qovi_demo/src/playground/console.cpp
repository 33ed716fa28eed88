#include "qovi_demo/src/playground/console.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qovi_demo::playground {
namespace {

// How long the writer gathers after the first line, and how much one thread may gather
// before it writes itself (a console that does not keep up slows the threads, as before).
constexpr int kGatherMs = 20;
constexpr std::size_t kMostGathered = 1 << 20;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Writes all of `bytes` to standard error, going on after interruptions; gives up on an error.
void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

struct ThreadLines {
  std::mutex mutex;
  std::string text;
};

std::atomic<bool> g_started{false};
std::atomic<int> g_signal{0};
int g_wake_fd = -1;

void wake_writer() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_wake_fd, &one, sizeof one);
}

extern "C" void on_stop_signal(int sig) {
  const int saved = errno;
  g_signal.store(sig);
  wake_writer();
  // Should the writer not get to end the process (a console that takes nothing more), the
  // alarm ends it.
  ::alarm(2);
  errno = saved;
}

class Console {
 public:
  static Console& get() {
    static Console* const console = new Console;  // kept to the very end of the process
    return *console;
  }

  void line(std::string_view text) {
    ThreadLines& mine = local();
    {
      std::lock_guard lock(mine.mutex);
      if (mine.text.size() + text.size() <= kMostGathered) {
        mine.text.append(text);
      } else {
        write_all(mine.text);
        write_all(text);
        mine.text.clear();
        return;
      }
    }
    // Read first: the flag is set by the first line after each write, and an exchange by
    // every thread for every line would pull its cache line from core to core.
    if (!pending_.load(std::memory_order_relaxed) && !pending_.exchange(true)) wake_writer();
  }

  void flush() {
    // One gathering at a time, into text that keeps its room from one write to the next.
    std::lock_guard flushing(flush_mutex_);
    out_.clear();
    {
      std::lock_guard lock(registry_mutex_);
      for (auto it = threads_.begin(); it != threads_.end();) {
        {
          std::lock_guard lock(it->get()->mutex);
          out_ += it->get()->text;
          it->get()->text.clear();
        }
        // A thread that has ended holds no more lines.
        it = it->use_count() == 1 ? threads_.erase(it) : it + 1;
      }
    }
    write_all(out_);
    if (out_.capacity() > kMostGathered) std::string().swap(out_);
  }

  // The writer: waits for a first line, gathers for a moment, writes; on a stopping signal
  // writes what is left and ends the process as the signal would have.
  [[noreturn]] void run() {
    for (;;) {
      wait_for_wake(-1);
      wait_for_wake(kGatherMs);
      pending_.store(false);  // a line handed over from here on wakes the writer again
      flush();
    }
  }

 private:
  ThreadLines& local() {
    thread_local std::shared_ptr<ThreadLines> mine = [this] {
      auto lines = std::make_shared<ThreadLines>();
      std::lock_guard lock(registry_mutex_);
      threads_.push_back(lines);
      return lines;
    }();
    return *mine;
  }

  // Waits until the wake counter is set or `ms` pass (-1: no limit).
  void wait_for_wake(int ms) {
    pollfd p{g_wake_fd, POLLIN, 0};
    int n;
    do n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR && g_signal.load() == 0);
    if (n > 0) {
      std::uint64_t count;
      [[maybe_unused]] const ssize_t r = ::read(g_wake_fd, &count, sizeof count);
    }
    if (const int sig = g_signal.load()) {
      flush();
      ::signal(sig, SIG_DFL);
      ::raise(sig);
      std::_Exit(128 + sig);  // not reached: the signal ends the process
    }
  }

  std::atomic<bool> pending_{false};
  std::mutex flush_mutex_;
  std::string out_;
  std::mutex registry_mutex_;
  std::vector<std::shared_ptr<ThreadLines>> threads_;
};

}  // namespace

void console_line(std::string_view line) {
  if (!g_started.load(std::memory_order_acquire)) {
    write_all(line);
    return;
  }
  Console::get().line(line);
}

void flush_console() {
  if (g_started.load(std::memory_order_acquire)) Console::get().flush();
}

void start_console_writer() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (g_wake_fd < 0) return;  // lines keep being written at once
    Console::get();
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
    std::thread([] { Console::get().run(); }).detach();
    std::atexit(flush_console);
    g_started.store(true, std::memory_order_release);
  });
}

}  // namespace qovi_demo::playground
