// Expr: the expression language of the model. A tree (no sharing, no cycles) that
// computes a value in the browser; the model only builds and writes it, the code
// generators translate it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/detail/box.hpp"
#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/expr_variants.inc"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::expr {

using types::FieldId;
using types::SignalId;
using types::Text;
using types::VarId;
using value::Value;

struct Expr;
using ExprBox = detail::Box<Expr>;
using ExprList = std::vector<Expr>;
using NamedExprs = std::vector<std::pair<Text, Expr>>;
using OptExpr = std::optional<ExprBox>;
using OptU8 = std::optional<std::uint8_t>;

// Variants are built as records that nest as they read:
//   Expr e = Expr::And{Expr::FieldTouched{"email"}, Expr::Not{Expr::IsEmail{Expr::Field{"email"}}}};
// A node of one kind directly inside one of the same kind goes through Expr(...), since
// in C++ Not{Not{x}} copies the inner node: Not{Expr(Not{x})}, or use the shorthands.
struct Expr {
  // Expr::Lit, Expr::Field, Expr::Add, ... one record per line of the table.
  QOVI_IR_EXPR_VARIANTS(QOVI_IR_TAGGED_VARIANT)

  QOVI_IR_FAMILY_BODY(Expr, QOVI_IR_EXPR_VARIANTS)

  // Shorthands: each consumes the expression and wraps it in one new node.
  Expr len() &&;
  Expr not_() &&;
  Expr prop(Text name) &&;
  Expr trim() &&;
  Expr lower() &&;
  Expr upper() &&;
  Expr is_null() &&;
};

// {"type":"<tag>",<fields in order>}; optional members are written as null when absent.
void serialize(const Expr &e, qovi_core::shared::ByteBuf &out);

// `Now`, or `Prop { expr: Field { id: FieldId("email") }, prop: "length" }`.
void write_debug(const Expr &e, std::string &out);

}  // namespace qovi_ir::expr
