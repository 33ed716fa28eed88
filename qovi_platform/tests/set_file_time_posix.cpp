/*
 * Sets the modification time through utimensat, reporting failure as false; UTIME_OMIT leaves the
 * access time as it was.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "qovi_platform/tests/set_file_time.hpp"

namespace qovi_platform_test {

bool set_modification_time(const std::filesystem::path& path, std::int64_t seconds, std::uint32_t nanoseconds) {
  const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(nanoseconds)}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace qovi_platform_test
