// JsCodegen: the self-contained form script, its layouts and its translations.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qovi_ir/src/codegen/js.hpp"
#include "qovi_ir/src/form.hpp"
#include "qovi_ir/tests/codegen_models.hpp"

namespace {

using qovi_ir::codegen::js::JsCodegen;
using qovi_ir::expr::Expr;
using qovi_ir::form::FieldDef;
using qovi_ir::form::FormIR;
using qovi_ir::form::SignalDef;
using qovi_ir::stmt::Stmt;
using qovi_ir::stmt::Stmts;
using qovi_ir::trigger::Effect;
using qovi_ir::trigger::KeyFilter;
using qovi_ir::trigger::Trigger;
using qovi_ir::validate::ValidationRule;
using qovi_ir::value::Value;
using qovi_ir_test::exprs;
using qovi_ir_test::fetch_options;
using qovi_ir_test::lit;
using qovi_ir_test::stmts;
using qovi_ir_test::var;
using Method = qovi_ir::types::Method;

// Each call builds its own JsCodegen, sets the layout before generating and hands the generator
// over as an rvalue, so no text of one script reaches the next. This is the whole-form route. The
// helpers expr_js, value_js, block_js and rule_js below call a single emitter instead and read
// what it left in output.
std::string generate(const FormIR& form, bool minify = false) {
  JsCodegen gen;
  gen.minify = minify;
  return std::move(gen).generate(form);
}

// The readable text with every line feed and every indentation removed.
std::string compact(std::string_view readable) {
  std::string out;
  // Starts as true so that indentation on the very first line is dropped as well.
  bool line_start = true;
  for (char c : readable) {
    if (c == '\n') {
      // Spaces count as indentation until another character appears on the line, so "  a: b"
      // becomes "a: b" with its inner space kept, and a blank line vanishes. The result is still a
      // valid script because the text it is used on has no line comment, which would swallow
      // whatever gets joined behind it.
      line_start = true;
    } else if (!(line_start && c == ' ')) {
      line_start = false;
      out += c;
    }
  }
  return out;
}

// Model behind kSignupScript. It gives one field two rules and no initial value, and the other an
// initial value and no rules, so the expected script shows both shapes of each table. Any change
// here has to be mirrored in that text.
FormIR signup() {
  FormIR form = FormIR::with_id("signup");
  form.signals.push_back(SignalDef{{"busy"}, Value(false)});
  // The order of the rules is the order of the functions in $v.email. An empty address fails
  // Required first, and the email rule lets an empty value through, so the user sees "Required"
  // and not "Invalid".
  form.fields.push_back(
      FieldDef::named("email").with_rule(ValidationRule::Required{"Required"}).with_rule(ValidationRule::Email{"Invalid"}));
  FieldDef age = FieldDef::named("age");
  // A number stays a number in the script: $f gets 18 without quotes, while the email field
  // without an initial value gets the empty string.
  age.initial = Value(18);
  form.fields.push_back(std::move(age));
  Stmts mount;
  // The mount effect ends up inside the DOMContentLoaded listener, apart from the signal's initial
  // value in $s.
  mount.push_back(Stmt::SetSignal{{"busy"}, Expr::Lit{Value(false)}});
  form.effects.push_back(Effect{Trigger::Mount{}, std::move(mount), std::nullopt});
  Stmts submit;
  submit.push_back(Stmt::ResetForm{});
  form.options.on_submit = std::move(submit);
  return form;
}

// Expected readable script, compared byte for byte. In it $f holds values, $e messages or null,
// and $t whether a field was touched. validate stops at the first rule that does not return true,
// stores its result in $e and then calls updateError, which reads $e, so that order matters.
// Object.hasOwn keeps a field named like an inherited property from finding something that is not
// a rule list. The submit handler validates all fields before it returns, so one failure does not
// hide the messages of the others.
constexpr std::string_view kSignupScript = R"js((function(){
  const $id = "signup";
  const $s = {busy: false};
  const $f = {email: "",age: 18};
  const $e = {email: null,age: null};
  const $t = {email: false,age: false};

  const $v = {
    email: [
      (v) => (typeof v === 'boolean' ? v : String(v ?? '').trim().length > 0) || "Required",
      (v) => !v || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(v) || "Invalid"
    ],
  };

  const $ = (s) => document.querySelector(s);
  const $$ = (s) => document.querySelectorAll(s);
  const validate = (name) => {
    const rules = Object.hasOwn($v, name) && $v[name];
    if (!rules) return true;
    const val = $f[name];
    for (const rule of rules) {
      if (typeof rule === 'function') {
        const result = rule(val, $f);
        if (result !== true) { $e[name] = result; updateError(name); return false; }
      }
    }
    $e[name] = null; updateError(name); return true;
  };
  const updateError = (name) => {
    const el = $(`[data-error="${name}"]`);
    if (el) { el.textContent = $e[name] || ''; el.hidden = !$e[name]; }
    const input = $(`[name="${name}"]`);
    if (input) input.setAttribute('aria-invalid', $e[name] ? 'true' : 'false');
  };
  const isFormValid = () => Object.values($e).every(e => e === null);
  const debounceTimers = Object.create(null);
  const debounce = (key, ms, fn) => {
    clearTimeout(debounceTimers[key]);
    debounceTimers[key] = setTimeout(fn, ms);
  };

