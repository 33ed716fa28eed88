// Random form models for the code generator tests: every statement, trigger, rule and
// expression kind, nested at random from a fixed seed. Expressions are built by type, and
// names and event, response and error reads only where they stand in both scripts, so
// that a script generated from any of these forms must parse and run without an
// exception. Variables take, first, the names the generators use themselves.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_ir/src/form.hpp"
#include "qovi_ir/tests/codegen_models.hpp"

namespace qovi_ir_test {

using namespace std::string_view_literals;

// Texts a page must read back exactly from a generated script: quotes, backslashes, line
// and paragraph separators, a script end tag, a comment opener, a comment closer, NUL,
// characters outside the basic plane, template and control characters.
inline constexpr std::string_view kHostileTexts[] = {
    "it's \"quoted\" `ticked` ${x}"sv,
    "back\\slash \\' \\\" \\n \\u0041"sv,
    "line\u2028separator\u2029paragraph"sv,
    "</script><script>alert(1)</script>"sv,
    "</SCRIPT ><!--"sv,
    "<!--<script>"sv,
    "*/ /* // -->"sv,
    "nul\0byte"sv,
    "non-BMP \U0001F600 \U00010348"sv,
    "cr\r\nlf\ttab\x01\x7F"sv,
};

// The form fields and signals random forms draw from; the test page holds an input and
// an error element for each field.
inline constexpr std::string_view kFieldNames[] = {"email", "age", "nick", "valid", "form", "e", "class"};
inline constexpr std::string_view kSelectors[] = {"#a", "#b", "#out", ".note", "p", "#missing"};

// Names the probed forms draw fields, signals, variables and object keys from: every member
// of Object.prototype, reserved and contextual words, the generators' own names and the
// globals their code calls, and names outside ASCII.
inline constexpr std::string_view kPoolNames[] = {
    "__proto__",
    "constructor",
    "hasOwnProperty",
    "isPrototypeOf",
    "propertyIsEnumerable",
    "toLocaleString",
    "toString",
    "valueOf",
    "__defineGetter__",
    "__defineSetter__",
    "__lookupGetter__",
    "__lookupSetter__",
    "class",
    "new",
    "delete",
    "function",
    "if",
    "return",
    "this",
    "typeof",
    "void",
    "in",
    "of",
    "let",
    "static",
    "yield",
    "await",
    "async",
    "get",
    "enum",
    "implements",
    "package",
    "arguments",
    "eval",
    "undefined",
    "NaN",
    "Infinity",
    "valid",
    "e",
    "el",
    "_el",
    "$",
    "$$",
    "$f",
    "$s",
    "$e",
    "$t",
    "$v",
    "$id",
    "$form",
    "form",
    "f",
    "s",
    "v",
    "m",
    "r",
    "res",
    "err",
    "set",
    "setField",
    "toast",
    "debounce",
    "validate",
    "isFormValid",
    "updateError",
    "response",
    "$response",
    "$error",
    "createForm",
    "fetch",
    "document",
    "window",
    "Object",
    "Math",
    "String",
    "Array",
    "_",
    "$0",
    "\u00E9t\u00E9",
    "\u03BB",
    "x\u0301",
};

// Pool names that JavaScript reads as operators where they do not name a member: a "/"
// after them starts a regular expression there, and divides after `x.in`.
inline constexpr std::string_view kOperatorWords[] = {"in", "of", "typeof", "return", "new", "delete", "void"};

// What a probed form holds for a browser test to check: its fields (those with rules are
// required first and must match a pattern second; every rule passes for `valid`, the
// pattern fails for `bad`) and the signals that nothing writes, with their values.
struct FieldProbe {
  // The views here point at string literals or at texts held by the `RandomForms` object that
  // filled the probe, so a probe must not outlive that object.
  std::string_view name;
  bool ruled = false;
  std::string_view valid;
  std::string_view bad;
  std::string_view required;  // the messages of the two rules
  std::string_view pattern;
};
struct SignalProbe {
  std::string_view name;
  Value value;
};
// The order matters: `fields[i]` is the field shown in `#fld<i>` and `signals[i]` the signal shown
// in `#sig<i>` once a submit passes.
struct Probes {
  std::vector<FieldProbe> fields;
  std::vector<SignalProbe> signals;
};

// A form that shows every hostile text: on mount as literals in "#echo<i>", as the
// signal `label` in "#signal" and as the field `note` in "#field"; when the empty form is
// submitted as the messages of the required fields "probe<i>".
inline FormIR hostile_form() {
  static constexpr std::string_view kEchoes[] = {"#echo0", "#echo1", "#echo2", "#echo3", "#echo4",
                                                 "#echo5", "#echo6", "#echo7", "#echo8", "#echo9"};
  static constexpr std::string_view kProbes[] = {"probe0", "probe1", "probe2", "probe3", "probe4",
                                                 "probe5", "probe6", "probe7", "probe8", "probe9"};
  // A new entry in `kHostileTexts` needs one more echo selector and one more probe name, since the
  // loop below indexes all three arrays with the same `i`.
  static_assert(std::size(kEchoes) == std::size(kHostileTexts) && std::size(kProbes) == std::size(kHostileTexts));
  FormIR form = FormIR::with_id("hostile");
  form.signals.push_back(SignalDef{{"label"}, Value(kHostileTexts[0])});
  FieldDef note = FieldDef::named("note");
  note.initial = Value(kHostileTexts[1]);
  form.fields.push_back(std::move(note));
  Stmts mount;
  for (std::size_t i = 0; i < std::size(kHostileTexts); ++i) {
    // One text serves twice per round. For i = 7, the text with the NUL becomes the message of the
    // required field `probe7` and the literal written into `#echo7`; the view carries its full
    // length of 8, NUL included.
    form.fields.push_back(FieldDef::named(kProbes[i]).with_rule(ValidationRule::Required{kHostileTexts[i]}));
    mount.push_back(Stmt::SetText{kEchoes[i], lit(Value(kHostileTexts[i]))});
  }
  mount.push_back(Stmt::SetText{"#signal", Expr::Signal{{"label"}}});
  mount.push_back(Stmt::SetText{"#field", Expr::Field{{"note"}}});
  form.effects.push_back(Effect{Trigger::Mount{}, std::move(mount), std::nullopt});
  // Present but empty: the form has a submit handler that runs no statements, which is not the
  // same as having none.
  form.options.on_submit = Stmts{};
  return form;
}

// Random generator for whole form models. `next` and `next_probed` reset the state of one form
// (names used, fields, signals, mode) and then fill it in a fixed order: signals, fields, effects,
// submit statements. The generator state, the kept texts and the `*_seen` marks carry over from
// form to form. Forms hold views into the kept texts, so the object must outlive every form it
// returns.
class RandomForms {
 public:
  // The same seed and the same sequence of calls give the same forms with one standard library;
  // the distributions and `std::shuffle` may draw differently in another. One added or removed
  // draw changes what is generated after it.
  explicit RandomForms(std::uint64_t seed) : rng_(seed) {}

