/*
 * Turns a form model into JavaScript module text made of one import line and one `createForm` call
 * with an object literal. The static entry points build a writer, append the import and then the
 * call to the shared `output` buffer, and the script variant wraps the finished text in an
 * element. The sections of the object come in a fixed order, and those whose source lists are
 * empty are left out. Expressions, rules and common statements come from the base writer, steered
 * by the style table here and a callback into `emit_stmt`. One flag, set only around the submit
 * handler's body, switches statements between the handler's actions and the form's methods.
 */
#include "qovi_ir/src/codegen/form.hpp"

#include <string>
#include <type_traits>
#include <variant>

#include "qovi_ir/src/codegen/detail/js_text.hpp"
#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::codegen::form {

namespace {

namespace cd = ::qovi_ir::codegen::detail;
using trigger::Trigger;
using Rule = ValidationRule;

// Splits a field's rules between two sections: `rules` skips what this accepts, and `asyncRules`
// uses it to find the fields that need an entry.
bool is_async(const Rule& r) { return r.is<Rule::Async>(); }

// The module's own names: its imports, the form and the submit actions that handlers
// take, and the locals of fetches and element updates.
constexpr std::string_view kOwnNames[] = {
    "createForm", "debounce", "detectCardType", "e",        "el",    "err", "form", "getCardInfo", "redirect",
    "res",        "set",      "setError",       "setField", "toast",
};
// A check reads fields and signals through its parameters.
constexpr std::string_view kCheckNames[] = {"f", "s"};

// Single-quoted strings, objects as { a: 1 }, the state through the runtime's `form`,
// receivers bare unless they are numbers or negated.
const cd::ScriptStyle kStyle{
    .value = {'\'', &escape_string, "{ ", " }"},
    .signal = "form.signals.",
    .field = "form.fields.",
    .response = "res",
    .error = "err",
    .field_error = {"form.errors.", ""},
    .field_has_error = {"(form.errors.", " !== null)"},
    .field_touched = {"form.touched.", ""},
    .field_dirty = {"form.dirty.", ""},
    .form_valid = "form.isValid()",
    .form_dirty = "form.isDirty()",
    .form_data = "form.getData()",
    .select = "document.querySelector('",
    .parenthesize_receivers = false,
    .bare_single_concat = true,
    .clamp_bounds_first = false,
    .card_type = {"detectCardType(", ")"},
    .own_names = kOwnNames,
    // The runtime calls a check with (value, field values, signals); there is no form.
    .check_field = "f.",
    .check_signal = "s.",
    .check_form_data = "{ ...f }",
    .check_names = kCheckNames,
    .form_state_in_checks = false,
    // A checkbox's value is a boolean and a number input's a number.
    .required = "(v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim())",
    .custom_params = "(v, f, s)",
    // Every member in order, the first failing one's message.
    .all_rules = {"(v, f, s) => [", "].reduce((m, r) => m === true ? r(v, f, s) : m, true)"},
    .inline_async_rules = false,  // server checks have a section of their own
};

}  // namespace

// The base reaches `emit_stmt` through this callback. The static_cast holds only while the object
// passed in is the FormCodegen that the base belongs to.
FormCodegen::FormCodegen(FormCodegenOptions opts)
    : ScriptWriter(kStyle, [](ScriptWriter& self, const Stmt& s) { static_cast<FormCodegen&>(self).emit_stmt(s); }),
      options(std::move(opts)) {
  // Copied once into the base's own flag, so changing the public `options.minify` later has no
  // effect on the layout.
  minify = options.minify;
}

// Works byte by byte; the bytes of a multi-byte UTF-8 character match no case and pass through
// whole. Double quotes stay as they are, so the result fits only between single quotes: `it's`
// becomes `it\'s`.
std::string escape_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the input, so a backslash added for an apostrophe is not itself doubled.
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      // A raw line feed or carriage return inside a quoted literal is a syntax error in
      // JavaScript.
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      // A page's parser turns a NUL inside a script element into U+FFFD.
      case '\0': out += "\\x00"; break;
      default: out += c;
    }
  }
  return out;
}

