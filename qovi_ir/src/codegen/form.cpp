#include "qovi_ir/src/codegen/form.hpp"

#include <string>
#include <type_traits>
#include <variant>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_ir/src/codegen/detail/js_text.hpp"
#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::codegen::form {

namespace {

namespace cd = ::qovi_ir::codegen::detail;
using trigger::Trigger;
using Rule = ValidationRule;

bool is_async(const Rule& r) { return r.is<Rule::Async>(); }

// Appends to a std::string, as the script escaper's writer.
struct StringSink {
  std::string& out;
  void extend(const char* p, std::size_t n) { out.append(p, n); }
  void push(char c) { out += c; }
};

// Values: strings in single quotes, objects as { a: 1 }.
const cd::ValueStyle kValueStyle{'\'', &escape_string, "{ ", " }"};

}  // namespace

std::string escape_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// ---- entry points -------------------------------------------------------------------

std::string FormCodegen::generate_js(const FormIR& form, FormCodegenOptions options) {
  const std::string url = runtime::runtime_url(options.runtime_base);
  FormCodegen gen(std::move(options));
  gen.emit_import(url);
  gen.end_line();
  gen.emit_form_js(form);
  return std::move(gen.output);
}

std::string FormCodegen::generate_script(const FormIR& form, FormCodegenOptions options) {
  const bool minify = options.minify;
  const std::string module = generate_js(form, std::move(options));
  std::string out = "<script type=\"module\">";
  if (!minify) out += '\n';
  // A text of the model must not end the script element early.
  StringSink sink{out};
  qovi_core::shared::escape_script(module, sink);
  out += "</script>";
  return out;
}

void FormCodegen::emit_import(std::string_view url) {
  output += "import { createForm, debounce, toast, detectCardType, getCardInfo } from '";
  output += url;
  output += "';";
}

// ---- layout -------------------------------------------------------------------------

void FormCodegen::begin_line() { cd::write_indent(output, level, options.minify); }

void FormCodegen::end_line() {
  if (!options.minify) output += '\n';
}

void FormCodegen::line(std::string_view text) {
  begin_line();
  output += text;
  end_line();
}

void FormCodegen::nested(const Stmts& statements) {
  ++level;
  emit_block(statements);
  --level;
}

// ---- values -------------------------------------------------------------------------

void FormCodegen::emit_value(const Value& v) { cd::write_value(v, kValueStyle, output); }

// ---- expressions --------------------------------------------------------------------

void FormCodegen::emit_binary(const Expr& left, std::string_view op, const Expr& right) {
  output += '(';
  emit_expr(left);
  output += ' ';
  output += op;
  output += ' ';
  emit_expr(right);
  output += ')';
}

// The object of a member access or method call. A number literal goes in parentheses:
// "5.length" does not parse.
void FormCodegen::emit_receiver(const Expr& e) {
  const auto* lit = e.get_if<Expr::Lit>();
  const bool number = lit && (std::holds_alternative<std::int64_t>(lit->value.data) ||
                              std::holds_alternative<double>(lit->value.data));
  if (number) output += '(';
  emit_expr(e);
  if (number) output += ')';
}

