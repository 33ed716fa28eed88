// Form models for the code generator tests: one that uses every variant of every family
// (for the parse checks), and a sign-up form that the browser tests run.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "qovi_ir/src/form.hpp"

namespace qovi_ir_test {

using qovi_ir::expr::Expr;
using qovi_ir::form::FieldDef;
using qovi_ir::form::FieldFormat;
using qovi_ir::form::FieldFormatKind;
using qovi_ir::form::FormIR;
using qovi_ir::form::SignalDef;
using qovi_ir::stmt::FetchOptions;
using qovi_ir::stmt::MatchArm;
using qovi_ir::stmt::Pattern;
using qovi_ir::stmt::Stmt;
using qovi_ir::stmt::Stmts;
using qovi_ir::trigger::Effect;
using qovi_ir::trigger::KeyFilter;
using qovi_ir::trigger::Trigger;
using qovi_ir::validate::ValidationRule;
using qovi_ir::value::Value;

template <class... S>
Stmts stmts(S... s) {
  Stmts out;
  (out.push_back(std::move(s)), ...);
  return out;
}

template <class... E>
qovi_ir::expr::ExprList exprs(E... e) {
  qovi_ir::expr::ExprList out;
  (out.push_back(std::move(e)), ...);
  return out;
}

inline Expr lit(Value v) { return Expr::Lit{std::move(v)}; }
inline Expr var(qovi_ir::types::Text name) { return Expr::Var{{name}}; }

inline FetchOptions fetch_options(qovi_ir::types::Method method, std::optional<Expr> body) {
  FetchOptions o{};
  o.method = method;
  if (body) o.body.emplace(std::move(*body));
  return o;
}

// Every expression variant, in table order, with texts that a comment must survive.
inline qovi_ir::expr::ExprList every_expression() {
  const Expr s = var("s");
  const Expr xs = var("xs");
  const double inf = std::numeric_limits<double>::infinity();
  return exprs(lit(Value(Value::Object{{"a", Value(1)},
                                       {"b", Value(Value::Array{Value(2.5), Value(-inf), Value("x\"'\\\n")})}})),
               Expr::Signal{{"busy"}}, Expr::Field{{"email"}}, s, Expr::Response{}, Expr::Error{}, Expr::Event{},
               Expr::Target{}, Expr::Prop{lit(Value(5)), "length"}, Expr::Index{xs, lit(Value(0))},
               Expr::Add{lit(Value(1)), lit(Value(-2))}, Expr::Sub{lit(Value(1)), lit(Value(-2))},
               Expr::Mul{lit(Value(2)), lit(Value(inf))}, Expr::Div{lit(Value(1)), lit(Value(std::nan("")))},
               Expr::Mod{lit(Value(7)), lit(Value(2))}, Expr::Neg{lit(Value(-1))}, Expr::Eq{s, lit(Value("a"))},
               Expr::Ne{s, lit(Value())}, Expr::Lt{s, s}, Expr::Le{s, s}, Expr::Gt{s, s}, Expr::Ge{s, s},
               Expr::And{s, s}, Expr::Or{s, s}, Expr::Not{Expr(Expr::Not{s})}, Expr::Ternary{s, s, s},
               Expr::Coalesce{s, s}, Expr::Concat{{}}, Expr::Len{lit(Value(12))}, Expr::Trim{s}, Expr::Lower{s},
               Expr::Upper{s}, Expr::Contains{s, lit(Value("*/"))}, Expr::StartsWith{s, s}, Expr::EndsWith{s, s},
               Expr::Substring{s, lit(Value(1)), std::nullopt}, Expr::Replace{s, lit(Value("*/ //")), s},
               Expr::Split{s, lit(Value(","))}, Expr::Join{xs, lit(Value(","))}, Expr::Matches{s, "^[a-z]+$"},
               Expr::Array{exprs(s, Expr::Concat{exprs(s)}, Expr::Concat{exprs(s, lit(Value("!")))})},
               Expr::Object{{{"k", s}}}, Expr::Map{xs, {"x"}, Expr::FormData{}}, Expr::Filter{xs, {"x"}, var("x")},
               Expr::Find{xs, {"x"}, lit(Value(Value::Object{{"k", Value(true)}}))}, Expr::FindIndex{xs, {"x"}, var("x")},
               Expr::Some{xs, {"x"}, Expr::Object{{{"k", var("x")}}}}, Expr::Every{xs, {"x"}, var("x")},
               Expr::Reduce{xs, {"acc"}, {"x"}, Expr::Add{var("acc"), var("x")}, lit(Value(0))}, Expr::Includes{xs, s},
               Expr::First{xs}, Expr::Last{xs}, Expr::Slice{xs, lit(Value(0)), lit(Value(2))},
               Expr::Flat{xs, std::uint8_t{2}}, Expr::IsNull{s}, Expr::IsNumber{s}, Expr::IsString{s}, Expr::IsArray{s},
               Expr::ParseInt{s}, Expr::ParseFloat{s}, Expr::ToString{s}, Expr::ToNumber{s}, Expr::Abs{s}, Expr::Round{s},
               Expr::Floor{s}, Expr::Ceil{s}, Expr::Min{exprs(lit(Value(1)), lit(Value(2)))}, Expr::Max{exprs(s)},
               Expr::Clamp{s, lit(Value(0)), lit(Value(10))}, Expr::Now{}, Expr::FormatDate{s, "YYYY */ MM"},
               Expr::ParseDate{s, "YYYY"}, Expr::FieldHasError{{"email"}}, Expr::FieldError{{"email"}},
               Expr::FieldTouched{{"email"}}, Expr::FieldDirty{{"email"}}, Expr::FormValid{}, Expr::FormDirty{},
               Expr::FormData{}, Expr::IsEmail{s}, Expr::IsUrl{s}, Expr::MatchesPattern{s, "^\\d+$"}, Expr::CardType{s});
}

// Every statement variant, in table order. Nested lists hold a fetch, so that the
// functions around them must be async, and statements that declare a name twice when
// their declarations are not scoped.
inline Stmts every_statement() {
  const Expr s = var("s");
  auto awaiting = [] {
    return stmts(Stmt::Fetch{lit(Value("/api/x")), fetch_options(qovi_ir::types::Method::Get, std::nullopt),
                             stmts(Stmt::Log{Expr::Response{}, qovi_ir::stmt::LogLevel::Info}),
                             stmts(Stmt::Log{Expr::Error{}, qovi_ir::stmt::LogLevel::Error})});
  };
  return stmts(Stmt::Let{{"s"}, lit(Value("text"))}, Stmt::Let{{"xs"}, Expr::Array{exprs(s)}},
               Stmt::Let{{"everything"}, Expr::Array{every_expression()}}, Stmt::SetSignal{{"busy"}, lit(Value(true))},
               Stmt::SetField{{"email"}, s}, Stmt::SetField{{"name"}, s}, Stmt::SetFieldError{{"email"}, lit(Value())},
               Stmt::TouchField{{"email"}}, Stmt::ResetField{{"email"}}, Stmt::ResetForm{},
               Stmt::If{Expr::FormValid{}, awaiting(), stmts(Stmt::Break{})}, Stmt::If{s, stmts(), std::nullopt},
               Stmt::Match{s, {MatchArm{Pattern{Pattern::Wildcard{}}, stmts(Stmt::Return{})}}},
               Stmt::For{{"item"}, std::nullopt, var("xs"), awaiting()},
               Stmt::For{{"item2"}, qovi_ir::types::VarId{"i"}, var("xs"), stmts(Stmt::Continue{})},
               Stmt::While{s, stmts()}, Stmt::Break{}, Stmt::Continue{}, Stmt::Return{},
               Stmt::Fetch{lit(Value("/api/save")), fetch_options(qovi_ir::types::Method::Post, Expr(Expr::FormData{})),
                           stmts(Stmt::SetText{"#out", Expr::Prop{Expr::Response{}, "message"}},
                                 Stmt::SetText{"#out2", Expr::Response{}}),
                           stmts(Stmt::SetFieldError{{"email"}, Expr::Prop{Expr::Error{}, "message"}})},
               Stmt::Fetch{lit(Value("/api/get")), fetch_options(qovi_ir::types::Method::Get, Expr(lit(Value(1)))),
                           stmts(), stmts()},
               Stmt::Fetch{lit(Value("/api/del")), fetch_options(qovi_ir::types::Method::Delete, std::nullopt), stmts(),
                           stmts()},
               Stmt::Delay{lit(Value(100)), awaiting()}, Stmt::Debounce{"search", 300, awaiting()},
               Stmt::Throttle{"t", 100, stmts()}, Stmt::Show{"#a"}, Stmt::Hide{"#a"}, Stmt::Toggle{"#a"},
               Stmt::SetText{"#a", s}, Stmt::SetText{"#b", s}, Stmt::SetHtml{"#a", s}, Stmt::SetAttr{"#a", "title", s},
               Stmt::RemoveAttr{"#a", "title"}, Stmt::AddClass{"#a", lit(Value("on"))},
               Stmt::RemoveClass{"#a", lit(Value("on"))}, Stmt::ToggleClass{"#a", lit(Value("on"))},
               Stmt::SetStyle{"#a", "color", lit(Value("red"))}, Stmt::SetProp{"#a", "value", s}, Stmt::Focus{"#a"},
               Stmt::Blur{"#a"}, Stmt::ScrollTo{"#a", qovi_ir::stmt::ScrollBehavior::Smooth}, Stmt::Select{"#a"},
               Stmt::Redirect{lit(Value("/done"))}, Stmt::PushState{lit(Value("/p")), false}, Stmt::HistoryBack{},
               Stmt::HistoryForward{},
               Stmt::Toast{lit(Value("Saved */")), qovi_ir::types::ToastLevel::Success, std::nullopt},
               Stmt::Toast{lit(Value("Oops")), qovi_ir::types::ToastLevel::Error, 5000u}, Stmt::Alert{s},
               Stmt::Confirm{s, stmts(), stmts()}, Stmt::SetLocalStorage{"k", s}, Stmt::RemoveLocalStorage{"k"},
               Stmt::SetSessionStorage{"k", s}, Stmt::RemoveSessionStorage{"k"}, Stmt::SetUrlParam{"q", s},
               Stmt::RemoveUrlParam{"q"}, Stmt::CopyToClipboard{s}, Stmt::Log{s, qovi_ir::stmt::LogLevel::Warn},
               Stmt::DispatchEvent{"#a", "changed", std::nullopt}, Stmt::DispatchEvent{"#a", "changed", Expr(s)},
               Stmt::PreventDefault{}, Stmt::StopPropagation{}, Stmt::SubmitForm{}, Stmt::Download{s, std::nullopt},
               Stmt::Print{});
}

inline constexpr std::array<qovi_ir::types::Text, 2> kExtensions = {".png", ".jpg"};

// Every rule kind, nested ones included.
inline std::vector<ValidationRule> every_rule() {
  using R = ValidationRule;
  std::vector<R> all_members;
  all_members.push_back(R::Required{"req"});
  all_members.push_back(R::Async{"/api/in-all", 0, "async in all"});
  std::vector<R> any_members;
  any_members.push_back(R::Email{"e"});
  std::vector<R> rules;
  rules.push_back(R::Required{"Required \"*/\" it's"});
  rules.push_back(R::MinLength{2, "min"});
  rules.push_back(R::MaxLength{20, "max"});
  rules.push_back(R::Length{4, "len"});
  rules.push_back(R::LengthRange{1, 3, "range"});
  rules.push_back(R::Min{0.5, "min"});
  rules.push_back(R::Max{std::numeric_limits<double>::infinity(), "max"});
  rules.push_back(R::Range{1, 2, "range"});
  rules.push_back(R::Integer{"int"});
  rules.push_back(R::Positive{"pos"});
  rules.push_back(R::Negative{"neg"});
  rules.push_back(R::Email{"email"});
  rules.push_back(R::Url{"url"});
  rules.push_back(R::Phone{"phone"});
  rules.push_back(R::Pattern{"^[a-z]+$", "pattern"});
  rules.push_back(R::Alphanumeric{"an"});
  rules.push_back(R::Alpha{"a"});
  rules.push_back(R::Numeric{"n"});
  rules.push_back(R::Uuid{"uuid"});
  rules.push_back(R::Slug{"slug"});
  rules.push_back(R::Date{std::nullopt, "date"});
  rules.push_back(R::DateAfter{"2020-01-01", "after"});
  rules.push_back(R::DateBefore{"2030-01-01", "before"});
  rules.push_back(R::FutureDate{"future"});
  rules.push_back(R::PastDate{"past"});
  rules.push_back(R::Matches{{"name"}, "matches"});
  rules.push_back(R::Different{{"name"}, "different"});
  rules.push_back(R::LessThan{{"name"}, "less"});
  rules.push_back(R::GreaterThan{{"name"}, "greater"});
  rules.push_back(R::when(Expr::FormValid{}, R::Required{"when"}));
  rules.push_back(R::RequiredIf{Expr::FormValid{}, "if"});
  rules.push_back(R::RequiredIfField{{"name"}, "x", "if field"});
  rules.push_back(R::RequiredUnless{Expr::FormValid{}, "unless"});
  rules.push_back(R::MinItems{1, "min items"});
  rules.push_back(R::MaxItems{3, "max items"});
  rules.push_back(R::UniqueItems{"unique"});
  rules.push_back(R::MaxFileSize{1024, "size"});
  rules.push_back(R::FileExtension{"ext", kExtensions});
  rules.push_back(R::MimeType{"mime", kExtensions});
  rules.push_back(R::Async{"/api/check", 250, "taken 'x'"});
  rules.push_back(R::Custom{Expr::Eq{Expr::Field{{"email"}}, Expr::Signal{{"busy"}}}, "custom"});
  rules.push_back(R::All{std::move(all_members)});
  rules.push_back(R::Any{std::move(any_members), "any"});
  return rules;
}

// Every effect trigger, each with a body that awaits.
inline std::vector<Effect> every_effect() {
  std::vector<Trigger> triggers;
  triggers.push_back(Trigger::Mount{});
  triggers.push_back(Trigger::Unmount{});
  triggers.push_back(Trigger::Input{{"email"}});
  triggers.push_back(Trigger::Change{{"email"}});
  triggers.push_back(Trigger::Blur{{"email"}});
  triggers.push_back(Trigger::Focus{{"email"}});
  triggers.push_back(Trigger::Validate{{"email"}});
  triggers.push_back(Trigger::Submit{});
  triggers.push_back(Trigger::Reset{});
  triggers.push_back(Trigger::ValidityChange{});
  triggers.push_back(Trigger::Click{"#go"});
  triggers.push_back(Trigger::DblClick{"#go"});
  triggers.push_back(Trigger::MouseEnter{"#go"});
  triggers.push_back(Trigger::MouseLeave{"#go"});
  triggers.push_back(Trigger::KeyDown{"#go", KeyFilter{"Enter", true, true, true, true}});
  triggers.push_back(Trigger::KeyDown{"#go", std::nullopt});
  triggers.push_back(Trigger::KeyUp{"#go", std::nullopt});
  triggers.push_back(Trigger::KeyPress{"#go", std::nullopt});
  triggers.push_back(Trigger::SignalChange{{"busy"}});
  triggers.push_back(Trigger::SignalsChange{{{"busy"}, {"count"}}});
  triggers.push_back(Trigger::Computed{Expr::Lit{Value("*/")}});
  triggers.push_back(Trigger::WindowFocus{});
  triggers.push_back(Trigger::WindowBlur{});
  triggers.push_back(Trigger::Visible{});
  triggers.push_back(Trigger::Hidden{});
  triggers.push_back(Trigger::Online{});
  triggers.push_back(Trigger::Offline{});
  triggers.push_back(Trigger::Resize{});
  triggers.push_back(Trigger::Scroll{std::nullopt});
  triggers.push_back(Trigger::Interval{500});
  triggers.push_back(Trigger::Timeout{100});
  triggers.push_back(Trigger::CustomEvent{"ping"});
  std::vector<Effect> effects;
  for (auto& t : triggers) {
    effects.push_back(
        Effect{std::move(t),
               stmts(Stmt::Fetch{lit(Value("/api/tick")), fetch_options(qovi_ir::types::Method::Put, std::nullopt),
                                 stmts(Stmt::SetSignal{{"busy"}, lit(Value(false))}), stmts()},
                     Stmt::Redirect{lit(Value("/next"))}),
               std::nullopt});
  }
  effects.push_back(Effect{Trigger::Mount{}, every_statement(), std::nullopt});
  effects.push_back(Effect{Trigger::Click{"#all"}, every_statement(), std::nullopt});
  return effects;
}

// Signals and fields of every value kind, every format, every rule and trigger, and a
// submit handler of every statement.
inline FormIR every_variant_form() {
  FormIR form = FormIR::with_id("everything");
  form.signals.push_back(SignalDef{{"busy"}, Value(false)});
  form.signals.push_back(SignalDef{{"count"}, Value(std::numeric_limits<double>::infinity())});
  form.signals.push_back(SignalDef{{"items"}, Value(Value::Array{Value(1), Value(-0.0), Value(1e21), Value(1e-7)})});
  form.signals.push_back(SignalDef{{"info"}, Value(Value::Object{{"a", Value()}, {"b", Value("q'\"")}})});
  form.fields.push_back(FieldDef::named("email").with_rules(every_rule()));
  const FieldFormatKind kinds[] = {FieldFormatKind::Phone, FieldFormatKind::CreditCard, FieldFormatKind::Expiry,
                                   FieldFormatKind::Ssn,   FieldFormatKind::ZipCode,    FieldFormatKind::Cvc,
                                   FieldFormatKind::Name,  FieldFormatKind::Currency,   FieldFormatKind::Custom};
  int n = 0;
  for (FieldFormatKind k : kinds) {
    static constexpr qovi_ir::types::Text kNames[] = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
    FieldDef f = FieldDef::named(kNames[n++]);
    f.format = k == FieldFormatKind::Custom ? FieldFormat::custom_format("mine") : FieldFormat{k, {}};
    f.initial = Value(n);
    form.fields.push_back(std::move(f));
  }
  FieldDef name = FieldDef::named("name");
  name.initial = Value("Ada");
  form.fields.push_back(std::move(name).with_rule(ValidationRule::Async{"/api/name", 0, "n"}));
  form.effects = every_effect();
  form.options.on_submit = every_statement();
  return form;
}

// A custom check that reads another field and a signal, on a field before a required one:
// "confirm" must equal "password" unless the signal `relaxed` is set.
inline FormIR cross_field_form() {
  using R = ValidationRule;
  FormIR form = FormIR::with_id("cross");
  form.signals.push_back(SignalDef{{"relaxed"}, Value(false)});
  form.fields.push_back(FieldDef::named("password"));
  form.fields.push_back(FieldDef::named("confirm").with_rule(
      R::Custom{Expr::Or{Expr::Eq{Expr::Field{{"confirm"}}, Expr::Field{{"password"}}}, Expr::Signal{{"relaxed"}}},
                "Passwords differ"}));
  form.fields.push_back(FieldDef::named("terms").with_rule(R::Required{"Accept the terms"}));
  form.options.on_submit = Stmts{};
  return form;
}

// A sign-up form: server-checked email, password and its confirmation, formatted phone and
// card numbers, a required terms checkbox; effects on input, blur and click; a submit
// handler that posts the form.
inline FormIR signup_form() {
  using R = ValidationRule;
  FormIR form = FormIR::with_id("signup");
  form.signals.push_back(SignalDef{{"isSubmitting"}, Value(false)});
  form.signals.push_back(SignalDef{{"submitCount"}, Value(0)});
  form.fields.push_back(FieldDef::named("email")
                            .with_rule(R::Required{"Email is required"})
                            .with_rule(R::Email{"Enter a valid email"})
                            .with_rule(R::Async{"/api/check-email", 200, "Email is taken"}));
  form.fields.push_back(FieldDef::named("password").with_rule(R::MinLength{8, "Use at least 8 characters"}));
  form.fields.push_back(FieldDef::named("confirm").with_rule(R::Matches{{"password"}, "Passwords do not match"}));
  FieldDef phone = FieldDef::named("phone");
  phone.format = FieldFormat{FieldFormatKind::Phone, {}};
  form.fields.push_back(std::move(phone));
  FieldDef card = FieldDef::named("card");
  card.format = FieldFormat{FieldFormatKind::CreditCard, {}};
  form.fields.push_back(std::move(card));
  FieldDef terms = FieldDef::named("terms");
  terms.initial = Value(false);
  form.fields.push_back(std::move(terms).with_rule(R::Required{"Accept the terms"}));

  form.effects.push_back(
      Effect{Trigger::Input{{"email"}},
             stmts(Stmt::SetText{"#greeting", Expr::Concat{exprs(lit(Value("Hi ")), Expr::Field{{"email"}})}}),
             std::nullopt});
  form.effects.push_back(
      Effect{Trigger::Blur{{"phone"}},
             stmts(Stmt::If{Expr::Ne{Expr::Len{Expr::Field{{"phone"}}}, lit(Value(14))},
                            stmts(Stmt::SetFieldError{{"phone"}, lit(Value("Incomplete number"))}), std::nullopt}),
             std::nullopt});
  form.effects.push_back(Effect{Trigger::Click{"#prefill"},
                                stmts(Stmt::SetField{{"email"}, lit(Value("ada@example.com"))},
                                      Stmt::SetSignal{{"submitCount"}, lit(Value(5))}),
                                std::nullopt});
  form.options.on_submit =
      stmts(Stmt::SetSignal{{"isSubmitting"}, lit(Value(true))},
            Stmt::Fetch{lit(Value("/api/signup")), fetch_options(qovi_ir::types::Method::Post, Expr(Expr::FormData{})),
                        stmts(Stmt::SetSignal{{"isSubmitting"}, lit(Value(false))},
                              Stmt::Toast{lit(Value("Welcome")), qovi_ir::types::ToastLevel::Success, std::nullopt},
                              Stmt::SetText{"#result", Expr::Prop{Expr::Response{}, "id"}}),
                        stmts(Stmt::SetSignal{{"isSubmitting"}, lit(Value(false))},
                              Stmt::SetText{"#result", Expr::Prop{Expr::Error{}, "message"}})});
  return form;
}

// Names every object inherits, as fields and signals: each keeps its own value and rules.
inline constexpr qovi_ir::types::Text kInheritedNames[] = {"__proto__", "constructor",    "toString",
                                                           "valueOf",   "hasOwnProperty", "isPrototypeOf"};

// Every inherited name is a signal holding its own name and a field; the field
// "__proto__" is required and must be letters, the others start with their own name and
// have no rules. On mount "#s<i>" and "#f<i>" show signal and field i, and "#obj" the
// member "__proto__" of an object value; a submit that passes writes "sent" into "#done".
inline FormIR inherited_names_form() {
  using R = ValidationRule;
  static constexpr qovi_ir::types::Text kSignalEchoes[] = {"#s0", "#s1", "#s2", "#s3", "#s4", "#s5"};
  static constexpr qovi_ir::types::Text kFieldEchoes[] = {"#f0", "#f1", "#f2", "#f3", "#f4", "#f5"};
  FormIR form = FormIR::with_id("inherited");
  Stmts mount;
  for (std::size_t i = 0; i < std::size(kInheritedNames); ++i) {
    const qovi_ir::types::Text name = kInheritedNames[i];
    form.signals.push_back(SignalDef{{name}, Value(name)});
    FieldDef field = FieldDef::named(name);
    if (i == 0) {
      field = std::move(field).with_rule(R::Required{"Say something"}).with_rule(R::Pattern{"^[a-z]+$", "Letters only"});
    } else {
      field.initial = Value(name);
    }
    form.fields.push_back(std::move(field));
    mount.push_back(Stmt::SetText{kSignalEchoes[i], Expr::Signal{{name}}});
    mount.push_back(Stmt::SetText{kFieldEchoes[i], Expr::Field{{name}}});
  }
  Value::Object box;
  box.push_back({"__proto__", Value("kept")});
  form.signals.push_back(SignalDef{{"box"}, Value(std::move(box))});
  mount.push_back(Stmt::SetText{"#obj", Expr::Prop{Expr::Signal{{"box"}}, "__proto__"}});
  form.effects.push_back(Effect{Trigger::Mount{}, std::move(mount), std::nullopt});
  form.options.on_submit = stmts(Stmt::SetText{"#done", lit(Value("sent"))});
  return form;
}

// What the script and the module once got wrong, to be run in a page: on mount "#len"
// shows the length of a one-part concatenation of the number 174, "#cat" the
// concatenation of 1 and 2, "#reduce" a reduction of [1, 2, 3] whose accumulator and item
// share a name (the item doubled: 6), "#for" the last element of a loop whose index is
// named like its element. The field "code" has All(Required, All(MinLength 3, Pattern
// letters), MaxLength 5), the field "deep" a Required inside 500 nested All rules, the
// field "quote" a pattern holding an apostrophe and then a message with double spaces and
// "//" (which a minifier must leave alone); a submit that passes writes "sent" into "#done".
inline FormIR mended_form() {
  using R = ValidationRule;
  FormIR form = FormIR::with_id("mended");
  std::vector<R> inner;
  inner.push_back(R::MinLength{3, "Too short"});
  inner.push_back(R::Pattern{"^[a-z]+$", "Letters only"});
  std::vector<R> outer;
  outer.push_back(R::Required{"Need a code"});
  outer.push_back(R::All{std::move(inner)});
  outer.push_back(R::MaxLength{5, "Too long"});
  form.fields.push_back(FieldDef::named("code").with_rule(R::All{std::move(outer)}));
  R deep = R::Required{"Deep down"};
  for (int i = 0; i < 500; ++i) {
    std::vector<R> one;
    one.push_back(std::move(deep));
    deep = R::All{std::move(one)};
  }
  form.fields.push_back(FieldDef::named("deep").with_rule(std::move(deep)));
  form.fields.push_back(FieldDef::named("quote")
                            .with_rule(R::Pattern{"^[a-z']+$", "Letters  or  apostrophes"})
                            .with_rule(R::MinLength{2, "Two  or more // please"}));
  const Value one_two_three(Value::Array{Value(1), Value(2), Value(3)});
  form.effects.push_back(Effect{
      Trigger::Mount{},
      stmts(Stmt::SetText{"#len", Expr::Len{Expr::Concat{exprs(lit(Value(174)))}}},
            Stmt::SetText{"#cat", Expr::Concat{exprs(lit(Value(1)), lit(Value(2)))}},
            Stmt::SetText{"#reduce",
                          Expr::Reduce{lit(one_two_three), {"a"}, {"a"}, Expr::Add{var("a"), var("a")}, lit(Value(0))}},
            Stmt::For{{"x"}, qovi_ir::types::VarId{"x"}, lit(one_two_three), stmts(Stmt::SetText{"#for", var("x")})}),
      std::nullopt});
  form.options.on_submit = stmts(Stmt::SetText{"#done", lit(Value("sent"))});
  return form;
}

// Binders that take a name of the model again, each showing on mount what the model
// means: a second `Let` of one name (in one list, reading the first), an inner `Let`
// that reads its outer namesake, a read before an inner declaration of the same name, a
// loop over a list into an element of the list's name, an element declared again in
// its loop's body, an array operation whose parameter is named like the second `Let`
// with an underscore, and a debounced read of a name declared again after it.
inline FormIR binders_form() {
  using qovi_ir::types::VarId;
  FormIR form = FormIR::with_id("binders");
  const Value four_five(Value::Array{Value(4), Value(5)});
  form.effects.push_back(Effect{
      Trigger::Mount{},
      stmts(Stmt::Let{{"a"}, lit(Value(1))}, Stmt::Let{{"a"}, Expr::Add{var("a"), lit(Value(1))}},
            Stmt::SetText{"#again", var("a")}, Stmt::Let{{"z"}, lit(Value(10))},
            Stmt::If{lit(Value(true)),
                     stmts(Stmt::SetText{"#before", var("z")}, Stmt::Let{{"z"}, Expr::Add{var("z"), lit(Value(1))}},
                           Stmt::SetText{"#inner", var("z")}),
                     std::nullopt},
            Stmt::SetText{"#outer", var("z")}, Stmt::Let{{"xs"}, lit(four_five)},
            Stmt::For{{"xs"}, std::nullopt, var("xs"), stmts(Stmt::SetText{"#each", var("xs")})},
            Stmt::For{{"x"},
                      VarId{"i"},
                      var("xs"),
                      stmts(Stmt::Let{{"x"}, Expr::Mul{var("x"), lit(Value(10))}}, Stmt::SetText{"#times", var("x")})},
            Stmt::SetText{"#map", Expr::Map{lit(Value(Value::Array{Value(7)})), {"a_"}, Expr::Add{var("a"), var("a_")}}},
            Stmt::Let{{"d"}, lit(Value("early"))}, Stmt::Debounce{"k", 0, stmts(Stmt::SetText{"#later", var("d")})},
            Stmt::Let{{"d"}, lit(Value("late"))}, Stmt::SetText{"#now", var("d")}),
      std::nullopt});
  return form;
}

}  // namespace qovi_ir_test