// ---- entry points -------------------------------------------------------------------

std::string FormCodegen::generate_js(const FormIR& form, FormCodegenOptions options) {
  // Worked out before the next line moves `options` away.
  const std::string url = runtime::runtime_url(options.runtime_base);
  FormCodegen gen(std::move(options));
  gen.emit_import(url);
  gen.end_line();
  gen.emit_form_js(form);
  // A member of a local is not moved implicitly on return; without std::move the whole text would
  // be copied.
  return std::move(gen.output);
}

std::string FormCodegen::generate_script(const FormIR& form, FormCodegenOptions options) {
  // Read first, because the next line gives `options` up to `generate_js`.
  const bool minify = options.minify;
  const std::string module = generate_js(form, std::move(options));
  std::string out = "<script type=\"module\">";
  if (!minify) out += '\n';
  // A text of the model must not end the script element early.
  out += cd::escape_for_script_element(module);
  // Added after the escaping, since this one tag has to end the element.
  out += "</script>";
  return out;
}

// Ends without a line break, which the caller adds. The five imported names also stand in
// `kOwnNames`, so the two lists have to change together.
void FormCodegen::emit_import(std::string_view url) {
  output += "import { createForm, debounce, toast, detectCardType, getCardInfo } from '";
  output += url;
  output += "';";
}

// ---- statements ---------------------------------------------------------------------

