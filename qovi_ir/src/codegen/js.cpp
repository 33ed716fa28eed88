/*
 * Writes a self-contained browser script for one form: a function that calls itself and holds the
 * form's state, a fixed set of helpers and the event listeners. The text grows in `output` in the
 * order id, state, helpers, form lookup, effects, field listeners and submit handler, so that
 * constants are declared before the listeners are registered. In the page, listeners update `$f`
 * and `$t`, `validate` runs the checks in `$v` and records the result in `$e`, and `updateError`
 * shows it. Expressions, rules and common statements come from the base writer, which calls back
 * into `emit_stmt`. The finished text is escaped for a script element as the last step.
 */
#include "qovi_ir/src/codegen/js.hpp"

#include <string>
#include <type_traits>
#include <variant>

#include "qovi_ir/src/codegen/detail/js_text.hpp"
#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::codegen::js {

namespace {

using namespace std::string_view_literals;
namespace cd = ::qovi_ir::codegen::detail;
using trigger::Trigger;
using Rule = ValidationRule;

// The helpers every script carries, one line each with its level below level 1.
struct HelperLine {
  // Added to the writer's current level, which is 1 when the helpers are written.
  std::size_t level;
  std::string_view text;
};
// `validate` stops at the first check that does not return true and stores its result as the
// message; entries that are not functions are passed over. `Object.hasOwn` matters for a field
// without rules whose name, such as `constructor`, would otherwise find an inherited property.
// `debounceTimers` has no prototype for the same reason. Calling `debounce` again with the same
// key drops the waiting timer: with 300 ms and calls at 0 and 200, the function runs once, at 500.
constexpr HelperLine kHelpers[] = {
    {0, "const $ = (s) => document.querySelector(s);"},
    {0, "const $$ = (s) => document.querySelectorAll(s);"},
    {0, "const validate = (name) => {"},
    {1, "const rules = Object.hasOwn($v, name) && $v[name];"},
    {1, "if (!rules) return true;"},
    {1, "const val = $f[name];"},
    {1, "for (const rule of rules) {"},
    {2, "if (typeof rule === 'function') {"},
    {3, "const result = rule(val, $f);"},
    {3, "if (result !== true) { $e[name] = result; updateError(name); return false; }"},
    {2, "}"},
    {1, "}"},
    {1, "$e[name] = null; updateError(name); return true;"},
    {0, "};"},
    {0, "const updateError = (name) => {"},
    {1, "const el = $(`[data-error=\"${name}\"]`);"},
    {1, "if (el) { el.textContent = $e[name] || ''; el.hidden = !$e[name]; }"},
    {1, "const input = $(`[name=\"${name}\"]`);"},
    {1, "if (input) input.setAttribute('aria-invalid', $e[name] ? 'true' : 'false');"},
    {0, "};"},
    {0, "const isFormValid = () => Object.values($e).every(e => e === null);"},
    {0, "const debounceTimers = Object.create(null);"},
    {0, "const debounce = (key, ms, fn) => {"},
    {1, "clearTimeout(debounceTimers[key]);"},
    {1, "debounceTimers[key] = setTimeout(fn, ms);"},
    {0, "};"},
};

// The script's own names: its state and helpers, the event of its listeners, the
// submit handler's flag and the locals of its fetches and element updates.
constexpr std::string_view kOwnNames[] = {
    "$",  "$$",  "$e",       "$error",         "$f", "$form",       "$id",      "$response",   "$s",    "$t",
    "$v", "_el", "debounce", "debounceTimers", "e",  "isFormValid", "response", "updateError", "valid", "validate",
};

// The brand of a card number, as the forms runtime detects it; the script has no runtime.
constexpr std::string_view kCardTypeBefore =
    "((n) => { const d = String(n ?? '').replace(/\\D/g, ''); "
    "return /^4/.test(d) ? 'visa' : /^(5[1-5]|2[2-7])/.test(d) ? 'mastercard' : /^3[47]/.test(d) ? 'amex' : "
    "/^(6011|65|64[4-9])/.test(d) ? 'discover' : /^(36|38|30[0-5])/.test(d) ? 'diners' : "
    "/^35/.test(d) ? 'jcb' : 'unknown'; })(";

// Double-quoted strings, objects as {a: 1}, the state in `$s`, `$f`, `$e` and `$t`, every
// receiver in parentheses.
const cd::ScriptStyle kStyle{
    .value = {'"', &escape_string, "{", "}"},
    .signal = "$s.",
    .field = "$f.",
    .response = "$response",
    .error = "$error",
    .field_error = {"$e.", ""},
    .field_has_error = {"($e.", " !== null)"},
    .field_touched = {"$t.", ""},
    .field_dirty = {"($f.", " !== '')"},
    .form_valid = "isFormValid()",
    .form_dirty = "Object.keys($f).some(k => $f[k] !== '')",
    .form_data = "{...$f}",
    .select = "$('",
    .parenthesize_receivers = true,
    .bare_single_concat = false,
    .clamp_bounds_first = true,
    .card_type = {kCardTypeBefore, ")"},
    .own_names = kOwnNames,
    // The checks run inside the script, beside its state.
    .check_field = "$f.",
    .check_signal = "$s.",
    .check_form_data = "{...$f}",
    .check_names = {},
    .form_state_in_checks = true,
    // A checkbox's value is a boolean and an initial value may be a number.
    .required = "(v) => (typeof v === 'boolean' ? v : String(v ?? '').trim().length > 0)",
    .custom_params = "(v, f)",
    // Every member in order, the first failing one's message; server checks (objects
    // here) pass.
    .all_rules = {"(v, f) => [", "].reduce((m, r) => m === true && typeof r === 'function' ? r(v, f) : m, true)"},
    .inline_async_rules = true,
};

}  // namespace

