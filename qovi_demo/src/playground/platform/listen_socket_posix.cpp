/*
 * Tries the ports in rising order and returns the first socket that both binds and listens; the
 * caller owns it from then on.
 */
#include "qovi_demo/src/playground/platform/listen_socket.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qovi_demo::playground::platform {

std::optional<Listener> bind_first_free_port(const std::string& host, int first_port, int last_port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) return std::nullopt;
  for (int port = first_port; port <= last_port; ++port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    // Lets a restarted server bind while old connections on the port linger in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, SOMAXCONN) == 0)
      return Listener{fd, port};
    ::close(fd);
  }
  // Also reached at once when first_port is above last_port.
  return std::nullopt;
}

}  // namespace qovi_demo::playground::platform
