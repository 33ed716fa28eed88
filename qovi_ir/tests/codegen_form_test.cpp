// FormCodegen: the module that drives the forms runtime, its sections and translations.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qovi_ir/src/codegen/form.hpp"
#include "qovi_ir/src/codegen/runtime.hpp"
#include "qovi_ir/tests/codegen_models.hpp"

namespace {

using qovi_ir::codegen::form::FormCodegen;
using qovi_ir::codegen::form::FormCodegenOptions;
using qovi_ir::codegen::form::escape_string;
using qovi_ir_test::Effect;
using qovi_ir_test::Expr;
using qovi_ir_test::FieldDef;
using qovi_ir_test::FieldFormat;
using qovi_ir_test::FieldFormatKind;
using qovi_ir_test::FormIR;
using qovi_ir_test::SignalDef;
using qovi_ir_test::Stmt;
using qovi_ir_test::Stmts;
using qovi_ir_test::Trigger;
using qovi_ir_test::ValidationRule;
using qovi_ir_test::Value;
using qovi_ir_test::exprs;
using qovi_ir_test::fetch_options;
using qovi_ir_test::lit;
using qovi_ir_test::stmts;
using qovi_ir_test::var;
using Method = qovi_ir::types::Method;
using R = ValidationRule;

// The import line for the default address. It ends at its semicolon: the readable layout adds a
// line break after it, the minified one goes straight on with createForm.
constexpr std::string_view kImport =
    "import { createForm, debounce, toast, detectCardType, getCardInfo } from "
    "'https://cdn.qovi.dev/v0.1.0/qovi.min.js';";

std::string module(const FormIR& form, bool minify = false) {
  return FormCodegen::generate_js(form, {std::nullopt, minify});
}

// The createForm call alone.
std::string call(const FormIR& form, bool minify = false) {
  // The emitters append to the generator's output, so a fresh generator per call keeps one test's
  // text out of the next.
  FormCodegen gen({std::nullopt, minify});
  gen.emit_form_js(form);
  return gen.output;
}

// Emits the expression outside any validation check, so signals and fields are read through form,
// as in form.signals.s.
std::string expr_js(const Expr& e) {
  FormCodegen gen({});
  gen.emit_expr(e);
  return gen.output;
}

// Emits the statements outside any handler: they start without indentation and use form, as in
// form.reset(), rather than the submit handler's actions.
std::string block_js(const Stmts& body, bool minify = false) {
  FormCodegen gen({std::nullopt, minify});
  gen.emit_block(body);
  return gen.output;
}

// Gives the check function alone, without the list and the trailing comma that surround it in the
// rules section.
std::string rule_js(const ValidationRule& r) {
  FormCodegen gen({});
  gen.emit_validation_rule(r);
  return gen.output;
}

// A form with nothing but an id leaves out all its sections. The readable layout still breaks the
// line between the braces, while the minified one writes {} and drops the final line break too.
TEST(FormCodegen, EntryPoints) {
  const FormIR form = FormIR::with_id("f");
  EXPECT_EQ(call(form), "createForm('f', {\n});\n");
  EXPECT_EQ(call(form, true), "createForm('f', {});");
  EXPECT_EQ(module(form), std::string(kImport) + "\ncreateForm('f', {\n});\n");
  EXPECT_EQ(FormCodegen::generate_script(form, {}),
            "<script type=\"module\">\n" + std::string(kImport) + "\ncreateForm('f', {\n});\n</script>");
  EXPECT_EQ(FormCodegen::generate_script(form, {std::nullopt, true}),
            "<script type=\"module\">" + std::string(kImport) + "createForm('f', {});</script>");
  EXPECT_TRUE(
      FormCodegen::generate_js(form, {"/static/forms.js", false})
          .starts_with("import { createForm, debounce, toast, detectCardType, getCardInfo } from '/static/forms.js';\n"));
}

// A text of the model cannot end the script element that embeds the module.
TEST(FormCodegen, ScriptElementCannotBeClosedByTheModel) {
  FormIR form = FormIR::with_id("f");
  form.options.on_submit =
      stmts(Stmt::Log{lit(Value("</script><img src=x onerror=alert(1)>")), qovi_ir::stmt::LogLevel::Log});
  const std::string html = FormCodegen::generate_script(form, {});
  // The closing tag is 9 characters long, so the first match must be the one that ends the text;
  // an earlier one would give a smaller position.
  EXPECT_EQ(html.find("</script>"), html.size() - 9);
  // JavaScript reads \/ in a string as a plain slash, so the logged text is unchanged while the
  // page's parser no longer sees a closing tag.
  EXPECT_NE(html.find(R"(console.log('<\/script><img src=x onerror=alert(1)>');)"), std::string::npos);
}

// Compares the whole call at once, which fixes the order of the sections, from signals to
// onSubmit, as well as their indentation and commas.
TEST(FormCodegen, Sections) {
  FormIR form = FormIR::with_id("signup");
  form.signals.push_back(SignalDef{{"busy"}, Value(false)});
  // A float with no fraction is written without one: 2.0 gives 2.
  form.signals.push_back(SignalDef{{"n"}, Value(2.0)});
  FieldDef email = FieldDef::named("email");
  // The rules of one field are split by sort: Required becomes a function under rules, while the
  // Async rules become entries under asyncRules, in the order they were added.
  email.rules.push_back(R::Required{"Required"});
  email.rules.push_back(R::Async{"/api/a", 300, "It's taken"});
  email.rules.push_back(R::Async{"/api/b'", 0, "b"});
  form.fields.push_back(std::move(email));
  // With no rule but an async one, the field still gets an entry under rules, an empty list.
  FieldDef only_async = FieldDef::named("nick").with_rule(R::Async{"/api/nick", 100, "n"});
  only_async.format = FieldFormat{FieldFormatKind::Name, {}};
  form.fields.push_back(std::move(only_async));
  FieldDef phone = FieldDef::named("phone");
  phone.format = FieldFormat::custom_format("mine");
  // Takes the place of the '' with which the fields without an initial value start.
  phone.initial = Value("555");
  form.fields.push_back(std::move(phone));
  form.effects.push_back(Effect{Trigger::Interval{500}, stmts(Stmt::ResetForm{}), std::nullopt});
  form.effects.push_back(Effect{Trigger::Change{{"phone"}}, stmts(), std::nullopt});
  form.effects.push_back(Effect{Trigger::KeyDown{"#a", std::nullopt}, stmts(Stmt::ResetForm{}), std::nullopt});
  form.options.on_submit = stmts(Stmt::SetSignal{{"busy"}, lit(Value(true))});
  EXPECT_EQ(call(form),
            "createForm('signup', {\n"
            "  signals: {busy: false, n: 2},\n"
            "  fields: {email: '', nick: '', phone: '555'},\n"
            "  rules: {\n"
            "    email: [\n"
            "      (v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim()) || 'Required',\n"
            "    ],\n"
            "    nick: [\n"
            "    ]\n"
            "  },\n"
            "  asyncRules: {\n"
            "    email: [{ endpoint: '/api/a', debounce: 300, message: 'It\\'s taken' }, "
            "{ endpoint: '/api/b'', debounce: 0, message: 'b' }],\n"
            "    nick: [{ endpoint: '/api/nick', debounce: 100, message: 'n' }]\n"
            "  },\n"
            "  formats: {nick: 'name', phone: 'custom'},\n"
            "  effects: [\n"
            "    { trigger: 'interval', ms: 500, handler: (form) => {\n"
            "      form.reset();\n"
            "    } },\n"
            "    { trigger: 'change', field: 'phone', handler: (form) => {\n"
            "    } },\n"
            "    { trigger: 'unknown', handler: (form) => {\n"
            "      form.reset();\n"
            "    } }\n"
            "  ],\n"
            "  onSubmit: async (form, { set, setField, setError, redirect, toast, fetch }) => {\n"
            "    set('busy', true);\n"
            "  },\n"
            "});\n");
  // The readable comparison covers the middle of the call, so here the absence of line breaks, the
  // start and the end are enough.
  const std::string min = call(form, true);
  EXPECT_EQ(min.find('\n'), std::string::npos);
  EXPECT_TRUE(min.starts_with("createForm('signup', {signals: {busy: false, n: 2},fields: {"));
  EXPECT_TRUE(
      min.ends_with("onSubmit: async (form, { set, setField, setError, redirect, toast, fetch }) => "
                    "{set('busy', true);},});"));
}

// Effect handlers reach the form through `form`; only the submit handler has the actions.
TEST(FormCodegen, EffectsUseTheFormAndAwaitInAsyncHandlers) {
  FormIR form = FormIR::with_id("f");
  // The same statements go to the effect and to the submit handler, so the expected text sets the
  // two forms side by side: form.setSignal against set, and window.location.href against redirect.
  Stmts body = stmts(Stmt::SetSignal{{"s"}, lit(Value(1))}, Stmt::SetField{{"a"}, lit(Value("x"))},
                     Stmt::SetFieldError{{"a"}, lit(Value())}, Stmt::Redirect{lit(Value("/next"))},
                     Stmt::Fetch{lit(Value("/api")), fetch_options(Method::Get, std::nullopt), stmts(), stmts()});
  // The request makes this handler async, because await needs an async function; effects without
  // one get a plain arrow function. The submit handler is async either way.
  form.effects.push_back(Effect{Trigger::Click{"#go"}, body, std::nullopt});
  form.options.on_submit = body;
  EXPECT_EQ(call(form),
            "createForm('f', {\n"
            "  effects: [\n"
            "    { trigger: 'click', selector: '#go', handler: async (form) => {\n"
            "      form.setSignal('s', 1);\n"
            "      form.setField('a', 'x');\n"
            "      form.setError('a', null);\n"
            "      window.location.href = '/next';\n"
            "      try {\n"
            "        const res = await fetch('/api');\n"
            "      } catch (err) {\n"
            "      }\n"
            "    } }\n"
            "  ],\n"
            "  onSubmit: async (form, { set, setField, setError, redirect, toast, fetch }) => {\n"
            "    set('s', 1);\n"
            "    setField('a', 'x');\n"
            "    setError('a', null);\n"
            "    redirect('/next');\n"
            "    try {\n"
            "      const res = await fetch('/api');\n"
            "    } catch (err) {\n"
            "    }\n"
            "  },\n"
            "});\n");
}

// An object as the body of an arrow function goes in parentheses, as in x.map(i => ({ k: i })),
// because JavaScript would read bare braces as a block.
TEST(FormCodegen, ValuesAndExpressions) {
  // A name that meets none of the module's own, so it is written unchanged throughout the table.
  const Expr x = var("x");
  // JSON has no infinity, but the module is JavaScript, so the value can be written by name
  // instead of becoming null.
  const double inf = std::numeric_limits<double>::infinity();
  // Arithmetic comes in parentheses so that it can serve as an operand or receiver, and the spaces
  // keep x minus -1 from reading as a decrement: (x - -1). A concatenation must give a text even
  // when its parts are numbers. The parts x, '!', x do so by themselves, because + meets a text at
  // once; 1 and 2 would add up to 3, so '' goes in front and ('' + 1 + 2) gives "12". A single
  // part is wrapped in String(), unless it is a text literal already.
  const std::pair<Expr, const char*> cases[] = {
      {lit(Value("i's\n")), R"('i\'s\n')"},
      {lit(Value("\\'")), R"('\\\'')"},
      {lit(Value("tab\t\"")), "'tab\t\"'"},
      {lit(Value(2.0)), "2"},
      {lit(Value(-5)), "-5"},
      {lit(Value(inf)), "Infinity"},
      {lit(Value(Value::Object{})), "{  }"},
      {lit(Value(Value::Object{{"a", Value(Value::Array{Value(1), Value()})}})), "{ a: [1, null] }"},
      {Expr::Signal{{"s"}}, "form.signals.s"},
      {Expr::Field{{"f"}}, "form.fields.f"},
      {Expr::Response{}, "res"},
      {Expr::Error{}, "err"},
      {Expr::Prop{x, "length"}, "x.length"},
      // A number literal as receiver goes in parentheses.
      {Expr::Len{lit(Value(12))}, "(12).length"},
      {Expr::Index{x, lit(Value(1))}, "x[1]"},
      {Expr::Sub{x, lit(Value(-1))}, "(x - -1)"},
      {Expr::Concat{{}}, "''"},
      // A concatenation is a text, also as a receiver.
      {Expr::Concat{exprs(x)}, "String(x)"},
      {Expr::Concat{exprs(lit(Value("a")))}, "'a'"},
      {Expr::Concat{exprs(x, x)}, "('' + x + x)"},
      {Expr::Concat{exprs(x, lit(Value("!")), x)}, "(x + '!' + x)"},
      {Expr::Len{Expr::Concat{exprs(lit(Value(174)))}}, "String(174).length"},
      {Expr::Len{Expr::Concat{exprs(Expr::Concat{exprs(lit(Value(1)), lit(Value(2)))})}}, "('' + 1 + 2).length"},
      {Expr::Substring{x, lit(Value(1)), std::nullopt}, "x.substring(1)"},
      {Expr::Slice{x, lit(Value(1)), lit(Value(2))}, "x.slice(1, 2)"},
      {Expr::Replace{x, lit(Value("a")), lit(Value("b"))}, "x.replace('a', 'b')"},
      {Expr::Object{{{"a", x}, {"b", x}}}, "{ a: x, b: x }"},
      {Expr::Map{x, {"i"}, Expr::Object{{{"k", var("i")}}}}, "x.map(i => ({ k: i }))"},
      {Expr::Reduce{x, {"a"}, {"b"}, Expr::Add{var("a"), var("b")}, lit(Value(0))}, "x.reduce((a, b) => (a + b), 0)"},
      {Expr::Flat{x, std::nullopt}, "x.flat()"},
      {Expr::Flat{x, std::uint8_t{3}}, "x.flat(3)"},
      {Expr::Clamp{x, lit(Value(0)), lit(Value(9))}, "Math.min(Math.max(x, 0), 9)"},
      {Expr::FormatDate{x, "MM */ YY"}, "new Date(x).toLocaleDateString('en-US', { /* MM * / YY */ })"},
      {Expr::ParseDate{x, "YY"}, "new Date(x).getTime()"},
      {Expr::FieldHasError{{"a"}}, "(form.errors.a !== null)"},
      {Expr::FieldDirty{{"a"}}, "form.dirty.a"},
      {Expr::FormValid{}, "form.isValid()"},
      {Expr::FormData{}, "form.getData()"},
      {Expr::MatchesPattern{x, "^\\d$"}, R"(/^\d$/u.test(x))"},
      {Expr::CardType{x}, "detectCardType(x)"},
      {Expr::ToNumber{x}, "Number(x)"},
      // A negated receiver keeps its negation to itself.
      {Expr::Len{Expr::Neg{lit(Value("abc"))}}, "(-('abc')).length"},
      {Expr::Prop{Expr::Not{x}, "length"}, "(!(x)).length"},
      {Expr::Index{Expr::Neg{x}, lit(Value(0))}, "(-(x))[0]"},
      // Outside checks the form is at hand.
      {Expr::Map{x, {"f"}, Expr::Field{{"a"}}}, "x.map(f => form.fields.a)"},
  };
  for (const auto& [e, js] : cases) EXPECT_EQ(expr_js(e), js) << js;
  // The result goes between single quotes, so the backslash, the single quote and the line breaks
  // are escaped, while the tab and the double quote can stay as they are.
  EXPECT_EQ(escape_string("a\\'\n\r\t\""), "a\\\\\\'\\n\\r\t\"");
  // A page's parser would turn a NUL in a script element into U+FFFD.
  EXPECT_EQ(escape_string(std::string_view("a\0b", 3)), "a\\x00b");
}

TEST(FormCodegen, Statements) {
  const Expr x = var("x");
  // Without line breaks the semicolons alone part the statements. Each branch keeps its
  // declaration inside its own braces.
  EXPECT_EQ(block_js(stmts(Stmt::If{x, stmts(Stmt::Let{{"a"}, x}), stmts(Stmt::Let{{"b"}, x})}), true),
            "if (x) {const a = x;} else {const b = x;}");
  // An absent else branch is left out, as in the inner If, whereas an empty one is still written,
  // as in the outer. Each level adds two spaces.
  EXPECT_EQ(block_js(stmts(Stmt::If{x, stmts(Stmt::If{x, stmts(Stmt::ResetForm{}), std::nullopt}), stmts()})),
            "if (x) {\n  if (x) {\n    form.reset();\n  }\n} else {\n}\n");
  EXPECT_EQ(block_js(stmts(Stmt::For{{"v"}, qovi_ir::types::VarId{"i"}, x, stmts()})), "for (const v of x) {\n}\n");
  // POST is not the default of fetch, so an options argument is needed; a Get with no body is
  // written as fetch('/a') alone.
  EXPECT_EQ(block_js(stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Post, std::nullopt), stmts(), stmts()})),
            "try {\n  const res = await fetch('/a', { method: 'POST' });\n} catch (err) {\n}\n");
  EXPECT_EQ(block_js(stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, Expr(x)), stmts(), stmts()})),
            "try {\n  const res = await fetch('/a', { method: 'GET', body: x });\n} catch (err) {\n}\n");
  Stmts fetching = stmts(Stmt::Fetch{lit(Value("/a")), fetch_options(Method::Get, std::nullopt), stmts(), stmts()});
  // The callback has to be async because its body awaits a request; the empty body in the next
  // case gets a plain arrow function.
  EXPECT_TRUE(block_js(stmts(Stmt::Debounce{"k", 300, fetching})).starts_with("debounce('k', 300, async () => {\n"));
  EXPECT_EQ(block_js(stmts(Stmt::Debounce{"k", 300, stmts()})), "debounce('k', 300, () => {\n});\n");
  // Method calls use ?. so that a selector without a match does nothing. An assignment cannot have
  // ?. on its left side, so setting the text tests the element with an if instead. The braces
  // around that statement keep el local, which lets two such statements follow each other without
  // declaring el twice in one scope.
  EXPECT_EQ(block_js(stmts(Stmt::SetText{"#a", x}, Stmt::SetHtml{"#a", x}, Stmt::SetAttr{"#a", "title", x},
                           Stmt::RemoveAttr{"#a", "title"}, Stmt::AddClass{"#a", x},
                           Stmt::ScrollTo{"#a", qovi_ir::stmt::ScrollBehavior::Auto}, Stmt::Show{"#a"},
                           Stmt::Hide{"#a"}, Stmt::Focus{"#a"})),
            "{ const el = document.querySelector('#a'); if (el) el.textContent = x; }\n"
            "{ const el = document.querySelector('#a'); if (el) el.innerHTML = x; }\n"
            "document.querySelector('#a')?.setAttribute('title', x);\n"
            "document.querySelector('#a')?.removeAttribute('title');\n"
            "document.querySelector('#a')?.classList.add(x);\n"
            "document.querySelector('#a')?.scrollIntoView({ behavior: 'auto' });\n"
            "document.querySelector('#a')?.removeAttribute('hidden');\n"
            "document.querySelector('#a')?.setAttribute('hidden', '');\n"
            "document.querySelector('#a')?.focus();\n");
  // A toast gets its third argument just when a duration is given. An event with a detail has to
  // be a CustomEvent, since a plain Event carries none. Local storage keeps texts, so the value
  // goes through JSON.stringify.
  EXPECT_EQ(block_js(stmts(Stmt::Toast{x, qovi_ir::types::ToastLevel::Error, std::nullopt},
                           Stmt::Toast{x, qovi_ir::types::ToastLevel::Info, 100u}, Stmt::RemoveSessionStorage{"k"},
                           Stmt::SetLocalStorage{"k", x}, Stmt::Log{x, qovi_ir::stmt::LogLevel::Error},
                           Stmt::CopyToClipboard{x}, Stmt::DispatchEvent{"#a", "go", std::nullopt},
                           Stmt::DispatchEvent{"#a", "go", Expr(x)})),
            "toast(x, 'error');\ntoast(x, 'info', 100);\nsessionStorage.removeItem('k');\n"
            "localStorage.setItem('k', JSON.stringify(x));\nconsole.log(x);\nnavigator.clipboard.writeText(x);\n"
            "document.querySelector('#a')?.dispatchEvent(new Event('go'));\n"
            "document.querySelector('#a')?.dispatchEvent(new CustomEvent('go', { detail: x }));\n");
  EXPECT_EQ(block_js(stmts(Stmt::Delay{lit(Value(5)), stmts()}, Stmt::Alert{lit(Value("*/"))})),
            "/* TODO: Delay { ms: Lit { value: Int(5) }, body: [] } */\n"
            "/* TODO: Alert { message: Lit { value: String(\"* /\") } } */\n");
}