void FormCodegen::emit_stmt(const Stmt& s) {
  // "<fn>('<name>', <value>);" for the submit actions and the form's own methods.
  auto named_call = [&](std::string_view submit_fn, std::string_view form_fn, Text name, const Expr& value) {
    // The same statement has two spellings. Setting signal `n` gives `set('n', ...)` in the submit
    // handler and `form.setSignal('n', ...)` in an effect handler, where the destructured actions
    // do not exist.
    open(in_submit_ ? submit_fn : form_fn);
    output += "('";
    output += name;
    output += "', ";
    emit_expr(value);
    close(");");
  };
  // "{ const el = document.querySelector('<selector>'); if (el) el.<prop> = <value>; }".
  auto assign_element = [&](types::Selector sel, std::string_view prop, const Expr& value) {
    // The braces keep `el` local, so two updates in one statement list do not declare it twice.
    // The `if` is needed because an optional chain cannot be the target of an assignment.
    open("{ const el = document.querySelector('");
    output += sel.text;
    output += "'); if (el) el.";
    output += prop;
    output += " = ";
    emit_expr(value);
    close("; }");
  };
  // Values are stored as JSON text, so a string keeps its quotes in storage and a reader has to
  // parse it.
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
        // Tested first: an alternative that counts as shared never reaches the branches below, so
        // a branch for it here would have no effect.
        if constexpr (cd::is_shared_stmt<T>) {
          emit_shared_stmt(s);
        } else if constexpr (std::is_same_v<T, S::SetSignal>) {
          named_call("set", "form.setSignal", x.id.text, *x.value);
        } else if constexpr (std::is_same_v<T, S::SetField>) {
          named_call("setField", "form.setField", x.id.text, *x.value);
        } else if constexpr (std::is_same_v<T, S::SetFieldError>) {
          named_call("setError", "form.setError", x.id.text, *x.error);
        } else if constexpr (std::is_same_v<T, S::ResetForm>) {
          line("form.reset();");
        } else if constexpr (std::is_same_v<T, S::For>) {
          // The list is read in the scope around the loop, before its element exists.
          names().open();
          // The list is written after the element in `for (const x of xs)`, yet it has to be
          // emitted before `bind_var` makes `x` known. Capturing it as text separates the order of
          // naming from the order of writing.
          const std::string iter = capture([&] { emit_expr(*x.iter); });
          open("for (const ");
          output += bind_var(x.var);
          output += " of " + iter;
          close(") {");
          nested(x.body);
          // Closed only after the body, which still refers to the element's name.
          names().close();
          line("}");
        } else if constexpr (std::is_same_v<T, S::Fetch>) {
          // Request and success statements stand in one `try`, so an exception thrown by a success
          // statement reaches the error statements just as a failed request does.
          line("try {");
          ++level;
          // The request and the success statements share the block.
          names().open();
          open("const res = await fetch(");
          emit_expr(*x.url);
          const auto& o = x.options;
          // A Get without a body needs no options, so the call stays `fetch(<url>)`. Another
          // method without a body writes only `method`.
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
          // Written inside the block that declares `res`, the name the style table gives to the
          // response.
          emit_statements(x.on_success);
          names().close();
          --level;
          line("} catch (err) {");
          // `err` from the catch clause is in scope here, matching the style table's name for the
          // error.
          nested(x.on_error);
          line("}");
        } else if constexpr (std::is_same_v<T, S::SetText>) {
          assign_element(x.selector, "textContent", *x.value);
        } else if constexpr (std::is_same_v<T, S::SetHtml>) {
          assign_element(x.selector, "innerHTML", *x.value);
        } else if constexpr (std::is_same_v<T, S::SetAttr>) {
          on_selector(x.selector, "setAttribute('");
          output += x.attr;
          output += "', ";
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::RemoveAttr>) {
          on_selector(x.selector, "removeAttribute('");
          output += x.attr;
          close("');");
        } else if constexpr (std::is_same_v<T, S::Redirect>) {
          // In the submit handler this is a call, elsewhere an assignment, so the closing text has
          // to be chosen by the same flag as the opening.
          open(in_submit_ ? "redirect(" : "window.location.href = ");
          emit_expr(*x.url);
          close(in_submit_ ? ");" : ";");
        } else if constexpr (std::is_same_v<T, S::Toast>) {
          open("toast(");
          emit_expr(*x.message);
          output += ", '";
          output += cd::toast_level_name(x.level);
          output += '\'';
          // Without a duration the third argument is omitted, which leaves the choice to `toast`.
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
          // A plain Event ignores `detail`, so a payload needs CustomEvent. The two forms open a
          // different number of parentheses and braces, and each branch below closes its own.
          on_selector(x.selector, x.detail ? "dispatchEvent(new CustomEvent('" : "dispatchEvent(new Event('");
          output += x.event;
          if (x.detail) {
            output += "', { detail: ";
            emit_expr(**x.detail);
            close(" }));");
          } else {
            close("'));");
          }
        } else {
          // Keeps the chain complete: a new alternative of Stmt stops the build until it gets a
          // branch or is added to this list.
          static_assert(cd::is_one_of<T, S::TouchField, S::ResetField, S::Match, S::While, S::Break, S::Continue, S::Return,
                                      S::Delay, S::Throttle, S::Toggle, S::SetStyle, S::SetProp, S::Select, S::PushState,
                                      S::HistoryBack, S::HistoryForward, S::Alert, S::Confirm, S::SetUrlParam, S::RemoveUrlParam,
                                      S::PreventDefault, S::StopPropagation, S::SubmitForm, S::Download, S::Print>,
                        "a statement variant without a translation must be listed as a placeholder");
          // A block comment, because with `minify` no line feed follows and a line comment would
          // take in the code after it.
          open("/* TODO: ");
          cd::write_comment_text(debug::text(s), output);
          close(" */");
        }
      },
      s.node);
}

// ---- the createForm call ------------------------------------------------------------

