// ExprBuilder: holds one expression and wraps it, call by call, in new nodes:
// ExprBuilder(Expr::Field{"code"}).matches("^[0-9]+$").not_().build().
#pragma once

#include <utility>
#include <vector>

#include "qovi_ir/src/expr.hpp"

namespace qovi_ir::builder::expr {

using ::qovi_ir::expr::Expr;
using ::qovi_ir::types::Text;

class ExprBuilder {
 public:
  explicit ExprBuilder(Expr e) : expr_(std::move(e)) {}

  // An array of the builders' expressions, moved out in list order.
  static ExprBuilder array(std::vector<ExprBuilder> items) {
    std::vector<Expr> exprs;
    exprs.reserve(items.size());
    for (auto& item : items) exprs.push_back(std::move(item.expr_));
    return ExprBuilder(Expr::Array{std::move(exprs)});
  }

  ExprBuilder prop(Text name) && { return wrap<Expr::Prop>(name); }
  ExprBuilder neg() && { return wrap<Expr::Neg>(); }
  ExprBuilder not_() && { return wrap<Expr::Not>(); }
  ExprBuilder len() && { return wrap<Expr::Len>(); }
  ExprBuilder trim() && { return wrap<Expr::Trim>(); }
  ExprBuilder lower() && { return wrap<Expr::Lower>(); }
  ExprBuilder upper() && { return wrap<Expr::Upper>(); }
  // Matches { string: held, pattern }, not MatchesPattern.
  ExprBuilder matches(Text pattern) && { return wrap<Expr::Matches>(pattern); }
  ExprBuilder first() && { return wrap<Expr::First>(); }
  ExprBuilder last() && { return wrap<Expr::Last>(); }
  ExprBuilder is_null() && { return wrap<Expr::IsNull>(); }
  ExprBuilder is_number() && { return wrap<Expr::IsNumber>(); }
  ExprBuilder is_string() && { return wrap<Expr::IsString>(); }
  ExprBuilder is_array() && { return wrap<Expr::IsArray>(); }
  ExprBuilder is_email() && { return wrap<Expr::IsEmail>(); }
  ExprBuilder is_url() && { return wrap<Expr::IsUrl>(); }
  ExprBuilder parse_int() && { return wrap<Expr::ParseInt>(); }
  ExprBuilder parse_float() && { return wrap<Expr::ParseFloat>(); }
  ExprBuilder to_string() && { return wrap<Expr::ToString>(); }
  ExprBuilder abs() && { return wrap<Expr::Abs>(); }
  ExprBuilder round() && { return wrap<Expr::Round>(); }
  ExprBuilder floor() && { return wrap<Expr::Floor>(); }
  ExprBuilder ceil() && { return wrap<Expr::Ceil>(); }

  // Hands the expression over unchanged.
  Expr build() && { return std::move(expr_); }

 private:
  // Node { held, extra... }: the held expression is always the first field.
  template <class Node, class... Extra>
  ExprBuilder wrap(Extra... extra) {
    return ExprBuilder(Node{std::move(expr_), extra...});
  }

  Expr expr_;
};

}  // namespace qovi_ir::builder::expr
