/*
 * Copies the first argc arguments byte for byte into owned strings, converting nothing.
 */
#include "qovi_demo/src/playground/platform/arguments.hpp"

namespace qovi_demo::playground::platform {

std::vector<std::string> utf8_arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace qovi_demo::playground::platform
