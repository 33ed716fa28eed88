// Which standard container a field kind is, for the JSON writer and the debug printer.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "qovi_ir/src/detail/box.hpp"

namespace qovi_ir::detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

// Borrowed lists (a rule's accepted file extensions): printed, but not in the JSON form.
template <class T>
inline constexpr bool kIsSpan = false;
template <class T>
inline constexpr bool kIsSpan<std::span<T>> = true;

template <class T>
inline constexpr bool kIsPair = false;
template <class A, class B>
inline constexpr bool kIsPair<std::pair<A, B>> = true;

template <class T>
inline constexpr bool kIsBox = false;
template <class T>
inline constexpr bool kIsBox<Box<T>> = true;

}  // namespace qovi_ir::detail
