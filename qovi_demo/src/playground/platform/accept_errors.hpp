// Which errors of an accept concern one connection alone: a client that reset, aborted or
// was refused before the server took its connection. The accept loop goes on at once after
// such an error, and waits after any other (out of sockets and the like), so that a lasting
// fault does not spin it.
#pragma once

namespace qovi_demo::playground::platform {

// `code`: the system's error number as the socket layer reports it (errno on POSIX
// systems; a Windows or Winsock error code on Windows).
bool ends_one_connection(int code) noexcept;

}  // namespace qovi_demo::playground::platform
