// Helpers shared by the model's tests.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/debug.hpp"
#include "qovi_ir/src/json.hpp"

namespace qovi_ir_test {

// The JSON form of any model value, as a std::string.
template <class T>
std::string json(const T& v) {
  qovi_core::shared::ByteBuf out;
  qovi_ir::json::write(v, out);
  return out.str();
}

template <class T>
std::string dbg(const T& v) {
  return qovi_ir::debug::text(v);
}

// "FindIndex" -> "find_index": how a variant's name turns into its JSON tag.
inline std::string snake_case(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c))) {
      if (!out.empty()) out += '_';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      out += c;
    }
  }
  return out;
}

// Calls f(type_tag<Alternative>{}) for every alternative of a std::variant.
template <class T>
struct TypeTag {
  using type = T;
};
template <class Variant, class F>
void for_each_alternative(F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (f(TypeTag<std::variant_alternative_t<I, Variant>>{}), ...); }
  (std::make_index_sequence<std::variant_size_v<Variant>>{});
}

}  // namespace qovi_ir_test
