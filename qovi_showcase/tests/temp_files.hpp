#pragma once
// Test workspaces: a fresh folder under the system's temporary folder, and files given a
// chosen modification time (qovi_platform's test helper, to the nanosecond where the file
// system keeps it).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "qovi_platform/tests/set_file_time.hpp"

namespace qovi_showcase_tests {

// A folder <temp>/<stem>-<random> that did not exist before.
inline std::filesystem::path make_temp_folder(std::string_view stem) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path folder = base / (std::string(stem) + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
  ADD_FAILURE() << "no fresh folder under " << base;
  return base / std::string(stem);
}

// Writes "x" into the file, then sets its modification time to `sec` seconds and `nsec`
// nanoseconds after 1970 (before it when negative).
inline void write_with_time(const std::filesystem::path& file, long long sec, long nsec) {
  std::ofstream(file) << "x";
  ASSERT_TRUE(qovi_platform_test::set_modification_time(file, sec, static_cast<std::uint32_t>(nsec))) << file;
}

}  // namespace qovi_showcase_tests
