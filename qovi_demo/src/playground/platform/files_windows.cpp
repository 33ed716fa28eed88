#include "qovi_demo/src/playground/platform/files.hpp"

#include "qovi_demo/src/playground/platform/text_windows.hpp"

namespace qovi_demo::playground::platform {

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(wide(text)); }
std::string path_to_utf8(const std::filesystem::path& path) { return utf8(path.native()); }
std::FILE* open_for_reading(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"rb"); }

}  // namespace qovi_demo::playground::platform