void FormCodegen::emit_form_js(const FormIR& form) {
  // Call order matters: `in_submit_` has to be false while the effects are written, and the submit
  // handler comes last.
  begin_line();
  output += "createForm('";
  output += form.id;
  output += "', {";
  end_line();
  ++level;

  // Each section closes with a comma, even when no other follows. JavaScript allows a trailing
  // comma in an object literal, so a section need not know what comes after it.
  if (!form.signals.empty()) {
    begin_line();
    output += "signals: {";
    for (std::size_t i = 0; i < form.signals.size(); ++i) {
      if (i) output += ", ";
      key(form.signals[i].id.text);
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
      key(form.fields[i].name);
      output += ": ";
      // A field without an initial value still gets an entry, holding the empty string.
      if (form.fields[i].initial)
        emit_value(*form.fields[i].initial);
      else
        output += "''";
    }
    output += "},";
    end_line();
  }
  emit_rules_section(form);
  emit_async_rules_section(form);

  // A first pass decides whether the section exists at all, since its opening line is written
  // before any entry.
  bool any_format = false;
  for (const auto& f : form.fields) any_format = any_format || f.format.has_value();
  if (any_format) {
    begin_line();
    output += "formats: {";
    // The index cannot decide the commas, because fields without a format are skipped. With
    // formats on the second and third of three fields, only the third is preceded by a comma.
    bool first = true;
    for (const auto& f : form.fields) {
      if (!f.format) continue;
      if (!first) output += ", ";
      first = false;
      key(f.name);
      output += ": '";
      output += ::qovi_ir::form::text(f.format->kind);
      output += '\'';
    }
    output += "},";
    end_line();
  }
  emit_effects_section(form);

  if (form.options.on_submit) {
    // The destructured `toast` and `fetch` shadow the imported function and the browser's global
    // inside this handler. It is `async` regardless of its body, so no test for awaiting
    // statements is needed.
    line("onSubmit: async (form, { set, setField, setError, redirect, toast, fetch }) => {");
    // Must be cleared again after the body, or later statements from this writer would name
    // actions that are out of scope.
    in_submit_ = true;
    nested(*form.options.on_submit);
    in_submit_ = false;
    line("},");
  }
  --level;
  line("});");
}

// `last` starts at the field count, meaning none found, and ends as the index of the last field
// with rules. With rules on fields 0 and 1 of three, it is 1: field 0 closes with `],`, field 1
// with `]`, and field 2 is not visited.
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
    key(f.name);
    output += ": [";
    end_line();
    ++level;
    for (std::size_t r = 0; r < f.rules.size(); ++r) {
      if (is_async(f.rules[r])) continue;  // server checks have a section of their own
      begin_line();
      emit_validation_rule(f.rules[r]);
      // The count includes skipped server checks, so a comma may stand before `]`. In an array
      // literal a single trailing comma adds no element.
      if (r + 1 < f.rules.size()) output += ',';
      end_line();
    }
    --level;
    line(i == last ? "]" : "],");
  }
  --level;
  line("},");
}

// The counterpart of `rules`: each server check becomes a plain object with endpoint, delay and
// message instead of a function. Fields without such a check get no entry.
void FormCodegen::emit_async_rules_section(const FormIR& form) {
  auto has_async = [](const auto& f) {
    for (const auto& r : f.rules)
      if (is_async(r)) return true;
    return false;
  };
  // Uses the same marker as the rules section, but counts only fields with a server check, so the
  // two sections may end at different fields.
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
    key(f.name);
    output += ": [";
    bool first = true;
    for (const auto& r : f.rules) {
      const auto* a = r.get_if<Rule::Async>();
      if (!a) continue;
      // Other rules may stand between server checks, so the comma depends on what was written
      // before and not on the position in the list.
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

// Effects become an array in model order, each with its trigger, the trigger's data and a handler
// that takes the form.
void FormCodegen::emit_effects_section(const FormIR& form) {
  if (form.effects.empty()) return;
  line("effects: [");
  ++level;
  for (std::size_t i = 0; i < form.effects.size(); ++i) {
    const trigger::Effect& effect = form.effects[i];
    begin_line();
    output += "{ trigger: '";
    // The opening quote is already written, and the branches leave their last string open for the
    // quote added after the visit. An interval ends in a number, as in `'interval', ms: 5000`, so
    // it closes its own string and sets this flag.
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
            // A trigger with no branch above still gets its entry and handler under this name.
            output += "unknown";
          }
        },
        effect.trigger.node);
    if (!interval) output += '\'';
    output += ", handler: ";
    // `await` is a syntax error in a function that is not async, so the body decides the prefix.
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
