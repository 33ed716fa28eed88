// Files under the catalog's public folders: fonts, assets and the two showcases' images.
// Each request reads the whole file anew; a name that leads outside its folder is
// refused before anything is read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "qovi_demo/src/playground/reply.hpp"

namespace qovi_demo::playground {

// How a route names the content type of a found file.
enum class FileKind : std::uint8_t {
  Font,         // "font/woff2", always
  Asset,        // by the ending of the requested name (".js", ".css")
  AirbnbImage,  // by the file name's extension (png, jpg, jpeg, webp)
  NikeImage,    // "image/png", always
};

// Joins `param` to `folder` and resolves its dot segments without touching the disk; no
// value when the name is absolute or leads outside the folder.
std::optional<std::filesystem::path> contained_path(const std::filesystem::path& folder, std::string_view param);

std::string_view asset_content_type(std::string_view name) noexcept;
std::string_view image_content_type(std::string_view file_name) noexcept;

// The answer for a file of `kind` named `param` under `folder`: 200 with the bytes, 403
// "Forbidden" or 404 "Not found" (also for a symbolic link that leads out of the folder).
Response serve_file(const std::filesystem::path& folder, std::string_view param, FileKind kind);

// The same, with the read handed to the blocking-task pool (fonts and images).
Reply serve_file_offloaded(std::filesystem::path folder, std::string param, FileKind kind);

}  // namespace qovi_demo::playground
