#pragma once
// Test workspaces: a fresh folder under the system's temporary folder, and files given a
// chosen modification time, to the nanosecond where the file system keeps it (100 ns on
// Windows).

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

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

// Writes "x" into the file, then sets its modification (and access) time to `sec` seconds
// and `nsec` nanoseconds after 1970 (before it when negative).
inline void write_with_time(const std::filesystem::path& file, long long sec, long nsec) {
  std::ofstream(file) << "x";
#ifdef _WIN32
  // FILETIME counts 100 ns from 1601.
  constexpr long long kSecondsFrom1601To1970 = 11644473600LL;
  const auto ticks = static_cast<std::uint64_t>((sec + kSecondsFrom1601To1970) * 10'000'000LL + nsec / 100);
  FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << file;
  const bool set = SetFileTime(handle, nullptr, &time, &time) != 0;
  CloseHandle(handle);
  ASSERT_TRUE(set) << file;
#else
  struct timespec times[2] = {{sec, nsec}, {sec, nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
#endif
}

}  // namespace qovi_showcase_tests
