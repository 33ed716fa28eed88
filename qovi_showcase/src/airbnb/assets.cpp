#include "qovi_showcase/src/airbnb/assets.hpp"

#include <cstdint>

#include "qovi_platform/src/file_time.hpp"
#include "qovi_showcase/src/airbnb/catalog_dir.hpp"

namespace qovi_showcase::airbnb::shared {

namespace {

// The file behind an asset URL path, or an empty path when the URL is not a known asset.
std::filesystem::path source_file(std::string_view path, const std::filesystem::path& catalog_dir) {
  if (path == "/qovi.js" || path == "/qovi.css") {
    // "/ws/qovi_catalog/" names the same directory as "/ws/qovi_catalog": its parent is "/ws".
    const std::filesystem::path dir = catalog_dir.has_filename() ? catalog_dir : catalog_dir.parent_path();
    const std::filesystem::path root = dir.parent_path();
    if (root.empty() || dir.relative_path().empty()) return {};  // no workspace root
    return root / "qovi_ui" / "runtime" / std::string(path.substr(1));
  }
  constexpr std::string_view kAssets = "/assets/";
  if (path.starts_with(kAssets)) {
    // Appended as text: a rest that starts with "/" must not replace the directory.
    std::string file = (catalog_dir / "public" / "assets").string();
    file += '/';
    file += path.substr(kAssets.size());
    return file;
  }
  return {};
}

void append_decimal(unsigned __int128 v, std::string& out) {
  char digits[40];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  while (n > 0) out.push_back(digits[--n]);
}

}  // namespace

std::string versioned_asset_path(std::string_view path, const std::filesystem::path& catalog_dir) {
  const std::filesystem::path file = source_file(path, catalog_dir);
  if (file.empty()) return std::string(path);

  const std::optional<qovi_platform::FileTime> modified = qovi_platform::modification_time(file);  // follows links
  if (!modified) return std::string(path);
  if (modified->seconds < 0) return std::string(path);  // before 1970

  const unsigned __int128 millis = static_cast<unsigned __int128>(modified->seconds) * 1000u +
                                   static_cast<std::uint64_t>(modified->nanoseconds) / 1'000'000u;
  std::string out(path);
  out += "?v=";
  append_decimal(millis, out);
  return out;
}

std::string versioned_asset_path(std::string_view path) { return versioned_asset_path(path, built_catalog_dir()); }

}  // namespace qovi_showcase::airbnb::shared
