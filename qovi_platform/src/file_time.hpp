// A file's last modification time, as the system keeps it.
#ifndef QOVI_PLATFORM_SRC_FILE_TIME_HPP
#define QOVI_PLATFORM_SRC_FILE_TIME_HPP

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qovi_platform {

// Seconds since 1970-01-01 UTC (negative before it) and the nanoseconds within that second
// (0 to 999'999'999), whatever the system's own epoch and resolution.
struct FileTime {
  std::int64_t seconds;
  std::uint32_t nanoseconds;
};

// The modification time of the file that `path` names, following symbolic links; nothing
// when the file cannot be reached.
std::optional<FileTime> modification_time(const std::filesystem::path& path) noexcept;

}  // namespace qovi_platform

#endif
