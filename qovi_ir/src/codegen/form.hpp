// FormCodegen: turns a form model into a browser ES module that imports the forms
// runtime and calls its `createForm` with the form's configuration (signals, fields,
// validation functions, server checks, input formats, effect handlers, submit handler).
//
// Layout as for the self-contained script: two spaces per level and a line feed per
// line, or neither with `minify`. Names, selectors, patterns, endpoints and the runtime
// URL are written raw; string values and messages go through `escape_string`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qovi_ir/src/codegen/detail/script_writer.hpp"
#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/form.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::codegen::form {

using expr::Expr;
using ::qovi_ir::form::FormIR;
using stmt::Stmt;
using stmt::Stmts;
using types::Text;
using validate::ValidationRule;
using value::Value;

struct FormCodegenOptions {
  // A complete runtime script URL, or a base URL to which the versioned path is added;
  // absent: the default CDN.
  std::optional<Text> runtime_base;
  bool minify = false;
};

// The text for a single-quoted JavaScript string: backslash, apostrophe, line feed and
// carriage return escaped, everything else unchanged.
std::string escape_string(std::string_view text);

// Layout, values, expressions, the common statements and validation checks come from
// the shared ScriptWriter in this module's style: `output`, `level`, and `minify` as the
// options say.
class FormCodegen : public ::qovi_ir::codegen::detail::ScriptWriter {
 public:
  // The module in a <script type="module"> element, for embedding in a page.
  static std::string generate_script(const FormIR& form, FormCodegenOptions options);
  // The bare module text.
  static std::string generate_js(const FormIR& form, FormCodegenOptions options);

  explicit FormCodegen(FormCodegenOptions options);

  void emit_import(std::string_view url);
  void emit_form_js(const FormIR& form);

  FormCodegenOptions options;

 private:
  void emit_stmt(const Stmt& s);
  void emit_rules_section(const FormIR& form);
  void emit_async_rules_section(const FormIR& form);
  void emit_effects_section(const FormIR& form);

  // Inside the submit handler its actions (set, setField, setError, redirect) are in
  // scope; effect handlers reach the same through the form.
  bool in_submit_ = false;
};

}  // namespace qovi_ir::codegen::form
