#include "qovi_demo/src/playground/console.hpp"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qovi_demo/src/playground/platform/console_io.hpp"

namespace qovi_demo::playground {
namespace {

// How long the writer gathers after the first line, and how much one thread may gather
// before it writes itself (a console that does not keep up slows the threads, as before).
constexpr int kGatherMs = 20;
constexpr std::size_t kMostGathered = 1 << 20;

using platform::write_stderr;

struct ThreadLines {
  std::mutex mutex;
  std::string text;
};

std::atomic<bool> g_started{false};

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
        write_stderr(mine.text);
        write_stderr(text);
        mine.text.clear();
        return;
      }
    }
    // Read first: the flag is set by the first line after each write, and an exchange by
    // every thread for every line would pull its cache line from core to core.
    if (!pending_.load(std::memory_order_relaxed) && !pending_.exchange(true)) platform::wake();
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
    write_stderr(out_);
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

  // Waits until the writer is woken or `ms` pass (-1: no limit); on a stop request writes
  // what is left and ends the process as the request would have.
  void wait_for_wake(int ms) {
    platform::wait_for_wake(ms);
    if (const int request = platform::stop_requested()) {
      flush();
      platform::end_as_stopped(request);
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
    write_stderr(line);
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
    if (!platform::make_wake()) return;  // lines keep being written at once
    Console::get();
    platform::catch_stop_requests();
    std::thread([] { Console::get().run(); }).detach();
    std::atexit(flush_console);
    g_started.store(true, std::memory_order_release);
  });
}

}  // namespace qovi_demo::playground
