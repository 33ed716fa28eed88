// The program's command-line arguments as UTF-8 text, whatever the system's own form: bytes
// on POSIX systems, UTF-16 on Windows, where `argv` holds them in the ANSI code page and a
// character outside it (a Cyrillic folder name on a Western system) is lost.
#pragma once

#include <string>
#include <vector>

namespace qovi_demo::playground::platform {

// `argc` and `argv` as main received them; the first is the program's own name.
std::vector<std::string> utf8_arguments(int argc, char** argv);

}  // namespace qovi_demo::playground::platform
