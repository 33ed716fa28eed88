// Compile-time joining of static markup pieces, so that a run of fixed markup built from
// named constants (class texts, CDN hosts) is still appended as one chunk.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qovi_core::shared {

namespace detail {
template <const std::string_view&... Parts>
struct StaticJoin {
  static constexpr std::size_t size = (std::size_t{0} + ... + Parts.size());
  static constexpr std::array<char, size + 1> chars = [] {
    std::array<char, size + 1> out{};
    std::size_t at = 0;
    for (std::string_view part : {Parts...})
      for (char c : part) out[at++] = c;
    return out;
  }();
};
}  // namespace detail

// The pieces joined without separators, as one static text.
template <const std::string_view&... Parts>
inline constexpr std::string_view static_join{detail::StaticJoin<Parts...>::chars.data(),
                                              detail::StaticJoin<Parts...>::size};

}  // namespace qovi_core::shared
