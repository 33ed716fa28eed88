// The server's listening socket, bound before the runtime takes it over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qovi_demo::playground::platform {

// A bound, listening TCP socket (the system's handle to it) and its port.
struct Listener {
  std::intptr_t socket = -1;
  int port = 0;
};

// Binds the first port of `first_port`..`last_port` that no other socket holds, on the IPv4
// address `host`; nothing when `host` is no such address or every port is taken.
std::optional<Listener> bind_first_free_port(const std::string& host, int first_port, int last_port);

}  // namespace qovi_demo::playground::platform
