/*
 * Sorts accept failures by errno value alone: three connection codes give true, any other false.
 */
#include "qovi_demo/src/playground/platform/accept_errors.hpp"

#include <cerrno>

namespace qovi_demo::playground::platform {

bool ends_one_connection(int code) noexcept {
  return code == ECONNABORTED || code == ECONNREFUSED || code == ECONNRESET;
}

}  // namespace qovi_demo::playground::platform
