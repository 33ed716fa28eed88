// Cache-busting URLs for static assets: the path followed by "?v=" and the source file's
// modification time in milliseconds, so browsers fetch the asset again after a change.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qovi_showcase::airbnb {

namespace shared {

// Versions "/qovi.js", "/qovi.css" and paths under "/assets/" from the catalog folder fixed
// when the program was built (catalog_dir.hpp): the source tree's, or that of an installed
// library. Any other path, or a file that cannot be read, comes back as is.
std::string versioned_asset_path(std::string_view path);

// The same, looking files up under `catalog_dir` (the catalog library's source directory;
// its parent holds the UI runtime folder).
std::string versioned_asset_path(std::string_view path, const std::filesystem::path& catalog_dir);

}  // namespace shared

using shared::versioned_asset_path;

}  // namespace qovi_showcase::airbnb
