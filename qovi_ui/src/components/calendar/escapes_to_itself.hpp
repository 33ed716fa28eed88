// The compile-time proof that a fixed text may be written without escaping.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/escape.hpp"

namespace qovi_ui::components::calendar::calendar {

// True when HTML escaping (text or attribute) would leave `s` unchanged, so that it may
// be written as it stands: it holds none of the bytes the attribute escaper stops on
// (a superset of the text escaper's).
constexpr bool escapes_to_itself(std::string_view s) noexcept {
  for (char c : s)
    if (qovi_core::shared::detail::kSpecial<true>[static_cast<unsigned char>(c)]) return false;
  return true;
}

}  // namespace qovi_ui::components::calendar::calendar
