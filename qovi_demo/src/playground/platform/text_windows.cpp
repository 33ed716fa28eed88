/*
 * Converts text between UTF-8 and UTF-16 and reads environment variables, sizing each result from
 * what the system reports.
 */
#include "qovi_demo/src/playground/platform/text_windows.hpp"

#include <windows.h>

namespace qovi_demo::playground::platform {

std::wstring wide(std::string_view utf8_text) {
  // The system call fails on a length of zero, so empty text is answered first.
  if (utf8_text.empty()) return {};
  const int size = static_cast<int>(utf8_text.size());
  // Without a buffer the call only counts. The length is given, so no terminator is counted or
  // written.
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8_text.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8_text.data(), size, out.data(), n);
  return out;
}

std::string utf8(std::wstring_view wide_text) {
  if (wide_text.empty()) return {};
  const int size = static_cast<int>(wide_text.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide_text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide_text.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring environment_variable(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD n = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) {
      value.resize(n);
      return value;
    }
    // Here n includes the terminator: a 300-character value gives 301, and the next round returns
    // 300.
    value.resize(n);
  }
}

}  // namespace qovi_demo::playground::platform
