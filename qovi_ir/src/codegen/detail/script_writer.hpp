// ScriptWriter: the part of a form's JavaScript that both code generators write alike,
// the layout of lines, values, expressions and validation checks. A generator names
// the form's state and picks its few differing forms through a ScriptStyle.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "qovi_ir/src/codegen/detail/js_text.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::codegen::detail {

// Text written before and after a field's name: "$e." + name + "".
struct Affix {
  std::string_view before;
  std::string_view after;
};

struct ScriptStyle {
  ValueStyle value;

  // Where the form's state lives.
  std::string_view signal;           // "$s."  + name
  std::string_view field;            // "$f."  + name
  std::string_view response;         // the parsed body inside a fetch's success handler
  std::string_view error;            // the caught error inside a fetch's failure handler
  Affix field_error;                 // the field's message, or null
  Affix field_has_error;             // whether the field has a message
  Affix field_touched;
  Affix field_dirty;
  std::string_view form_valid;
  std::string_view form_dirty;
  std::string_view form_data;

  std::string_view select;           // "$('" or "document.querySelector('" before a selector

  // Every receiver of a member access in parentheses ("(x).length"), or only number
  // literals, which would not parse bare ("5.length").
  bool parenthesize_receivers;
  // A concatenation of one part written as that part alone.
  bool bare_single_concat;
  // Clamp as "Math.max(min, Math.min(max, v))" rather than "Math.min(Math.max(v, min), max)".
  bool clamp_bounds_first;
  // Translate the wider set of expressions (substring, replace, split, join, objects,
  // findIndex, some, every, reduce, slice, flat, Number, dates, patterns, card types);
  // without it they are written as TODO comments.
  bool wide_expressions;

  // Validation checks.
  std::string_view required;         // the check of a required field
  std::string_view custom_params;    // "(v, f)" before a custom check's expression
  Affix all_rules;                   // around the list of an All rule's checks
  bool inline_async_rules;           // a server check as an object in the list, else "() => true"
};

// The statements both scripts write alike: the generators hand them to
// ScriptWriter::emit_shared_stmt.
template <class T>
constexpr bool is_shared_stmt =
    is_one_of<T, stmt::Stmt::Let, stmt::Stmt::If, stmt::Stmt::Debounce, stmt::Stmt::Show, stmt::Stmt::Hide,
              stmt::Stmt::AddClass, stmt::Stmt::RemoveClass, stmt::Stmt::ToggleClass, stmt::Stmt::Focus,
              stmt::Stmt::Blur, stmt::Stmt::ScrollTo>;

class ScriptWriter {
 public:
  // Each statement on its own lines at the current level.
  void emit_block(const stmt::Stmts& statements);

  void write(std::string_view text) { output += text; }
  void emit_value(const value::Value& v);
  void emit_expr(const expr::Expr& e);
  void emit_binary(const expr::Expr& left, std::string_view op, const expr::Expr& right);
  // The rule's check as one JavaScript value, on one line.
  void emit_validation_rule(const validate::ValidationRule& rule);

  std::string output;      // the script written so far
  std::size_t level = 0;   // the current nesting level
  bool minify = false;     // compact layout: no indentation, no line feeds

 protected:
  // How the generator writes one statement (its own translation).
  using StmtWriter = void (*)(ScriptWriter& self, const stmt::Stmt& s);
  ScriptWriter(const ScriptStyle& style, StmtWriter emit_stmt) : style_(&style), emit_stmt_(emit_stmt) {}

  // A statement list one level deeper.
  void nested(const stmt::Stmts& statements) {
    ++level;
    emit_block(statements);
    --level;
  }
  // A statement for which is_shared_stmt holds.
  void emit_shared_stmt(const stmt::Stmt& s);
  // Starts a line "<select><selector>')?.<rest>".
  void on_selector(types::Selector sel, std::string_view rest);

  void begin_line() { write_indent(output, level, minify); }
  void end_line() {
    if (!minify) output += '\n';
  }
  void line(std::string_view text) {
    begin_line();
    output += text;
    end_line();
  }
  // One line written in pieces: its start with the indentation, its end with the line end.
  void open(std::string_view text) {
    begin_line();
    output += text;
  }
  void close(std::string_view text) {
    output += text;
    end_line();
  }

 private:
  void emit_receiver(const expr::Expr& e);

  const ScriptStyle* style_;
  StmtWriter emit_stmt_;
};

}  // namespace qovi_ir::codegen::detail