  const $form = $('form#signup') || $('form');

  document.addEventListener('DOMContentLoaded', () => {
    $s.busy = false;
  });

  $('[name="email"]')?.addEventListener('input', (e) => {
    $f.email = e.target.value;
    if ($t.email) validate('email');
  });
  $('[name="email"]')?.addEventListener('blur', () => {
    $t.email = true;
    validate('email');
  });

  $('[name="age"]')?.addEventListener('input', (e) => {
    $f.age = e.target.value;
    if ($t.age) validate('age');
  });
  $('[name="age"]')?.addEventListener('blur', () => {
    $t.age = true;
    validate('age');
  });

  $form?.addEventListener('submit', async (e) => {
    e.preventDefault();
    let valid = true;
    $t.email = true;
    if (!validate('email')) valid = false;
    $t.age = true;
    if (!validate('age')) valid = false;
    if (!valid) return;
    $form?.reset();
  });
})();)js";

// The readable script is checked against the full text and the compact one against the same text
// passed through compact, so minify may remove line feeds and indentation but no other character.
TEST(JsCodegen, SignupFormInBothLayouts) {
  EXPECT_EQ(generate(signup()), kSignupScript);
  const std::string min = generate(signup(), true);
  EXPECT_EQ(min, compact(kSignupScript));
  // The literal start and end check the compact layout without relying on the compact helper. They
  // also show that spaces inside a line, as in "const $id = ", survive.
  EXPECT_TRUE(min.starts_with(
      R"js((function(){const $id = "signup";const $s = {busy: false};const $f = {email: "",age: 18};)js"));
  EXPECT_TRUE(min.ends_with("$form?.reset();});})();"));
}

// Emits one expression alone, without the script around it, so the expected texts stay short. The
// layout keeps its default, as it does in value_js and rule_js.
std::string expr_js(const Expr& e) {
  JsCodegen gen;
  gen.emit_expr(e);
  return gen.output;
}

std::string value_js(const Value& v) {
  JsCodegen gen;
  gen.emit_value(v);
  return gen.output;
}

// Emits a list of statements at the outermost indentation. In the readable layout each statement
// ends with a line feed, which the expected texts must include; the compact layout has none.
std::string block_js(const Stmts& body, bool minify = false) {
  JsCodegen gen;
  gen.minify = minify;
  gen.emit_block(body);
  return gen.output;
}

std::string rule_js(const ValidationRule& r) {
  JsCodegen gen;
  gen.emit_validation_rule(r);
  return gen.output;
}

// Pins the literal form of values. Large and small numbers are written without an exponent, 1e-7
// as 0.0000001, and negative zero keeps its sign. Strings come out in double quotes, so a single
// quote needs no escape. The NUL case passes its length of 3 explicitly, because a plain C string
// would end at the NUL.
TEST(JsCodegen, Values) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<Value, const char*> cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(-42), "-42"},
      {Value(3.0), "3"},
      {Value(2.5), "2.5"},
      {Value(1e21), "1000000000000000000000"},
      {Value(1e-7), "0.0000001"},
      {Value(-0.0), "-0"},
      {Value(std::nan("")), "NaN"},
      {Value(inf), "Infinity"},
      {Value(-inf), "-Infinity"},
      {Value("a\\b\"c\nd\te\r'"), R"("a\\b\"c\nd\te\r'")"},
      // A page's parser would turn a NUL in a script element into U+FFFD.
      {Value(std::string_view("a\0b", 3)), R"("a\x00b")"},
      {Value(Value::Array{}), "[]"},
      {Value(Value::Array{Value(1), Value("x")}), R"([1, "x"])"},
      {Value(Value::Object{{"a", Value(1)}, {"b", Value()}}), "{a: 1, b: null}"},
      {Value(Value::Object{}), "{}"},
  };
  // The expected text is streamed as the failure message, so a failing row can be recognised in
  // the table.
  for (const auto& [v, js] : cases) EXPECT_EQ(value_js(v), js) << js;
}

