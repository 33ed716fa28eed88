// Compile-time joining of static markup pieces, so that a run of fixed markup built from
// literals and named constants (class texts, CDN hosts, shared icons) is still appended
// as one chunk.
//
//   cx.chunk(joined<R"(</span>)", piece<kHeartButton>, R"(</div>)">);   // literals inline
//   static_join<kHeadStart, kEsModuleHost, kImportMapEnd>                 // named pieces only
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

// A fixed text held by value, so that it can be a template argument: a string literal
// converts to it, and `piece<kName>` lifts a named constant.
template <std::size_t N>
struct Piece {
  char chars[N]{};
  constexpr Piece(const char (&s)[N]) noexcept {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr explicit Piece(std::string_view s) noexcept {
    for (std::size_t i = 0; i + 1 < N; ++i) chars[i] = s[i];
  }
  constexpr std::string_view view() const noexcept { return {chars, N - 1}; }
};

template <const std::string_view& S>
inline constexpr Piece<S.size() + 1> piece{S};

namespace detail {
template <Piece... Parts>
struct Joined {
  static constexpr std::size_t size = (std::size_t{0} + ... + Parts.view().size());
  static constexpr std::array<char, size + 1> chars = [] {
    std::array<char, size + 1> out{};
    std::size_t at = 0;
    for (std::string_view part : {Parts.view()...})
      for (char c : part) out[at++] = c;
    return out;
  }();
};
}  // namespace detail

// Literals and lifted constants joined without separators, as one static text.
template <Piece... Parts>
inline constexpr std::string_view joined{detail::Joined<Parts...>::chars.data(), detail::Joined<Parts...>::size};

}  // namespace qovi_core::shared
