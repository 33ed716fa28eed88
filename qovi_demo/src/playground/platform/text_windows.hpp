// Text between the program's UTF-8 and the wide strings of the Windows interfaces.
#pragma once

#include <string>
#include <string_view>

namespace qovi_demo::playground::platform {

// Bytes that are not UTF-8 become U+FFFD.
std::wstring wide(std::string_view utf8_text);
std::string utf8(std::wstring_view wide_text);
// The variable's value, empty when it is not set.
std::wstring environment_variable(const wchar_t* name);

}  // namespace qovi_demo::playground::platform
