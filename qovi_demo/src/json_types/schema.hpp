// Declarative description of a JSON record: its name and, in declaration order, each
// field's key, member and what an absent key means. The kind of each field follows from
// the member's type (see read.hpp).
//
//   static constexpr auto json_schema() {
//     return record("NikeProductOwned",
//                   field("title", &NikeProductOwned::title),
//                   field("messaging", &NikeProductOwned::messaging).or_empty(), ...);
//   }
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>

namespace qovi_demo::json_types {

// What an absent key means in the object form (and a missing element in the array form).
enum class Absent : unsigned char {
  Required,  // missing-field error (length error in the array form)
  Optional,  // an optional nested record: none (length error in the array form)
  Default,   // the field takes its default
};

template <class M>
inline constexpr bool is_optional_v = false;
template <class R>
inline constexpr bool is_optional_v<std::optional<R>> = true;

template <class T, class M>
struct Field {
  using Value = M;

  std::string_view key;
  M T::*member;
  Absent absent;
  M (*make_default)() = nullptr;  // with Absent::Default: the default, or null for the empty value

  // Absent means the empty value of the member's type ("" or []).
  constexpr Field or_empty() const {
    Field f = *this;
    f.absent = Absent::Default;
    f.make_default = nullptr;
    return f;
  }
  // Absent means the value that `fn` yields.
  constexpr Field or_default(M (*fn)()) const {
    Field f = *this;
    f.absent = Absent::Default;
    f.make_default = fn;
    return f;
  }
};

template <class T, class M>
constexpr Field<T, M> field(std::string_view key, M T::*member) {
  return Field<T, M>{key, member, is_optional_v<M> ? Absent::Optional : Absent::Required, nullptr};
}

template <class T, class... Fs>
struct Schema {
  std::string_view name;
  std::tuple<Fs...> fields;
};

template <class T, class... Ms>
constexpr Schema<T, Field<T, Ms>...> record(std::string_view name, Field<T, Ms>... fields) {
  return Schema<T, Field<T, Ms>...>{name, std::tuple<Field<T, Ms>...>{fields...}};
}

}  // namespace qovi_demo::json_types