// A variable of the model that meets a name of the module (or a word no binding may take)
// is written with one more underscore, the same at its binding and its reads.
TEST(FormCodegen, ModelVariablesKeepClearOfTheModulesNames) {
  // A name that already ends in an underscore moves on as well: form takes form_, so the model's
  // own form_ must become form__ or the two would clash. The match is on the whole name, so former
  // stays as it is, and f is free outside checks.
  const std::pair<const char*, const char*> cases[] = {
      {"form", "form_"}, {"res", "res_"},     {"err", "err_"}, {"set", "set_"},     {"fetch", "fetch_"},  {"el", "el_"},
      {"e", "e_"},       {"toast", "toast_"}, {"let", "let_"}, {"form_", "form__"}, {"former", "former"}, {"f", "f"},
  };
  // For form the text is const form_ = 1; and then a loop of form__ over form_, so the declaration
  // and the list agree on one name. For f, which needs no change, the element becomes f_.
  for (const auto& [name, written] : cases) {
    const std::string w(written);
    // The loop reads the list before its element exists: the element takes a name of its own.
    EXPECT_EQ(block_js(stmts(Stmt::Let{{name}, lit(Value(1))}, Stmt::For{{name}, std::nullopt, var(name), stmts()})),
              "const " + w + " = 1;\nfor (const " + w + "_ of " + w + ") {\n}\n");
  }
  // Parameters of a callback follow the same rule as declarations: the body's read of set changes
  // together with its binder.
  EXPECT_EQ(expr_js(Expr::Reduce{var("xs"), {"res"}, {"set"}, var("set"), lit(Value(0))}),
            "xs.reduce((res_, set_) => set_, 0)");
}

