#include "qovi_platform/src/binary_stdio.hpp"

namespace qovi_platform {

void use_binary_stdio() noexcept {}  // text and bytes are the same here

}  // namespace qovi_platform