// Binary operators bring their own parentheses and receivers are wrapped, so an operand can be put
// anywhere without tracking precedence: "(x).length" remains right when x is replaced by a
// negation or a sum. This is also why some results carry a doubled pair, as in "!((x === y))".
TEST(JsCodegen, Expressions) {
  const Expr x = var("x");
  const Expr y = var("y");
  const std::pair<Expr, const char*> cases[] = {
      {Expr::Add{Expr(Expr::Mul{var("a"), var("b")}), var("c")}, "((a * b) + c)"},
      {Expr::Not{Expr(Expr::Eq{x, y})}, "!((x === y))"},
      {Expr::Coalesce{x, y}, "(x ?? y)"},
      {Expr::Signal{{"busy"}}, "$s.busy"},
      {Expr::Field{{"email"}}, "$f.email"},
      {Expr::Response{}, "$response"},
      {Expr::Error{}, "$error"},
      {Expr::Target{}, "e.target"},
      {Expr::Prop{x, "length"}, "(x).length"},
      {Expr::Index{x, lit(Value(0))}, "(x)[0]"},
      {Expr::Neg{x}, "-(x)"},
      {Expr::Ternary{x, y, lit(Value(1))}, "(x ? y : 1)"},
      // A concatenation is a text, also as a receiver.
      {Expr::Concat{exprs(x)}, "String(x)"},
      {Expr::Concat{exprs(lit(Value("a")))}, R"(("a"))"},
      {Expr::Concat{exprs(x, y)}, "('' + x + y)"},
      {Expr::Len{Expr::Concat{exprs(lit(Value(174)))}}, "(String(174)).length"},
      {Expr::Concat{exprs(x, lit(Value("!")))}, R"((x + "!"))"},
      {Expr::Concat{{}}, "''"},
      {Expr::Trim{x}, "(x).trim()"},
      {Expr::Contains{x, y}, "(x).includes(y)"},
      {Expr::Includes{x, y}, "(x).includes(y)"},
      {Expr::EndsWith{x, y}, "(x).endsWith(y)"},
      {Expr::Matches{x, "^a+$"}, "/^a+$/u.test(x)"},
      {Expr::Array{{}}, "[]"},
      {Expr::Array{exprs(x, y)}, "[x, y]"},
      {Expr::Map{x, {"i"}, Expr::Mul{var("i"), lit(Value(2))}}, "(x).map(i => (i * 2))"},
      {Expr::Filter{x, {"i"}, var("i")}, "(x).filter(i => i)"},
      // An object body is an expression, not a block.
      {Expr::Map{x, {"i"}, Expr::FormData{}}, "(x).map(i => ({...$f}))"},
      {Expr::Find{x, {"i"}, lit(Value(Value::Object{{"k", Value(1)}}))}, "(x).find(i => ({k: 1}))"},
      {Expr::First{x}, "(x)[0]"},
      {Expr::Last{x}, "(x).at(-1)"},
      {Expr::IsNull{x}, "(x == null)"},
      {Expr::IsNumber{x}, "(typeof x === 'number')"},
      {Expr::IsArray{x}, "Array.isArray(x)"},
      {Expr::ParseInt{x}, "parseInt(x, 10)"},
      {Expr::Floor{x}, "Math.floor(x)"},
      {Expr::Min{exprs(lit(Value(1)), lit(Value(2)))}, "Math.min(1, 2)"},
      {Expr::Max{exprs(x)}, "Math.max(x)"},
      {Expr::Clamp{x, lit(Value(0)), lit(Value(10))}, "Math.max(0, Math.min(10, x))"},
      {Expr::Now{}, "Date.now()"},
      {Expr::FieldHasError{{"a"}}, "($e.a !== null)"},
      {Expr::FieldError{{"a"}}, "$e.a"},
      {Expr::FieldTouched{{"a"}}, "$t.a"},
      {Expr::FieldDirty{{"a"}}, "($f.a !== '')"},
      {Expr::FormValid{}, "isFormValid()"},
      {Expr::FormDirty{}, "Object.keys($f).some(k => $f[k] !== '')"},
      {Expr::FormData{}, "{...$f}"},
      {Expr::IsEmail{x}, R"(/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(x))"},
      {Expr::IsUrl{x}, "(() => { try { new URL(x); return true; } catch { return false; } })()"},
      {Expr::Substring{x, lit(Value(1)), std::nullopt}, "(x).substring(1)"},
      {Expr::Substring{x, lit(Value(1)), lit(Value(3))}, "(x).substring(1, 3)"},
      {Expr::Replace{x, lit(Value("a")), y}, R"((x).replace("a", y))"},
      {Expr::Split{x, lit(Value("*/"))}, R"((x).split("*/"))"},
      {Expr::Join{x, lit(Value(","))}, R"((x).join(","))"},
      {Expr::Object{{{"a", x}, {"b", y}}}, "{a: x, b: y}"},
      {Expr::Map{x, {"i"}, Expr::Object{{{"k", var("i")}}}}, "(x).map(i => ({k: i}))"},
      {Expr::FindIndex{x, {"i"}, var("i")}, "(x).findIndex(i => i)"},
      {Expr::Some{x, {"i"}, var("i")}, "(x).some(i => i)"},
      {Expr::Every{x, {"i"}, var("i")}, "(x).every(i => i)"},
      {Expr::Reduce{x, {"a"}, {"b"}, Expr::Add{var("a"), var("b")}, lit(Value(0))}, "(x).reduce((a, b) => (a + b), 0)"},
      {Expr::Slice{x, lit(Value(1)), std::nullopt}, "(x).slice(1)"},
      {Expr::Flat{x, std::nullopt}, "(x).flat()"},
      {Expr::Flat{x, std::uint8_t{2}}, "(x).flat(2)"},
      {Expr::ToNumber{x}, "Number(x)"},
      {Expr::FormatDate{x, "MM */ YY"}, "new Date(x).toLocaleDateString('en-US', { /* MM * / YY */ })"},
      {Expr::ParseDate{x, "YY"}, "new Date(x).getTime()"},
      {Expr::MatchesPattern{x, "^\\d$"}, R"(/^\d$/u.test(x))"},
      // A negated receiver keeps its negation to itself.
      {Expr::Len{Expr::Neg{lit(Value("abc"))}}, R"((-("abc")).length)"},
      {Expr::Prop{Expr::Not{x}, "length"}, "(!(x)).length"},
  };
  for (const auto& [e, js] : cases) EXPECT_EQ(expr_js(e), js) << js;
  // The script carries no runtime: a card's brand is detected in place.
  const std::string card = expr_js(Expr::CardType{x});
  // The detector is an arrow function called on the spot, so its argument is evaluated once
  // however many patterns are tried. It removes non-digits first: "4111 1111" becomes "41111111",
  // which matches /^4/ and gives 'visa'. The start and the end of the text are pinned here, not
  // the patterns in between.
  EXPECT_TRUE(card.starts_with("((n) => { const d = String(n ?? '').replace(/\\D/g, ''); return /^4/.test(d) ? 'visa'"))
      << card;
  EXPECT_TRUE(card.ends_with("'unknown'; })(x)")) << card;
}

