#include "qovi_demo/src/playground/platform/files.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "qovi_demo/src/playground/platform/text_windows.hpp"

namespace qovi_demo::playground::platform {
namespace {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

// A file being read stays open to others, to read, write and rename it, as fopen leaves it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path of the object the handle holds as the system reached it, every link and
// junction followed ("\\?\C:\..." or "\\?\UNC\..."); nothing when it has none.
std::optional<std::wstring> final_path(HANDLE h) {
  std::wstring out(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return std::nullopt;
    if (n < out.size()) {
      out.resize(n);
      return out;
    }
    out.resize(n);  // too small: n counts the room the path needs
  }
}

// Whether `path` lies below the folder `folder`, whole segment by whole segment.
bool below(std::wstring_view path, std::wstring_view folder) {
  if (!folder.empty() && folder.back() == L'\\') folder.remove_suffix(1);  // a drive's root
  return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == L'\\';
}

}  // namespace

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(wide(text)); }
std::string path_to_utf8(const std::filesystem::path& path) { return utf8(path.native()); }
std::FILE* open_for_reading(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"rb"); }

bool is_separator(char c) noexcept { return c == '/' || c == '\\'; }

// As the system reads a name: a second character that is a colon makes the first a drive.
bool has_drive_prefix(std::string_view segment) {
  const std::wstring w = wide(segment);
  return w.size() >= 2 && w[1] == L':';
}

// The file is opened first and its final path checked after: what is read is the file
// whose place was checked, whatever is renamed or linked meanwhile.
std::FILE* open_inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const Handle dir(::CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!dir.ok()) return nullptr;
  Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
  // Only a file on a disk: not a device, a pipe or the console.
  if (!file.ok() || ::GetFileType(file.get()) != FILE_TYPE_DISK) return nullptr;
  const auto folder_path = final_path(dir.get());
  const auto file_path = final_path(file.get());
  if (!folder_path || !file_path || !below(*file_path, *folder_path)) return nullptr;
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file.get()), _O_RDONLY | _O_BINARY);
  if (fd < 0) return nullptr;
  file.release();  // the descriptor owns it now
  std::FILE* f = ::_fdopen(fd, "rb");
  if (f == nullptr) ::_close(fd);
  return f;
}

}  // namespace qovi_demo::playground::platform