// The base holds a plain function, so the derived type has to be restored by a cast, which is
// valid only for an object built as a JsCodegen.
JsCodegen::JsCodegen()
    : ScriptWriter(kStyle, [](ScriptWriter& self, const Stmt& s) { static_cast<JsCodegen&>(self).emit_stmt(s); }) {}

// Meant for double-quoted literals only: `say "hi"` becomes `say \"hi\"`, while an apostrophe
// passes unchanged and would end a single-quoted string.
std::string escape_string(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Each input byte is looked at once, so the backslashes added here are not escaped again.
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      // A page's parser turns a NUL inside a script element into U+FFFD.
      case '\0': out += "\\x00"; break;
      default: out += c;
    }
  }
  return out;
}

// ---- layout -------------------------------------------------------------------------

void JsCodegen::blank_line() {
  // An empty line is layout only, so a compact script gets none.
  if (!minify) output += '\n';
}

// A line comment would swallow the rest of a compact script: there it is a block comment.
void JsCodegen::placeholder_line(std::string_view text) {
  begin_line();
  output += minify ? "/* TODO: " : "// TODO: ";
  cd::write_comment_text(text, output);
  if (minify) output += " */";
  end_line();
}

// ---- statements ---------------------------------------------------------------------

void JsCodegen::emit_stmt(const Stmt& s) {
  // "async " before a function whose body awaits.
  auto async_if = [&](const Stmts& body) {
    // Without the prefix, an `await` in the body would be a syntax error.
    if (cd::awaits(body)) output += "async ";
  };

  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        using S = Stmt;
        // Shared alternatives leave here, so the branches below see only those this script spells
        // in its own way.
        if constexpr (cd::is_shared_stmt<T>) {
          emit_shared_stmt(s);
        } else if constexpr (std::is_same_v<T, S::SetSignal>) {
          // `$s` is a constant, but only the binding is fixed; its properties can still be
          // assigned.
          open("$s.");
          output += x.id.text;
          output += " = ";
          emit_expr(*x.value);
          close(";");
        } else if constexpr (std::is_same_v<T, S::SetField>) {
          // Assigning an input's `value` from a script fires no input event, so the field's
          // listener will not update the state. State and element are therefore both written here,
          // state first, and the element reads `$f` back so that the value expression is evaluated
          // once.
          open("$f.");
          output += x.id.text;
          output += " = ";
          emit_expr(*x.value);
          close(";");
          // In a block of its own, so that two in one list do not declare `_el` twice.
          open("{ const _el = $('[name=\"");
          output += x.id.text;
          output += "\"]'); if (_el) _el.value = $f.";
          output += x.id.text;
          close("; }");
        } else if constexpr (std::is_same_v<T, S::SetFieldError>) {
          // `$e` is plain data, so changing it shows nothing until `updateError` runs. A null
          // value hides the message again.
          open("$e.");
          output += x.id.text;
          output += " = ";
          emit_expr(*x.error);
          close(";");
          open("updateError('");
          output += x.id.text;
          close("');");
        } else if constexpr (std::is_same_v<T, S::ResetForm>) {
          // `$form` is null when the page has no form, and the optional chain then skips the call.
          line("$form?.reset();");
        } else if constexpr (std::is_same_v<T, S::For>) {
          // The list is read in the scope around the loop, before its binders exist.
          names().open();
          // The indexed loop writes this text twice, in the length test and in the element's
          // declaration, so the list expression is evaluated again on each pass.
          const std::string iter = capture([&] { emit_expr(*x.iter); });
          if (x.index_var) {
            // An index named like the element would read the element before it is set
            // ("const x = (xs)[x]"): the body reads the element, and the index gets a name
            // of its own.
            const std::string index = x.index_var->text == x.var.text ? bind_hidden_var(*x.index_var, var_text(x.var))
                                                                      : bind_var(*x.index_var);
            // The list is put in parentheses because it may be any expression: for `a || b` the
            // test has to read `(a || b).length`, not `a || b.length`.
            open("for (let " + index + " = 0; " + index + " < (" + iter + ").length; " + index);
            close("++) {");
            ++level;
            // The element is declared in the body's block, after a line that reads the list
            // and the index again.
            names().open(true);
            names().note_read_of_enclosing(index);
            open("const ");
            output += bind_var(x.var);
            output += " = (" + iter + ")[" + index;
            close("];");
            emit_statements(x.body);
            // Ends the body's scope only; the one that holds the index is closed after the
            // branches, once for both kinds of loop.
            names().close();
            --level;
          } else {
            open("for (const ");
            output += bind_var(x.var);
            output += " of " + iter;
            close(") {");
            nested(x.body);
          }
          names().close();
          line("}");
        } else if constexpr (std::is_same_v<T, S::Fetch>) {
          line("try {");
          ++level;
          // The request and the success statements share the block.
          names().open();
          open("const response = await fetch(");
          emit_expr(*x.url);
          const auto& o = x.options;
          // A plain Get is sent without options. Otherwise the JSON content type is stated whether
          // or not there is a body, and a body is serialized to match it.
          if (o.method != types::Method::Get || o.body) {
            output += ", {method: '";
            output += cd::method_name(o.method);
            output += '\'';
            if (o.body) {
              output += ", body: JSON.stringify(";
              emit_expr(**o.body);
              output += ')';
            }
            output += ", headers: {'Content-Type': 'application/json'}}";
          }
          close(");");
          // `fetch` rejects on network failure but not on an error status. This line turns a 404
          // or 500 into an exception, so it reaches the error statements.
          line("if (!response.ok) throw new Error(response.statusText);");
          // The success statements see the parsed body, not the Response object. A body that is
          // not valid JSON makes this line throw and so also ends in the catch block.
          line("const $response = await response.json();");
          emit_statements(x.on_success);
          names().close();
          --level;
          // The binding carries the name that the style table uses for the error, so expressions
          // in the error statements resolve to it.
          line("} catch ($error) {");
          nested(x.on_error);
          line("}");
        } else if constexpr (std::is_same_v<T, S::Delay>) {
          // Nothing waits for the timer: statements after this one run at once, and the body runs
          // later in a function of its own.
          open("setTimeout(");
          async_if(x.body);
          close("() => {");
          nested(x.body);
          // The delay is an argument of `setTimeout`, so it is evaluated when the timer is set,
          // although it is written after the body.
          open("}, ");
          emit_expr(*x.ms);
          close(");");
        } else if constexpr (std::is_same_v<T, S::Toggle>) {
          // Flips the `hidden` attribute, adding it when absent and removing it when present. The
          // text passed in already completes the call, so only the line has to be ended.
          on_selector(x.selector, "toggleAttribute('hidden');");
          end_line();
        } else if constexpr (std::is_same_v<T, S::SetText>) {
          // An optional chain cannot be assigned to: test the element first.
          open("{ const _el = $('");
          output += x.selector.text;
          output += "'); if (_el) _el.textContent = ";
          emit_expr(*x.value);
          close("; }");
        } else if constexpr (std::is_same_v<T, S::Redirect>) {
          open("window.location.href = ");
          emit_expr(*x.url);
          close(";");
        } else if constexpr (std::is_same_v<T, S::Toast>) {
          // A page need not define `window.toast`; the optional call then does nothing, and the
          // message expression is not evaluated either.
          open("window.toast?.(");
          emit_expr(*x.message);
          output += ", '";
          output += cd::toast_level_name(x.level);
          output += "', ";
          // The duration is written out in each case, 3000 when the model gives none.
          output += std::to_string(x.duration_ms.value_or(3000));
          close(");");
        } else if constexpr (std::is_same_v<T, S::SetLocalStorage>) {
          open("localStorage.setItem('");
          output += x.key;
          output += "', JSON.stringify(";
          emit_expr(*x.value);
          close("));");
        } else if constexpr (std::is_same_v<T, S::CopyToClipboard>) {
          open("navigator.clipboard?.writeText(");
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::Log>) {
          // Indexed by the numeric value of the log level, so the order has to match the enum, and
          // a new level needs an entry here.
          constexpr std::string_view kMethods[] = {"log", "info", "warn", "error", "debug"};
          open("console.");
          output += kMethods[static_cast<unsigned char>(x.level)];
          output += '(';
          emit_expr(*x.value);
          close(");");
        } else if constexpr (std::is_same_v<T, S::PreventDefault>) {
          // Refers to the event parameter of the enclosing listener. Submit, click and keydown
          // listeners declare `e`; mount and interval callbacks take no parameter.
          line("e.preventDefault();");
        } else if constexpr (std::is_same_v<T, S::StopPropagation>) {
          line("e.stopPropagation();");
        } else if constexpr (std::is_same_v<T, S::SubmitForm>) {
          // The DOM's `submit()` sends the form without firing a submit event, so the listeners
          // this script registers for that event do not run.
          line("$form?.submit();");
        } else {
          // A new alternative of Stmt fails to compile until it is translated above or named here.
          static_assert(cd::is_one_of<T, S::TouchField, S::ResetField, S::Match, S::While, S::Break, S::Continue,
                                      S::Return, S::Throttle, S::SetHtml, S::SetAttr, S::RemoveAttr, S::SetStyle,
                                      S::SetProp, S::Select, S::PushState, S::HistoryBack, S::HistoryForward, S::Alert,
                                      S::Confirm, S::RemoveLocalStorage, S::SetSessionStorage, S::RemoveSessionStorage,
                                      S::SetUrlParam, S::RemoveUrlParam, S::DispatchEvent, S::Download, S::Print>,
                        "a statement variant without a translation must be listed as a placeholder");
          placeholder_line(debug::text(s));
        }
      },
      s.node);
}