void FormCodegen::emit_expr(const Expr& e) {
  // receiver + text: "x.length", "x.includes(" ...
  auto on = [&](const Expr& x, std::string_view after) {
    emit_receiver(x);
    output += after;
  };
  auto wrap = [&](std::string_view before, const Expr& x, std::string_view after) {
    output += before;
    emit_expr(x);
    output += after;
  };
  auto list = [&](const expr::ExprList& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) output += ", ";
      emit_expr(items[i]);
    }
  };
  // "array.method(var => body)".
  auto lambda = [&](const Expr& array, std::string_view method, types::VarId var, const Expr& body) {
    on(array, method);
    output += var.text;
    output += " => ";
    cd::write_arrow_body(output, [&] { emit_expr(body); });
    output += ')';
  };
  // "string.method(a[, b])" with an optional second argument.
  auto optional_second = [&](const Expr& recv, std::string_view method, const Expr& first,
                             const expr::OptExpr& second) {
    on(recv, method);
    emit_expr(first);
    if (second) wrap(", ", **second, "");
    output += ')';
  };

  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        using E = Expr;
        if constexpr (!cd::binary_operator<T>().empty()) {
          emit_binary(*x.left, cd::binary_operator<T>(), *x.right);
        } else if constexpr (std::is_same_v<T, E::Lit>) {
          emit_value(x.value);
        } else if constexpr (std::is_same_v<T, E::Signal>) {
          output += "form.signals.";
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::Field>) {
          output += "form.fields.";
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::Var>) {
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::Response>) {
          output += "res";
        } else if constexpr (std::is_same_v<T, E::Error>) {
          output += "err";
        } else if constexpr (std::is_same_v<T, E::Event>) {
          output += 'e';
        } else if constexpr (std::is_same_v<T, E::Target>) {
          output += "e.target";
        } else if constexpr (std::is_same_v<T, E::Prop>) {
          on(*x.expr, ".");
          output += x.prop;
        } else if constexpr (std::is_same_v<T, E::Index>) {
          on(*x.expr, "[");
          emit_expr(*x.index);
          output += ']';
        } else if constexpr (std::is_same_v<T, E::FieldHasError>) {
          output += "(form.errors.";
          output += x.id.text;
          output += " !== null)";
        } else if constexpr (std::is_same_v<T, E::FieldError>) {
          output += "form.errors.";
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::FieldTouched>) {
          output += "form.touched.";
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::FieldDirty>) {
          output += "form.dirty.";
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::FormValid>) {
          output += "form.isValid()";
        } else if constexpr (std::is_same_v<T, E::FormDirty>) {
          output += "form.isDirty()";
        } else if constexpr (std::is_same_v<T, E::FormData>) {
          output += "form.getData()";
        } else if constexpr (std::is_same_v<T, E::Now>) {
          output += "Date.now()";
        } else if constexpr (std::is_same_v<T, E::Neg>) {
          wrap("-(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Not>) {
          wrap("!(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Ternary>) {
          wrap("(", *x.cond, " ? ");
          wrap("", *x.then, " : ");
          wrap("", *x.else_, ")");
        } else if constexpr (std::is_same_v<T, E::Concat>) {
          if (x.parts.empty()) {
            output += "''";
          } else if (x.parts.size() == 1) {
            emit_expr(x.parts[0]);
          } else {
            output += '(';
            for (std::size_t i = 0; i < x.parts.size(); ++i) {
              if (i) output += " + ";
              emit_expr(x.parts[i]);
            }
            output += ')';
          }
        } else if constexpr (std::is_same_v<T, E::Len>) {
          on(*x.expr, ".length");
        } else if constexpr (std::is_same_v<T, E::Trim>) {
          on(*x.expr, ".trim()");
        } else if constexpr (std::is_same_v<T, E::Lower>) {
          on(*x.expr, ".toLowerCase()");
        } else if constexpr (std::is_same_v<T, E::Upper>) {
          on(*x.expr, ".toUpperCase()");
        } else if constexpr (std::is_same_v<T, E::Contains>) {
          on(*x.haystack, ".includes(");
          wrap("", *x.needle, ")");
        } else if constexpr (std::is_same_v<T, E::Includes>) {
          on(*x.array, ".includes(");
          wrap("", *x.value, ")");
        } else if constexpr (std::is_same_v<T, E::StartsWith>) {
          on(*x.string, ".startsWith(");
          wrap("", *x.prefix, ")");
        } else if constexpr (std::is_same_v<T, E::EndsWith>) {
          on(*x.string, ".endsWith(");
          wrap("", *x.suffix, ")");
        } else if constexpr (std::is_same_v<T, E::Substring>) {
          optional_second(*x.string, ".substring(", *x.start, x.end);
        } else if constexpr (std::is_same_v<T, E::Slice>) {
          optional_second(*x.array, ".slice(", *x.start, x.end);
        } else if constexpr (std::is_same_v<T, E::Replace>) {
          on(*x.string, ".replace(");
          wrap("", *x.from, ", ");
          wrap("", *x.to, ")");
        } else if constexpr (std::is_same_v<T, E::Split>) {
          on(*x.string, ".split(");
          wrap("", *x.delimiter, ")");
        } else if constexpr (std::is_same_v<T, E::Join>) {
          on(*x.array, ".join(");
          wrap("", *x.delimiter, ")");
        } else if constexpr (std::is_same_v<T, E::Matches>) {
          output += '/';
          output += x.pattern;
          wrap("/u.test(", *x.string, ")");
        } else if constexpr (std::is_same_v<T, E::MatchesPattern>) {
          output += '/';
          output += x.pattern;
          wrap("/u.test(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Array>) {
          output += '[';
          list(x.items);
          output += ']';
        } else if constexpr (std::is_same_v<T, E::Object>) {
          output += "{ ";
          for (std::size_t i = 0; i < x.entries.size(); ++i) {
            if (i) output += ", ";
            output += x.entries[i].first;
            output += ": ";
            emit_expr(x.entries[i].second);
          }
          output += " }";
        } else if constexpr (std::is_same_v<T, E::Map>) {
          lambda(*x.array, ".map(", x.var, *x.body);
        } else if constexpr (std::is_same_v<T, E::Filter>) {
          lambda(*x.array, ".filter(", x.var, *x.predicate);
        } else if constexpr (std::is_same_v<T, E::Find>) {
          lambda(*x.array, ".find(", x.var, *x.predicate);
        } else if constexpr (std::is_same_v<T, E::FindIndex>) {
          lambda(*x.array, ".findIndex(", x.var, *x.predicate);
        } else if constexpr (std::is_same_v<T, E::Some>) {
          lambda(*x.array, ".some(", x.var, *x.predicate);
        } else if constexpr (std::is_same_v<T, E::Every>) {
          lambda(*x.array, ".every(", x.var, *x.predicate);
        } else if constexpr (std::is_same_v<T, E::Reduce>) {
          on(*x.array, ".reduce((");
          output += x.acc_var.text;
          output += ", ";
          output += x.item_var.text;
          output += ") => ";
          cd::write_arrow_body(output, [&] { emit_expr(*x.body); });
          wrap(", ", *x.initial, ")");
        } else if constexpr (std::is_same_v<T, E::First>) {
          on(*x.array, "[0]");
        } else if constexpr (std::is_same_v<T, E::Last>) {
          on(*x.array, ".at(-1)");
        } else if constexpr (std::is_same_v<T, E::Flat>) {
          on(*x.array, ".flat(");
          if (x.depth) output += std::to_string(*x.depth);
          output += ')';
        } else if constexpr (std::is_same_v<T, E::IsNull>) {
          wrap("(", *x.expr, " == null)");
        } else if constexpr (std::is_same_v<T, E::IsNumber>) {
          wrap("(typeof ", *x.expr, " === 'number')");
        } else if constexpr (std::is_same_v<T, E::IsString>) {
          wrap("(typeof ", *x.expr, " === 'string')");
        } else if constexpr (std::is_same_v<T, E::IsArray>) {
          wrap("Array.isArray(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::ParseInt>) {
          wrap("parseInt(", *x.expr, ", 10)");
        } else if constexpr (std::is_same_v<T, E::ParseFloat>) {
          wrap("parseFloat(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::ToString>) {
          wrap("String(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::ToNumber>) {
          wrap("Number(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Abs>) {
          wrap("Math.abs(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Round>) {
          wrap("Math.round(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Floor>) {
          wrap("Math.floor(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Ceil>) {
          wrap("Math.ceil(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Min>) {
          output += "Math.min(";
          list(x.values);
          output += ')';
        } else if constexpr (std::is_same_v<T, E::Max>) {
          output += "Math.max(";
          list(x.values);
          output += ')';
        } else if constexpr (std::is_same_v<T, E::Clamp>) {
          wrap("Math.min(Math.max(", *x.value, ", ");
          wrap("", *x.min, "), ");
          wrap("", *x.max, ")");
        } else if constexpr (std::is_same_v<T, E::FormatDate>) {
          wrap("new Date(", *x.date, ").toLocaleDateString('en-US', { /* ");
          cd::write_comment_text(x.format, output);
          output += " */ })";
        } else if constexpr (std::is_same_v<T, E::ParseDate>) {
          wrap("new Date(", *x.string, ").getTime()");
        } else if constexpr (std::is_same_v<T, E::IsEmail>) {
          wrap(R"(/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test()", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::IsUrl>) {
          wrap("(() => { try { new URL(", *x.expr, "); return true; } catch { return false; } })()");
        } else {
          static_assert(std::is_same_v<T, E::CardType>, "every expression variant has a translation");
          wrap("detectCardType(", *x.expr, ")");
        }
      },
      e.node);
}

// ---- statements ---------------------------------------------------------------------

void FormCodegen::emit_block(const Stmts& statements) {
  for (const Stmt& s : statements) emit_stmt(s);
}

void FormCodegen::emit_stmt(const Stmt& s) {
  auto open = [&](std::string_view text) {
    begin_line();
    output += text;
  };
  auto close = [&](std::string_view text) {
    output += text;
    end_line();
  };
  // "document.querySelector('<selector>')?.<rest>".
  auto query = [&](types::Selector sel, std::string_view rest) {
    open("document.querySelector('");
    output += sel.text;
    output += "')?.";
    output += rest;
  };
  // "<fn>('<name>', <value>);" for the submit actions and the form's own methods.
  auto named_call = [&](std::string_view submit_fn, std::string_view form_fn, Text name, const Expr& value) {
    open(in_submit_ ? submit_fn : form_fn);
    output += "('";
    output += name;
    output += "', ";
    emit_expr(value);
    close(");");
  };
  // "{ const el = document.querySelector('<selector>'); if (el) el.<prop> = <value>; }".
  auto assign_element = [&](types::Selector sel, std::string_view prop, const Expr& value) {
    open("{ const el = document.querySelector('");
    output += sel.text;
    output += "'); if (el) el.";
    output += prop;
    output += " = ";
    emit_expr(value);
    close("; }");
  };
  auto storage_set = [&](std::string_view storage, Text key, const Expr& value) {
    open(storage);
    output += ".setItem('";
    output += key;
    output += "', JSON.stringify(";
    emit_expr(value);
    close("));");
  };
  auto storage_remove = [&](std::string_view storage, Text key) {
    open(storage);
    output += ".removeItem('";
    output += key;
    close("');");
  };

  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        using S = Stmt;
        if constexpr (std::is_same_v<T, S::Let>) {
          open("const ");
          output += x.var.text;
          output += " = ";
          emit_expr(*x.value);
          close(";");
        } else if constexpr (std::is_same_v<T, S::SetSignal>) {
          named_call("set", "form.setSignal", x.id.text, *x.value);
        } else if constexpr (std::is_same_v<T, S::SetField>) {
          named_call("setField", "form.setField", x.id.text, *x.value);
        } else if constexpr (std::is_same_v<T, S::SetFieldError>) {
          named_call("setError", "form.setError", x.id.text, *x.error);
        } else if constexpr (std::is_same_v<T, S::ResetForm>) {
          line("form.reset();");
        } else if constexpr (std::is_same_v<T, S::If>) {
          open("if (");
          emit_expr(*x.cond);
          close(") {");
          nested(x.then);
          if (x.else_) {
            line("} else {");
            nested(*x.else_);
          }
          line("}");
        } else if constexpr (std::is_same_v<T, S::For>) {
          open("for (const ");
          output += x.var.text;
          output += " of ";
          emit_expr(*x.iter);
          close(") {");
          nested(x.body);
          line("}");
        } else if constexpr (std::is_same_v<T, S::Fetch>) {
          line("try {");
          ++level;
          open("const res = await fetch(");
          emit_expr(*x.url);
          const auto& o = x.options;
          if (o.method != types::Method::Get || o.body) {
            output += ", { method: '";
            output += cd::method_name(o.method);
            output += '\'';
            if (o.body) {
              output += ", body: ";
              emit_expr(**o.body);
            }
            output += " }";
          }
          close(");");
          emit_block(x.on_success);
          --level;
          line("} catch (err) {");
          nested(x.on_error);
          line("}");
        } else if constexpr (std::is_same_v<T, S::Debounce>) {
          open("debounce('");
          output += x.key;
          output += "', " + std::to_string(x.ms) + ", ";
          if (cd::awaits(x.body)) output += "async ";
          close("() => {");
          nested(x.body);
          line("});");
        } else if constexpr (std::is_same_v<T, S::Show>) {
          query(x.selector, "removeAttribute('hidden');");
          end_line();
        } else if constexpr (std::is_same_v<T, S::Hide>) {
          query(x.selector, "setAttribute('hidden', '');");
          end_line();
        } else if constexpr (std::is_same_v<T, S::SetText>) {
          assign_element(x.selector, "textContent", *x.value);
        } else if constexpr (std::is_same_v<T, S::SetHtml>) {
          assign_element(x.selector, "innerHTML", *x.value);
        } else if constexpr (std::is_same_v<T, S::SetAttr>) {
          query(x.selector, "setAttribute('");
          output += x.attr;
          output += "', ";
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::RemoveAttr>) {
          query(x.selector, "removeAttribute('");
          output += x.attr;
          close("');");
        } else if constexpr (cd::is_one_of<T, S::AddClass, S::RemoveClass, S::ToggleClass>) {
          constexpr std::string_view method = std::is_same_v<T, S::AddClass>      ? "classList.add("
                                              : std::is_same_v<T, S::RemoveClass> ? "classList.remove("
                                                                                  : "classList.toggle(";
          query(x.selector, method);
          emit_expr(*x.class_);
          close(");");
        } else if constexpr (std::is_same_v<T, S::Focus>) {
          query(x.selector, "focus();");
          end_line();
        } else if constexpr (std::is_same_v<T, S::Blur>) {
          query(x.selector, "blur();");
          end_line();
        } else if constexpr (std::is_same_v<T, S::ScrollTo>) {
          query(x.selector, "scrollIntoView({ behavior: '");
          output += cd::scroll_behavior_name(x.behavior);
          close("' });");
        } else if constexpr (std::is_same_v<T, S::Redirect>) {
          open(in_submit_ ? "redirect(" : "window.location.href = ");
          emit_expr(*x.url);
          close(in_submit_ ? ");" : ";");
        } else if constexpr (std::is_same_v<T, S::Toast>) {
          open("toast(");
          emit_expr(*x.message);
          output += ", '";
          output += cd::toast_level_name(x.level);
          output += '\'';
          if (x.duration_ms) output += ", " + std::to_string(*x.duration_ms);
          close(");");
        } else if constexpr (std::is_same_v<T, S::SetLocalStorage>) {
          storage_set("localStorage", x.key, *x.value);
        } else if constexpr (std::is_same_v<T, S::RemoveLocalStorage>) {
          storage_remove("localStorage", x.key);
        } else if constexpr (std::is_same_v<T, S::SetSessionStorage>) {
          storage_set("sessionStorage", x.key, *x.value);
        } else if constexpr (std::is_same_v<T, S::RemoveSessionStorage>) {
          storage_remove("sessionStorage", x.key);
        } else if constexpr (std::is_same_v<T, S::CopyToClipboard>) {
          open("navigator.clipboard.writeText(");
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::Log>) {
          open("console.log(");
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::DispatchEvent>) {
          query(x.selector, x.detail ? "dispatchEvent(new CustomEvent('" : "dispatchEvent(new Event('");
          output += x.event;
          if (x.detail) {
            output += "', { detail: ";
            emit_expr(**x.detail);
            close(" }));");
          } else {
            close("'));");
          }
        } else {
          static_assert(
              cd::is_one_of<T, S::TouchField, S::ResetField, S::Match, S::While, S::Break, S::Continue, S::Return,
                        S::Delay, S::Throttle, S::Toggle, S::SetStyle, S::SetProp, S::Select, S::PushState,
                        S::HistoryBack, S::HistoryForward, S::Alert, S::Confirm, S::SetUrlParam, S::RemoveUrlParam,
                        S::PreventDefault, S::StopPropagation, S::SubmitForm, S::Download, S::Print>,
              "a statement variant without a translation must be listed as a placeholder");
          open("/* TODO: ");
          cd::write_comment_text(debug::text(s), output);
          close(" */");
        }
      },
      s.node);
}

// ---- validation functions -----------------------------------------------------------

void FormCodegen::emit_validation_rule(const ValidationRule& rule) {
  auto message = [&](std::string_view m) {
    output += " || '";
    output += escape_string(m);
    output += '\'';
  };
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, Rule::Required>) {
          // A checkbox's value is a boolean and a number input's a number.
          output += "(v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim())";
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::MinLength>) {
          output += "(v) => v.length >= " + std::to_string(r.min);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::MaxLength>) {
          output += "(v) => v.length <= " + std::to_string(r.max);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Min>) {
          output += "(v) => parseFloat(v) >= ";
          cd::write_number(r.min, output);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Max>) {
          output += "(v) => parseFloat(v) <= ";
          cd::write_number(r.max, output);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Email>) {
          output += R"((v) => !v || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(v))";
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Pattern>) {
          output += "(v) => !v || /";
          output += r.pattern;
          output += "/u.test(v)";
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Matches>) {
          output += "(v, f) => v === f.";
          output += r.other.text;
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Custom>) {
          output += "(v, f, s) => (";
          emit_expr(*r.validate);
          output += ')';
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::All>) {
          output += "(v, f, s) => [";
          for (std::size_t i = 0; i < r.rules.size(); ++i) {
            if (i) output += ", ";
            emit_validation_rule(r.rules[i]);
          }
          output += "].every(r => r(v, f, s) === true) || 'Invalid'";
        } else {
          output += "() => true";
        }
      },
      rule.node);
}

// ---- the createForm call ------------------------------------------------------------

void FormCodegen::emit_form_js(const FormIR& form) {
  begin_line();
  output += "createForm('";
  output += form.id;
  output += "', {";
  end_line();
  ++level;

  if (!form.signals.empty()) {
    begin_line();
    output += "signals: {";
    for (std::size_t i = 0; i < form.signals.size(); ++i) {
      if (i) output += ", ";
      output += form.signals[i].id.text;
      output += ": ";
      emit_value(form.signals[i].initial);
    }
    output += "},";
    end_line();
  }
  if (!form.fields.empty()) {
    begin_line();
    output += "fields: {";
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      if (i) output += ", ";
      output += form.fields[i].name;
      output += ": ";
      if (form.fields[i].initial) emit_value(*form.fields[i].initial);
      else output += "''";
    }
    output += "},";
    end_line();
  }
  emit_rules_section(form);
  emit_async_rules_section(form);

  bool any_format = false;
  for (const auto& f : form.fields) any_format = any_format || f.format.has_value();
  if (any_format) {
    begin_line();
    output += "formats: {";
    bool first = true;
    for (const auto& f : form.fields) {
      if (!f.format) continue;
      if (!first) output += ", ";
      first = false;
      output += f.name;
      output += ": '";
      output += ::qovi_ir::form::text(f.format->kind);
      output += '\'';
    }
    output += "},";
    end_line();
  }
  emit_effects_section(form);

  if (form.options.on_submit) {
    line("onSubmit: async (form, { set, setField, setError, redirect, toast, fetch }) => {");
    in_submit_ = true;
    nested(*form.options.on_submit);
    in_submit_ = false;
    line("},");
  }
  --level;
  line("});");
}

void FormCodegen::emit_rules_section(const FormIR& form) {
  std::size_t last = form.fields.size();
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (!form.fields[i].rules.empty()) last = i;
  if (last == form.fields.size()) return;

  line("rules: {");
  ++level;
  for (std::size_t i = 0; i <= last; ++i) {
    const auto& f = form.fields[i];
    if (f.rules.empty()) continue;
    begin_line();
    output += f.name;
    output += ": [";
    end_line();
    ++level;
    for (std::size_t r = 0; r < f.rules.size(); ++r) {
      if (is_async(f.rules[r])) continue;  // server checks have a section of their own
      begin_line();
      emit_validation_rule(f.rules[r]);
      if (r + 1 < f.rules.size()) output += ',';
      end_line();
    }
    --level;
    line(i == last ? "]" : "],");
  }
  --level;
  line("},");
}

void FormCodegen::emit_async_rules_section(const FormIR& form) {
  auto has_async = [](const auto& f) {
    for (const auto& r : f.rules)
      if (is_async(r)) return true;
    return false;
  };
  std::size_t last = form.fields.size();
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (has_async(form.fields[i])) last = i;
  if (last == form.fields.size()) return;

  line("asyncRules: {");
  ++level;
  for (std::size_t i = 0; i <= last; ++i) {
    const auto& f = form.fields[i];
    if (!has_async(f)) continue;
    begin_line();
    output += f.name;
    output += ": [";
    bool first = true;
    for (const auto& r : f.rules) {
      const auto* a = r.get_if<Rule::Async>();
      if (!a) continue;
      if (!first) output += ", ";
      first = false;
      output += "{ endpoint: '";
      output += a->endpoint;
      output += "', debounce: " + std::to_string(a->debounce_ms) + ", message: '";
      output += escape_string(a->message);
      output += "' }";
    }
    output += i == last ? "]" : "],";
    end_line();
  }
  --level;
  line("},");
}

void FormCodegen::emit_effects_section(const FormIR& form) {
  if (form.effects.empty()) return;
  line("effects: [");
  ++level;
  for (std::size_t i = 0; i < form.effects.size(); ++i) {
    const trigger::Effect& effect = form.effects[i];
    begin_line();
    output += "{ trigger: '";
    bool interval = false;
    std::visit(
        [&](const auto& t) {
          using T = std::decay_t<decltype(t)>;
          if constexpr (std::is_same_v<T, Trigger::Mount>) {
            output += "mount";
          } else if constexpr (std::is_same_v<T, Trigger::Unmount>) {
            output += "unmount";
          } else if constexpr (cd::is_one_of<T, Trigger::Input, Trigger::Change, Trigger::Blur, Trigger::Focus>) {
            constexpr std::string_view name = std::is_same_v<T, Trigger::Input>    ? "input"
                                              : std::is_same_v<T, Trigger::Change> ? "change"
                                              : std::is_same_v<T, Trigger::Blur>   ? "blur"
                                                                                   : "focus";
            output += name;
            output += "', field: '";
            output += t.field.text;
          } else if constexpr (std::is_same_v<T, Trigger::Submit>) {
            output += "submit";
          } else if constexpr (std::is_same_v<T, Trigger::Click>) {
            output += "click', selector: '";
            output += t.selector.text;
          } else if constexpr (std::is_same_v<T, Trigger::Interval>) {
            output += "interval', ms: " + std::to_string(t.ms);
            interval = true;
          } else {
            output += "unknown";
          }
        },
        effect.trigger.node);
    if (!interval) output += '\'';
    output += ", handler: ";
    if (cd::awaits(effect.body)) output += "async ";
    output += "(form) => {";
    end_line();
    nested(effect.body);
    line(i + 1 < form.effects.size() ? "} }," : "} }");
  }
  --level;
  line("],");
}

}  // namespace qovi_ir::codegen::form
