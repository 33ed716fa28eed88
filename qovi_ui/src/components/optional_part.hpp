// `OptionalPart<T>`: a part or child that a component may go without, as a root's trigger
// and content or a close wrapper's control.
#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace qovi_ui {

// Holds a T or nothing, read as a `std::optional` is read (`if (p)`, `*p`, `p->`), given
// a T, anything a T is built from, a `std::optional` of either, `std::nullopt` or `{}`, and
// cleared by `= std::nullopt` or `reset()`.
//
// Unlike `std::optional<T>`, it never asks whether T can be built with no arguments. Clang
// asks that of the T in a `std::optional<T>` as soon as the optional's type is complete, and
// answers it for a part by compiling the part's `children{}` initialiser, which fails with an
// error (not a no) where the children are a closure that captures.
template <class T>
class OptionalPart {
  // The T under a type that has no constructor without arguments, so the optional below has
  // nothing to ask T.
  struct Held {
    T part;
    template <class... A>
    constexpr explicit Held(std::in_place_t, A&&... a) : part(std::forward<A>(a)...) {}
  };

 public:
  using value_type = T;

  constexpr OptionalPart() noexcept = default;
  constexpr OptionalPart(std::nullopt_t) noexcept {}
  template <class U = T>
  requires(!std::same_as<std::remove_cvref_t<U>, OptionalPart> && !std::same_as<std::remove_cvref_t<U>, std::nullopt_t> &&
           std::constructible_from<T, U>) constexpr explicit(!std::is_convertible_v<U, T>) OptionalPart(U&& value)
      : held_(std::in_place, std::in_place, std::forward<U>(value)) {}
  // A std::optional of anything a T is built from, as a std::optional takes it.
  template <class U>
  requires std::constructible_from<T, const U&>
  constexpr OptionalPart(const std::optional<U>& other) {
    if (other) held_.emplace(std::in_place, *other);
  }
  template <class U>
  requires std::constructible_from<T, U&&>
  constexpr OptionalPart(std::optional<U>&& other) {
    if (other) held_.emplace(std::in_place, *std::move(other));
  }

  // Clears it, also where T cannot be assigned (a closure), which the assignment from an
  // OptionalPart would need.
  constexpr OptionalPart& operator=(std::nullopt_t) noexcept {
    held_.reset();
    return *this;
  }
  constexpr void reset() noexcept { held_.reset(); }

  constexpr bool has_value() const noexcept { return held_.has_value(); }
  constexpr explicit operator bool() const noexcept { return held_.has_value(); }

  constexpr T& operator*() & noexcept { return held_->part; }
  constexpr const T& operator*() const& noexcept { return held_->part; }
  constexpr T&& operator*() && noexcept { return std::move(held_->part); }
  constexpr const T&& operator*() const&& noexcept { return std::move(held_->part); }
  constexpr T* operator->() noexcept { return &held_->part; }
  constexpr const T* operator->() const noexcept { return &held_->part; }

 private:
  std::optional<Held> held_{};
};

}  // namespace qovi_ui
