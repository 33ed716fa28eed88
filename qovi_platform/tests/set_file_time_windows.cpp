/*
 * Sets a file's modification time through a handle opened for writing attributes only.
 */
#include <windows.h>

#include "qovi_platform/tests/set_file_time.hpp"

namespace qovi_platform_test {

bool set_modification_time(const std::filesystem::path& path, std::int64_t seconds, std::uint32_t nanoseconds) {
  const HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Shifts to the 1601 epoch, then counts 100 ns ticks: 1 s and 999'999'900 ns give
  // 116'444'736'019'999'999. A remainder below 100 ns is dropped.
  const auto ticks = static_cast<std::uint64_t>((seconds + 11'644'473'600) * 10'000'000 + nanoseconds / 100);
  const FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const BOOL ok = ::SetFileTime(file, nullptr, nullptr, &written);
  ::CloseHandle(file);
  return ok != 0;
}

}  // namespace qovi_platform_test
