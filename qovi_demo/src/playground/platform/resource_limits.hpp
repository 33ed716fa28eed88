// The process's limit of open files, which bounds the connections the server can hold.
#pragma once

#include <cstddef>
#include <optional>

namespace qovi_demo::playground::platform {

// Raises the limit of open files to the most allowed and returns it; nothing when the
// system sets no such limit per process (Windows: sockets are bounded by memory alone).
std::optional<std::size_t> raise_open_file_limit();

}  // namespace qovi_demo::playground::platform
