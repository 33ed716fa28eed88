#include "qovi_demo/src/playground/platform/listen_socket.hpp"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace qovi_demo::playground::platform {

std::optional<Listener> bind_first_free_port(const std::string& host, int first_port, int last_port) {
  // Counted by the system: the runtime's own start-up and clean-up pair up with theirs.
  static const bool started = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started) return std::nullopt;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) return std::nullopt;
  for (int port = first_port; port <= last_port; ++port) {
    // Overlapped for the completion port the runtime reads it through; kept from children.
    const SOCKET s =
        ::WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET) continue;
    // Here SO_REUSEADDR would let the bind take a port another program listens on; the
    // exclusive use makes a taken port fail to bind, as it does on other systems.
    const BOOL on = TRUE;
    ::setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
    addr.sin_port = htons(static_cast<u_short>(port));
    if (::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && ::listen(s, SOMAXCONN) == 0)
      return Listener{static_cast<std::intptr_t>(s), port};
    ::closesocket(s);
  }
  return std::nullopt;
}

}  // namespace qovi_demo::playground::platform