// ---- the script ---------------------------------------------------------------------

// The script is inlined in a <script> element: no text of the model may end it early.
std::string JsCodegen::generate(const FormIR& form) && {
  // Text accumulates in `output`, so a writer serves one call; the rvalue qualifier makes callers
  // give it up.
  emit_form(form);
  return cd::escape_for_script_element(output);
}

// The enclosing function keeps the script's names out of the page's global scope, so several such
// scripts can share a page.
void JsCodegen::emit_form(const FormIR& form) {
  line("(function(){");
  ++level;
  begin_line();
  output += "const $id = \"";
  output += form.id;
  output += "\";";
  end_line();

  if (!form.signals.empty()) {
    begin_line();
    output += "const $s = {";
    for (std::size_t i = 0; i < form.signals.size(); ++i) {
      if (i) output += ',';
      key(form.signals[i].id.text);
      output += ": ";
      emit_value(form.signals[i].initial);
    }
    output += "};";
    end_line();
  }
  if (!form.fields.empty()) emit_fields(form);

  blank_line();
  for (const HelperLine& h : kHelpers) {
    // Raised for this one line and restored right after, so the table's levels do not add up.
    level += h.level;
    line(h.text);
    level -= h.level;
  }

  blank_line();
  begin_line();
  // Falls back to the first form of the page when none has this id. The result may still be null,
  // which is why later uses go through `$form?.`.
  output += "const $form = $('form#";
  output += form.id;
  output += "') || $('form');";
  end_line();

  // Listeners on one element run in the order they were added, so a submit effect starts before
  // the validating handler registered at the end, whatever that handler then decides.
  for (const trigger::Effect& effect : form.effects) {
    blank_line();
    emit_effect(effect);
  }
  for (const ::qovi_ir::form::FieldDef& field : form.fields) {
    blank_line();
    emit_field_listeners(field);
  }
  if (form.options.on_submit || form.options.submit_endpoint) {
    blank_line();
    emit_submit_handler(form);
  }
  --level;
  // Written without a line break, so the script ends exactly here; no indentation is needed
  // because the level is back at 0.
  output += "})();";
}