// A second declaration of a name, a loop over a list into an element of its name and a
// declaration after the request that reads its name: each binder a name of its own.
TEST(FormCodegen, BindersTakeANameOfTheirOwnWhereTheScopeNeedsOne) {
  // Makes a read of a variable show in the output, so a test can tell which binder the read was
  // tied to.
  const auto log = [](Expr e) { return Stmt(Stmt::Log{std::move(e), qovi_ir::stmt::LogLevel::Log}); };
  // The value of the second declaration is read before its name takes effect, so it still means
  // the first a; reads after it get a_. Two const a in one block would be a syntax error.
  EXPECT_EQ(block_js(stmts(Stmt::Let{{"a"}, lit(Value(1))}, Stmt::Let{{"a"}, Expr::Add{var("a"), lit(Value(1))}},
                           log(var("a")))),
            "const a = 1;\nconst a_ = (a + 1);\nconsole.log(a_);\n");
  // In for (const xs of xs) the list would already mean the element, which has no value yet, and
  // reading it would throw. The rename leaves the list with the outer xs.
  EXPECT_EQ(block_js(stmts(Stmt::For{{"xs"}, std::nullopt, var("xs"), stmts(log(var("xs")))})),
            "for (const xs_ of xs) {\n  console.log(xs_);\n}\n");
  // The request and the statements after it share the try block, so a const u there would cover
  // fetch(u) too, and the request would read u before it has a value.
  EXPECT_EQ(block_js(stmts(Stmt::Fetch{var("u"), fetch_options(qovi_ir::types::Method::Get, std::nullopt),
                                       stmts(Stmt::Let{{"u"}, lit(Value(1))}), stmts()})),
            "try {\n  const res = await fetch(u);\n  const u_ = 1;\n} catch (err) {\n}\n");
}

