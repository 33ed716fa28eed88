/*
 * Reports no limit on Windows, without asking the system for one.
 */
#include "qovi_demo/src/playground/platform/resource_limits.hpp"

namespace qovi_demo::playground::platform {

std::optional<std::size_t> raise_open_file_limit() { return std::nullopt; }

}  // namespace qovi_demo::playground::platform
