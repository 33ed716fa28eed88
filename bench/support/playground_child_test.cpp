// A benchmark killed by a signal takes its playground child with it: nothing is left
// running on the benchmark's ports.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "bench/support/playground_child.hpp"

namespace qovi_bench {
namespace {

// True while `pid` runs: neither gone nor ended and waiting to be reaped.
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

TEST(PlaygroundChild, EndsWhenTheBenchmarkIsKilled) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // The benchmark: starts a child that writes the banner and then waits, tells its pid,
  // and waits to be killed.
  const pid_t bench = ::fork();
  ASSERT_GE(bench, 0);
  if (bench == 0) {
    PlaygroundChild child;
    const bool started = child.start("/bin/sh", {"-c", "echo '  running at http://localhost:1' >&2; exec sleep 60"});
    const pid_t pid = started ? child.pid : -1;
    (void)!::write(report[1], &pid, sizeof pid);
    for (;;) ::pause();
  }
  ::close(report[1]);
  pid_t child = -1;
  ASSERT_EQ(::read(report[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
  ::close(report[0]);
  ASSERT_GT(child, 0);
  EXPECT_TRUE(running(child));

  ::kill(bench, SIGKILL);
  ::waitpid(bench, nullptr, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (running(child) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // ended by the system: no event to wait on
  EXPECT_FALSE(running(child)) << "the child outlived the benchmark";
  if (running(child)) ::kill(child, SIGKILL);
}

}  // namespace
}  // namespace qovi_bench
