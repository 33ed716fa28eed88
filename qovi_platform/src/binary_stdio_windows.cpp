/*
 * Switches the C runtime's descriptors behind stdin and stdout to untranslated binary mode.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "qovi_platform/src/binary_stdio.hpp"

namespace qovi_platform {

void use_binary_stdio() noexcept {
  (void)::_setmode(::_fileno(stdin), _O_BINARY);
  (void)::_setmode(::_fileno(stdout), _O_BINARY);
}

}  // namespace qovi_platform