  // The kinds met so far, by variant index.
  std::vector<bool> exprs_seen = std::vector<bool>(std::variant_size_v<Expr::Node>);
  // Marked in `block`, so the `SetText` statements that `next_probed` writes by itself do not
  // count. Like the other marks it is set and not cleared, so a run over many forms gathers
  // coverage.
  std::vector<bool> stmts_seen = std::vector<bool>(std::variant_size_v<Stmt::Node>);
  std::vector<bool> triggers_seen = std::vector<bool>(std::variant_size_v<Trigger::Node>);
  // Rules are made in three places, `rule`, `passing_rule` and `probed_field`, and each sets the
  // mark itself; nested members are marked by the call that makes them.
  std::vector<bool> rules_seen = std::vector<bool>(std::variant_size_v<ValidationRule::Node>);

  // A form whose names come from kPoolNames and whose behaviour a page can check: its
  // field rules pass for known values, its read-only signals hold known values, and a
  // submit that passes writes "sent" into "#done", each such signal i into "#sig<i>" and
  // each field i into "#fld<i>" before its random statements. The effects that a page's
  // typing, blurring, focusing and submitting runs change no field's value or message.
  FormIR next_probed(std::string id, Probes& probes) {
    pool_ = true;
    probes = {};
    names_used_ = 0;
    fields_.clear();
    signals_.clear();
    lenient_ = false;
    // Variables get their own shuffled copy of the pool, independent of the names drawn for
    // signals and fields, so one name can be a variable, a signal and a field at once.
    std::vector<std::string_view> vars(std::begin(kPoolNames), std::end(kPoolNames));
    std::shuffle(vars.begin(), vars.end(), rng_);
    pool_vars_ = std::move(vars);
    FormIR form = FormIR::with_id(keep(std::move(id)));
    // The writable signals come first because `add_writable_signals` records the size of
    // `signals_` as the border between writable and read-only. The names it uses are not in
    // `kPoolNames`, so no signal is declared twice.
    add_writable_signals(form, 3);
    for (std::string_view name : pool_sample(1 + pick(3))) {
      const Ty type = any_type();
      Value v = literal_value(type);
      signals_.push_back({name, type});
      probes.signals.push_back({name, v});
      form.signals.push_back(SignalDef{{name}, std::move(v)});
    }
    // All names are in `fields_` before the first field is built, since a rule of one field may
    // name any other through `field_name`, which needs a list that is not empty.
    for (std::string_view name : pool_sample(1 + pick(4))) fields_.push_back(name);
    for (std::string_view name : fields_) form.fields.push_back(probed_field(name, probes));
    const std::size_t effect_count = 2 + pick(5);
    for (std::size_t i = 0; i < effect_count; ++i) form.effects.push_back(effect());
    Stmts submit;
    submit.push_back(Stmt::SetText{"#done", Expr::Lit{Value("sent")}});
    // The checks stand ahead of the random statements, which may return early or change fields and
    // would leave `#sig<i>` and `#fld<i>` unwritten or with other values.
    for (std::size_t i = 0; i < probes.signals.size(); ++i)
      submit.push_back(Stmt::SetText{keep("#sig" + std::to_string(i)), Expr::Signal{{probes.signals[i].name}}});
    for (std::size_t i = 0; i < fields_.size(); ++i)
      submit.push_back(Stmt::SetText{keep("#fld" + std::to_string(i)), Expr::Field{{fields_[i]}}});
    Ctx ctx;
    // `event` stays false, so the submit statements do not read the event, but they may call
    // `preventDefault` and the like. `keep_fields` is false as well: fields may change here, after
    // they have been shown.
    ctx.js_event = true;
    for (Stmt& st : block(ctx, 2)) submit.push_back(std::move(st));
    form.options.on_submit = std::move(submit);
    return form;
  }

  // Each signal of kSignals but one in `skip_one_in`, which statements may set.
  void add_writable_signals(FormIR& form, std::size_t skip_one_in) {
    for (const auto& [name, type] : kSignals) {
      if (!chance(skip_one_in)) {
        signals_.push_back({name, type});
        form.signals.push_back(SignalDef{{name}, literal_value(type)});
      }
    }
    // Must run while `signals_` holds only writable ones. The count can be 0 when each signal was
    // skipped, in which case `SetSignal` is not offered.
    writable_signals_ = signals_.size();
  }

  // A new form with the identifier `id` (kept alive by this object).
  FormIR next(std::string id) {
    pool_ = false;
    names_used_ = 0;
    fields_.clear();
    signals_.clear();
    // A lenient form has only rules that pass, so that its submit statements run.
    lenient_ = chance(2);
    FormIR form = FormIR::with_id(keep(std::move(id)));
    add_writable_signals(form, 5);
    const std::size_t field_count = 1 + pick(4);
    // Shuffling the indices and taking the first few gives distinct names. The list has to cover
    // the indices of `kFieldNames`, here 7 names and the indices 0 to 6.
    std::vector<std::size_t> order{0, 1, 2, 3, 4, 5, 6};
    std::shuffle(order.begin(), order.end(), rng_);
    for (std::size_t i = 0; i < field_count; ++i) fields_.push_back(kFieldNames[order[i]]);
    for (std::string_view name : fields_) form.fields.push_back(field(name));
    const std::size_t effect_count = 2 + pick(5);
    for (std::size_t i = 0; i < effect_count; ++i) form.effects.push_back(effect());
    if (pick(4) < 3) {
      Ctx ctx;
      ctx.js_event = true;
      form.options.on_submit = block(ctx, 2);
    }
    if (chance(2)) form.derived.push_back({"total", expr(Ty::Num, Ctx{}, 2)});
    return form;
  }

 private:
  using VarId = qovi_ir::types::VarId;
  // What the value of a generated expression may be used for. `ArrN` and `ArrS` are lists of
  // numbers and of texts, `Obj` is an object, and `Any` promises nothing, not even that there is a
  // value.
  enum class Ty { Num, Str, Bool, ArrN, ArrS, Obj, Any };

  // What an expression or statement at one place may read. Nested blocks get a copy, so a variable
  // declared inside one is gone after it, while the statements of a single list share one object
  // and see the earlier declarations.
  struct Ctx {
    bool event = false;     // Event and Target may be read: the event is at hand
    bool js_event = false;  // statements on the event (preventDefault) may stand
    bool response = false;
    bool error = false;
    // Statements here run while a page checks the fields: none changes their values or
    // their messages.
    bool keep_fields = false;
    // Holds at most one entry per name, the innermost, because entries are added through `rebind`.
    std::vector<std::pair<std::string_view, Ty>> vars;
  };

  static constexpr std::pair<std::string_view, Ty> kSignals[] = {{"busy", Ty::Bool},
                                                                 {"count", Ty::Num},
                                                                 {"label", Ty::Str},
                                                                 {"items", Ty::ArrN},
                                                                 {"info", Ty::Obj}};
  // Names of the generators' own, then of the language, first; fresh ones after.
  static constexpr std::string_view kVarNames[] = {"valid",     "e",     "response", "$response", "$error", "res",
                                                   "err",       "form",  "set",      "setField",  "fetch",  "el",
                                                   "_el",       "$f",    "$s",       "$",         "f",      "s",
                                                   "v",         "class", "let",      "await",     "eval",   "Math",
                                                   "undefined", "toast", "debounce", "validate",  "valid_", "x"};
  static constexpr std::string_view kKeys[] = {"a", "b", "k", "id", "class"};
  static constexpr std::string_view kPatterns[] = {"^[a-z]+$", "^\\d{3}$", "\\p{L}+", "a|b", "^$"};
  static constexpr std::string_view kPlainTexts[] = {"", "abc", "a,b,c", "12", "ada@example.com", " pad "};

