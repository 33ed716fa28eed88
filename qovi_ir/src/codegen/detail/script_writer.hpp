// ScriptWriter: the part of a form's JavaScript that both code generators write alike,
// the layout of lines, values, expressions and validation checks. A generator names
// the form's state and picks its few differing forms through a ScriptStyle.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "qovi_ir/src/codegen/detail/js_names.hpp"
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
  std::string_view signal;    // "$s."  + name
  std::string_view field;     // "$f."  + name
  std::string_view response;  // the parsed body inside a fetch's success handler
  std::string_view error;     // the caught error inside a fetch's failure handler
  Affix field_error;          // the field's message, or null
  Affix field_has_error;      // whether the field has a message
  Affix field_touched;
  Affix field_dirty;
  std::string_view form_valid;
  std::string_view form_dirty;
  std::string_view form_data;

  std::string_view select;  // "$('" or "document.querySelector('" before a selector

  // Every receiver of a member access in parentheses ("(x).length"), or only number
  // literals, which would not parse bare ("5.length").
  bool parenthesize_receivers;
  // A concatenation of one part written as that part alone.
  bool bare_single_concat;
  // Clamp as "Math.max(min, Math.min(max, v))" rather than "Math.min(Math.max(v, min), max)".
  bool clamp_bounds_first;
  // Around the number whose card brand is detected: "detectCardType(" and ")".
  Affix card_type;

  // Names the script declares or relies on: a variable of the model with one of these
  // names (or one of these names followed by underscores) is written with one more "_",
  // so that it neither meets them nor another variable of the model.
  std::span<const std::string_view> own_names;

  // Inside a validation check, which is called with (value, field values, signals):
  // how fields and signals are read there, further names the check relies on, and
  // whether the rest of the form's state (errors, touched and dirty flags, validity) can
  // be reached; where it cannot, such a read is written `undefined` beside a comment.
  std::string_view check_field;
  std::string_view check_signal;
  std::string_view check_form_data;
  std::span<const std::string_view> check_names;
  bool form_state_in_checks;

  // Validation checks.
  std::string_view required;       // the check of a required field
  std::string_view custom_params;  // "(v, f)" before a custom check's expression
  Affix all_rules;                 // around the list of an All rule's checks
  bool inline_async_rules;         // a server check as an object in the list, else "() => true"
};

// The statements both scripts write alike: the generators hand them to
// ScriptWriter::emit_shared_stmt.
template <class T>
constexpr bool is_shared_stmt =
    is_one_of<T, stmt::Stmt::Let, stmt::Stmt::If, stmt::Stmt::Debounce, stmt::Stmt::Show, stmt::Stmt::Hide, stmt::Stmt::AddClass,
              stmt::Stmt::RemoveClass, stmt::Stmt::ToggleClass, stmt::Stmt::Focus, stmt::Stmt::Blur, stmt::Stmt::ScrollTo>;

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

  std::string output;     // the script written so far
  std::size_t level = 0;  // the current nesting level
  bool minify = false;    // compact layout: no indentation, no line feeds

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
  // Statements at the current level in the scope already open (a block that also holds
  // the lines its statement writes before them).
  void emit_statements(const stmt::Stmts& statements);
  // A statement for which is_shared_stmt holds.
  void emit_shared_stmt(const stmt::Stmt& s);
  // Starts a line "<select><selector>')?.<rest>".
  void on_selector(types::Selector sel, std::string_view rest);
  // A name of the model as an object literal's key (see write_key).
  void key(std::string_view name) { write_key(name, style_->value.quote, output); }

  // Variables of the model. A read is written by the name its binder in scope took, or,
  // with no binder in scope, by `var_text`; a binder takes its `var_text` unless the
  // scope makes it take another (see JsNames).
  void read_var(types::VarId var);
  std::string bind_var(types::VarId var) { return names_.bind(var.text, var_text(var)); }
  // A binder that another of the same name hides (a reduction's accumulator beside its
  // item, a loop's index beside its element): a name that no read in its scope meets.
  std::string bind_hidden_var(types::VarId var, std::string_view avoid = {}) {
    return names_.bind_hidden(var_text(var), avoid);
  }
  std::string var_text(types::VarId var) const;
  JsNames& names() { return names_; }

  // The text `write` appends, taken out of the output (reads are still recorded): a part
  // that must be written before the binder it decides the name of.
  template <class Write>
  std::string capture(Write&& write) {
    std::string kept = std::move(output);
    output.clear();
    write();
    std::string text = std::move(output);
    output = std::move(kept);
    return text;
  }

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
  void emit_expr_node(const expr::Expr& e);
  void emit_receiver(const expr::Expr& e);
  // "undefined /* TODO: <debug text> */": an expression that cannot be reached here.
  void unreachable(const expr::Expr& e);

  // Marks the start and end of a piece written from outside (a statement list, an
  // expression, a rule): at the outermost, the names its variables are written with
  // become the names no new name may take.
  template <class Tree>
  void begin_piece(const Tree& tree);
  void end_piece() { --pieces_open_; }

  // While a validation check is written.
  bool in_check_ = false;
  JsNames names_;
  std::size_t pieces_open_ = 0;

  const ScriptStyle* style_;
  StmtWriter emit_stmt_;
};

}  // namespace qovi_ir::codegen::detail
