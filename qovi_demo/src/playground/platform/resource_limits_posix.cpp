/*
 * Lifts the soft limit of open files to the hard limit.
 */
#include "qovi_demo/src/playground/platform/resource_limits.hpp"

#include <sys/resource.h>

namespace qovi_demo::playground::platform {

std::optional<std::size_t> raise_open_file_limit() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return std::nullopt;
  if (files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
  }
  // Read back after the raise, so a refused setrlimit reports the limit still in force.
  return static_cast<std::size_t>(files.rlim_cur);
}

}  // namespace qovi_demo::playground::platform