// The state is split into objects that share the field names as keys. The helper writes name, keys
// and separators, and the callback only the value: fields `a` and `b` give `const $t = {a:
// false,b: false};`.
void JsCodegen::emit_fields(const FormIR& form) {
  // "const <name> = {a: <x>,b: <x>};" over every field.
  auto field_map = [&](std::string_view name, auto&& value_of) {
    begin_line();
    output += "const ";
    output += name;
    output += " = {";
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      if (i) output += ',';
      key(form.fields[i].name);
      output += ": ";
      value_of(form.fields[i]);
    }
    output += "};";
    end_line();
  };
  // The empty string is also what the style table's dirty tests compare with, so a field without
  // an initial value starts out as not dirty.
  field_map("$f", [&](const ::qovi_ir::form::FieldDef& f) {
    if (f.initial)
      emit_value(*f.initial);
    else
      output += "\"\"";
  });
  // Null means no error. `isFormValid` only checks that all entries are null, so before any check
  // has run the form counts as valid.
  field_map("$e", [&](const ::qovi_ir::form::FieldDef&) { output += "null"; });
  // Set to true by the first blur or by a submit; until then typing does not trigger checks.
  field_map("$t", [&](const ::qovi_ir::form::FieldDef&) { output += "false"; });

  blank_line();
  line("const $v = {");
  ++level;
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const ::qovi_ir::form::FieldDef& f = form.fields[i];
    // `validate` treats a missing entry as passed, so a field without rules needs none.
    if (f.rules.empty()) continue;
    begin_line();
    key(f.name);
    output += ": [";
    end_line();
    ++level;
    for (std::size_t r = 0; r < f.rules.size(); ++r) {
      begin_line();
      // No rule is skipped: server checks stay in the list as objects, and `validate` passes over
      // them because they are not functions.
      emit_validation_rule(f.rules[r]);
      if (r + 1 < f.rules.size()) output += ',';
      end_line();
    }
    --level;
    // The comma depends on the field's position alone. If only the first of two fields has rules,
    // its entry still ends in `],`, which an object literal allows.
    line(i + 1 < form.fields.size() ? "]," : "]");
  }
  --level;
  line("};");
}

