// JsCodegen: turns a form model into one self-contained browser script, a single
// immediately invoked function that needs no runtime library: the form's state, the
// checks of its fields, a few helpers, one listener per effect, input and blur listeners
// for every field and a submit handler.
//
// Two layouts: readable (two spaces of indentation per level, one line feed per line)
// and compact (`minify`: neither). Identifiers, selectors, keys, patterns and endpoints
// are inserted unchanged; only string values and messages are escaped.
#pragma once

#include <string>
#include <string_view>

#include "qovi_ir/src/codegen/detail/script_writer.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/form.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/trigger.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::codegen::js {

using expr::Expr;
using form::FormIR;
using stmt::Stmt;
using stmt::Stmts;
using validate::ValidationRule;
using value::Value;

// The text for a double-quoted JavaScript string: backslash, double quote, line feed,
// carriage return and tab escaped, everything else unchanged.
std::string escape_string(std::string_view text);

// Layout, values, expressions, the common statements and validation checks come from
// the shared ScriptWriter in this script's style: `output`, `level`, `minify`.
struct JsCodegen : ::qovi_ir::codegen::detail::ScriptWriter {
  JsCodegen();

  // Appends the form's script and hands the output over.
  std::string generate(const FormIR& form) &&;
  void emit_form(const FormIR& form);

 private:
  void blank_line();
  // "// TODO: <text>" readable, "/* TODO: <text> */" compact.
  void placeholder_line(std::string_view text);
  void emit_stmt(const Stmt& s);
  void emit_effect(const ::qovi_ir::trigger::Effect& effect);
  void emit_fields(const FormIR& form);
  void emit_field_listeners(const ::qovi_ir::form::FieldDef& field);
  void emit_submit_handler(const FormIR& form);
};

}  // namespace qovi_ir::codegen::js
