// Child processes on Windows, run under Wine: the arguments reach the child as given
// (quoted for the C runtime's parser), the exit status comes back, and a program that is
// not there is an error with the system's text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qovi_demo/src/playground/platform/child_process.hpp"

namespace qovi_demo::playground::platform {
namespace {

using ::testing::EndsWith;

std::vector<std::string> reported_arguments(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<std::string> args;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\0', at);
    args.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return args;
}

TEST(ChildProcessWindows, ArgumentsArriveAsGiven) {
  const std::filesystem::path report = std::filesystem::temp_directory_path() / "qovi-stand-in-args";
  std::filesystem::remove(report);
  const std::vector<std::string> args = {
      "plain", "two words", "", "say \"hi\"", "back\\slash", "ends\\", "ends\\\\", "\\\"", "tab\there", "a&b|c>d",
  };
  ChildSpec spec{QOVI_STAND_IN, args, std::filesystem::temp_directory_path(), {{"QOVI_STAND_IN_REPORT", report.string()}}};
  const SpawnResult started = spawn_child(spec);
  ASSERT_TRUE(started.child) << started.error;
  const ChildEnd end = wait_for_child(*started.child);
  EXPECT_TRUE(end.known);
  EXPECT_FALSE(end.success);
  EXPECT_EQ(end.how, "exit status 7");
  EXPECT_EQ(reported_arguments(report), args);
  std::filesystem::remove(report);
}

TEST(ChildProcessWindows, MissingProgramIsAnError) {
  const SpawnResult started = spawn_child({"qovi-no-such-program", {}, std::filesystem::temp_directory_path(), {}});
  EXPECT_FALSE(started.child);
  EXPECT_THAT(started.error, EndsWith(" (os error 2)"));
}

}  // namespace
}  // namespace qovi_demo::playground::platform