// The trigger decides the opening line, the closing line and any guard, while the body is written
// the same way for each listener. The opening callback receives "async " or an empty text,
// depending on whether the body awaits.
void JsCodegen::emit_effect(const trigger::Effect& effect) {
  // The listener's first line, its body one level deeper, its closing line.
  auto listener = [&](auto&& first_line, std::string_view closing, auto&& guard) {
    begin_line();
    first_line(cd::awaits(effect.body) ? "async " : "");
    end_line();
    ++level;
    // Comes before the body and at its level, so a guard can return early or act on the event
    // first.
    guard();
    emit_block(effect.body);
    --level;
    begin_line();
    output += closing;
    end_line();
  };
  auto no_guard = [] {};

  std::visit(
      [&](const auto& t) {
        using T = std::decay_t<decltype(t)>;
        if constexpr (std::is_same_v<T, Trigger::Mount>) {
          listener(
              [&](std::string_view async) {
                // The body runs only if the script is executed before this event fires, since a
                // listener added later is not called for it.
                output += "document.addEventListener('DOMContentLoaded', ";
                output += async;
                output += "() => {";
              },
              "});", no_guard);
        } else if constexpr (std::is_same_v<T, Trigger::Submit>) {
          // Async in any case, so the prefix passed in is ignored. `preventDefault` has to come
          // before the body: after a first `await` the browser would already have begun its own
          // submission.
          listener([&](std::string_view) { output += "$form?.addEventListener('submit', async (e) => {"; }, "});",
                   [&] { line("e.preventDefault();"); });
        } else if constexpr (cd::is_one_of<T, Trigger::Click, Trigger::KeyDown>) {
          constexpr std::string_view event = std::is_same_v<T, Trigger::Click> ? "click" : "keydown";
          auto guard = [&] {
            if constexpr (std::is_same_v<T, Trigger::KeyDown>) {
              // Without a key filter, each keydown on the element runs the body.
              if (!t.key) return;
              const trigger::KeyFilter& k = *t.key;
              begin_line();
              // Key `s` with ctrl gives `if (!(e.key === 's' && e.ctrlKey)) return;`. Only the
              // modifiers the filter asks for are tested; others may be held as well.
              output += "if (!(e.key === '";
              output += k.key;
              output += '\'';
              if (k.ctrl) output += " && e.ctrlKey";
              if (k.shift) output += " && e.shiftKey";
              if (k.alt) output += " && e.altKey";
              if (k.meta) output += " && e.metaKey";
              output += ")) return;";
              end_line();
            }
          };
          listener(
              [&](std::string_view async) {
                // The element is looked up once, when the script runs. If it is absent, the
                // optional chain skips the listener instead of throwing, which would stop the rest
                // of the script.
                output += "$('";
                output += t.selector.text;
                output += "')?.addEventListener('";
                output += event;
                output += "', ";
                output += async;
                output += "(e) => {";
              },
              "});", guard);
        } else if constexpr (std::is_same_v<T, Trigger::SignalChange>) {
          placeholder_line("Signal change watcher for '" + std::string(t.signal.text) + "'");
        } else if constexpr (std::is_same_v<T, Trigger::Interval>) {
          // The delay is the second argument of `setInterval`, so it belongs to the closing line:
          // 5000 gives `}, 5000);`.
          listener(
              [&](std::string_view async) {
                output += "setInterval(";
                output += async;
                output += "() => {";
              },
              "}, " + std::to_string(t.ms) + ");", no_guard);
        } else {
          placeholder_line("Trigger " + debug::text(effect.trigger));
        }
      },
      effect.trigger.node);
}

