/*
 * Checks how forms, fields, statement blocks and rules are put together through chained calls, and
 * which calls append and which replace. Chains that start from a builder end in `build()`; the
 * results are then read as plain members or compared as debug text or JSON. Effects, rules,
 * transforms and statements gather in call order, while handlers, options and the disabled
 * condition keep the last value given. The last tests pin the words that formats and validation
 * moments are written as.
 */
#include "qovi_ir/src/form.hpp"

#include <gtest/gtest.h>

#include "qovi_ir/src/builder/form.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/tests/support.hpp"

namespace {

using namespace qovi_ir::builder::form;
using qovi_ir::expr::Expr;
using qovi_ir::form::FieldFormat;
using qovi_ir::form::FieldFormatKind;
using qovi_ir::form::FormOptions;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::form_handle::ValidateOn;
using qovi_ir::validate::rules_to_json;
using qovi_ir_test::dbg;
using qovi_ir_test::json;

// Gives a list holding just this statement, for the handler and body arguments below. The
// statement is taken by value and moved into the builder, so a temporary passes through without a
// named variable.
Stmts one(Stmt s) { return BlockBuilder().stmt(std::move(s)).build(); }

// Each call adds one effect even if the trigger was used before: the two `on_click` calls on
// `.save` stay separate effects at indices 4 and 5. An empty body is accepted and still gives an
// effect.
TEST(FormBuilder, EffectsAppendInCallOrder) {
  FormIR form = FormBuilder("signup")
                    .on_mount(one(Stmt::Focus{"#email"}))
                    .on_input({"email"}, {})
                    .on_change({"plan"}, {})
                    .on_blur({"email"}, {})
                    .on_click({".save"}, one(Stmt::SubmitForm{}))
                    .on_click({".save"}, {})
                    .on_signal_change({"busy"}, {})
                    .effect(Trigger::Resize{}, {})
                    .build();
  EXPECT_EQ(form.id, "signup");
  std::vector<std::string> triggers;
  for (const auto& e : form.effects) {
    triggers.push_back(dbg(e.trigger));
    EXPECT_FALSE(e.condition.has_value());
  }
  EXPECT_EQ(triggers, (std::vector<std::string>{
                          "Mount",
                          R"(Input { field: FieldId("email") })",
                          R"(Change { field: FieldId("plan") })",
                          R"(Blur { field: FieldId("email") })",
                          R"(Click { selector: Selector(".save") })",
                          R"(Click { selector: Selector(".save") })",
                          R"(SignalChange { signal: SignalId("busy") })",
                          "Resize",
                      }));
  EXPECT_EQ(dbg(form.effects[0].body), R"([Focus { selector: Selector("#email") }])");
  EXPECT_EQ(dbg(form.effects[4].body), "[SubmitForm]");
}

// An unset handler and an empty one are different: `on_submit({})` gives an optional that holds an
// empty list, while a form on which it was not called holds no value. Calling `on_success` twice
// leaves the second body only, so `Alert` is gone and `Print` remains.
TEST(FormBuilder, HandlersReplaceAndEmptyIsPresent) {
  FormIR plain = FormBuilder("f").build();
  EXPECT_FALSE(plain.options.on_submit.has_value());
  EXPECT_FALSE(plain.options.on_success.has_value());
  EXPECT_FALSE(plain.options.on_error.has_value());

  FormIR form = FormBuilder("f")
                    .on_submit({})
                    .on_success(one(Stmt::Alert{Expr::Lit{"a"}}))
                    .on_success(one(Stmt::Print{}))
                    .on_error(one(Stmt::ResetForm{}))
                    .build();
  // ASSERT stops the test here if there is no value, as the next line dereferences the optional.
  ASSERT_TRUE(form.options.on_submit.has_value());
  EXPECT_TRUE(form.options.on_submit->empty());
  EXPECT_EQ(dbg(form.options.on_success), "Some([Print])");
  EXPECT_EQ(dbg(form.options.on_error), "Some([ResetForm])");

  // Options are replaced as a whole, so default options also remove the handlers set through the
  // builder.
  form = std::move(form).with_options(FormOptions{});
  EXPECT_FALSE(form.options.on_submit.has_value());
}

TEST(FormBuilder, FieldWithRulesHasNothingElse) {
  FormIR form =
      FormBuilder("f").field_with_rules("nick", {}).field_with_rules("email", {ValidationRule::Email{"m"}}).build();
  ASSERT_EQ(form.fields.size(), 2u);
  const auto& nick = form.fields[0];
  EXPECT_EQ(nick.name, "nick");
  EXPECT_TRUE(nick.rules.empty());
  EXPECT_FALSE(nick.format.has_value());
  EXPECT_TRUE(nick.transforms.empty());
  EXPECT_FALSE(nick.initial.has_value());
  EXPECT_FALSE(nick.disabled_condition.has_value());
  EXPECT_EQ(rules_to_json(form.fields[1].rules).view(), R"([{"type":"email","message":"m"}])");
}

TEST(BlockBuilder, AppendsEachStatement) {
  Stmts block = BlockBuilder()
                    .show({"#a"})
                    .hide({"#b"})
                    .focus({"#c"})
                    .debounce("search", 300, one(Stmt::Break{}))
                    .prevent_default()
                    .reset()
                    .submit()
                    .stmt(Stmt::Return{})
                    .build();
  EXPECT_EQ(dbg(block),
            R"([Show { selector: Selector("#a") }, Hide { selector: Selector("#b") }, Focus { selector: Selector("#c") }, Debounce { key: "search", ms: 300, body: [Break] }, PreventDefault, ResetForm, SubmitForm, Return])");
}

TEST(FieldBuilder, RulesAndTransformsInCallOrder) {
  // `validate` takes a finished rule and puts it in line with those from the named methods, so the
  // `when` rule stands between `matches` and `async`. Transforms go to a list of their own.
  // Repeats are kept in both: two `required` rules, and `Trim` before and after `Lowercase`.
  FieldDef field = FieldBuilder("password")
                       .required("m1")
                       .required("m2")
                       .min_length(8, "m3")
                       .max_length(64, "m4")
                       .email("m5")
                       .pattern("^a", "m6")
                       .matches({"confirm"}, "m7")
                       .validate(ValidationRule::when(Expr::Signal{"c"}, ValidationRule::Required{"r"}))
                       .validate_async("/check", 250, "m8")
                       .trim()
                       .lowercase()
                       .transform(Transform::Trim)
                       .build();
  EXPECT_EQ(field.name, "password");
  EXPECT_EQ(rules_to_json(field.rules).view(),
            R"([{"type":"required","message":"m1"},{"type":"required","message":"m2"},{"type":"min_length","min":8,"message":"m3"},{"type":"max_length","max":64,"message":"m4"},{"type":"email","message":"m5"},{"type":"pattern","pattern":"^a","message":"m6"},{"type":"matches","other":"confirm","message":"m7"},{"type":"when","condition":{"type":"signal","id":"c"},"rule":{"type":"required","message":"r"}},{"type":"async","endpoint":"/check","debounce_ms":250,"message":"m8"}])");
  EXPECT_EQ(field.transforms, (std::vector<Transform>{Transform::Trim, Transform::Lowercase, Transform::Trim}));
  EXPECT_EQ(dbg(field.transforms), "[Trim, Lowercase, Trim]");
}

// `with_transforms` and `with_rules` discard what was there, including the rule from
// `required("m")`; `with_rule` adds to the list, so `email` is followed by `url`. A second
// `disabled_when` replaces the first rather than combining with it.
TEST(FieldDef, ReplacingMethodsKeepTheLastCall) {
  FieldDef field = FieldBuilder("f").trim().lowercase().required("m").build();
  field = std::move(field).with_transforms({});
  EXPECT_TRUE(field.transforms.empty());
  field = std::move(field).with_rules({ValidationRule::Email{"e"}}).with_rule(ValidationRule::Url{"u"});
  EXPECT_EQ(rules_to_json(field.rules).view(), R"([{"type":"email","message":"e"},{"type":"url","message":"u"}])");
  field = std::move(field).disabled_when(Expr::Signal{"a"}).disabled_when(Expr::Signal{"b"});
  EXPECT_EQ(dbg(field.disabled_condition), R"(Some(Signal { id: SignalId("b") }))");
}

TEST(FormIR, WithMethodsAppend) {
  // The effect starts as trigger, empty body and no condition, and `with_condition` fills the last
  // of these before the form takes it. The derived value refers to the fields `a` and `b` by
  // identifier; nothing is computed here.
  FormIR form = FormIR::with_id("f")
                    .with_field(FieldBuilder("a").build())
                    .with_field(FieldBuilder("b").build())
                    .with_derived("total", Expr::Add{Expr::Field{"a"}, Expr::Field{"b"}})
                    .with_effect(Effect{Trigger::Submit{}, {}, std::nullopt}.with_condition(Expr::FormValid{}));
  ASSERT_EQ(form.fields.size(), 2u);
  EXPECT_EQ(form.fields[1].name, "b");
  ASSERT_EQ(form.derived.size(), 1u);
  EXPECT_EQ(form.derived[0].name, "total");
  EXPECT_EQ(json(form.derived[0].expr),
            R"({"type":"add","left":{"type":"field","id":"a"},"right":{"type":"field","id":"b"}})");
  ASSERT_EQ(form.effects.size(), 1u);
  EXPECT_EQ(dbg(form.effects[0].condition), "Some(FormValid)");
  form.signals.push_back({{"busy"}, false});
  EXPECT_EQ(dbg(form.signals[0].initial), "Bool(false)");
}

// Kinds made of two words join them with an underscore, as in `credit_card` and `zip_code`.
// `Custom` has a fixed word too; the name given to `custom_format` is held apart in `custom`.
TEST(FieldFormat, Words) {
  const std::pair<FieldFormatKind, const char*> words[] = {
      {FieldFormatKind::Phone, "phone"},      {FieldFormatKind::CreditCard, "credit_card"},
      {FieldFormatKind::Expiry, "expiry"},    {FieldFormatKind::Ssn, "ssn"},
      {FieldFormatKind::ZipCode, "zip_code"}, {FieldFormatKind::Cvc, "cvc"},
      {FieldFormatKind::Name, "name"},        {FieldFormatKind::Currency, "currency"},
      {FieldFormatKind::Custom, "custom"},
  };
  for (const auto& [kind, word] : words) EXPECT_EQ(text(kind), word);
  EXPECT_EQ(FieldFormat::custom_format("iban").custom, "iban");
}

TEST(FieldRegistration, ValidateOnWordsAndRules) {
  EXPECT_EQ(text(ValidateOn::Blur), "blur");
  EXPECT_EQ(text(ValidateOn::Input), "input");
  EXPECT_EQ(text(ValidateOn::Change), "change");
  EXPECT_EQ(text(ValidateOn::Submit), "submit");

  // Positional initialization: rules, name, field, then the moment of validation. Empty rules are
  // held as the JSON text `[]`.
  FieldRegistration reg{{}, "terms", std::nullopt, ValidateOn::Change};
  EXPECT_FALSE(reg.field.has_value());
  EXPECT_EQ(text(reg.validate_on), "change");
  EXPECT_EQ(reg.rules.view(), "[]");
  reg = std::move(reg).with_rules({ValidationRule::Required{"m"}});
  // Replaces the rules from the line before, so only the message `n` is left.
  reg = std::move(reg).with_rules({ValidationRule::Required{"n"}});
  EXPECT_EQ(reg.rules.view(), R"([{"type":"required","message":"n"}])");

  // Rules given as a list hold the same JSON as written by the rules' writer.
  const std::vector<ValidationRule> two{ValidationRule::Required{"a"}, ValidationRule::MinLength{2, "b"}};
  // Designated initializers must follow the order in which the members are declared, so reordering
  // the members of `FieldRegistration` breaks this line. `validate_on` is left to its default.
  const FieldRegistration listed{.rules = two, .name = "x", .field = std::nullopt};
  EXPECT_EQ(listed.rules.view(), rules_to_json(two).view());
}

}  // namespace
