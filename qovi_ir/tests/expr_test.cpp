/*
 * Builds expression trees by hand, through shorthand methods and through a builder, and compares
 * the text they give with literals written out in full, so a renamed key, a changed field order or
 * a node too many fails a comparison. Trees are written in two forms, as JSON through `json` and
 * as a record-like debug text through `dbg`. A walk over the alternatives of the node variant adds
 * a check of the tags. The tests share no state, and each table holds its own expressions.
 */
#include "qovi_ir/src/expr.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "qovi_ir/src/builder/expr.hpp"
#include "qovi_ir/tests/support.hpp"

namespace {

using qovi_ir::builder::expr::ExprBuilder;
using qovi_ir::expr::Expr;
using qovi_ir::value::Value;
using qovi_ir_test::dbg;
using qovi_ir_test::json;

// An added or dropped alternative, or a new first or last one, fails here: 83 alternatives have
// the indices 0 to 82, so `Lit` at 0 and `CardType` at 82 fix both ends of the variant.
TEST(ExprTable, EightyThreeVariantsTaggedBySnakeCaseName) {
  std::size_t count = 0;
  // The callback gets a value whose nested `type` names the alternative, so the type is recovered
  // through `decltype` and no node has to be constructed, which matters for kinds such as
  // `CardType` that are built around another expression.
  qovi_ir_test::for_each_alternative<Expr::Node>([&](auto tag) {
    using V = typename decltype(tag)::type;
    // For example, a kind named `FieldTouched` must carry the tag `field_touched`, the form that
    // the JSON tests below expect in the `type` key.
    EXPECT_EQ(V::kTag, qovi_ir_test::snake_case(V::kName));
    ++count;
  });
  EXPECT_EQ(count, 83u);
  EXPECT_EQ(Expr::Node(Expr::Lit{}).index(), 0u);
  EXPECT_EQ(Expr::Node(Expr::CardType{Expr::Now{}}).index(), 82u);
}

TEST(ExprJson, Examples) {
  Expr e = Expr::And{Expr::FieldTouched{"email"}, Expr::Not{Expr::IsEmail{Expr::Field{"email"}}}};
  EXPECT_EQ(json(e),
            R"({"type":"and","left":{"type":"field_touched","id":"email"},"right":{"type":"not","expr":{"type":"is_email","expr":{"type":"field","id":"email"}}}})");
  // Entries are written as an array of [name, expression] pairs rather than as a JSON object, so
  // the text keeps their order.
  EXPECT_EQ(json(Expr(Expr::Object{{{"name", Expr::Field{"name"}}}})),
            R"({"type":"object","entries":[["name",{"type":"field","id":"name"}]]})");
  EXPECT_EQ(json(Expr(Expr::Slice{Expr::Var{"items"}, Expr::Lit{0}, std::nullopt})),
            R"({"type":"slice","array":{"type":"var","id":"items"},"start":{"type":"lit","value":0},"end":null})");
}

TEST(ExprJson, FieldKinds) {
  struct Case {
    Expr expr;
    const char* json;
  };
  // Some rows differ in one detail only. The literal 1 is written as 1 but 2.0 as 2.0, so whole
  // floats stay apart from integers; NaN, which JSON cannot express, gives the same null as an
  // empty `Value`; 255 is the largest depth an 8-bit number can hold; and lists left empty are
  // written as [] rather than null.
  const Case cases[] = {
      {Expr::Now{}, R"({"type":"now"})"},
      {Expr::Response{}, R"({"type":"response"})"},
      {Expr::FormData{}, R"({"type":"form_data"})"},
      {Expr::Signal{"busy"}, R"({"type":"signal","id":"busy"})"},
      {Expr::Ternary{Expr::Signal{"a"}, Expr::Lit{1}, Expr::Lit{2.0}},
       R"({"type":"ternary","cond":{"type":"signal","id":"a"},"then":{"type":"lit","value":1},"else_":{"type":"lit","value":2.0}})"},
      {Expr::Substring{Expr::Var{"s"}, Expr::Lit{1}, std::nullopt},
       R"({"type":"substring","string":{"type":"var","id":"s"},"start":{"type":"lit","value":1},"end":null})"},
      {Expr::Substring{Expr::Var{"s"}, Expr::Lit{1}, Expr::Lit{3}},
       R"({"type":"substring","string":{"type":"var","id":"s"},"start":{"type":"lit","value":1},"end":{"type":"lit","value":3}})"},
      {Expr::Flat{Expr::Var{"a"}, std::nullopt}, R"({"type":"flat","array":{"type":"var","id":"a"},"depth":null})"},
      {Expr::Flat{Expr::Var{"a"}, 255}, R"({"type":"flat","array":{"type":"var","id":"a"},"depth":255})"},
      {Expr::Concat{}, R"({"type":"concat","parts":[]})"},
      {Expr::Array{}, R"({"type":"array","items":[]})"},
      {Expr::Min{}, R"({"type":"min","values":[]})"},
      {Expr::Max{}, R"({"type":"max","values":[]})"},
      {Expr::Object{}, R"({"type":"object","entries":[]})"},
      {Expr::Lit{std::numeric_limits<double>::quiet_NaN()}, R"({"type":"lit","value":null})"},
      {Expr::Lit{Value()}, R"({"type":"lit","value":null})"},
      {Expr::Lit{Value::Object{{"k", Value::Array{1}}}}, R"({"type":"lit","value":[["k",[1]]]})"},
      {Expr::Includes{Expr::Var{"xs"}, Expr::Lit{"a"}},
       R"({"type":"includes","array":{"type":"var","id":"xs"},"value":{"type":"lit","value":"a"}})"},
      {Expr::Clamp{Expr::Var{"v"}, Expr::Lit{0}, Expr::Lit{9}},
       R"({"type":"clamp","value":{"type":"var","id":"v"},"min":{"type":"lit","value":0},"max":{"type":"lit","value":9}})"},
      {Expr::Prop{Expr::Event{}, "key\"x"}, R"({"type":"prop","expr":{"type":"event"},"prop":"key\"x"})"},
      {Expr::MatchesPattern{Expr::Target{}, "^\\d+$"},
       R"({"type":"matches_pattern","expr":{"type":"target"},"pattern":"^\\d+$"})"},
      {Expr::FormatDate{Expr::Now{}, "YYYY"}, R"({"type":"format_date","date":{"type":"now"},"format":"YYYY"})"},
      {Expr::ParseDate{Expr::Var{"d"}, "iso"}, R"({"type":"parse_date","string":{"type":"var","id":"d"},"format":"iso"})"},
      {Expr::Reduce{Expr::Var{"xs"}, {"acc"}, {"x"}, Expr::Add{Expr::Var{"acc"}, Expr::Var{"x"}}, Expr::Lit{0}},
       R"({"type":"reduce","array":{"type":"var","id":"xs"},"acc_var":"acc","item_var":"x","body":{"type":"add","left":{"type":"var","id":"acc"},"right":{"type":"var","id":"x"}},"initial":{"type":"lit","value":0}})"},
      {Expr::Map{Expr::Var{"xs"}, {"x"}, Expr::Var{"x"}},
       R"({"type":"map","array":{"type":"var","id":"xs"},"var":"x","body":{"type":"var","id":"x"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json(c.expr), c.json);
}

// A kind without fields prints as its bare name, an identifier keeps the name of its type, as in
// `FieldId("email")`, and an optional field prints as `None` or `Some(...)`. Literals name the
// kind of their value, so 0 prints as `Int(0)` and 1.5 as `Float(1.5)`.
TEST(ExprDebug, RecordForm) {
  EXPECT_EQ(dbg(Expr(Expr::Now{})), "Now");
  EXPECT_EQ(dbg(Expr(Expr::Prop{Expr::Field{"email"}, "length"})),
            R"(Prop { expr: Field { id: FieldId("email") }, prop: "length" })");
  EXPECT_EQ(dbg(Expr(Expr::Slice{Expr::Var{"xs"}, Expr::Lit{0}, std::nullopt})),
            R"(Slice { array: Var { id: VarId("xs") }, start: Lit { value: Int(0) }, end: None })");
  EXPECT_EQ(dbg(Expr(Expr::Substring{Expr::Var{"s"}, Expr::Lit{1.5}, Expr::Now{}})),
            R"(Substring { string: Var { id: VarId("s") }, start: Lit { value: Float(1.5) }, end: Some(Now) })");
  EXPECT_EQ(dbg(Expr(Expr::Flat{Expr::Var{"a"}, 3})), R"(Flat { array: Var { id: VarId("a") }, depth: Some(3) })");
  EXPECT_EQ(dbg(Expr(Expr::Object{{{"n", Expr::Signal{"s"}}}})),
            R"(Object { entries: [("n", Signal { id: SignalId("s") })] })");
  EXPECT_EQ(dbg(Expr(Expr::Concat{{Expr::Lit{"a"}, Expr::Now{}}})),
            R"(Concat { parts: [Lit { value: String("a") }, Now] })");
  EXPECT_EQ(dbg(Expr(Expr::Ternary{Expr::FormValid{}, Expr::Lit{true}, Expr::Lit{Value()}})),
            "Ternary { cond: FormValid, then: Lit { value: Bool(true) }, else_: Lit { value: Null } }");
}

TEST(ExprShorthands, EachWrapsOneNewNode) {
  EXPECT_EQ(json(Expr(Expr::Field{"a"}).len()), R"({"type":"len","expr":{"type":"field","id":"a"}})");
  EXPECT_EQ(json(Expr(Expr::Field{"a"}).prop("x")), R"({"type":"prop","expr":{"type":"field","id":"a"},"prop":"x"})");
  // Each call wraps the expression it is called on, so the first call, `trim`, ends up innermost
  // and the last, `is_null`, outermost.
  EXPECT_EQ(dbg(Expr(Expr::Now{}).trim().lower().upper().is_null()),
            "IsNull { expr: Upper { expr: Lower { expr: Trim { expr: Now } } } }");
  // Nothing folds: two negations stay two nodes.
  EXPECT_EQ(dbg(Expr(Expr::FormValid{}).not_().not_()), "Not { expr: Not { expr: FormValid } }");
}

TEST(ExprBuilder, ChainsWrapTheHeldExpression) {
  Expr e = ExprBuilder(Expr::Field{"code"}).matches("^[0-9]+$").not_().build();
  EXPECT_EQ(json(e),
            R"({"type":"not","expr":{"type":"matches","string":{"type":"field","id":"code"},"pattern":"^[0-9]+$"}})");

  struct Case {
    // A plain function pointer is enough because the lambdas below capture nothing. Each takes the
    // builder by value and moves it into the chain, so a row owns what it changes.
    ExprBuilder (*step)(ExprBuilder);
    const char* debug;
  };
  // `first` and `last` store their operand under `array`, while the other steps here use `expr`;
  // the expected texts pin that difference.
  const Case cases[] = {
      {[](ExprBuilder b) { return std::move(b).prop("p"); }, R"(Prop { expr: Now, prop: "p" })"},
      {[](ExprBuilder b) { return std::move(b).neg(); }, "Neg { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).len(); }, "Len { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).first(); }, "First { array: Now }"},
      {[](ExprBuilder b) { return std::move(b).last(); }, "Last { array: Now }"},
      {[](ExprBuilder b) { return std::move(b).is_number(); }, "IsNumber { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).is_string(); }, "IsString { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).is_array(); }, "IsArray { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).is_email(); }, "IsEmail { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).is_url(); }, "IsUrl { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).parse_int(); }, "ParseInt { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).parse_float(); }, "ParseFloat { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).to_string(); }, "ToString { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).abs(); }, "Abs { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).round(); }, "Round { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).floor(); }, "Floor { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).ceil(); }, "Ceil { expr: Now }"},
      {[](ExprBuilder b) { return std::move(b).trim().lower().upper().is_null(); },
       "IsNull { expr: Upper { expr: Lower { expr: Trim { expr: Now } } } }"},
  };
  for (const auto& c : cases) EXPECT_EQ(dbg(c.step(ExprBuilder(Expr::Now{})).build()), c.debug);

  // A braced list of builders could only be copied from, since an initializer list gives const
  // access to its elements; `emplace_back` constructs each one in place.
  std::vector<ExprBuilder> items;
  items.emplace_back(Expr::Lit{1});
  items.emplace_back(Expr::Now{});
  EXPECT_EQ(json(ExprBuilder::array(std::move(items)).build()),
            R"({"type":"array","items":[{"type":"lit","value":1},{"type":"now"}]})");
}

TEST(ExprCopy, CopiesTheWholeTree) {
  Expr a = Expr::Add{Expr::Var{"x"}, Expr::Lit{1}};
  // The copy is taken before `a` is moved from, and `a` is not read again. Comparing the copy with
  // the moved tree shows that the move did not take nodes away from the copy.
  Expr b = a;
  Expr moved = std::move(a);
  EXPECT_EQ(json(b), json(moved));
}

}  // namespace
