/*
 * Turns expression, statement and validation-rule trees into JavaScript text by appending to
 * output as it walks them. A block hands each statement to the generator's emit_stmt_, the shared
 * kinds are written by emit_shared_stmt, and both statements and rules reach their operands
 * through emit_expr, which recurses node by node. Variable names go through names_, whose scopes
 * follow the script's own, so text outside a binder's reach has to be written before its scope
 * opens or after it closes. in_check_ changes how fields, signals and form state are written
 * inside a rule. begin_piece and end_piece must stay paired, since the outermost piece settles
 * which names new ones avoid.
 */
#include "qovi_ir/src/codegen/detail/script_writer.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <variant>

#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::codegen::detail {

namespace {

using expr::Expr;
using Rule = validate::ValidationRule;

// Ends inside the call to test: whoever writes it has to add the argument and the closing
// parenthesis.
constexpr std::string_view kEmailTest = R"(/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test()";

// Words no variable of a script may take: those that cannot name a binding, and the
// globals that the translations call.
constexpr std::string_view kScriptWords[] = {
    "arguments",   "await",      "break",        "case",      "catch",      "class",        "const",
    "continue",    "debugger",   "default",      "delete",    "do",         "else",         "enum",
    "eval",        "export",     "extends",      "false",     "finally",    "for",          "function",
    "if",          "implements", "import",       "in",        "instanceof", "interface",    "let",
    "new",         "null",       "package",      "private",   "protected",  "public",       "return",
    "static",      "super",      "switch",       "this",      "throw",      "true",         "try",
    "typeof",      "var",        "void",         "while",     "with",       "yield",        "Array",
    "CustomEvent", "Date",       "Error",        "Event",     "Infinity",   "JSON",         "Math",
    "NaN",         "Number",     "Object",       "String",    "URL",        "clearTimeout", "console",
    "document",    "fetch",      "localStorage", "navigator", "parseFloat", "parseInt",     "sessionStorage",
    "setInterval", "setTimeout", "undefined",    "window",
};

// Whether an expression gives a text whatever its operands: a string literal, a
// concatenation, a conversion to text or a text method.
bool is_text(const Expr& e) {
  // A literal is settled here, so 5 is not a text while '5' is. Kinds missing from the list below,
  // such as a field read or a substring, count as not text even if they give one at run time; that
  // costs a redundant conversion in a concatenation, not a wrong result.
  if (const auto* lit = e.get_if<Expr::Lit>()) return std::holds_alternative<types::Text>(lit->value.data);
  return e.is<Expr::Concat>() || e.is<Expr::ToString>() || e.is<Expr::Trim>() || e.is<Expr::Lower>() ||
         e.is<Expr::Upper>();
}

// Adds the text of every variable `tree` binds or reads (through each node's fields).
template <class T>
void collect_variables(const T& tree, std::unordered_set<std::string_view>& out) {
  // The order of the tests matters: a variable is taken whole before its type is tried as a record
  // or range, and each later branch unwraps one layer and recurses. A leaf that fits no branch,
  // such as a number, adds nothing. The set holds views, so the tree's text must outlive it.
  if constexpr (std::is_same_v<T, types::VarId>) {
    out.insert(tree.text);
  } else if constexpr (requires { tree.node; }) {
    std::visit([&](const auto& record) { collect_variables(record, out); }, tree.node);
  } else if constexpr (requires { tree.each_field([](std::string_view, const auto&) {}); }) {
    tree.each_field([&](std::string_view, const auto& field) { collect_variables(field, out); });
  } else if constexpr (requires { *tree.get(); }) {
    // An owning pointer is followed without a null test, so each one in the tree has to hold a
    // value; an operand that may be absent belongs in an optional, handled next.
    collect_variables(*tree, out);
  } else if constexpr (requires {
                         tree.has_value();
                         *tree;
                       }) {
    if (tree) collect_variables(*tree, out);
  } else if constexpr (requires {
                         tree.first;
                         tree.second;
                       }) {
    // Of a pair only the second half is walked: in an object's entry the first is the key, which
    // is a plain name and not a variable.
    collect_variables(tree.second, out);
  } else if constexpr (requires {
                         tree.begin();
                         tree.end();
                       } &&
                       !std::is_convertible_v<T, std::string_view>) {
    // Strings are ranges too, but the convertibility test keeps them out, so they are not walked
    // character by character.
    for (const auto& item : tree) collect_variables(item, out);
  }
}

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void ScriptWriter::emit_value(const value::Value& v) { write_value(v, style_->value, output); }

// ---- expressions --------------------------------------------------------------------

void ScriptWriter::emit_binary(const Expr& left, std::string_view op, const Expr& right) {
  // The parentheses are written whatever the operator, so the tree's grouping survives without a
  // precedence table: a sum inside a product comes out as "((a + b) * c)".
  output += '(';
  emit_expr(left);
  output += ' ';
  output += op;
  output += ' ';
  emit_expr(right);
  output += ')';
}

// A receiver that would not parse bare ("5.length") or whose prefix operator would take
// in the member access ("-'abc'.length" is -('abc'.length)) stands in parentheses.
void ScriptWriter::emit_receiver(const Expr& e) {
  const auto* lit = e.get_if<Expr::Lit>();
  const bool number =
      lit && (std::holds_alternative<std::int64_t>(lit->value.data) || std::holds_alternative<double>(lit->value.data));
  // Both kinds write their operator in front, so the parentheses have to enclose it too: a member
  // of a negation becomes "(-(x)).length".
  const bool prefix = e.is<Expr::Neg>() || e.is<Expr::Not>();
  const bool parens = style_->parenthesize_receivers || number || prefix;
  if (parens) output += '(';
  emit_expr(e);
  if (parens) output += ')';
}

void ScriptWriter::unreachable(const Expr& e) {
  // What is written is still a complete expression, so the check around it parses and simply sees
  // undefined at that place.
  output += "undefined /* TODO: ";
  write_comment_text(debug::text(e), output);
  output += " */";
}

std::string ScriptWriter::var_text(types::VarId var) const {
  // Trailing underscores are dropped for the comparison only, which keeps renamed variables apart:
  // "class" becomes "class_", and a model variable already called "class_" also has the base
  // "class" and becomes "class__". Testing the full name instead would leave the second as
  // "class_" and merge the two.
  std::string_view base = var.text;
  while (base.ends_with('_')) base.remove_suffix(1);
  std::string text(var.text);
  // check_names count only while a check is being written, so the same variable may be spelled
  // differently inside and outside one.
  if (contains(kScriptWords, base) || contains(style_->own_names, base) ||
      (in_check_ && contains(style_->check_names, base)))
    text += '_';
  return text;
}

void ScriptWriter::read_var(types::VarId var) { output += names_.read(var.text, var_text(var)); }

template <class Tree>
void ScriptWriter::begin_piece(const Tree& tree) {
  // The counter goes up even on the early return, so each call needs its end_piece. Only the
  // outermost piece walks the tree: for "a + b" the sum collects both names, and its operands find
  // the counter above zero and skip the walk.
  if (pieces_open_++ > 0) return;
  std::unordered_set<std::string_view> variables;
  collect_variables(tree, variables);
  std::unordered_set<std::string> written;
  // The names to avoid are the spellings that reach the script, not the model's own: a variable
  // "class" is kept clear of as "class_".
  for (std::string_view v : variables) written.insert(var_text({v}));
  names_.keep_clear_of(std::move(written));
}

void ScriptWriter::emit_expr(const Expr& e) {
  // Operands come back through this method and not through emit_expr_node, so an expression is a
  // piece of its own when called from outside and part of the larger piece when nested.
  begin_piece(e);
  emit_expr_node(e);
  end_piece();
}

void ScriptWriter::emit_expr_node(const Expr& e) {
  const ScriptStyle& st = *style_;
  // receiver + text: "x.length", "x.includes(" ...
  auto on = [&](const Expr& x, std::string_view after) {
    emit_receiver(x);
    output += after;
  };
  // An empty before lets calls be chained, each writing one operand and the text up to the next,
  // as the ternary and clamp branches do.
  auto wrap = [&](std::string_view before, const Expr& x, std::string_view after) {
    output += before;
    emit_expr(x);
    output += after;
  };
  auto list = [&](const expr::ExprList& items, std::string_view sep) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) output += sep;
      emit_expr(items[i]);
    }
  };
  auto named = [&](Affix a, std::string_view name) {
    output += a.before;
    output += name;
    output += a.after;
  };
  // "array.method(var => body)".
  auto lambda = [&](const Expr& array, std::string_view method, types::VarId var, const Expr& body) {
    // The array is written before the scope opens because JavaScript evaluates it outside the
    // arrow function: in "item.list.map(item => ...)" the first item is the outer one. Opening
    // earlier would tie that read to the new binder.
    on(array, method);
    names_.open();
    output += bind_var(var);
    output += " => ";
    write_arrow_body(output, [&] { emit_expr(body); });
    names_.close();
    output += ')';
  };
  // "string.method(a[, b])" with an optional second argument.
  auto optional_second = [&](const Expr& recv, std::string_view method, const Expr& first, const expr::OptExpr& second) {
    on(recv, method);
    emit_expr(first);
    // The first star opens the optional and the second the expression it holds. With no second
    // argument nothing is written, and substring and slice then run to the end.
    if (second) wrap(", ", **second, "");
    output += ')';
  };

  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        using E = Expr;
        // A check sees the field values and signals only.
        if constexpr (is_one_of<T, E::FieldHasError, E::FieldError, E::FieldTouched, E::FieldDirty, E::FormValid,
                                E::FormDirty>) {
          // The return leaves the visitor, so nothing else is written for this node. FormData is
          // not in the list because it has a spelling of its own for checks, chosen in its branch
          // below.
          if (in_check_ && !st.form_state_in_checks) return unreachable(e);
        }
        // Kinds with an operator share this branch, so a new binary kind needs only its entry in
        // binary_operator and the members left and right.
        if constexpr (!binary_operator<T>().empty()) {
          emit_binary(*x.left, binary_operator<T>(), *x.right);
        } else if constexpr (std::is_same_v<T, E::Lit>) {
          emit_value(x.value);
        } else if constexpr (std::is_same_v<T, E::Signal>) {
          output += in_check_ ? st.check_signal : st.signal;
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::Field>) {
          output += in_check_ ? st.check_field : st.field;
          output += x.id.text;
        } else if constexpr (std::is_same_v<T, E::Var>) {
          read_var(x.id);
        } else if constexpr (std::is_same_v<T, E::Response>) {
          output += st.response;
        } else if constexpr (std::is_same_v<T, E::Error>) {
          output += st.error;
        } else if constexpr (std::is_same_v<T, E::Event>) {
          // Event and Target both rely on a JavaScript parameter called e, so the handler around
          // the expression has to declare it under that name.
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
          named(st.field_has_error, x.id.text);
        } else if constexpr (std::is_same_v<T, E::FieldError>) {
          named(st.field_error, x.id.text);
        } else if constexpr (std::is_same_v<T, E::FieldTouched>) {
          named(st.field_touched, x.id.text);
        } else if constexpr (std::is_same_v<T, E::FieldDirty>) {
          named(st.field_dirty, x.id.text);
        } else if constexpr (std::is_same_v<T, E::FormValid>) {
          output += st.form_valid;
        } else if constexpr (std::is_same_v<T, E::FormDirty>) {
          output += st.form_dirty;
        } else if constexpr (std::is_same_v<T, E::FormData>) {
          output += in_check_ && !st.form_state_in_checks ? st.check_form_data : st.form_data;
        } else if constexpr (std::is_same_v<T, E::Now>) {
          output += "Date.now()";
        } else if constexpr (std::is_same_v<T, E::Neg>) {
          // The parentheses keep nested negations apart: "-(-(x))" is valid, whereas "--x" would
          // be read as a decrement.
          wrap("-(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Not>) {
          wrap("!(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Ternary>) {
          wrap("(", *x.cond, " ? ");
          wrap("", *x.then, " : ");
          wrap("", *x.else_, ")");
        } else if constexpr (std::is_same_v<T, E::Concat>) {
          // A concatenation is a text: "+" joins texts only once one of its first two
          // operands is one, and a lone part that is not is converted.
          if (x.parts.empty()) {
            output += "''";  // "()" is no expression
          } else if (x.parts.size() == 1 && !is_text(x.parts[0])) {
            wrap("String(", x.parts[0], ")");
          } else if (x.parts.size() == 1 && st.bare_single_concat) {
            emit_expr(x.parts[0]);
          } else {
            output += '(';
            // Addition runs from the left, so the parts 1, 2 and 'a' would give "3a"; starting
            // with an empty text makes it "12a". If the second part is a text, as in 1 + 'a' + 2,
            // the first addition already joins and no prefix is needed.
            if (x.parts.size() > 1 && !is_text(x.parts[0]) && !is_text(x.parts[1])) output += "'' + ";
            list(x.parts, " + ");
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
          // Given a text to look for, JavaScript's replace changes the first occurrence only.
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
          // The pattern goes between the slashes as it stands, so it must already be written as
          // the body of a regular expression literal and be valid under the u flag.
          output += '/';
          output += x.pattern;
          wrap("/u.test(", *x.string, ")");
        } else if constexpr (std::is_same_v<T, E::MatchesPattern>) {
          output += '/';
          output += x.pattern;
          wrap("/u.test(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Array>) {
          output += '[';
          list(x.items, ", ");
          output += ']';
        } else if constexpr (std::is_same_v<T, E::Object>) {
          output += st.value.object_open;
          for (std::size_t i = 0; i < x.entries.size(); ++i) {
            if (i) output += ", ";
            write_key(x.entries[i].first, st.value.quote, output);
            output += ": ";
            emit_expr(x.entries[i].second);
          }
          output += st.value.object_close;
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
          // "(a, a) => ..." does not parse. Where the item and the accumulator share a
          // name the body reads the item, bound last: the accumulator gets a name of its own.
          names_.open();
          // The names are held in strings because the order of binding can differ from the order
          // of writing: the accumulator comes first in the parameter list even when the item is
          // bound first.
          std::string acc;
          std::string item;
          if (x.acc_var.text == x.item_var.text) {
            item = bind_var(x.item_var);
            acc = bind_hidden_var(x.acc_var);
          } else {
            acc = bind_var(x.acc_var);
            item = bind_var(x.item_var);
          }
          output += acc;
          output += ", ";
          output += item;
          output += ") => ";
          write_arrow_body(output, [&] { emit_expr(*x.body); });
          // The scope closes before the initial value is written, since that argument stands
          // outside the callback and must read the outer variables.
          names_.close();
          wrap(", ", *x.initial, ")");
        } else if constexpr (std::is_same_v<T, E::First>) {
          on(*x.array, "[0]");
        } else if constexpr (std::is_same_v<T, E::Last>) {
          // On an empty array this gives undefined, as "[0]" does for the first item, and neither
          // throws.
          on(*x.array, ".at(-1)");
        } else if constexpr (std::is_same_v<T, E::Flat>) {
          on(*x.array, ".flat(");
          // Without a depth the call is "flat()", which JavaScript takes as one level.
          if (x.depth) output += std::to_string(*x.depth);
          output += ')';
        } else if constexpr (std::is_same_v<T, E::IsNull>) {
          // The loose comparison is deliberate in effect: it holds for undefined as well as null,
          // so a missing property or the first item of an empty array counts as null.
          wrap("(", *x.expr, " == null)");
        } else if constexpr (std::is_same_v<T, E::IsNumber>) {
          // NaN has the type 'number' in JavaScript, so a failed numeric conversion still passes
          // this test.
          wrap("(typeof ", *x.expr, " === 'number')");
        } else if constexpr (std::is_same_v<T, E::IsString>) {
          wrap("(typeof ", *x.expr, " === 'string')");
        } else if constexpr (std::is_same_v<T, E::IsArray>) {
          wrap("Array.isArray(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::ParseInt>) {
          // The radix fixes decimal reading: "0x10" gives 0 here, but would give 16 without it.
          // Trailing text is ignored, so "12px" gives 12, while the Number conversion further down
          // gives NaN for it.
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
          // Math.round takes halves upwards, so 2.5 gives 3 and -2.5 gives -2.
          wrap("Math.round(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Floor>) {
          wrap("Math.floor(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Ceil>) {
          wrap("Math.ceil(", *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::Min>) {
          // An empty list still makes a valid call, but with the neutral value as its result:
          // Infinity for Math.min and -Infinity for Math.max.
          output += "Math.min(";
          list(x.values, ", ");
          output += ')';
        } else if constexpr (std::is_same_v<T, E::Max>) {
          output += "Math.max(";
          list(x.values, ", ");
          output += ')';
        } else if constexpr (std::is_same_v<T, E::Clamp>) {
          // Both forms agree while min is not above max: 12 clamped to 0 and 10 is 10 either way.
          // With min 5 and max 3 they part: for the value 4 the first form gives 5, the lower
          // bound, and the second gives 3, the upper one.
          if (st.clamp_bounds_first) {
            wrap("Math.max(", *x.min, ", Math.min(");
            wrap("", *x.max, ", ");
            wrap("", *x.value, "))");
          } else {
            wrap("Math.min(Math.max(", *x.value, ", ");
            wrap("", *x.min, "), ");
            wrap("", *x.max, ")");
          }
        } else if constexpr (std::is_same_v<T, E::FormatDate>) {
          wrap("new Date(", *x.date, ").toLocaleDateString('en-US', { /* ");
          write_comment_text(x.format, output);
          output += " */ })";
        } else if constexpr (std::is_same_v<T, E::ParseDate>) {
          // The result is in milliseconds, the unit of "Date.now()", so the two can be compared or
          // subtracted. A text that is no date gives NaN.
          wrap("new Date(", *x.string, ").getTime()");
        } else if constexpr (std::is_same_v<T, E::IsEmail>) {
          wrap(kEmailTest, *x.expr, ")");
        } else if constexpr (std::is_same_v<T, E::IsUrl>) {
          // try is a statement, so it is wrapped in a function called on the spot to serve as an
          // expression. URL throws on what it cannot parse, including a relative address such as
          // "/path", as no base is given.
          wrap("(() => { try { new URL(", *x.expr, "); return true; } catch { return false; } })()");
        } else {
          // The chain ends in an assertion so that a new expression kind without a branch stops
          // the build instead of being written as a card type.
          static_assert(std::is_same_v<T, E::CardType>, "every expression variant has a translation");
          wrap(st.card_type.before, *x.expr, st.card_type.after);
        }
      },
      e.node);
}

// ---- statements ---------------------------------------------------------------------

void ScriptWriter::emit_block(const stmt::Stmts& statements) {
  // Taking the whole list as one piece makes names used by later statements known before the first
  // is written. The scope then ends with the list, so a binding made in one branch of an if is
  // gone before the other is written.
  begin_piece(statements);
  names_.open();
  emit_statements(statements);
  names_.close();
  end_piece();
}

void ScriptWriter::emit_statements(const stmt::Stmts& statements) {
  // Nested lists take this same route through the generator's function, so a statement of the
  // generator's own can stand inside a shared if or debounce.
  for (const stmt::Stmt& s : statements) emit_stmt_(*this, s);
}

void ScriptWriter::on_selector(types::Selector sel, std::string_view rest) {
  // The style's select text ends with an open single quote, which is closed here. The optional
  // chaining skips the call when the lookup gives null or undefined. The line is left open: the
  // caller ends it with end_line or close.
  open(style_->select);
  output += sel.text;
  output += "')?.";
  output += rest;
}

void ScriptWriter::emit_shared_stmt(const stmt::Stmt& s) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        using S = stmt::Stmt;
        if constexpr (std::is_same_v<T, S::Let>) {
          // The value reads the names in scope before the binding: written first, so that
          // the binding keeps clear of what it reads.
          const std::string value = capture([&] { emit_expr(*x.value); });
          open("const ");
          output += bind_var(x.var);
          output += " = ";
          output += value;
          close(";");
        } else if constexpr (std::is_same_v<T, S::If>) {
          open("if (");
          emit_expr(*x.cond);
          close(") {");
          nested(x.then);
          // An else that is present but empty still writes its block; only an absent one is left
          // out.
          if (x.else_) {
            line("} else {");
            nested(*x.else_);
          }
          line("}");
        } else if constexpr (std::is_same_v<T, S::Debounce>) {
          open("debounce('");
          output += x.key;
          output += "', " + std::to_string(x.ms) + ", ";
          // await is allowed only in an async function, and the callback is a function of its own,
          // so an async handler around it would not be enough.
          if (awaits(x.body)) output += "async ";
          close("() => {");
          nested(x.body);
          line("});");
        } else if constexpr (std::is_same_v<T, S::Show>) {
          on_selector(x.selector, "removeAttribute('hidden');");
          end_line();
        } else if constexpr (std::is_same_v<T, S::Hide>) {
          on_selector(x.selector, "setAttribute('hidden', '');");
          end_line();
        } else if constexpr (is_one_of<T, S::AddClass, S::RemoveClass, S::ToggleClass>) {
          // The text stops after the opening parenthesis because the class is an expression still
          // to be written; show, hide, focus and blur pass a finished call and need only the line
          // end.
          constexpr std::string_view method = std::is_same_v<T, S::AddClass>      ? "classList.add("
                                              : std::is_same_v<T, S::RemoveClass> ? "classList.remove("
                                                                                  : "classList.toggle(";
          on_selector(x.selector, method);
          emit_expr(*x.class_);
          close(");");
        } else if constexpr (std::is_same_v<T, S::Focus>) {
          on_selector(x.selector, "focus();");
          end_line();
        } else if constexpr (std::is_same_v<T, S::Blur>) {
          on_selector(x.selector, "blur();");
          end_line();
        } else if constexpr (std::is_same_v<T, S::ScrollTo>) {
          on_selector(x.selector, "scrollIntoView(");
          output += style_->value.object_open;
          output += "behavior: '";
          output += scroll_behavior_name(x.behavior);
          output += '\'';
          output += style_->value.object_close;
          close(");");
        } else {
          // The assertion fails only for a shared kind that lacks a branch. A kind outside
          // is_shared_stmt compiles but writes nothing here, so the generator must translate it
          // itself.
          static_assert(!is_shared_stmt<T>, "every shared statement has a translation");
        }
      },
      s.node);
}

// ---- validation checks --------------------------------------------------------------

void ScriptWriter::emit_validation_rule(const Rule& rule) {
  const ScriptStyle& st = *style_;
  // An All rule calls this method again for its parts, so the former value is kept and put back at
  // the end; resetting to false would make the rules after the first lose the check's spelling.
  const bool outer_check = in_check_;
  in_check_ = true;
  // The flag has to be set before this call, because the names to avoid come from var_text, which
  // looks at check_names only inside a check.
  begin_piece(rule);
  const char quote = st.value.quote;
  // A check gives true when it passes and its message otherwise. With a minimum length of 3, "(v)
  // => v.length >= 3 || 'Too short'" gives the message for 'ab', whose length of 2 makes the
  // comparison false.
  auto message = [&](std::string_view m) {
    output += " || ";
    output += quote;
    output += st.value.escape(m);
    output += quote;
  };
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, Rule::Required>) {
          output += st.required;
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::MinLength>) {
          output += "(v) => v.length >= " + std::to_string(r.min);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::MaxLength>) {
          output += "(v) => v.length <= " + std::to_string(r.max);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Min>) {
          // A value that does not start with a number, the empty text included, parses to NaN, and
          // any comparison with NaN is false: such a value gets the message here and in the Max
          // branch.
          output += "(v) => parseFloat(v) >= ";
          write_number(r.min, output);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Max>) {
          output += "(v) => parseFloat(v) <= ";
          write_number(r.max, output);
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Email>) {
          // An empty value passes at once here and in the pattern branch, so these rules judge
          // only what was entered; a field that must be filled needs a Required rule as well.
          output += "(v) => !v || ";
          output += kEmailTest;
          output += "v)";
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Pattern>) {
          output += "(v) => !v || /";
          output += r.pattern;
          output += "/u.test(v)";
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Matches>) {
          // The second parameter must be called f and hold the field values, as the other field is
          // read from it by name. The comparison is strict, so 1 and '1' do not match.
          output += "(v, f) => v === f.";
          output += r.other.text;
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::Custom>) {
          // custom_params must declare the names that check_field and check_signal start with,
          // since the expression reads through those prefixes. The parentheses also keep an
          // expression that begins with a brace from being taken as a function body.
          output += st.custom_params;
          output += " => (";
          emit_expr(*r.validate);
          output += ')';
          message(r.message);
        } else if constexpr (std::is_same_v<T, Rule::All>) {
          // Each part writes its own message, so none is added for the list as a whole.
          output += st.all_rules.before;
          for (std::size_t i = 0; i < r.rules.size(); ++i) {
            if (i) output += ", ";
            emit_validation_rule(r.rules[i]);
          }
          output += st.all_rules.after;
        } else if constexpr (std::is_same_v<T, Rule::Async>) {
          if (!st.inline_async_rules) {
            output += "() => true";
            // This leaves the visitor and not the method, so the piece is still closed and
            // in_check_ restored below. The function written instead accepts any value and keeps
            // the rule's place in a list.
            return;
          }
          output += "{async: true, endpoint: ";
          output += quote;
          output += r.endpoint;
          output += quote;
          output += ", debounce: " + std::to_string(r.debounce_ms) + ", message: ";
          output += quote;
          output += st.value.escape(r.message);
          output += quote;
          output += '}';
        } else {
          // Rule kinds not named above become a check that accepts any value. Unlike the
          // expression chain this has no assertion, so a new rule kind compiles without a branch
          // and lands here.
          output += "() => true";
        }
      },
      rule.node);
  end_piece();
  in_check_ = outer_check;
}

}  // namespace qovi_ir::codegen::detail
