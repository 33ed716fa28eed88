#include "qovi_demo/src/playground/static_files.hpp"

#include <cstdio>
#include <memory>
#include <vector>

#include "qovi_demo/src/playground/platform/files.hpp"

namespace qovi_demo::playground {
namespace {

bool ends_with(std::string_view s, std::string_view suffix) noexcept {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The whole file below `folder`, or nothing when it cannot be read (missing, a folder, no
// permission) or is reached through a link that leads out of the folder.
std::optional<std::string> read_whole_file(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(platform::open_inside(folder, path), &std::fclose);
  if (!f) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
    out.append(buf, n);
    if (n < sizeof buf) break;
  }
  if (std::ferror(f.get())) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::filesystem::path> contained_path(const std::filesystem::path& folder, std::string_view param) {
  if (!param.empty() && platform::is_separator(param.front())) return std::nullopt;
  // Resolve the segments lexically: "." and empty segments vanish, ".." removes the one
  // before it; climbing above the folder is refused, and so is a segment with a drive
  // prefix, which would replace the folder instead of naming something in it.
  std::vector<std::string_view> kept;
  std::size_t at = 0;
  while (at <= param.size()) {
    std::size_t end = at;
    while (end < param.size() && !platform::is_separator(param[end])) ++end;
    const std::string_view seg = param.substr(at, end - at);
    if (platform::has_drive_prefix(seg)) return std::nullopt;
    if (seg == "..") {
      if (kept.empty()) return std::nullopt;
      kept.pop_back();
    } else if (!seg.empty() && seg != ".") {
      kept.push_back(seg);
    }
    at = end + 1;
  }
  std::filesystem::path out = folder;
  for (std::string_view seg : kept) out /= platform::path_from_utf8(seg);
  return out;
}

std::string_view asset_content_type(std::string_view name) noexcept {
  if (ends_with(name, ".js")) return "application/javascript; charset=utf-8";
  if (ends_with(name, ".css")) return "text/css; charset=utf-8";
  return "application/octet-stream";
}

std::string_view image_content_type(std::string_view file_name) noexcept {
  const std::size_t dot = file_name.rfind('.');
  // No extension: no dot, the only dot leading the name, or the name "..".
  if (dot == std::string_view::npos || dot == 0 || file_name == "..") return "application/octet-stream";
  const std::string_view ext = file_name.substr(dot + 1);
  if (ext == "png") return "image/png";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "webp") return "image/webp";
  return "application/octet-stream";
}

Response serve_file(const std::filesystem::path& folder, std::string_view param, FileKind kind) {
  // No file name holds a NUL: such a name cannot be found (and must not be cut short).
  if (param.find('\0') != std::string_view::npos) return plain_text(404, "Not found");
  const auto path = contained_path(folder, param);
  if (!path) return plain_text(403, "Forbidden");
  // A name inside the folder may still be a link to a file outside it: not found.
  auto bytes = read_whole_file(folder, *path);
  if (!bytes) return plain_text(404, "Not found");
  std::string_view type;
  switch (kind) {
    case FileKind::Font: type = "font/woff2"; break;
    case FileKind::Asset: type = asset_content_type(param); break;
    case FileKind::AirbnbImage: type = image_content_type(platform::path_to_utf8(path->filename())); break;
    case FileKind::NikeImage: type = "image/png"; break;
  }
  return respond(200, type, std::move(*bytes));
}

Reply serve_file_offloaded(std::filesystem::path folder, std::string param, FileKind kind) {
  return Offload{[folder = std::move(folder), param = std::move(param), kind] { return serve_file(folder, param, kind); }};
}

}  // namespace qovi_demo::playground
