// Value: the literal values of the model (null, booleans, integers, floats, texts,
// arrays and ordered key-value lists).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/types.hpp"

namespace qovi_ir::value {

using types::Text;

struct Value {
  struct Null {
    friend bool operator==(Null, Null) = default;
  };
  using Array = std::vector<Value>;
  // An object is a list of pairs in insertion order: keys are neither sorted nor merged.
  using Object = std::vector<std::pair<Text, Value>>;
  // Alternatives in the model's order: Null, Bool, Int, Float, String, Array, Object.
  using Data = std::variant<Null, bool, std::int64_t, double, Text, Array, Object>;

  Data data;

  Value() = default;
  Value(bool b) : data(b) {}  // NOLINT: literals convert implicitly
  template <std::signed_integral I>
  requires(!std::same_as<I, bool>) Value(I i) : data(static_cast<std::int64_t>(i)) {}  // NOLINT
  Value(double f) : data(f) {}                                                         // NOLINT
  Value(Text s) : data(s) {}                                                           // NOLINT
  Value(const char* s) : data(Text(s)) {}                                              // NOLINT
  Value(Array a) : data(std::move(a)) {}                                               // NOLINT
  Value(Object o) : data(std::move(o)) {}                                              // NOLINT

  bool is_null() const noexcept { return std::holds_alternative<Null>(data); }

  friend bool operator==(const Value&, const Value&) = default;
};

// Compact JSON: null, true, 12, 1.0, "text", [..]; an object as [["key",value],...].
// Floats that are not finite are written null.
void serialize(const Value& v, qovi_core::shared::ByteBuf& out);

// Bool(true), Int(-3), Float(1.5), String("a"), Array([..]), Object([("k", Int(1))]), Null.
void write_debug(const Value& v, std::string& out);

}  // namespace qovi_ir::value
