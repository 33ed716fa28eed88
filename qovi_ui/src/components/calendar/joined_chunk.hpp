// Compile-time joining of static markup pieces, so that every run of fixed markup is
// appended as one chunk while each class text is still spelled out only once.
#pragma once

#include <cstddef>
#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_ui::components::calendar::calendar {

// The pieces joined without separators, as one static text.
template <const std::string_view&... Parts>
inline constexpr std::string_view joined_chunk = qovi_core::shared::static_join<Parts...>;

// True when HTML escaping (text or attribute) would leave `s` unchanged, so that it may
// be written as it stands.
constexpr bool escapes_to_itself(std::string_view s) noexcept {
  for (char c : s) {
    switch (static_cast<unsigned char>(c)) {
      case '&': case '<': case '>': case '"': case '\'': case 0: case 0xC2: return false;
      default: break;
    }
  }
  return true;
}

}  // namespace qovi_ui::components::calendar::calendar
