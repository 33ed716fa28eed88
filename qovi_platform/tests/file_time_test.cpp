#include "qovi_platform/src/file_time.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "qovi_platform/tests/set_file_time.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with its files at the end.
class FileTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qovi_file_time_" + std::to_string(std::random_device{}()));
    ASSERT_TRUE(fs::create_directory(dir_));
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path file(const fs::path& name) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << "x";
    return p;
  }
  fs::path dir_;
};

// Times around the epoch and far from it, kept to the nanosecond as far as every system
// here keeps them (Windows counts in 100 ns), and whole seconds counted down before 1970.
TEST_F(FileTimeTest, ReadsTheTimeThatWasSet) {
  struct Case {
    std::int64_t seconds;
    std::uint32_t nanoseconds;
  };
  const Case cases[] = {
      {1'700'000'000, 123'456'700}, {0, 0}, {1, 999'999'900}, {4'102'444'800, 100},  // 2100
      {-1, 500'000'000},            {-86'401, 0},                                    // before 1970
  };
  const fs::path p = file("plain.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + "." + std::to_string(c.nanoseconds));
    ASSERT_TRUE(qovi_platform_test::set_modification_time(p, c.seconds, c.nanoseconds));
    const std::optional<qovi_platform::FileTime> t = qovi_platform::modification_time(p);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->seconds, c.seconds);
    EXPECT_EQ(t->nanoseconds, c.nanoseconds);
  }
}

// Names beyond ASCII reach the system whole (Windows takes them as UTF-16), and so do folders.
TEST_F(FileTimeTest, NamesBeyondAsciiAndFolders) {
  const fs::path named = file(fs::path(u8"caf\u00e9 \u65e5\u672c.txt"));
  ASSERT_TRUE(qovi_platform_test::set_modification_time(named, 1'234'567'890, 0));
  const auto t = qovi_platform::modification_time(named);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->seconds, 1'234'567'890);

  const fs::path folder = dir_ / "folder";
  ASSERT_TRUE(fs::create_directory(folder));
  ASSERT_TRUE(qovi_platform_test::set_modification_time(folder, 1'000'000'000, 0));
  const auto f = qovi_platform::modification_time(folder);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->seconds, 1'000'000'000);
}

TEST_F(FileTimeTest, NothingForWhatCannotBeReached) {
  EXPECT_FALSE(qovi_platform::modification_time(dir_ / "missing.txt").has_value());
  EXPECT_FALSE(qovi_platform::modification_time(dir_ / "missing" / "inner.txt").has_value());
  EXPECT_FALSE(qovi_platform::modification_time(fs::path()).has_value());
}

// A link answers with its target's time, not its own.
TEST_F(FileTimeTest, FollowsLinks) {
  const fs::path target = file("target.txt");
  ASSERT_TRUE(qovi_platform_test::set_modification_time(target, 1'500'000'000, 0));
  std::error_code error;
  fs::create_symlink(target, dir_ / "link.txt", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  const auto t = qovi_platform::modification_time(dir_ / "link.txt");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->seconds, 1'500'000'000);
}

}  // namespace