// A reduction whose accumulator and item share a name: the body reads the item, and the
// accumulator gets a name the body does not read.
TEST(FormCodegen, ReductionWithOneNameForBothBinders) {
  // An arrow function may not have two parameters of one name, so one of them has to change.
  EXPECT_EQ(expr_js(Expr::Reduce{var("xs"), {"a"}, {"a"}, Expr::Add{var("a"), var("a")}, lit(Value(0))}),
            "xs.reduce((a_, a) => (a + a), 0)");
  // Three names have to stay apart here. The item becomes res_, because res belongs to the module,
  // and the accumulator takes res__. The body's res__ is a different variable of the model, so it
  // moves on to res___ and does not read the accumulator.
  EXPECT_EQ(expr_js(Expr::Reduce{var("xs"), {"res"}, {"res"}, var("res__"), lit(Value(0))}),
            "xs.reduce((res__, res_) => res___, 0)");
}

TEST(FormCodegen, ValidationFunctions) {
  // Inside All an async rule becomes () => true: the list has to answer at once, so that rule
  // cannot fail it here.
  std::vector<R> both;
  both.push_back(R::Required{"r"});
  both.push_back(R::Async{"/a", 1, "x"});
  // A check returns true when the value passes and its message otherwise, hence the closing ||
  // 'm'. Required takes a boolean as its own answer and trims the text of anything else, so two
  // spaces fail while the number 0 passes as "0". Email and Pattern let an empty value through.
  // All starts from true and calls a check just while the result is still true, so the first
  // message is the one returned. In a custom check f holds the field values, so the map's own f is
  // written f_ and form data becomes a copy of f.
  const std::pair<R, const char*> cases[] = {
      {R::Required{"It's"}, R"((v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim()) || 'It\'s')"},
      {R::MinLength{3, "m"}, "(v) => v.length >= 3 || 'm'"},
      {R::MaxLength{9, "m"}, "(v) => v.length <= 9 || 'm'"},
      {R::Min{0.5, "m"}, "(v) => parseFloat(v) >= 0.5 || 'm'"},
      {R::Max{7, "m"}, "(v) => parseFloat(v) <= 7 || 'm'"},
      {R::Email{"m"}, R"((v) => !v || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(v) || 'm')"},
      {R::Pattern{"^a$", "m"}, "(v) => !v || /^a$/u.test(v) || 'm'"},
      {R::Matches{{"p"}, "m"}, "(v, f) => v === f.p || 'm'"},
      // A check is called with (value, field values, signals): it has no `form`.
      {R::Custom{Expr::Eq{Expr::Field{{"a"}}, Expr::Signal{{"b"}}}, "m"}, "(v, f, s) => ((f.a === s.b)) || 'm'"},
      {R::Custom{Expr::Map{var("xs"), {"f"}, Expr::Concat{exprs(var("f"), Expr::Field{{"a"}}, Expr::FormData{})}}, "m"},
       "(v, f, s) => (xs.map(f_ => ('' + f_ + f.a + { ...f }))) || 'm'"},
      {R::Custom{Expr::FieldError{{"a"}}, "m"},
       "(v, f, s) => (undefined /* TODO: FieldError { id: FieldId(\"a\") } */) || 'm'"},
      {R::All{both},
       "(v, f, s) => [(v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim()) || 'r', () => true]"
       ".reduce((m, r) => m === true ? r(v, f, s) : m, true)"},
      {R::Slug{"m"}, "() => true"},
  };
  for (const auto& [r, js] : cases) EXPECT_EQ(rule_js(r), js) << js;
}

}  // namespace