  // Gives 0 to n - 1. `n` must not be 0: the subtraction would wrap to the largest value and the
  // result would index far outside any list.
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool chance(std::size_t n) { return pick(n) == 0; }
  template <class T, std::size_t N>
  const T& one_of(const T (&items)[N]) {
    // Returns a reference into the array, so a result taken from a local array must be used or
    // copied before that array goes out of scope.
    return items[pick(N)];
  }
  // A deque does not move its elements when it grows at the end, so the views handed out stay
  // valid, even for short strings stored inside the string object itself.
  std::string_view keep(std::string s) { return texts_.emplace_back(std::move(s)); }

  // An object key: in probed forms any pool name but "toString" and "valueOf", which would
  // make the object unable to become a text where a page shows it.
  std::string_view key() {
    // In probed forms 1 in 2 keys comes from `kKeys`, 1 in 6 from `kOperatorWords` and 1 in 3 from
    // the whole pool. Nothing stops one object from getting the same key twice.
    if (!pool_ || chance(2)) return one_of(kKeys);
    if (chance(3)) return one_of(kOperatorWords);
    std::string_view k = one_of(kPoolNames);
    return k == "toString" || k == "valueOf" ? "__proto__" : k;
  }

  bool fields_unprintable() const {
    return std::find(fields_.begin(), fields_.end(), "toString") != fields_.end() ||
           std::find(fields_.begin(), fields_.end(), "valueOf") != fields_.end();
  }

  // `n` distinct pool names, half the time one of kOperatorWords among them.
  std::vector<std::string_view> pool_sample(std::size_t n) {
    // Shuffling a full copy and cutting it to `n` keeps the names distinct, so `n` must not exceed
    // the size of the pool.
    std::vector<std::string_view> names(std::begin(kPoolNames), std::end(kPoolNames));
    std::shuffle(names.begin(), names.end(), rng_);
    // Swapped to the front, the word survives the cut and the names stay distinct. Each of
    // `kOperatorWords` has to be in `kPoolNames`: otherwise `std::find` gives the end iterator,
    // which must not be swapped.
    if (chance(2)) std::iter_swap(names.begin(), std::find(names.begin(), names.end(), one_of(kOperatorWords)));
    names.resize(n);
    return names;
  }

  std::string_view text() { return chance(2) ? one_of(kHostileTexts) : one_of(kPlainTexts); }
  std::string_view selector() { return one_of(kSelectors); }
  std::string_view field_name() { return fields_[pick(fields_.size())]; }

  // A name for a binder: in probed forms at times one that a binder in scope holds.
  std::string_view binder_name(const Ctx& c) {
    // One time in three the name of a variable in scope is used again, so that the new binder
    // hides it; callers then pass the name to `rebind`, which corrects its type.
    if (pool_ && !c.vars.empty() && chance(3)) return c.vars[pick(c.vars.size())].first;
    return fresh_name();
  }

  // Binds `name` to a value of type `t` in `c`, hiding an earlier binding of that name.
  static void rebind(Ctx& c, std::string_view name, Ty t) {
    // If `x` was bound as a number and is now bound as a text, the number entry has to go:
    // otherwise an expression of type `Num` could still read `x` and get a text.
    std::erase_if(c.vars, [&](const auto& v) { return v.first == name; });
    c.vars.push_back({name, t});
  }

  // A name for a new variable: every one once per form.
  std::string_view fresh_name() {
    // The counter runs on for the whole form, so the names differ even across separate blocks.
    // Outside probed forms, n = 0 gives `valid`, and after the 30 names of `kVarNames`, n = 30
    // gives `w30`.
    const std::size_t n = names_used_++;
    if (pool_) {
      if (n < pool_vars_.size()) return pool_vars_[n];
    } else if (n < std::size(kVarNames)) {
      return kVarNames[n];
    }
    return keep("w" + std::to_string(n));
  }

  // ---- values -----------------------------------------------------------------------

  Value literal_value(Ty t) {
    switch (t) {
      case Ty::Num: {
        // Values whose text form is easy to get wrong: negative zero, a whole number held as a
        // float, and 1e21 and 1e-7, which JavaScript itself prints with an exponent.
        constexpr double kFloats[] = {2.5, -0.0, 1e21, 1e-7, 0.1, -3.0};
        // Integers run from -50 to 149. The cast comes before the subtraction, which would wrap
        // around in the unsigned type.
        return chance(2) ? Value(static_cast<int>(pick(200)) - 50) : Value(one_of(kFloats));
      }
      case Ty::Str: return Value(text());
      case Ty::Bool: return Value(chance(2));
      case Ty::ArrN: {
        Value::Array items;
        for (std::size_t i = pick(4); i > 0; --i) items.push_back(Value(static_cast<int>(pick(10))));
        return Value(std::move(items));
      }
      case Ty::ArrS: {
        Value::Array items;
        for (std::size_t i = pick(3); i > 0; --i) items.push_back(Value(text()));
        return Value(std::move(items));
      }
      case Ty::Obj: {
        Value::Object pairs;
        // A member may be an object again. An object has one member on average and one member in
        // six is an object, so the nesting dies out soon without a depth limit.
        for (std::size_t i = pick(3); i > 0; --i) pairs.push_back({key(), literal_value(any_type())});
        return Value(std::move(pairs));
      }
      case Ty::Any: break;
    }
    // One in four is null. The rest go round once more with a concrete type; `any_type` does not
    // return `Any`, so this adds one step and cannot loop.
    return chance(4) ? Value() : literal_value(any_type());
  }

  Ty any_type() {
    constexpr Ty kTypes[] = {Ty::Num, Ty::Str, Ty::Bool, Ty::ArrN, Ty::ArrS, Ty::Obj};
    return one_of(kTypes);
  }

  // ---- expressions ------------------------------------------------------------------

  Expr expr(Ty t, const Ctx& c, int depth) {
    // The one way into `build`: nested operands come through here too, so their kinds are marked
    // as well. Nodes that are put together by hand inside another expression are not marked.
    Expr e = build(t, c, depth);
    exprs_seen[e.node.index()] = true;
    return e;
  }

