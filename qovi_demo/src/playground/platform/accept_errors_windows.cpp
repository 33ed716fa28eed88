#include "qovi_demo/src/playground/platform/accept_errors.hpp"

#include <winsock2.h>
#include <windows.h>

namespace qovi_demo::playground::platform {

// An accept completes through its completion port with a Windows error code, or fails at
// once with a Winsock one; each names a connection that ended before it was taken. Wine
// ends the accept of a connection reset in the queue with ERROR_UNEXP_NET_ERR, Windows
// with ERROR_NETNAME_DELETED.
bool ends_one_connection(int code) noexcept {
  switch (code) {
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
    case ERROR_SEM_TIMEOUT:
    case ERROR_CONNECTION_REFUSED:
    case ERROR_CONNECTION_ABORTED:
    case WSAECONNRESET:
    case WSAECONNABORTED:
    case WSAECONNREFUSED:
    case WSAENETRESET:
    case WSAETIMEDOUT:
      return true;
    default:
      return false;
  }
}

}  // namespace qovi_demo::playground::platform