namespace {

// "__proto__" as a plain key would set the object's prototype: it is a computed key in
// every section of the configuration and in object values.
TEST(FormCodegen, ProtoNamesAreKeysOfTheirOwn) {
  // The one name serves as a signal and as a field with a format, a plain rule and an async rule,
  // so a single call shows it as a key in five sections.
  FormIR form = FormIR::with_id("p");
  form.signals.push_back(SignalDef{{"__proto__"}, Value(1)});
  FieldDef f = FieldDef::named("__proto__");
  f.format = FieldFormat{FieldFormatKind::Phone, {}};
  // f is moved into the chain of with_rule calls and then into the form, so it must not be used
  // after this.
  form.fields.push_back(std::move(f).with_rule(R::Required{"r"}).with_rule(R::Async{"/c", 5, "m"}));
  EXPECT_EQ(call(form, true),
            "createForm('p', {signals: {['__proto__']: 1},fields: {['__proto__']: ''},rules: {['__proto__']: ["
            "(v) => (typeof v === 'boolean' ? v : !!String(v ?? '').trim()) || 'r',"
            "]},asyncRules: {['__proto__']: [{ endpoint: '/c', debounce: 5, message: 'm' }]},"
            "formats: {['__proto__']: 'phone'},});");
  // The pairs are added to a named list, so that the value is built from an Object and not from an
  // Array.
  qovi_ir::value::Value::Object pairs;
  pairs.push_back({"__proto__", Value(1)});
  EXPECT_EQ(expr_js(lit(Value(pairs))), "{ ['__proto__']: 1 }");
}

}  // namespace
