/*
 * Reads the modification time with stat, whose seconds already count from 1970, so the epoch needs
 * no conversion.
 */
#include <sys/stat.h>

#include "qovi_platform/src/file_time.hpp"

namespace qovi_platform {

std::optional<FileTime> modification_time(const std::filesystem::path& path) noexcept {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;  // follows links
  return FileTime{static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
}

}  // namespace qovi_platform
