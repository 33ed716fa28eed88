// Thread-local objects with destructors, in threads that end: every destructor runs, once,
// while the thread's storage is still there (it reads another thread-local value of its
// thread). Before the Windows build registered its thread-exit destructors first, such a
// thread crashed as it ended.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_destroyed{0};
std::atomic<int> g_saw_own_value{0};

thread_local int t_mark = 0;

// A function-local object (the JSON reader's kind): a deque of vectors, both allocating.
struct Levels {
  std::deque<std::vector<int>> levels;
  ~Levels() {
    if (t_mark == static_cast<int>(levels.size())) ++g_saw_own_value;
    levels.clear();
    ++g_destroyed;
  }
};

std::vector<int>& level(std::size_t depth) {
  static thread_local Levels scratch;
  while (scratch.levels.size() <= depth) scratch.levels.emplace_back(64, 7);
  return scratch.levels[depth];
}

// One at namespace scope, with a member that allocates.
struct Kept {
  std::vector<char> bytes;
  ~Kept() { ++g_destroyed; }
};
thread_local Kept t_kept;

TEST(ThreadExit, ThreadLocalObjectsEndWithTheirThreads) {
  constexpr int kThreads = 8, kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    g_destroyed = 0;
    g_saw_own_value = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([t] {
        const std::size_t depth = static_cast<std::size_t>(t % 3);
        level(depth).push_back(t);
        t_mark = static_cast<int>(depth) + 1;  // the number of levels
        t_kept.bytes.assign(4096, 'x');
      });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(g_destroyed.load(), 2 * kThreads);
    EXPECT_EQ(g_saw_own_value.load(), kThreads);
  }
}

}  // namespace
