#include "qovi_demo/src/playground/platform/arguments.hpp"

#include <windows.h>
#include <shellapi.h>

#include "qovi_demo/src/playground/platform/text_windows.hpp"

namespace qovi_demo::playground::platform {

// The arguments read again from the UTF-16 command line, by the rules the C runtime split
// it with.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide_args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide_args == nullptr || count != argc) {
    if (wide_args != nullptr) ::LocalFree(wide_args);
    return std::vector<std::string>(argv, argv + argc);  // the C runtime's reading, as it stands
  }
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(utf8(wide_args[i]));
  ::LocalFree(wide_args);
  return out;
}

}  // namespace qovi_demo::playground::platform
