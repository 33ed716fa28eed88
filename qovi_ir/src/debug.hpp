// The model's one-line debug text, in record form: `Name`, or
// `Name { field: value, ... }`; optionals as None or Some(...), lists as [a, b], pairs
// as (a, b), texts quoted. The code generators print it into their placeholder
// comments, so it is part of their output.
//
// `write(value, out)` dispatches on the type: model families provide
// `write_debug(value, out)` (found by argument-dependent lookup), identifiers print as
// `FieldId("email")`, enumerations by `debug_name`, records through `each_field`.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qovi_ir/src/detail/traits.hpp"

namespace qovi_ir::debug {

// The text in double quotes: quotation mark and backslash escaped, \n \r \t \0 for
// those controls and \u{xx} for the other control characters; other bytes unchanged.
void write_quoted(std::string_view text, std::string& out);

// Shortest round-trip digits with ".0" for integral values; exponent form from 1e16
// upward and below 1e-4; NaN, inf and -inf for the values that are not finite.
void write_float(double v, std::string& out);

namespace detail = ::qovi_ir::detail;

template <class T>
void write(const T& v, std::string& out);

// `Name`, or `Name { a: x, b: y }` for a record with kName and each_field.
template <class R>
void write_record(const R& r, std::string& out) {
  out += R::kName;
  bool first = true;
  r.each_field([&](std::string_view name, const auto& field) {
    out += first ? " { " : ", ";
    first = false;
    out += name;
    out += ": ";
    write(field, out);
  });
  if (!first) out += " }";
}

template <class T>
void write(const T& v, std::string& out) {
  // Containers first: a model type may convert from a list (Value from its array).
  if constexpr (detail::kIsOptional<T>) {
    if (!v) {
      out += "None";
      return;
    }
    out += "Some(";
    write(*v, out);
    out += ')';
  } else if constexpr (detail::kIsVector<T> || detail::kIsSpan<T>) {
    out += '[';
    bool first = true;
    for (const auto& item : v) {
      if (!first) out += ", ";
      first = false;
      write(item, out);
    }
    out += ']';
  } else if constexpr (detail::kIsPair<T>) {
    out += '(';
    write(v.first, out);
    out += ", ";
    write(v.second, out);
    out += ')';
  } else if constexpr (detail::kIsBox<T>) {
    write(*v, out);
  } else if constexpr (requires { write_debug(v, out); }) {
    write_debug(v, out);
  } else if constexpr (requires { debug_name(v); }) {
    out += debug_name(v);
  } else if constexpr (requires { v.each_field([](std::string_view, const auto&) {}); }) {
    write_record(v, out);
  } else if constexpr (requires {
                         T::kName;
                         v.text;
                       }) {  // identifiers
    out += T::kName;
    out += '(';
    write_quoted(v.text, out);
    out += ')';
  } else if constexpr (std::same_as<T, bool>) {
    out += v ? "true" : "false";
  } else if constexpr (std::integral<T>) {
    out += std::to_string(v);
  } else if constexpr (std::floating_point<T>) {
    write_float(v, out);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    write_quoted(v, out);
  } else {
    static_assert(sizeof(T) == 0, "this type has no debug text");
  }
}

// The debug text of any model value as a new string.
template <class T>
std::string text(const T& v) {
  std::string out;
  write(v, out);
  return out;
}

}  // namespace qovi_ir::debug
