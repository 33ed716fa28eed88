// Pieces of JavaScript source text that both code generators write the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "qovi_ir/src/expr.hpp"
#include "qovi_ir/src/stmt.hpp"
#include "qovi_ir/src/types.hpp"
#include "qovi_ir/src/value.hpp"

namespace qovi_ir::codegen::detail {

// How a generator writes the texts and objects of literal values.
struct ValueStyle {
  char quote;                               // around string values
  std::string (*escape)(std::string_view);  // string contents
  std::string_view object_open;             // "{" or "{ "
  std::string_view object_close;            // "}" or " }"
};

// A value's literal: null, true, 12, 2.5 (as `write_number`), a quoted escaped text,
// [a, b], or an object with its keys unquoted, pairs joined by ", ".
void write_value(const value::Value& v, const ValueStyle& style, std::string& out);

// A name of the model as the key of an object literal: unchanged, except "__proto__",
// which as a plain key would set the object's prototype instead of an entry of its own:
// it is written as a computed key, ["__proto__"], in the given quote.
void write_key(std::string_view name, char quote, std::string& out);

// A float as a JavaScript number literal: the shortest digits that read back to the same
// double, in positional form (never an exponent), without a fraction when integral:
// 2, 0.1, 1e21 as 1 and 21 zeros, -0, NaN, Infinity, -Infinity.
void write_number(double v, std::string& out);

// Text put inside a comment, made unable to end it early: "*/" becomes "* /", and the
// line terminators U+2028 and U+2029 (which end a line comment) become "\u2028", "\u2029".
void write_comment_text(std::string_view text, std::string& out);

// The script text made safe to stand inside a <script> element: "</script" (in any case)
// written "<\/script" and "<!--" written "\u003C!--", as the page's script escaper does.
// Both occur only inside the strings, patterns and comments of a generated script, where
// the escapes read back as the same characters.
std::string escape_for_script_element(std::string_view script);

// Whether a statement list needs an async function around it: a Fetch awaits, and so do
// the branches, loop bodies and fetch handlers written into the same function. Timer and
// debounce bodies are functions of their own and are not looked into.
bool awaits(const stmt::Stmts& body);

// Indentation of one line: two spaces per level, nothing in the compact layout.
inline void write_indent(std::string& out, std::size_t level, bool minify) {
  if (!minify) out.append(2 * level, ' ');
}

}  // namespace qovi_ir::codegen::detail

namespace qovi_ir::codegen::detail {

template <class T, class... Ts>
constexpr bool is_one_of = (std::is_same_v<T, Ts> || ...);

// The operator of the expression variants that both generators write as
// "(left op right)"; empty for every other variant.
template <class T>
constexpr std::string_view binary_operator() noexcept {
  using E = expr::Expr;
  if constexpr (std::is_same_v<T, E::Add>)
    return "+";
  else if constexpr (std::is_same_v<T, E::Sub>)
    return "-";
  else if constexpr (std::is_same_v<T, E::Mul>)
    return "*";
  else if constexpr (std::is_same_v<T, E::Div>)
    return "/";
  else if constexpr (std::is_same_v<T, E::Mod>)
    return "%";
  else if constexpr (std::is_same_v<T, E::Eq>)
    return "===";
  else if constexpr (std::is_same_v<T, E::Ne>)
    return "!==";
  else if constexpr (std::is_same_v<T, E::Lt>)
    return "<";
  else if constexpr (std::is_same_v<T, E::Le>)
    return "<=";
  else if constexpr (std::is_same_v<T, E::Gt>)
    return ">";
  else if constexpr (std::is_same_v<T, E::Ge>)
    return ">=";
  else if constexpr (std::is_same_v<T, E::And>)
    return "&&";
  else if constexpr (std::is_same_v<T, E::Or>)
    return "||";
  else if constexpr (std::is_same_v<T, E::Coalesce>)
    return "??";
  else
    return {};
}

// An arrow function's expression body: in parentheses when it starts with "{", which
// would otherwise open a block (an object literal or a spread of the form's values).
template <class EmitExpr>
void write_arrow_body(std::string& out, EmitExpr&& emit) {
  const std::size_t start = out.size();
  emit();
  if (out.size() > start && out[start] == '{') {
    out.insert(start, 1, '(');
    out += ')';
  }
}

// Names of the enumerations that both generators write.
constexpr std::string_view method_name(types::Method m) noexcept {
  constexpr std::string_view kNames[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};
  return kNames[static_cast<unsigned char>(m)];
}
constexpr std::string_view toast_level_name(types::ToastLevel l) noexcept {
  constexpr std::string_view kNames[] = {"info", "success", "warning", "error"};
  return kNames[static_cast<unsigned char>(l)];
}
constexpr std::string_view scroll_behavior_name(stmt::ScrollBehavior b) noexcept {
  constexpr std::string_view kNames[] = {"smooth", "instant", "auto"};
  return kNames[static_cast<unsigned char>(b)];
}

}  // namespace qovi_ir::codegen::detail