// Typing always updates the state but checks the field only once it is touched, so no error
// appears during the first entry. Leaving the field marks it and checks it, and from then on each
// input event refreshes the message. The name is written raw after a dot, so it has to be a valid
// JavaScript identifier.
void JsCodegen::emit_field_listeners(const ::qovi_ir::form::FieldDef& field) {
  const std::string name(field.name);
  line("$('[name=\"" + name + "\"]')?.addEventListener('input', (e) => {");
  ++level;
  line("$f." + name + " = e.target.value;");
  line("if ($t." + name + ") validate('" + name + "');");
  --level;
  line("});");
  line("$('[name=\"" + name + "\"]')?.addEventListener('blur', () => {");
  ++level;
  line("$t." + name + " = true;");
  // The returned boolean is not used; the call is made for its effect on `$e` and on the page.
  line("validate('" + name + "');");
  --level;
  line("});");
}

void JsCodegen::emit_submit_handler(const FormIR& form) {
  line("$form?.addEventListener('submit', async (e) => {");
  ++level;
  // Placed ahead of the checks, so the browser's own submission is stopped both when a check fails
  // and when the handler goes on.
  line("e.preventDefault();");
  line("let valid = true;");
  // The loop's output is straight code for each field, with no early exit. If the first of two
  // fields fails, the second is still checked, so the user sees all messages at once.
  for (const ::qovi_ir::form::FieldDef& field : form.fields) {
    const std::string name(field.name);
    // Marks fields the user never visited, so that correcting one after a failed submit rechecks
    // it while typing.
    line("$t." + name + " = true;");
    line("if (!validate('" + name + "')) valid = false;");
  }
  // Stands after the last field, because returning earlier would leave later fields unchecked.
  line("if (!valid) return;");
  if (form.options.on_submit) emit_block(*form.options.on_submit);
  --level;
  line("});");
}

}  // namespace qovi_ir::codegen::js
