/*
 * Gives expressions their out-of-line members, their wrapping shorthands and their two written
 * forms, JSON and debug text, each reached by visiting whichever variant the node holds.
 */
#include "qovi_ir/src/expr.hpp"

#include "qovi_ir/src/debug.hpp"
#include "qovi_ir/src/json.hpp"

namespace qovi_ir::expr {

QOVI_IR_OUT_OF_LINE_DEFINITIONS(Expr)
QOVI_IR_RECORD_CONSTRUCTOR(Expr)
#define QOVI_IR_EXPR_FROM_RECORD(Name, ...) QOVI_IR_FROM_RECORD(Expr, Name)
QOVI_IR_EXPR_VARIANTS(QOVI_IR_EXPR_FROM_RECORD)

Expr Expr::len() && { return Len{std::move(*this)}; }
Expr Expr::not_() && { return Not{std::move(*this)}; }
Expr Expr::prop(Text name) && { return Prop{std::move(*this), name}; }
Expr Expr::trim() && { return Trim{std::move(*this)}; }
Expr Expr::lower() && { return Lower{std::move(*this)}; }
Expr Expr::upper() && { return Upper{std::move(*this)}; }
Expr Expr::is_null() && { return IsNull{std::move(*this)}; }

// Nested expressions come back here: write_tagged passes each field to json::write, which opens a
// box and finds this overload through its argument's namespace.
void serialize(const Expr& e, qovi_core::shared::ByteBuf& out) {
  std::visit([&](const auto& v) { json::write_tagged(v, out); }, e.node);
}

void write_debug(const Expr& e, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, e.node);
}

}  // namespace qovi_ir::expr