// Pins the text of statements, mostly in the readable layout, where a nested body is indented by
// two more spaces. Passing true to block_js selects the compact layout.
TEST(JsCodegen, Statements) {
  const Expr x = var("x");
  EXPECT_EQ(block_js(stmts(Stmt::Let{{"a"}, x}, Stmt::SetSignal{{"busy"}, lit(Value(true))})),
            "const a = x;\n$s.busy = true;\n");
  // Two SetField statements in one list each scope their element.
  EXPECT_EQ(block_js(stmts(Stmt::SetField{{"a"}, x}, Stmt::SetField{{"b"}, x})),
            "$f.a = x;\n{ const _el = $('[name=\"a\"]'); if (_el) _el.value = $f.a; }\n"
            "$f.b = x;\n{ const _el = $('[name=\"b\"]'); if (_el) _el.value = $f.b; }\n");
  // The message has to be stored before updateError runs, since that function takes the text to
  // show from $e.
  EXPECT_EQ(block_js(stmts(Stmt::SetFieldError{{"a"}, lit(Value("Bad"))})), "$e.a = \"Bad\";\nupdateError('a');\n");
  EXPECT_EQ(block_js(stmts(Stmt::SetText{"#out", x})), "{ const _el = $('#out'); if (_el) _el.textContent = x; }\n");
  EXPECT_EQ(block_js(stmts(Stmt::If{x, stmts(Stmt::ResetForm{}), std::nullopt})), "if (x) {\n  $form?.reset();\n}\n");
  EXPECT_EQ(block_js(stmts(Stmt::If{x, stmts(Stmt::Let{{"a"}, x}), stmts(Stmt::Let{{"b"}, x})}), true),
            "if (x) {const a = x;} else {const b = x;}");
  // With an index variable the loop counts, and the item is bound as a const at the top of the
  // body. The list expression is therefore written twice, once in the condition and once in the
  // item's read.
  EXPECT_EQ(block_js(stmts(Stmt::For{{"v"}, qovi_ir::types::VarId{"i"}, x, stmts(Stmt::SubmitForm{})})),
            "for (let i = 0; i < (x).length; i++) {\n  const v = (x)[i];\n  $form?.submit();\n}\n");
  // Without an index variable the shorter for...of form is enough, and the list expression appears
  // once.
  EXPECT_EQ(block_js(stmts(Stmt::For{{"v"}, std::nullopt, x, stmts()})), "for (const v of x) {\n}\n");
  // A GET without a body needs no options argument. fetch rejects on network failures but not on
  // statuses such as 404, so the ok check throws to bring those into the error branch too.
  // $response and $error are the names that Expr::Response and Expr::Error read, which is why they
  // are bound right before the two bodies.
  EXPECT_EQ(block_js(stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, std::nullopt),
                                       stmts(Stmt::Log{Expr::Response{}, qovi_ir::stmt::LogLevel::Warn}),
                                       stmts(Stmt::Log{Expr::Error{}, qovi_ir::stmt::LogLevel::Error})})),
            "try {\n"
            "  const response = await fetch(\"/a\");\n"
            "  if (!response.ok) throw new Error(response.statusText);\n"
            "  const $response = await response.json();\n"
            "  console.warn($response);\n"
            "} catch ($error) {\n"
            "  console.error($error);\n"
            "}\n");
  EXPECT_EQ(block_js(stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, Expr(x)), stmts(), stmts()})),
            "try {\n  const response = await fetch(\"/a\", {method: 'GET', body: JSON.stringify(x), headers: "
            "{'Content-Type': 'application/json'}});\n  if (!response.ok) throw new Error(response.statusText);\n"
            "  const $response = await response.json();\n} catch ($error) {\n}\n");
  // PATCH has to be named even without a body, because fetch falls back to GET. The test searches
  // for the call alone, as the lines around it are pinned above.
  EXPECT_NE(block_js(stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Patch, std::nullopt), stmts(), stmts()}))
                .find("fetch(\"/a\", {method: 'PATCH', headers: {'Content-Type': 'application/json'}});"),
            std::string::npos);
  // Timer bodies that fetch are async functions of their own.
  Stmts fetching = stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, std::nullopt), stmts(), stmts()});
  Stmts timers = stmts(Stmt::Delay{lit(Value(100)), stmts(Stmt::Show{"#a"})}, Stmt::Debounce{"k", 300, fetching});
  // A callback is marked async when its body contains a fetch, because await is a syntax error in
  // a plain function. The delay that merely shows an element keeps a plain arrow function, and the
  // debounce around a fetch gets the async one.
  EXPECT_TRUE(
      block_js(timers).starts_with("setTimeout(() => {\n  $('#a')?.removeAttribute('hidden');\n}, 100);\n"
                                   "debounce('k', 300, async () => {\n  try {\n    const response"));
  // A toast without a duration is written with 3000, and a given duration such as 10 is passed on
  // unchanged.
  EXPECT_EQ(block_js(stmts(Stmt::Toast{x, qovi_ir::types::ToastLevel::Warning, std::nullopt},
                           Stmt::Toast{x, qovi_ir::types::ToastLevel::Info, 10u})),
            "window.toast?.(x, 'warning', 3000);\nwindow.toast?.(x, 'info', 10);\n");
  // Element lookups go through ?. so a selector that matches nothing makes the statement do
  // nothing instead of throwing. Local storage holds strings, hence JSON.stringify around the
  // stored value.
  EXPECT_EQ(block_js(stmts(Stmt::ScrollTo{"#a", qovi_ir::stmt::ScrollBehavior::Instant},
                           Stmt::ToggleClass{"#a", lit(Value("on"))}, Stmt::SetLocalStorage{"k", x}, Stmt::Redirect{x},
                           Stmt::Hide{"#a"}, Stmt::Toggle{"#a"})),
            "$('#a')?.scrollIntoView({behavior: 'instant'});\n$('#a')?.classList.toggle(\"on\");\n"
            "localStorage.setItem('k', JSON.stringify(x));\nwindow.location.href = x;\n"
            "$('#a')?.setAttribute('hidden', '');\n$('#a')?.toggleAttribute('hidden');\n");
  EXPECT_EQ(block_js(stmts(Stmt::While{x, stmts()})), "// TODO: While { cond: Var { id: VarId(\"x\") }, body: [] }\n");
  // In the compact layout a placeholder is a block comment, so the script goes on.
  EXPECT_EQ(block_js(stmts(Stmt::Break{}, Stmt::Alert{lit(Value("*/"))}, Stmt::ResetForm{}), true),
            "/* TODO: Break *//* TODO: Alert { message: Lit { value: String(\"* /\") } } */$form?.reset();");
}

