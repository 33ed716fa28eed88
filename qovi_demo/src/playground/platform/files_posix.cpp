#include "qovi_demo/src/playground/platform/files.hpp"

#include <optional>

namespace qovi_demo::playground::platform {
namespace {

// The file `path` names once every symbolic link on the way is followed, or nothing when
// it does not exist or lies outside `folder` (followed the same way).
std::optional<std::filesystem::path> resolved_inside(const std::filesystem::path& folder,
                                                     const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::canonical(folder, ec);
  if (ec) return std::nullopt;
  std::filesystem::path real = std::filesystem::canonical(path, ec);
  if (ec) return std::nullopt;
  auto r = root.begin();
  for (auto p = real.begin(); r != root.end(); ++r, ++p)
    if (p == real.end() || *p != *r) return std::nullopt;
  return real;
}

}  // namespace

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(std::string(text)); }
std::string path_to_utf8(const std::filesystem::path& path) { return path.native(); }
std::FILE* open_for_reading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

bool is_separator(char c) noexcept { return c == '/'; }
bool has_drive_prefix(std::string_view) { return false; }

std::FILE* open_inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const auto real = resolved_inside(folder, path);
  return real ? open_for_reading(*real) : nullptr;
}

}  // namespace qovi_demo::playground::platform
