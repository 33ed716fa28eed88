// The sportswear stylesheet that both pages carry inline in their head.
#pragma once

#include <string_view>

namespace qovi_showcase::nike {

extern const std::string_view NIKE_CSS;

}  // namespace qovi_showcase::nike
