// The wire names of the mobile model's plain enumerations: each enumeration lists its
// member names once, in member order, and the reader and writer both index that list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qovi_ui::mobile {

// Specialised next to each enumeration: `names` in member order and `expected`, the
// item a reader names when the input does not fit.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::names;
  EnumNames<E>::expected;
};

template <NamedEnum E>
constexpr std::string_view enum_name(E e) noexcept {
  return EnumNames<E>::names[static_cast<std::size_t>(e)];
}

template <NamedEnum E>
constexpr std::optional<E> enum_from_name(std::string_view name) noexcept {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace qovi_ui::mobile
