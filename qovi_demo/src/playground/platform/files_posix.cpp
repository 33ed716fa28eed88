#include "qovi_demo/src/playground/platform/files.hpp"

namespace qovi_demo::playground::platform {

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(std::string(text)); }
std::string path_to_utf8(const std::filesystem::path& path) { return path.native(); }
std::FILE* open_for_reading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace qovi_demo::playground::platform