// A rule becomes a function that returns true or its message, by way of "condition || message".
// That is the contract validate relies on when it compares the result with true; its second
// argument f is $f, which lets Matches read another field. Required treats a boolean apart because
// String(false) is a text that is not empty and would pass.
TEST(JsCodegen, ValidationRules) {
  using R = ValidationRule;
  // Shared by the combined rules below. The order counts for All: an empty value gives "r" from
  // the first rule and the accumulator is then no longer true, so the second is not run, while
  // "abc" passes the first and gives "e". The starting value true also makes an empty list pass,
  // where reduce without one would throw.
  std::vector<R> both;
  both.push_back(R::Required{"r"});
  both.push_back(R::Email{"e"});
  const std::pair<R, const char*> cases[] = {
      {R::Required{"Say \"hi\""},
       R"((v) => (typeof v === 'boolean' ? v : String(v ?? '').trim().length > 0) || "Say \"hi\"")"},
      {R::MinLength{3, "m"}, R"((v) => v.length >= 3 || "m")"},
      {R::MaxLength{9, "m"}, R"((v) => v.length <= 9 || "m")"},
      {R::Min{1.5, "m"}, R"((v) => parseFloat(v) >= 1.5 || "m")"},
      {R::Max{100, "m"}, R"((v) => parseFloat(v) <= 100 || "m")"},
      {R::Pattern{"^[a-z]+$", "m"}, R"((v) => !v || /^[a-z]+$/u.test(v) || "m")"},
      {R::Matches{{"password"}, "m"}, R"((v, f) => v === f.password || "m")"},
      {R::Async{"/api/check", 250, "taken"}, R"({async: true, endpoint: "/api/check", debounce: 250, message: "taken"})"},
      {R::Custom{Expr::FormValid{}, "m"}, R"((v, f) => (isFormValid()) || "m")"},
      // All: every member in order, the first failing one's message.
      {R::All{both},
       R"((v, f) => [(v) => (typeof v === 'boolean' ? v : String(v ?? '').trim().length > 0) || "r", (v) => !v || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(v) || "e"])"
       ".reduce((m, r) => m === true && typeof r === 'function' ? r(v, f) : m, true)"},
      {R::All{{}}, "(v, f) => [].reduce((m, r) => m === true && typeof r === 'function' ? r(v, f) : m, true)"},
      {R::Uuid{"m"}, "() => true"},
      {R::Any{both, "m"}, "() => true"},
  };
  for (const auto& [r, js] : cases) EXPECT_EQ(rule_js(r), js) << js;
}

// The script is inlined in a page: no text of the model may end its element or open a
// comment that the element's end tag would not close.
TEST(JsCodegen, ScriptElementCannotBeClosedByTheModel) {
  FormIR form = FormIR::with_id("f");
  // The tag is in upper case because HTML matches tag names without regard to case, so an escape
  // that looked for lower-case "</script" would miss it.
  form.fields.push_back(FieldDef::named("a").with_rule(ValidationRule::Required{"</SCRIPT><b>"}));
  // Puts the second dangerous text into a statement, so that both a rule's message and a logged
  // string are covered.
  form.options.on_submit = stmts(Stmt::Log{lit(Value("<!--<script>")), qovi_ir::stmt::LogLevel::Log});
  const std::string js = generate(form);
  // Searched over the whole script and not just the two strings, so the generator's own text must
  // be free of the sequence too.
  EXPECT_EQ(js.find("</"), std::string::npos);
  EXPECT_EQ(js.find("<!--"), std::string::npos);
  // In a JavaScript string "\/" is the same as "/", so the message shown to the user is unchanged.
  EXPECT_NE(js.find(R"("<\/SCRIPT><b>")"), std::string::npos);
  // Escaping the "<" of the comment opener is enough: "<script>" changes how the page's parser
  // reads a script element only after such an opener, so it may stay as it is.
  EXPECT_NE(js.find(R"(console.log("\u003C!--<script>");)"), std::string::npos);
}

