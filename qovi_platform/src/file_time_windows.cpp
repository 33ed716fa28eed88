#include <windows.h>

#include "qovi_platform/src/file_time.hpp"

namespace qovi_platform {

namespace {

// A FILETIME counts 100-nanosecond ticks from 1601-01-01 UTC.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

}  // namespace

std::optional<FileTime> modification_time(const std::filesystem::path& path) noexcept {
  // Opened for its attributes alone, sharing everything: a file that another process holds
  // open still answers. Without FILE_FLAG_OPEN_REPARSE_POINT the open follows links, and
  // FILE_FLAG_BACKUP_SEMANTICS lets it open folders too, as stat does.
  const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  FILETIME written{};
  const BOOL ok = ::GetFileTime(file, nullptr, nullptr, &written);
  ::CloseHandle(file);
  if (!ok) return std::nullopt;
  const std::uint64_t ticks = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
  const auto whole = static_cast<std::int64_t>(ticks / kTicksPerSecond);  // below 2^63 / 10^7
  return FileTime{whole - kSecondsFrom1601To1970, static_cast<std::uint32_t>(ticks % kTicksPerSecond) * 100u};
}

}  // namespace qovi_platform
