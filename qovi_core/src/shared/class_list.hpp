// Component markup helpers: the class-parts list and the writers of class attributes and
// runs of fixed pieces behind the render context's verbs (`classes`, `user_class`, `chunk`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "qovi_core/src/shared/escape.hpp"

namespace qovi_core::shared {

// A fixed-capacity list of borrowed class texts: the base class, per-variant classes,
// then the user class when present and not empty. The component's own classes are
// written as they are; the user class is attribute-escaped (a clean one is copied whole).
template <std::size_t Max>
class ClassParts {
 public:
  constexpr ClassParts() = default;

  // Appends a part; going past the capacity is a programming error.
  constexpr ClassParts& add(std::string_view part) {
    if (count_ == Max) {
      std::fputs("qovi: bounds failure: too many class parts\n", stderr);
      std::abort();
    }
    parts_[count_++] = part;
    return *this;
  }

  // The user class: only when present and not empty.
  constexpr ClassParts& add_user(std::optional<std::string_view> user) {
    if (user && !user->empty()) {
      user_ = count_;
      add(*user);
    }
    return *this;
  }

  constexpr std::size_t size() const noexcept { return count_; }
  constexpr std::string_view operator[](std::size_t i) const noexcept { return parts_[i]; }
  // True for the caller's class, which is written attribute-escaped.
  constexpr bool is_user(std::size_t i) const noexcept { return i == user_; }

  // The parts joined by single spaces: the component's own as they are, the user class
  // attribute-escaped.
  template <class W>
  void write_joined(W& w) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (i) w.push(' ');
      if (is_user(i))
        escape_attr_value(parts_[i], w);
      else
        w.extend(parts_[i]);
    }
  }

 private:
  std::array<std::string_view, Max> parts_{};
  std::size_t count_ = 0;
  std::size_t user_ = Max;  // the user class's index; Max when it has none
};

// ` class="a b c"`, or nothing when the list is empty.
template <std::size_t Max, class W>
void write_class_attr(const ClassParts<Max>& parts, W& w) {
  if (parts.size() == 0) return;
  w.extend_static(" class=\"");
  parts.write_joined(w);
  w.push('"');
}

// Texts appended back to back: with one room check where the writer lends room, else one
// append each. For a run of trusted pieces (an opening tag and its class parts) on a hot path.
template <class W, std::size_t N>
void write_pieces(W& w, const std::array<std::string_view, N>& pieces) {
  if constexpr (detail::DirectWriter<W>) {
    std::size_t total = 0;
    for (std::string_view p : pieces) total += p.size();
    if (char* room = w.direct_room(total)) {
      for (std::string_view p : pieces) {
        std::memcpy(room, p.data(), p.size());
        room += p.size();
      }
      w.commit(total);
      return;
    }
  }
  for (std::string_view p : pieces) w.extend(p);
}

// After a class attribute's fixed classes: one space and the user class, attribute-escaped,
// when present and not empty.
template <class W>
void write_user_class(std::optional<std::string_view> user, W& w) {
  if (user && !user->empty()) {
    w.push(' ');
    escape_attr_value(*user, w);
  }
}

}  // namespace qovi_core::shared