// A variable of the model that meets a name of the script (or a word no binding may
// take) is written with one more underscore, the same at its binding and its reads.
TEST(JsCodegen, ModelVariablesKeepClearOfTheScriptsNames) {
  // The names on the left are met in the script itself: valid is a local of the submit handler, e
  // the event parameter, response and _el constants of emitted statements, Math a global that
  // expressions call. "valid_" moves on to "valid__" so that it cannot meet a renamed "valid".
  // "validity" shows that whole names are compared, not beginnings.
  const std::pair<const char*, const char*> cases[] = {
      {"valid", "valid_"},      {"e", "e_"},         {"response", "response_"}, {"$f", "$f_"},
      {"_el", "_el_"},          {"class", "class_"}, {"Math", "Math_"},         {"valid_", "valid__"},
      {"validity", "validity"}, {"f", "f"},
  };
  for (const auto& [name, written] : cases) {
    const std::string w(written);
    // Checks the binding and the read together for a const; the next check does the same for an
    // arrow function's parameter. Renaming just one of the two would make the read reach another
    // binding or none.
    EXPECT_EQ(block_js(stmts(Stmt::Let{{name}, lit(Value(1))}, Stmt::Log{var(name), qovi_ir::stmt::LogLevel::Log})),
              "const " + w + " = 1;\nconsole.log(" + w + ");\n");
    EXPECT_EQ(expr_js(Expr::Map{var("xs"), {name}, var(name)}), "(xs).map(" + w + " => " + w + ")");
  }
  // Both binders of one loop are renamed, and the counter's new name has to appear in all of its
  // places: the start, the condition, the step and the item's read.
  EXPECT_EQ(block_js(stmts(Stmt::For{{"e"}, qovi_ir::types::VarId{"valid"}, var("xs"), stmts()})),
            "for (let valid_ = 0; valid_ < (xs).length; valid_++) {\n  const e_ = (xs)[valid_];\n}\n");
}

// Two binders with one name: the body reads the one bound last (the item, the element),
// and the other gets a name that nothing in its scope reads.
TEST(JsCodegen, TwoBindersWithOneName) {
  const Expr xs = var("xs");
  // An arrow function may not have two parameters of the same name, so the accumulator gives way
  // and the item keeps the name that the body reads.
  EXPECT_EQ(expr_js(Expr::Reduce{xs, {"a"}, {"a"}, Expr::Add{var("a"), var("a")}, lit(Value(0))}),
            "(xs).reduce((a_, a) => (a + a), 0)");
  // Here the body reads a_ from outside. Calling the accumulator a_ would capture that read, so it
  // takes the next free name, a__.
  EXPECT_EQ(expr_js(Expr::Reduce{xs, {"a"}, {"a"}, Expr::Add{var("a"), var("a_")}, lit(Value(0))}),
            "(xs).reduce((a__, a) => (a + a_), 0)");
  // Both rules meet: the item e first becomes e_ because the script uses e, and the accumulator
  // then has to avoid e_ as well.
  EXPECT_EQ(expr_js(Expr::Reduce{xs, {"e"}, {"e"}, var("e"), lit(Value(0))}), "(xs).reduce((e__, e_) => e_, 0)");
  // Nested: no read reaches either accumulator, so both may take one name.
  EXPECT_EQ(expr_js(
                Expr::Reduce{xs, {"a"}, {"a"}, Expr::Reduce{var("a"), {"a"}, {"a"}, var("a"), var("a")}, lit(Value(0))}),
            "(xs).reduce((a_, a) => (a).reduce((a_, a) => a, a), 0)");
  // With one name for both, "const x = (xs)[x]" would read x before it is initialised and throw.
  // The body also reads x_, so the counter goes on to x__.
  EXPECT_EQ(block_js(stmts(Stmt::For{
                {"x"}, qovi_ir::types::VarId{"x"}, xs, stmts(Stmt::Log{var("x_"), qovi_ir::stmt::LogLevel::Log})})),
            "for (let x__ = 0; x__ < (xs).length; x__++) {\n  const x = (xs)[x__];\n  console.log(x_);\n}\n");
}

