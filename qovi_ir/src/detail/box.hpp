// Box<T>: one owned, separately allocated T that is never empty. Sub-expressions, nested
// rules and bindings live in boxes so that the recursive types have a fixed size.
// Copying a box copies the whole tree under it; moving hands the tree over and leaves
// the source to be destroyed or assigned only.
#pragma once

#include <concepts>
#include <utility>

namespace qovi_ir::detail {

template <class T>
class Box {
 public:
  // From anything a T is made of, so `Expr::Not{Expr::Field{"a"}}` reads as it nests.
  template <class U>
  requires(!std::same_as<std::remove_cvref_t<U>, Box> && std::constructible_from<T, U&&>) Box(U&& value)
      : p_(new T(std::forward<U>(value))) {}  // NOLINT: implicit by design

  Box(const Box& o) : p_(new T(*o.p_)) {}
  Box(Box&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Box& operator=(const Box& o) {
    Box copy(o);
    std::swap(p_, copy.p_);
    return *this;
  }
  Box& operator=(Box&& o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~Box() { delete p_; }

  const T& operator*() const noexcept { return *p_; }
  T& operator*() noexcept { return *p_; }
  const T* operator->() const noexcept { return p_; }
  T* operator->() noexcept { return p_; }
  const T* get() const noexcept { return p_; }

 private:
  T* p_;
};

}  // namespace qovi_ir::detail
