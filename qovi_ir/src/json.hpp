// The model's JSON writer: compact JSON, written in one pass into the growable byte
// vector. Writing cannot fail, so nothing here returns an error.
//
// `write(value, out)` dispatches on the value's type: model types provide
// `serialize(value, out)` (found by argument-dependent lookup); texts, numbers,
// optionals, lists, pairs and boxes are written here. Tagged variants are written as an
// object whose first member "type" holds the tag, then one member per field.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/detail/traits.hpp"

namespace qovi_ir::json {

using qovi_core::shared::ByteBuf;

// A JSON string: quotation mark and backslash escaped, \b \f \n \r \t for those
// controls, \u00xx for the other bytes below 0x20; every other byte copied unchanged.
void write_string(std::string_view text, ByteBuf& out);

// Shortest round-trip digits (1.0, 0.00001, 1e-6, 1e16); null when not finite.
void write_float(double v, ByteBuf& out);

void write_i64(std::int64_t v, ByteBuf& out);

namespace detail = ::qovi_ir::detail;

template <class T>
void write(const T& v, ByteBuf& out) {
  // Containers first: a model type may convert from a list (Value from its array).
  if constexpr (detail::kIsOptional<T>) {
    if (v)
      write(*v, out);
    else
      out.extend_static("null");
  } else if constexpr (detail::kIsVector<T>) {
    out.push('[');
    bool first = true;
    for (const auto& item : v) {
      if (!first) out.push(',');
      first = false;
      write(item, out);
    }
    out.push(']');
  } else if constexpr (detail::kIsPair<T>) {
    out.push('[');
    write(v.first, out);
    out.push(',');
    write(v.second, out);
    out.push(']');
  } else if constexpr (detail::kIsBox<T>) {
    write(*v, out);
  } else if constexpr (requires { serialize(v, out); }) {
    serialize(v, out);
  } else if constexpr (std::same_as<T, bool>) {
    out.extend_static(v ? std::string_view("true") : std::string_view("false"));
  } else if constexpr (std::unsigned_integral<T>) {
    out.write_u64(v);
  } else if constexpr (std::signed_integral<T>) {
    write_i64(v, out);
  } else if constexpr (std::floating_point<T>) {
    write_float(v, out);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    write_string(v, out);
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form");
  }
}

// {"type":"<tag>","<field>":<value>,...} for a variant record with kTag and each_field.
// Tags and field names are plain identifiers and need no escaping.
template <class V>
void write_tagged(const V& v, ByteBuf& out) {
  out.extend_static("{\"type\":\"");
  out.extend_static(V::kTag);
  out.push('"');
  v.each_field([&](std::string_view name, const auto& field) {
    if constexpr (!detail::kIsSpan<std::remove_cvref_t<decltype(field)>>) {
      out.extend_static(",\"");
      out.extend_static(name);
      out.extend_static("\":");
      write(field, out);
    }
  });
  out.push('}');
}

}  // namespace qovi_ir::json
