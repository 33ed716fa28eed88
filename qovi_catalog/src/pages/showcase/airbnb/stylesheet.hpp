// The rental showcase stylesheet, written inline in every rental page's head.
#pragma once

#include <string_view>

namespace qovi_catalog::pages::showcase::airbnb {

inline constexpr std::string_view kAirStylesheet = "";

}  // namespace qovi_catalog::pages::showcase::airbnb