  // An expression of type `t`; at depth 0 only leaves.
  Expr build(Ty t, const Ctx& c, int depth) {
    if (t == Ty::Any) t = chance(3) ? Ty::Any : any_type();
    // Candidates are stored as closures and exactly one is run at the end. Building them all would
    // recurse into every branch, spend random draws and mark kinds that are not in the form.
    std::vector<std::function<Expr()>> options;
    auto add = [&](auto&& f) { options.push_back(f); };
    // Operands are one level less deep, and at depth 0 the switch below is skipped, which is what
    // ends the recursion.
    auto sub = [&](Ty st) { return expr(st, c, depth - 1); };
    // Makes the body context for the list functions: a copy of the outer one with the binder added
    // as a number, as they run over `ArrN`. The list operand itself is made with `sub`, from the
    // outer context, so it does not see the new binding.
    auto lambda_body = [&](std::function<Expr(VarId, const Ctx&)> make) {
      Ctx inner = c;
      const VarId var{binder_name(c)};
      rebind(inner, var.text, Ty::Num);
      return make(var, inner);
    };

    // Leaves.
    add([&] { return Expr(Expr::Lit{literal_value(t)}); });
    // The literal above is added for every type, so there is at least one candidate. These
    // closures run after the loop has ended and therefore hold their own copy of the name.
    for (const auto& [name, type] : c.vars)
      if (type == t || t == Ty::Any) add([&, n = name] { return Expr(Expr::Var{{n}}); });
    for (const auto& [name, type] : signals_)
      if (type == t || t == Ty::Any) add([&, n = name] { return Expr(Expr::Signal{{n}}); });
    if (t == Ty::Str || t == Ty::Any) add([&] { return Expr(Expr::Field{{field_name()}}); });
    if (t == Ty::Num) add([] { return Expr(Expr::Now{}); });
    if (t == Ty::Bool || t == Ty::Any) {
      add([&] { return Expr(Expr::FieldHasError{{field_name()}}); });
      add([&] { return Expr(Expr::FieldTouched{{field_name()}}); });
      add([&] { return Expr(Expr::FieldDirty{{field_name()}}); });
      add([] { return Expr(Expr::FormValid{}); });
      add([] { return Expr(Expr::FormDirty{}); });
    }
    if (t == Ty::Any) add([&] { return Expr(Expr::FieldError{{field_name()}}); });
    if (t == Ty::Obj || t == Ty::Any) {
      // A copy of the field values with a field named "toString" or "valueOf" cannot
      // become a text: such forms do not read it where a text may be made of it.
      if (!fields_unprintable()) add([] { return Expr(Expr::FormData{}); });
      if (c.event) {
        add([] { return Expr(Expr::Event{}); });
        add([] { return Expr(Expr::Target{}); });
      }
      if (c.response) add([] { return Expr(Expr::Response{}); });
      if (c.error) add([] { return Expr(Expr::Error{}); });
    }

    if (depth > 0) {
      switch (t) {
        case Ty::Num:
          add([&] { return Expr(Expr::Add{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Sub{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Mul{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Div{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Mod{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Neg{sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Len{sub(chance(2) ? Ty::Str : Ty::ArrN)}); });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::FindIndex{sub(Ty::ArrN), v, expr(Ty::Bool, in, depth - 1)});
            });
          });
          // The accumulator and the item are both numbers. The list and the start value use the
          // outer context; only the body sees the binders. With one name for both, the second
          // `rebind` leaves a single entry. JavaScript refuses an arrow function with two
          // parameters of the same name, so a generator that writes one cannot copy such names as
          // they stand.
          add([&] {
            Ctx inner = c;
            const VarId acc{binder_name(c)};
            // Probed forms also give both binders one name.
            const VarId item{pool_ && chance(3) ? acc.text : fresh_name()};
            rebind(inner, acc.text, Ty::Num);
            rebind(inner, item.text, Ty::Num);
            return Expr(Expr::Reduce{sub(Ty::ArrN), acc, item, expr(Ty::Num, inner, depth - 1), sub(Ty::Num)});
          });
          add([&] { return Expr(Expr::ParseInt{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::ParseFloat{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::ToNumber{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::Abs{sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Round{sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Floor{sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Ceil{sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Min{list(Ty::Num, c, depth)}); });
          add([&] { return Expr(Expr::Max{list(Ty::Num, c, depth)}); });
          add([&] { return Expr(Expr::Clamp{sub(Ty::Num), sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::ParseDate{sub(Ty::Str), "YYYY-MM-DD"}); });
          add([&] { return Expr(Expr::Prop{sub(Ty::Str), "length"}); });
          // A member named by an operator word, divided: "x.in / y".
          if (pool_)
            add([&] { return Expr(Expr::Div{Expr::Prop{sub(Ty::Obj), one_of(kOperatorWords)}, sub(Ty::Num)}); });
          break;
        case Ty::Str:
          add([&] { return Expr(Expr::Add{sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Concat{list(Ty::Str, c, depth, 0)}); });
          if (pool_) add([&] { return Expr(Expr::Concat{list(chance(2) ? Ty::Num : Ty::Any, c, depth, 0)}); });
          add([&] { return Expr(Expr::Trim{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Lower{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Upper{sub(Ty::Str)}); });
          add([&] {
            // Half of these leave out the end. A drawn end is any number, so it may be negative,
            // fractional or before the start.
            std::optional<Expr> end;
            if (chance(2)) end = sub(Ty::Num);
            return Expr(Expr::Substring{sub(Ty::Str), sub(Ty::Num), std::move(end)});
          });
          add([&] { return Expr(Expr::Replace{sub(Ty::Str), sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Join{sub(chance(2) ? Ty::ArrS : Ty::ArrN), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::ToString{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::FormatDate{sub(Ty::Num), "MM */ DD"}); });
          add([&] { return Expr(Expr::CardType{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Ternary{sub(Ty::Bool), sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Coalesce{sub(Ty::Str), sub(Ty::Str)}); });
          break;
        case Ty::Bool:
          add([&] { return Expr(Expr::Eq{sub(Ty::Any), sub(Ty::Any)}); });
          add([&] { return Expr(Expr::Ne{sub(Ty::Any), sub(Ty::Any)}); });
          add([&] { return Expr(Expr::Lt{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Le{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Gt{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::Ge{sub(Ty::Num), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::And{sub(Ty::Bool), sub(Ty::Bool)}); });
          add([&] { return Expr(Expr::Or{sub(Ty::Bool), sub(Ty::Bool)}); });
          add([&] { return Expr(Expr::Not{sub(Ty::Bool)}); });
          add([&] { return Expr(Expr::Contains{sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::StartsWith{sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::EndsWith{sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Matches{sub(Ty::Str), one_of(kPatterns)}); });
          add([&] { return Expr(Expr::MatchesPattern{sub(Ty::Str), one_of(kPatterns)}); });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::Some{sub(Ty::ArrN), v, expr(Ty::Bool, in, depth - 1)});
            });
          });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::Every{sub(Ty::ArrN), v, expr(Ty::Bool, in, depth - 1)});
            });
          });
          add([&] { return Expr(Expr::Includes{sub(Ty::ArrN), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::IsNull{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::IsNumber{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::IsString{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::IsArray{sub(Ty::Any)}); });
          add([&] { return Expr(Expr::IsEmail{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::IsUrl{sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Ternary{sub(Ty::Bool), sub(Ty::Bool), sub(Ty::Bool)}); });
          break;
        case Ty::ArrN:
          add([&] { return Expr(Expr::Array{list(Ty::Num, c, depth, 0)}); });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::Map{sub(Ty::ArrN), v, expr(Ty::Num, in, depth - 1)});
            });
          });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::Filter{sub(Ty::ArrN), v, expr(Ty::Bool, in, depth - 1)});
            });
          });
          add([&] {
            std::optional<Expr> end;
            if (chance(2)) end = sub(Ty::Num);
            return Expr(Expr::Slice{sub(Ty::ArrN), sub(Ty::Num), std::move(end)});
          });
          add([&] {
            std::optional<std::uint8_t> d;
            if (chance(2)) d = static_cast<std::uint8_t>(pick(3));
            return Expr(Expr::Flat{sub(Ty::ArrN), d});
          });
          add([&] { return Expr(Expr::Coalesce{sub(Ty::ArrN), sub(Ty::ArrN)}); });
          break;
        case Ty::ArrS:
          add([&] { return Expr(Expr::Split{sub(Ty::Str), sub(Ty::Str)}); });
          add([&] { return Expr(Expr::Array{list(Ty::Str, c, depth, 0)}); });
          break;
        case Ty::Obj:
          add([&] {
            qovi_ir::expr::NamedExprs entries;
            for (std::size_t i = pick(3); i > 0; --i) entries.push_back({key(), sub(Ty::Any)});
            return Expr(Expr::Object{std::move(entries)});
          });
          break;
        case Ty::Any:
          // A member, an index, the first or last item or a search can find nothing, so these are
          // offered as `Any` rather than under the type of the items.
          add([&] { return Expr(Expr::Prop{sub(Ty::Obj), key()}); });
          add([&] { return Expr(Expr::Index{sub(chance(2) ? Ty::ArrN : Ty::Str), sub(Ty::Num)}); });
          add([&] { return Expr(Expr::First{sub(Ty::ArrN)}); });
          add([&] { return Expr(Expr::Last{sub(Ty::ArrN)}); });
          add([&] {
            return lambda_body([&](VarId v, const Ctx& in) {
              return Expr(Expr::Find{sub(Ty::ArrN), v, expr(Ty::Bool, in, depth - 1)});
            });
          });
          add([&] { return Expr(Expr::Ternary{sub(Ty::Bool), sub(Ty::Any), sub(Ty::Any)}); });
          break;
      }
    }
    return options[pick(options.size())]();
  }

  qovi_ir::expr::ExprList list(Ty t, const Ctx& c, int depth, std::size_t min = 1) {
    qovi_ir::expr::ExprList items;
    // From `min` to `min + 2` items, so 1 to 3 by default. `Min` and `Max` use that default and
    // get at least one item; `Concat` and `Array` pass 0. The depth is lowered here, so callers
    // pass their own.
    for (std::size_t i = min + pick(3); i > 0; --i) items.push_back(expr(t, c, depth - 1));
    return items;
  }

  // ---- statements -------------------------------------------------------------------

  Stmts block(Ctx c, int depth) {
    Stmts out;
    // 1 to 4 statements. The context is this function's own copy: a `Let` reaches the statements
    // after it in the list and does not leak out to the caller.
    for (std::size_t i = 1 + pick(4); i > 0; --i) {
      Stmt s = statement(c, depth);
      stmts_seen[s.node.index()] = true;
      out.push_back(std::move(s));
    }
    return out;
  }

  // One statement; a `Let` adds its variable to `c` for the statements after it.
  Stmt statement(Ctx& c, int depth) {
    std::vector<std::function<Stmt()>> options;
    auto add = [&](auto&& f) { options.push_back(f); };
    auto e = [&](Ty t) { return expr(t, c, 2); };
    // At depth 0 bodies are empty, which ends the recursion. A block started at depth 2 thus has
    // statements on up to three levels, at depths 2, 1 and 0.
    auto nested = [&](Ctx inner) { return depth > 0 ? block(std::move(inner), depth - 1) : Stmts{}; };
    const std::string_view sel = selector();

    auto let = [&] {
      // Probed forms also declare a name in scope again, in the same list or a nested
      // one, at times with a value that reads the earlier one.
      Ty t = any_type();
      std::string_view again;
      bool reads_outer = false;
      if (pool_ && !c.vars.empty() && chance(2)) {
        const auto& [name, type] = c.vars[pick(c.vars.size())];
        again = name;
        reads_outer = chance(2);
        // Taking over the type when the old variable is read keeps the new binding truthful: a new
        // `x` that copies the old `x` has the type the old one had.
        if (reads_outer) t = type;
      }
      // The value is made before the name is bound, so it sees only the outer variable. A script
      // that wrote `let x = x` for this would throw in JavaScript, as the new `x` is not ready
      // yet, so the two have to be kept apart there.
      Expr value = reads_outer ? Expr(Expr::Var{{again}}) : e(t);
      const VarId var{again.empty() ? fresh_name() : again};
      rebind(c, var.text, t);
      return Stmt(Stmt::Let{var, std::move(value)});
    };
    // Probed forms draw declarations more often, so that names meet again.
    for (int i = pool_ ? 6 : 1; i > 0; --i) add(let);
    // `pick(writable_signals_)` reaches only the first part of `signals_`, so the read-only
    // signals of a probed form keep the values noted in the probes. The test is needed as the
    // count can be 0.
    if (writable_signals_ > 0) {
      add([&] {
        const auto& [name, type] = signals_[pick(writable_signals_)];
        return Stmt(Stmt::SetSignal{{name}, e(type)});
      });
    }
    if (!c.keep_fields) add([&] { return Stmt(Stmt::SetField{{field_name()}, e(Ty::Str)}); });
    if (!c.keep_fields)
      add([&] { return Stmt(Stmt::SetFieldError{{field_name()}, chance(3) ? lit(Value()) : e(Ty::Str)}); });
    add([&] { return Stmt(Stmt::TouchField{{field_name()}}); });
    if (!c.keep_fields) {
      add([&] { return Stmt(Stmt::ResetField{{field_name()}}); });
      add([] { return Stmt(Stmt::ResetForm{}); });
    }
    add([&] {
      // No else branch and an empty one are both possible, the latter when the depth is used up.
      // Each branch gets its own copy of the context, so their variables do not meet.
      std::optional<Stmts> else_;
      if (chance(2)) else_ = nested(c);
      return Stmt(Stmt::If{e(Ty::Bool), nested(c), std::move(else_)});
    });
    add([&] {
      qovi_ir::stmt::MatchArms arms;
      arms.push_back(qovi_ir::stmt::MatchArm{Pattern{Pattern::Literal{Value(1)}}, nested(c)});
      arms.push_back(qovi_ir::stmt::MatchArm{Pattern{Pattern::Binding{{"m"}}}, Stmts{}});
      return Stmt(Stmt::Match{e(Ty::Any), std::move(arms)});
    });
    auto loop = [&] {
      Ctx inner = c;
      // Probed forms also loop over a list into an element of the list's own name.
      const auto list = std::find_if(c.vars.begin(), c.vars.end(), [](const auto& v) { return v.second == Ty::ArrN; });
      // Needs a list variable in scope. For a list `xs` this gives a loop over `xs` whose element
      // is also `xs`: outside the body the name is a list, inside it a number.
      const bool own_name = pool_ && list != c.vars.end() && chance(3);
      const VarId var{own_name ? list->first : binder_name(c)};
      std::optional<VarId> index;
      // Declared, but read by neither script alike; or hidden by the element.
      if (chance(2)) index = pool_ && chance(3) ? var : VarId{fresh_name()};
      Expr iter = own_name ? Expr(Expr::Var{var}) : e(Ty::ArrN);
      // Only the inner copy is changed, and after `iter` was made, so the list expression still
      // reads the outer variables. The index gets no entry of its own.
      rebind(inner, var.text, Ty::Num);
      return Stmt(Stmt::For{var, index, std::move(iter), nested(std::move(inner))});
    };
    for (int i = pool_ ? 3 : 1; i > 0; --i) add(loop);
    add([&] { return Stmt(Stmt::While{e(Ty::Bool), nested(c)}); });
    // Offered everywhere, inside a loop or not, as are `Continue` and `Return`, so scripts have to
    // stay valid with a jump that has no loop around it.
    add([] { return Stmt(Stmt::Break{}); });
    add([] { return Stmt(Stmt::Continue{}); });
    add([] { return Stmt(Stmt::Return{}); });
    add([&] {
      constexpr qovi_ir::types::Method kMethods[] = {qovi_ir::types::Method::Get, qovi_ir::types::Method::Post,
                                                     qovi_ir::types::Method::Put, qovi_ir::types::Method::Patch,
                                                     qovi_ir::types::Method::Delete};
      std::optional<Expr> body;
      if (chance(2)) body = e(Ty::Any);
      FetchOptions o = fetch_options(one_of(kMethods), std::move(body));
      o.headers.push_back({"X-Test", e(Ty::Str)});
      // Each copy turns on its own flag. Both keep what `c` already allows, so a fetch nested in a
      // success body can still read the outer response in its failure body.
      Ctx ok = c, failed = c;
      ok.response = true;
      failed.error = true;
      Expr url = chance(2) ? lit(Value("/api/data")) : Expr(Expr::Concat{exprs(lit(Value("/api/")), e(Ty::Str))});
      return Stmt(Stmt::Fetch{std::move(url), std::move(o), nested(ok), nested(failed)});
    });
    // A timer's body may run while a page checks the fields, whatever effect set it.
    auto timed = [&] {
      Ctx later = c;
      // A context that already protects the fields keeps doing so; in probed forms the bodies of
      // `Delay` and `Debounce` are protected wherever they stand. `Throttle` takes the context as
      // it is.
      later.keep_fields = c.keep_fields || pool_;
      return nested(std::move(later));
    };
    add([&] { return Stmt(Stmt::Delay{chance(2) ? lit(Value(100)) : e(Ty::Num), timed()}); });
    add([&] { return Stmt(Stmt::Debounce{"k", static_cast<std::uint32_t>(pick(400)), timed()}); });
    add([&] { return Stmt(Stmt::Throttle{"t", 100, nested(c)}); });
    add([&] { return Stmt(Stmt::Show{sel}); });
    add([&] { return Stmt(Stmt::Hide{sel}); });
    add([&] { return Stmt(Stmt::Toggle{sel}); });
    add([&] { return Stmt(Stmt::SetText{sel, e(Ty::Any)}); });
    add([&] { return Stmt(Stmt::SetHtml{"#out", e(Ty::Str)}); });
    add([&] { return Stmt(Stmt::SetAttr{sel, "title", e(Ty::Any)}); });
    add([&] { return Stmt(Stmt::RemoveAttr{sel, "data-x"}); });
    // Class lists refuse empty names and names with spaces: fixed names only.
    add([&] { return Stmt(Stmt::AddClass{sel, lit(Value("on"))}); });
    add([&] { return Stmt(Stmt::RemoveClass{sel, lit(Value("on"))}); });
    add([&] { return Stmt(Stmt::ToggleClass{sel, lit(Value("busy"))}); });
    add([&] { return Stmt(Stmt::SetStyle{sel, "color", e(Ty::Str)}); });
    add([&] { return Stmt(Stmt::SetProp{sel, "value", e(Ty::Any)}); });
    add([&] { return Stmt(Stmt::Focus{sel}); });
    add([&] { return Stmt(Stmt::Blur{sel}); });
    add([&] {
      constexpr qovi_ir::stmt::ScrollBehavior kBehaviors[] = {qovi_ir::stmt::ScrollBehavior::Smooth,
                                                              qovi_ir::stmt::ScrollBehavior::Instant,
                                                              qovi_ir::stmt::ScrollBehavior::Auto};
      return Stmt(Stmt::ScrollTo{sel, one_of(kBehaviors)});
    });
    add([&] { return Stmt(Stmt::Select{sel}); });
    add([&] { return Stmt(Stmt::Redirect{lit(Value("/next"))}); });
    add([&] { return Stmt(Stmt::PushState{e(Ty::Str), chance(2)}); });
    add([] { return Stmt(Stmt::HistoryBack{}); });
    add([] { return Stmt(Stmt::HistoryForward{}); });
    add([&] {
      constexpr qovi_ir::types::ToastLevel kLevels[] = {qovi_ir::types::ToastLevel::Info,
                                                        qovi_ir::types::ToastLevel::Success,
                                                        qovi_ir::types::ToastLevel::Warning,
                                                        qovi_ir::types::ToastLevel::Error};
      std::optional<std::uint32_t> ms;
      if (chance(2)) ms = 500;
      return Stmt(Stmt::Toast{e(Ty::Str), one_of(kLevels), ms});
    });
    add([&] { return Stmt(Stmt::Alert{e(Ty::Str)}); });
    add([&] { return Stmt(Stmt::Confirm{e(Ty::Str), nested(c), nested(c)}); });
    add([&] { return Stmt(Stmt::SetLocalStorage{"key", e(Ty::Any)}); });
    add([] { return Stmt(Stmt::RemoveLocalStorage{"key"}); });
    add([&] { return Stmt(Stmt::SetSessionStorage{"key", e(Ty::Any)}); });
    add([] { return Stmt(Stmt::RemoveSessionStorage{"key"}); });
    add([&] { return Stmt(Stmt::SetUrlParam{"q", e(Ty::Str)}); });
    add([] { return Stmt(Stmt::RemoveUrlParam{"q"}); });
    add([&] { return Stmt(Stmt::CopyToClipboard{e(Ty::Any)}); });
    add([&] {
      constexpr qovi_ir::stmt::LogLevel kLevels[] = {qovi_ir::stmt::LogLevel::Log, qovi_ir::stmt::LogLevel::Info,
                                                     qovi_ir::stmt::LogLevel::Warn, qovi_ir::stmt::LogLevel::Error,
                                                     qovi_ir::stmt::LogLevel::Debug};
      return Stmt(Stmt::Log{e(Ty::Any), one_of(kLevels)});
    });
    add([&] {
      std::optional<Expr> detail;
      if (chance(2)) detail = e(Ty::Any);
      // `ping` is also the name the `CustomEvent` trigger listens for, so one effect can start
      // another.
      return Stmt(Stmt::DispatchEvent{sel, "ping", std::move(detail)});
    });
    if (c.js_event) {
      add([] { return Stmt(Stmt::PreventDefault{}); });
      add([] { return Stmt(Stmt::StopPropagation{}); });
    }
    add([] { return Stmt(Stmt::SubmitForm{}); });
    add([&] {
      std::optional<Expr> name;
      if (chance(2)) name = e(Ty::Str);
      return Stmt(Stmt::Download{e(Ty::Str), std::move(name)});
    });
    add([] { return Stmt(Stmt::Print{}); });
    return options[pick(options.size())]();
  }

  // ---- effects ------------------------------------------------------------------------

  Effect effect() {
    using T = Trigger;
    // The kind is drawn from the size of the variant but indexes `all`, so a new trigger
    // alternative needs an entry there, or the index can run past the end. The order may differ,
    // because the mark further down uses the real variant index.
    const std::size_t kind = pick(std::variant_size_v<Trigger::Node>);
    auto keys = [&]() -> std::optional<KeyFilter> {
      if (chance(2)) return std::nullopt;
      return KeyFilter{chance(2) ? "Enter" : "Escape", chance(2), chance(2), chance(2), chance(2)};
    };
    std::vector<std::function<Trigger()>> all = {
        [] { return Trigger(T::Mount{}); },
        [] { return Trigger(T::Unmount{}); },
        [&] { return Trigger(T::Input{{field_name()}}); },
        [&] { return Trigger(T::Change{{field_name()}}); },
        [&] { return Trigger(T::Blur{{field_name()}}); },
        [&] { return Trigger(T::Focus{{field_name()}}); },
        [&] { return Trigger(T::Validate{{field_name()}}); },
        [] { return Trigger(T::Submit{}); },
        [] { return Trigger(T::Reset{}); },
        [] { return Trigger(T::ValidityChange{}); },
        [&] { return Trigger(T::Click{"#go"}); },
        [&] { return Trigger(T::DblClick{"#go"}); },
        [&] { return Trigger(T::MouseEnter{"#go"}); },
        [&] { return Trigger(T::MouseLeave{"#go"}); },
        [&] {
          return Trigger(T::KeyDown{"#a", keys()});
        },
        [&] {
          return Trigger(T::KeyUp{"#a", keys()});
        },
        [&] {
          return Trigger(T::KeyPress{"#a", keys()});
        },
        [&] { return Trigger(T::SignalChange{{"busy"}}); },
        [&] {
          return Trigger(T::SignalsChange{{{"busy"}, {"count"}}});
        },
        [&] { return Trigger(T::Computed{expr(Ty::Bool, Ctx{}, 2)}); },
        [] { return Trigger(T::WindowFocus{}); },
        [] { return Trigger(T::WindowBlur{}); },
        [] { return Trigger(T::Visible{}); },
        [] { return Trigger(T::Hidden{}); },
        [] { return Trigger(T::Online{}); },
        [] { return Trigger(T::Offline{}); },
        [] { return Trigger(T::Resize{}); },
        [&] { return Trigger(chance(2) ? T::Scroll{std::nullopt} : T::Scroll{qovi_ir::types::Selector{"#a"}}); },
        [&] {
          constexpr std::uint32_t kMs[] = {250, 500, 1000};
          return Trigger(T::Interval{one_of(kMs)});
        },
        [] { return Trigger(T::Timeout{100}); },
        [] { return Trigger(T::CustomEvent{"ping"}); },
    };
    Trigger trigger = all[kind]();
    triggers_seen[trigger.node.index()] = true;

    // Where the scripts hold the event, and where neither runs the body at all.
    const bool runs_without_event = trigger.is<T::Mount>() || trigger.is<T::Interval>() || trigger.is<T::Unmount>() ||
                                    trigger.is<T::Input>() || trigger.is<T::Change>() || trigger.is<T::Blur>() ||
                                    trigger.is<T::Focus>() || trigger.is<T::Click>();
    // For `KeyDown` both event flags come out true; for `Click` the event cannot be read, yet
    // `PreventDefault` may stand; for `Mount` neither is allowed.
    Ctx ctx;
    ctx.event = !runs_without_event;
    // Only the mount and interval listeners of the self-contained script take no event.
    ctx.js_event = !(trigger.is<T::Mount>() || trigger.is<T::Interval>());
    ctx.keep_fields = pool_ && (trigger.is<T::Input>() || trigger.is<T::Change>() || trigger.is<T::Blur>() ||
                                trigger.is<T::Focus>() || trigger.is<T::Submit>());
    // The flags were read from `trigger` above because it is moved from here. Braces evaluate left
    // to right, so the trigger is in place before the body is drawn.
    Effect effect{std::move(trigger), block(ctx, 2), std::nullopt};
    // The condition gets an empty context, not `ctx`: it reads neither the event nor variables of
    // the body.
    if (chance(3)) return std::move(effect).with_condition(expr(Ty::Bool, Ctx{}, 2));
    return effect;
  }

  // ---- fields and rules -----------------------------------------------------------------

  FieldDef field(std::string_view name) {
    FieldDef f = FieldDef::named(name);
    if (chance(2)) f.initial = Value(text());
    if (chance(3)) {
      // Nine kinds, 0 to 8. `Custom` needs a name and so goes through `custom_format`; the others
      // leave that member empty.
      const auto kind = static_cast<qovi_ir::form::FieldFormatKind>(pick(9));
      f.format =
          kind == qovi_ir::form::FieldFormatKind::Custom ? FieldFormat::custom_format("mine") : FieldFormat{kind, {}};
    }
    for (std::size_t i = pick(4); i > 0; --i) f.rules.push_back(rule(2));
    if (chance(3))
      f.transforms.push_back(chance(2) ? qovi_ir::validate::Transform::Trim : qovi_ir::validate::Transform::Lowercase);
    if (chance(4)) f.disabled_condition.emplace(expr(Ty::Bool, Ctx{}, 2));
    return f;
  }

  FieldDef probed_field(std::string_view name, Probes& probes) {
    using R = ValidationRule;
    FieldDef f = FieldDef::named(name);
    if (chance(2)) f.initial = Value(text());
    FieldProbe probe;
    probe.name = name;
    const bool number = chance(2);
    probe.valid = number ? "42" : "ada@example.com";
    if (!chance(3)) {
      static constexpr std::string_view kTextPatterns[] = {"^[a-z@.]+$", "^[^ ']+$", "^\\S+$", "@"};
      static constexpr std::string_view kNumberPatterns[] = {"^\\d+$", "^[^']+$", "^\\d{2}$"};
      probe.ruled = true;
      // Fails each pattern that can be paired with it. `4'2` has a quote that all three number
      // patterns refuse; `x y'z` has a space, which three text patterns refuse, and no `@`, which
      // the fourth needs. Neither is empty, so it is the pattern that fails and not the required
      // rule.
      probe.bad = number ? "4'2" : "x y'z";
      // The hostile text may repeat between fields, but the word and the field name at the end
      // tell each of these messages from the others in the form.
      probe.required = keep(std::string(one_of(kHostileTexts)) + " required " + std::string(name));
      probe.pattern = keep(std::string(one_of(kHostileTexts)) + " pattern " + std::string(name));
      f.rules.push_back(R::Required{probe.required});
      f.rules.push_back(R::Pattern{number ? one_of(kNumberPatterns) : one_of(kTextPatterns), probe.pattern});
      rules_seen[f.rules[0].node.index()] = rules_seen[f.rules[1].node.index()] = true;
      for (std::size_t i = pick(4); i > 0; --i) f.rules.push_back(passing_rule(name, number, 2));
    }
    // Added for fields without rules too, which keeps the index in `probes.fields` equal to the
    // index in `fields_`.
    probes.fields.push_back(probe);
    return f;
  }

  // A rule that passes for the value "42" (`number`) or "ada@example.com" of the field
  // `self`: one that no script checks, or a check made to pass.
  ValidationRule passing_rule(std::string_view self, bool number, int depth) {
    using R = ValidationRule;
    const std::size_t length = number ? 2 : 15;
    // Half the time a rule from the lenient set is taken. `lenient_` is a member that `rule`
    // reads, also for nested rules, so the old value is put back before returning.
    if (chance(2)) {
      const bool was = lenient_;
      lenient_ = true;
      R r = rule(depth);
      lenient_ = was;
      return r;
    }
    const std::string_view m = text();
    std::vector<std::function<R()>> checking = {
        [&] { return R(R::Required{m}); },
        [&] {
          // Limits from 0 up to the length itself, so 15 characters still pass a minimum of 15;
          // the maximum below starts at the length for the same reason.
          return R(R::MinLength{pick(length + 1), m});
        },
        [&] {
          return R(R::MaxLength{length + pick(20), m});
        },
        [&] {
          return R(R::Matches{{self}, m});
        },
        [&] {
          // !!(cond || true): true whatever the condition gives.
          Expr either = Expr::Or{expr(Ty::Bool, Ctx{}, 2), Expr::Lit{Value(true)}};
          return R(R::Custom{Expr::Not{Expr(Expr::Not{std::move(either)})}, m});
        },
        [&] {
          std::vector<R> members;
          // At depth 0 the list stays empty, which ends the recursion; an `All` without members
          // has nothing that could fail.
          for (std::size_t i = depth > 0 ? pick(3) : 0; i > 0; --i)
            members.push_back(passing_rule(self, number, depth - 1));
          return R(R::All{std::move(members)});
        },
    };
    if (number) {
      // 0 to 42 as the minimum and, below, 42 to 91 as the maximum, so the value 42 fits, bounds
      // included.
      checking.push_back([&] { return R(R::Min{static_cast<double>(pick(43)), m}); });
      checking.push_back([&] { return R(R::Max{static_cast<double>(42 + pick(50)), m}); });
      checking.push_back([&] { return R(R::Pattern{"^\\d+$", m}); });
    } else {
      checking.push_back([&] { return R(R::Email{m}); });
      checking.push_back([&] { return R(R::Pattern{"^[a-z@.']+$", m}); });
    }
    R r = checking[pick(checking.size())]();
    rules_seen[r.node.index()] = true;
    return r;
  }

  ValidationRule rule(int depth) {
    using R = ValidationRule;
    // A check has no event, fetch or variables of its own.
    auto cond = [&] { return expr(Ty::Bool, Ctx{}, 2); };
    const std::string_view m = text();
    // Kinds that pass whatever the value: every kind that neither script checks.
    std::vector<std::function<R()>> passing = {
        [&] {
          return R(R::Length{4, m});
        },
        [&] {
          return R(R::LengthRange{1, 3, m});
        },
        [&] {
          return R(R::Range{1, 2, m});
        },
        [&] { return R(R::Integer{m}); },
        [&] { return R(R::Positive{m}); },
        [&] { return R(R::Negative{m}); },
        [&] { return R(R::Url{m}); },
        [&] { return R(R::Phone{m}); },
        [&] { return R(R::Alphanumeric{m}); },
        [&] { return R(R::Alpha{m}); },
        [&] { return R(R::Numeric{m}); },
        [&] { return R(R::Uuid{m}); },
        [&] { return R(R::Slug{m}); },
        [&] {
          return R(R::Date{chance(2) ? std::optional<std::string_view>("YYYY") : std::nullopt, m});
        },
        [&] {
          return R(R::DateAfter{"2020-01-01", m});
        },
        [&] {
          return R(R::DateBefore{"2030-01-01", m});
        },
        [&] { return R(R::FutureDate{m}); },
        [&] { return R(R::PastDate{m}); },
        [&] {
          return R(R::Different{{field_name()}, m});
        },
        [&] {
          return R(R::LessThan{{field_name()}, m});
        },
        [&] {
          return R(R::GreaterThan{{field_name()}, m});
        },
        [&] { return R::when(cond(), R::Required{m}); },
        [&] {
          return R(R::RequiredIf{cond(), m});
        },
        [&] {
          return R(R::RequiredIfField{{field_name()}, "x", m});
        },
        [&] {
          return R(R::RequiredUnless{cond(), m});
        },
        [&] {
          return R(R::MinItems{1, m});
        },
        [&] {
          return R(R::MaxItems{3, m});
        },
        [&] { return R(R::UniqueItems{m}); },
        [&] {
          return R(R::MaxFileSize{1024, m});
        },
        [&] {
          return R(R::FileExtension{m, kExtensions});
        },
        [&] {
          return R(R::MimeType{m, kExtensions});
        },
        [&] {
          return R(R::Async{"/api/check", static_cast<std::uint32_t>(pick(300)), m});
        },
        [&] {
          // The members of `Any` may be checking kinds, whereas those of `All` below are lenient,
          // so that each of them passes. These two recurse and must stay the last entries of this
          // list, as the choice at the end cuts off two.
          return R(R::Any{rules(depth), m});
        },
        [&] { return R(R::All{rules(depth, true)}); },
    };
    // Limits, patterns and conditions here are drawn without regard to the field's value, so a
    // rule may pass or fail. None is used when `lenient_` is set or the depth is 0.
    std::vector<std::function<R()>> checking = {
        [&] { return R(R::Required{m}); },
        [&] {
          return R(R::MinLength{pick(4), m});
        },
        [&] {
          return R(R::MaxLength{pick(30), m});
        },
        [&] {
          return R(R::Min{static_cast<double>(pick(10)), m});
        },
        [&] {
          return R(R::Max{static_cast<double>(pick(100)), m});
        },
        [&] { return R(R::Email{m}); },
        [&] {
          return R(R::Pattern{one_of(kPatterns), m});
        },
        [&] {
          return R(R::Matches{{field_name()}, m});
        },
        [&] {
          return R(R::Custom{cond(), m});
        },
        [&] { return R(R::All{rules(depth)}); },
    };
    // At depth 0 the last two entries of `passing`, the ones with members, are left out, and
    // `checking`, which also has an `All`, is not used. That is what ends the recursion. `||`
    // binds before `?:`, so all three tests guard the first branch.
    R r = lenient_ || depth == 0 || chance(2) ? passing[pick(passing.size() - (depth == 0 ? 2 : 0))]()
                                              : checking[pick(checking.size())]();
    rules_seen[r.node.index()] = true;
    return r;
  }

  std::vector<ValidationRule> rules(int depth, bool lenient_only = false) {
    std::vector<ValidationRule> out;
    const bool was = lenient_;
    // The argument can switch leniency on but not off, so members inside a lenient rule stay
    // lenient. `rule` reads the flag from the object, hence the restore after the loop.
    lenient_ = lenient_ || lenient_only;
    // 0 to 2 rules. The depth is lowered here, so callers pass their own, which must be at least
    // 1: `rule` stops at exactly 0.
    for (std::size_t i = pick(3); i > 0; --i) out.push_back(rule(depth - 1));
    lenient_ = was;
    return out;
  }

  std::mt19937_64 rng_;
  // Grows for as long as the object lives; clearing it would leave earlier forms with dangling
  // views.
  std::deque<std::string> texts_;
  std::size_t names_used_ = 0;
  std::vector<std::string_view> fields_;
  std::vector<std::pair<std::string_view, Ty>> signals_;
  // The first of signals_ that statements may set; the rest are only read.
  std::size_t writable_signals_ = 0;
  // Probed forms: names from kPoolNames, variables in this order.
  bool pool_ = false;
  std::vector<std::string_view> pool_vars_;
  // When true, `rule` draws only kinds that pass whatever the value. `next` sets it for a whole
  // form; `passing_rule` and `rules` switch it on for a while and put it back.
  bool lenient_ = false;
};

}  // namespace qovi_ir_test