// A binder keeps its name unless it would redeclare one of its block, meet a read of
// another binding (its own value or list, or a read earlier in its block) or hide a name
// still read; then the reads it binds follow it to a name of its own.
TEST(JsCodegen, BindersTakeANameOfTheirOwnWhereTheScopeNeedsOne) {
  using qovi_ir::types::VarId;
  // Shorthands for the table below: log makes the read whose target is under test, and yes
  // supplies a condition that opens a nested block.
  const auto log = [](Expr e) { return Stmt(Stmt::Log{std::move(e), qovi_ir::stmt::LogLevel::Log}); };
  const auto yes = [] { return lit(Value(true)); };
  // A const covers its whole block, including its own initial value and the lines above it. So
  // "const z = (z + 1)" in an inner block would not reach the outer z but throw, and needs z_. In
  // the last row the new name must not be a_, since the arrow's parameter would capture it: with
  // xs = [5], (a__ + a_) is 2 + 5 = 7, while (a_ + a_) would give 10.
  const std::pair<Stmts, const char*> cases[] = {
      {stmts(Stmt::Let{{"a"}, lit(Value(1))}, Stmt::Let{{"a"}, Expr::Add{var("a"), lit(Value(1))}}, log(var("a"))),
       "const a = 1;\nconst a_ = (a + 1);\nconsole.log(a_);\n"},
      {stmts(Stmt::Let{{"z"}, lit(Value(1))},
             Stmt::If{yes(), stmts(Stmt::Let{{"z"}, Expr::Add{var("z"), lit(Value(1))}}, log(var("z"))), std::nullopt},
             log(var("z"))),
       "const z = 1;\nif (true) {\n  const z_ = (z + 1);\n  console.log(z_);\n}\nconsole.log(z);\n"},
      {stmts(Stmt::Let{{"x"}, lit(Value(1))},
             Stmt::If{yes(), stmts(log(var("x")), Stmt::Let{{"x"}, lit(Value(2))}, log(var("x"))), std::nullopt}),
       "const x = 1;\nif (true) {\n  console.log(x);\n  const x_ = 2;\n  console.log(x_);\n}\n"},
      // Shadowing that JavaScript reads as the model does keeps the name.
      {stmts(Stmt::Let{{"x"}, lit(Value(1))},
             Stmt::If{yes(), stmts(Stmt::Let{{"x"}, lit(Value(2))}, log(var("x"))), std::nullopt}, log(var("x"))),
       "const x = 1;\nif (true) {\n  const x = 2;\n  console.log(x);\n}\nconsole.log(x);\n"},
      {stmts(Stmt::If{yes(), stmts(Stmt::Let{{"x"}, lit(Value(1))}, log(var("x"))), std::nullopt},
             Stmt::Let{{"x"}, lit(Value(2))}, log(var("x"))),
       "if (true) {\n  const x = 1;\n  console.log(x);\n}\nconst x = 2;\nconsole.log(x);\n"},
      {stmts(Stmt::For{{"xs"}, std::nullopt, var("xs"), stmts(log(var("xs")))}),
       "for (const xs_ of xs) {\n  console.log(xs_);\n}\n"},
      {stmts(Stmt::For{
           {"x"}, VarId{"i"}, var("xs"), stmts(Stmt::Let{{"x"}, Expr::Mul{var("x"), lit(Value(10))}}, log(var("x")))}),
       "for (let i = 0; i < (xs).length; i++) {\n  const x = (xs)[i];\n  const x_ = (x * 10);\n  console.log(x_);\n}\n"},
      {stmts(Stmt::For{{"x"}, VarId{"i"}, var("i"), stmts()}),
       "for (let i_ = 0; i_ < (i).length; i_++) {\n  const x = (i)[i_];\n}\n"},
      {stmts(Stmt::For{{"x"}, VarId{"i"}, var("xs"), stmts(Stmt::Let{{"i"}, lit(Value(5))})}),
       "for (let i = 0; i < (xs).length; i++) {\n  const x = (xs)[i];\n  const i_ = 5;\n}\n"},
      // A new name keeps clear of the names the code mentions.
      {stmts(Stmt::Let{{"a"}, lit(Value(1))}, Stmt::Let{{"a"}, lit(Value(2))},
             log(Expr::Map{var("xs"), {"a_"}, Expr::Add{var("a"), var("a_")}})),
       "const a = 1;\nconst a__ = 2;\nconsole.log((xs).map(a_ => (a__ + a_)));\n"},
  };
  for (const auto& [body, js] : cases) EXPECT_EQ(block_js(body), js);
}

