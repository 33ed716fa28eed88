// File names from the program's UTF-8 text, and files opened by name, whatever the
// system's own form of a name (bytes on POSIX systems, UTF-16 on Windows).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace qovi_demo::playground::platform {

// The path of UTF-8 `text`; bytes that are not UTF-8 name nothing that exists.
std::filesystem::path path_from_utf8(std::string_view text);
// The path as UTF-8 text (on POSIX systems: its bytes as they are).
std::string path_to_utf8(const std::filesystem::path& path);
// Opens the file for reading bytes; null when it cannot be opened.
std::FILE* open_for_reading(const std::filesystem::path& path);

// Whether `c` separates the segments of a name: the slash, and on Windows the backslash too.
bool is_separator(char c) noexcept;
// Whether the segment `segment` of a name (it holds no separator) carries a drive prefix
// ("C:", "C:name"): on Windows such a segment names a place of its own instead of a name in
// the folder it is joined to. Never on POSIX systems.
bool has_drive_prefix(std::string_view segment);

// Opens the file `path` for reading bytes when the file the system opens, every link (and
// junction) on the way followed, lies below `folder`, followed the same way; null when it
// lies elsewhere or cannot be opened.
std::FILE* open_inside(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace qovi_demo::playground::platform
