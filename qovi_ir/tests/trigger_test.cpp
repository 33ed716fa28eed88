/*
 * Pins the number of trigger variants and the debug text of a selection of them, then checks how
 * an effect handles its condition. The text cases go through a table that pairs a trigger with its
 * full expected string. The effect test is separate, because it is about replacing state and not
 * about printing.
 */
#include "qovi_ir/src/trigger.hpp"

#include <gtest/gtest.h>

#include "qovi_ir/tests/support.hpp"

namespace {

using qovi_ir::expr::Expr;
using qovi_ir::trigger::Effect;
using qovi_ir::trigger::KeyFilter;
using qovi_ir::trigger::Trigger;
using qovi_ir_test::dbg;

TEST(TriggerTable, ThirtyOneVariants) {
  std::size_t count = 0;
  // The tag argument is ignored; the lambda runs once per alternative, so the counter ends at the
  // size of the variant.
  qovi_ir_test::for_each_alternative<Trigger::Node>([&](auto) { ++count; });
  EXPECT_EQ(count, 31u);
}

// Optional key filters and selectors print as None or Some(...), and an empty signal list prints
// as []. Quotes and newlines in a custom event name appear escaped.
TEST(TriggerDebug, Examples) {
  struct Case {
    Trigger trigger;
    const char* debug;
  };
  const Case cases[] = {
      {Trigger::Mount{}, "Mount"},
      {Trigger::ValidityChange{}, "ValidityChange"},
      {Trigger::Resize{}, "Resize"},
      {Trigger::Input{"email"}, R"(Input { field: FieldId("email") })"},
      {Trigger::KeyDown{"#q", KeyFilter{"Enter", true, false, false, false}},
       R"(KeyDown { selector: Selector("#q"), key: Some(KeyFilter { key: "Enter", ctrl: true, shift: false, alt: false, meta: false }) })"},
      {Trigger::KeyUp{"#q", std::nullopt}, R"(KeyUp { selector: Selector("#q"), key: None })"},
      {Trigger::KeyPress{"#q", std::nullopt}, R"(KeyPress { selector: Selector("#q"), key: None })"},
      {Trigger::Scroll{std::nullopt}, "Scroll { selector: None }"},
      {Trigger::Scroll{qovi_ir::types::Selector{"#list"}}, R"(Scroll { selector: Some(Selector("#list")) })"},
      {Trigger::Interval{1000}, "Interval { ms: 1000 }"},
      {Trigger::Timeout{5}, "Timeout { ms: 5 }"},
      {Trigger::SignalsChange{{{"a"}, {"b"}}}, R"(SignalsChange { signals: [SignalId("a"), SignalId("b")] })"},
      {Trigger::SignalsChange{{}}, "SignalsChange { signals: [] }"},
      {Trigger::SignalChange{"s"}, R"(SignalChange { signal: SignalId("s") })"},
      {Trigger::Computed{Expr::FormDirty{}}, "Computed { expr: FormDirty }"},
      {Trigger::CustomEvent{"say \"hi\"\n"}, R"(CustomEvent { event: "say \"hi\"\n" })"},
      {Trigger::DblClick{".row"}, R"(DblClick { selector: Selector(".row") })"},
  };
  for (const auto& c : cases) EXPECT_EQ(dbg(c.trigger), c.debug);
}

// Setting a condition twice keeps the later one; the two are not joined. The effect is moved into
// the call and the returned one assigned back, so e is usable again after each step.
TEST(Effect, WithConditionReplacesTheOldCondition) {
  Effect e{Trigger::Submit{}, {}, std::nullopt};
  e = std::move(e).with_condition(Expr::Signal{"first"});
  e = std::move(e).with_condition(Expr::Signal{"second"});
  // Fatal, since the next line dereferences the optional.
  ASSERT_TRUE(e.condition.has_value());
  EXPECT_EQ(dbg(*e.condition), R"(Signal { id: SignalId("second") })");
}

}  // namespace
