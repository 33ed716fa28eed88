// Compile-time joining of static markup pieces, so that every run of fixed markup is
// appended as one chunk while each class text is still spelled out only once.
#pragma once

#include <cstddef>
#include <string_view>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_ui::components::calendar::calendar {

// The pieces joined without separators, as one static text.
template <const std::string_view&... Parts>
inline constexpr std::string_view joined_chunk = qovi_core::shared::static_join<Parts...>;

// True when HTML escaping (text or attribute) would leave `s` unchanged, so that it may
// be written as it stands: it holds none of the bytes the attribute escaper stops on
// (a superset of the text escaper's).
constexpr bool escapes_to_itself(std::string_view s) noexcept {
  for (char c : s)
    if (qovi_core::shared::detail::kSpecial<true>[static_cast<unsigned char>(c)]) return false;
  return true;
}

}  // namespace qovi_ui::components::calendar::calendar