// The script's skeleton: what is written for which parts of the form.
TEST(JsCodegen, Skeleton) {
  // A form with nothing but an id leaves out the tables and the listeners, and keeps the id, the
  // helpers and the form lookup.
  const std::string empty = generate(FormIR::with_id("f"));
  EXPECT_TRUE(empty.starts_with("(function(){\n  const $id = \"f\";\n\n  const $ = (s)"));
  EXPECT_TRUE(empty.ends_with("  };\n\n  const $form = $('form#f') || $('form');\n})();"));
  // The search text includes " = " because "const $form" starts with the same characters and is
  // present in the script.
  EXPECT_EQ(empty.find("const $f = "), std::string::npos);
  EXPECT_EQ(empty.find("const $v"), std::string::npos);
  EXPECT_EQ(empty.find("submit"), std::string::npos);

  FormIR form = FormIR::with_id("f");
  form.fields.push_back(FieldDef::named("a").with_rule(ValidationRule::Required{"r"}));
  form.fields.push_back(FieldDef::named("b"));
  FieldDef c = FieldDef::named("c");
  // The quote inside the initial value checks that the $f table escapes strings as value literals
  // do.
  c.initial = Value("x\"y");
  form.fields.push_back(std::move(c));
  // No on_submit statements are set on this form, so the submit handler checked at the end comes
  // from this endpoint.
  form.options.submit_endpoint = "/api/save";
  // Of the four flags, the two that are true become e.ctrlKey and e.metaKey in the expected guard.
  // A false flag adds no term, so the modifier it stands for may be held or not.
  KeyFilter keys{"Enter", true, false, false, true};
  form.effects.push_back(Effect{Trigger::KeyDown{"#q", keys}, stmts(Stmt::PreventDefault{}), std::nullopt});
  form.effects.push_back(Effect{Trigger::KeyDown{"#q", std::nullopt}, stmts(), std::nullopt});
  form.effects.push_back(Effect{Trigger::Submit{}, stmts(), std::nullopt});
  form.effects.push_back(Effect{Trigger::Interval{250}, stmts(), std::nullopt});
  form.effects.push_back(Effect{Trigger::SignalChange{{"busy"}}, stmts(Stmt::ResetForm{}), std::nullopt});
  form.effects.push_back(Effect{Trigger::Scroll{std::nullopt}, stmts(Stmt::ResetForm{}), std::nullopt});
  form.effects.push_back(
      Effect{Trigger::Click{"#go"},
             stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, std::nullopt), stmts(), stmts()}),
             std::nullopt});
  const std::string js = generate(form);
  const auto has = [&](std::string_view text) { return js.find(text) != std::string::npos; };
  EXPECT_TRUE(has("  const $f = {a: \"\",b: \"\",c: \"x\\\"y\"};\n"));
  EXPECT_TRUE(has("    a: [\n      (v) => "));
  // The comma after a's list is there because more fields follow, although neither b nor c has
  // rules. JavaScript accepts the trailing comma.
  EXPECT_TRUE(has("\"r\"\n    ],\n  };\n"));
  // The guard comes before the body, so a key that does not match returns early and keeps its
  // default action.
  EXPECT_TRUE(
      has("  $('#q')?.addEventListener('keydown', (e) => {\n"
          "    if (!(e.key === 'Enter' && e.ctrlKey && e.metaKey)) return;\n"
          "    e.preventDefault();\n  });\n"));
  EXPECT_TRUE(has("  $('#q')?.addEventListener('keydown', (e) => {\n  });\n"));
  // A submit effect prevents the page's own submission and is async even when it has no
  // statements.
  EXPECT_TRUE(has("  $form?.addEventListener('submit', async (e) => {\n    e.preventDefault();\n  });\n"));
  EXPECT_TRUE(has("  setInterval(() => {\n  }, 250);\n"));
  EXPECT_TRUE(has("\n  // TODO: Signal change watcher for 'busy'\n\n"));
  EXPECT_TRUE(has("\n  // TODO: Trigger Scroll { selector: None }\n\n"));
  EXPECT_TRUE(has("  $('#go')?.addEventListener('click', async (e) => {\n    try {\n"));
  // The submit handler without statements, asked for by the endpoint alone.
  EXPECT_TRUE(js.ends_with("    if (!validate('c')) valid = false;\n    if (!valid) return;\n  });\n})();"));

  FormIR last_only = FormIR::with_id("f");
  last_only.fields.push_back(FieldDef::named("a"));
  last_only.fields.push_back(FieldDef::named("b").with_rule(ValidationRule::Required{"r"}));
  // The rule list of the form's last field has no comma after it, the counterpart of the case
  // above.
  EXPECT_NE(generate(last_only).find("\"r\"\n    ]\n  };\n"), std::string::npos);
  FormIR no_rules = FormIR::with_id("f");
  no_rules.fields.push_back(FieldDef::named("a"));
  // Fields without any rules still get an empty $v, because validate looks the field's name up in
  // it.
  EXPECT_NE(generate(no_rules).find("  const $v = {\n  };\n"), std::string::npos);
}

}  // namespace

namespace {

// "__proto__" as a plain key would set the object's prototype: it is a computed key in
// every table of the script and in object values; the other names stay plain keys.
TEST(JsCodegen, ProtoNamesAreKeysOfTheirOwn) {
  FormIR form = FormIR::with_id("p");
  form.signals.push_back(SignalDef{{"__proto__"}, Value(1)});
  form.signals.push_back(SignalDef{{"constructor"}, Value(2)});
  form.fields.push_back(FieldDef::named("__proto__").with_rule(ValidationRule::Required{"r"}));
  // The compact layout puts each table on one line, so a table can be searched for as a single
  // piece of text.
  const std::string js = generate(form, true);
  for (const char* part : {R"(const $s = {["__proto__"]: 1,constructor: 2};)", R"(const $f = {["__proto__"]: ""};)",
                           R"(const $e = {["__proto__"]: null};)", R"(const $t = {["__proto__"]: false};)",
                           R"(const $v = {["__proto__"]: [)", "$t.__proto__ = true;"})
    EXPECT_NE(js.find(part), std::string::npos) << part;
  // Value objects are lists of pairs and are written in that order, so the expected text has the
  // special key first.
  qovi_ir::value::Value::Object pairs;
  pairs.push_back({"__proto__", Value(1)});
  pairs.push_back({"a", Value(2)});
  EXPECT_EQ(expr_js(lit(Value(pairs))), R"({["__proto__"]: 1, a: 2})");
}

}  // namespace
