/*
 * Writes a Value as JSON or as debug text by visiting its variant; null is handled apart from the
 * other alternatives in both.
 */
#include "qovi_ir/src/value.hpp"

#include "qovi_ir/src/debug.hpp"
#include "qovi_ir/src/json.hpp"

namespace qovi_ir::value {

void serialize(const Value& v, qovi_core::shared::ByteBuf& out) {
  std::visit(
      [&](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Value::Null>)
          out.extend_static("null");
        else
          json::write(x, out);
      },
      v.data);
}

void write_debug(const Value& v, std::string& out) {
  // Looked up by the variant's index, so this order must match Data's: an Int has index 2.
  static constexpr std::string_view kNames[] = {"Null", "Bool", "Int", "Float", "String", "Array", "Object"};
  out += kNames[v.data.index()];
  if (v.is_null()) return;
  out += '(';
  std::visit(
      [&](const auto& x) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, Value::Null>) debug::write(x, out);
      },
      v.data);
  out += ')';
}

}  // namespace qovi_ir::value
