/*
 * Checks how bindings render as JavaScript text and how a reactive boolean folds when it meets a
 * fixed one. Small factories supply the bindings, a helper pairs one with a starting value, and
 * two tables push such pairs through & and |. A fold is judged by its rendered text, by whether it
 * is still reactive and by its starting value. The class test then uses the same starting values
 * to decide which class names go into the default class string.
 */
#include "qovi_ir/src/reactive.hpp"

#include <gtest/gtest.h>

namespace {

using qovi_ir::reactive::Binding;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveClass;
using Attr = qovi_ir::reactive::ReactiveAttr<bool>;

Binding has_error() { return Binding::field("email", "hasError"); }
Binding valid() { return Binding::form_state("isValid"); }
Binding dirty() { return Binding::form_state("isDirty"); }

// Negating a negated binding unwraps it instead of stacking a second "!", so two calls give back
// the plain field text.
TEST(Binding, NegatedRemovesOneLevel) {
  EXPECT_EQ(binding_to_js(has_error().negated()), "!(fields.email.hasError)");
  EXPECT_EQ(binding_to_js(has_error().negated().negated()), "fields.email.hasError");
  // Builds two nested Not nodes by hand, which negated() would not produce. Negating that strips
  // just the outer one, so one "!" must remain in the text.
  Binding twice = Binding::Not{Binding(Binding::Not{has_error()})};
  EXPECT_EQ(binding_to_js(std::move(twice).negated()), "!(fields.email.hasError)");
  EXPECT_EQ(binding_to_js(valid().and_(dirty())), "(formState.isValid) && (formState.isDirty)");
  EXPECT_EQ(binding_to_js(valid().or_(dirty())), "(formState.isValid) || (formState.isDirty)");
  // Nothing treats Static specially at this level.
  EXPECT_TRUE(std::holds_alternative<Binding::Not>(Binding().negated().node));
}

// One row of a folding table: two operands and what the folded result must look like.
struct FoldCase {
  const char* name;
  Attr a, b;
  const char* js;  // of the result's binding; "" for a static result
  bool initial;
};

Attr reactive(Binding b, bool initial) { return Attr::bound(std::move(b), initial); }

// A static true drops out and leaves the other operand's binding untouched, while a static false
// wins and makes the result static. With two reactive operands the bindings are joined and the
// starting values combined: true & false starts as false.
TEST(ReactiveAttr, AndFoldingTable) {
  const FoldCase cases[] = {
      {"reactive & reactive", reactive(valid(), true), reactive(dirty(), false),
       "(formState.isValid) && (formState.isDirty)", false},
      {"reactive & static true", reactive(valid(), true), Attr::fixed(true), "formState.isValid", true},
      {"reactive & static false", reactive(valid(), true), Attr::fixed(false), "", false},
      {"static true & reactive", Attr::fixed(true), reactive(dirty(), true), "formState.isDirty", true},
      {"static false & reactive", Attr::fixed(false), reactive(dirty(), true), "", false},
      {"static true & static true", Attr::fixed(true), Attr::fixed(true), "", true},
      {"static true & static false", Attr::fixed(true), Attr::fixed(false), "", false},
  };
  for (const auto& c : cases) {
    // The rows are const, so the operator is handed temporary copies and the table stays intact.
    Attr r = Attr(c.a) & Attr(c.b);
    EXPECT_EQ(binding_to_js(r.binding), c.js) << c.name;
    // An empty expected text has the terminator as its first character, so this reads as "reactive
    // exactly when some text is expected".
    EXPECT_EQ(r.is_reactive(), *c.js != 0) << c.name;
    EXPECT_EQ(r.initial, c.initial) << c.name;
  }
}

// Mirror image of the AND table: static false drops out and static true wins, even where the
// reactive side starts as false.
TEST(ReactiveAttr, OrFoldingTable) {
  const FoldCase cases[] = {
      {"reactive | reactive", reactive(valid(), false), reactive(dirty(), true),
       "(formState.isValid) || (formState.isDirty)", true},
      {"reactive | static false", reactive(valid(), true), Attr::fixed(false), "formState.isValid", true},
      {"reactive | static true", reactive(valid(), false), Attr::fixed(true), "", true},
      {"static false | reactive", Attr::fixed(false), reactive(dirty(), false), "formState.isDirty", false},
      {"static true | reactive", Attr::fixed(true), reactive(dirty(), false), "", true},
      {"static false | static false", Attr::fixed(false), Attr::fixed(false), "", false},
      {"static false | static true", Attr::fixed(false), Attr::fixed(true), "", true},
  };
  for (const auto& c : cases) {
    Attr r = Attr(c.a) | Attr(c.b);
    EXPECT_EQ(binding_to_js(r.binding), c.js) << c.name;
    EXPECT_EQ(r.is_reactive(), *c.js != 0) << c.name;
    EXPECT_EQ(r.initial, c.initial) << c.name;
  }
}

TEST(ReactiveAttr, NotTable) {
  // Checks the node type as well as the text, so a double negation has to end as the original
  // Field node. The starting value flips twice and is true again.
  Attr twice = !!reactive(has_error(), true);
  EXPECT_TRUE(std::holds_alternative<Binding::Field>(twice.binding.node));
  EXPECT_EQ(binding_to_js(twice.binding), "fields.email.hasError");
  EXPECT_TRUE(twice.initial);

  Attr once = !reactive(has_error(), true);
  EXPECT_EQ(binding_to_js(once.binding), "!(fields.email.hasError)");
  EXPECT_FALSE(once.initial);

  Attr fixed = !Attr::fixed(true);
  EXPECT_FALSE(fixed.is_reactive());
  EXPECT_FALSE(fixed.initial);
  EXPECT_TRUE((!Attr::fixed(false)).initial);
}

TEST(ReactiveClass, DefaultClass) {
  auto cls = ReactiveClass::with_base("font-medium")
                 .when(Attr::fixed(true), "opacity-50", "hidden")
                 .when(reactive(has_error(), false), "border-destructive", "");
  EXPECT_EQ(cls.default_class(), "font-medium opacity-50");

  auto no_base = ReactiveClass{}
                     .when(Attr::fixed(true), "opacity-50", "hidden")
                     .when(reactive(has_error(), false), "border-destructive", "");
  EXPECT_EQ(no_base.default_class(), "opacity-50");

  // A base that is present but empty still counts as a piece when joining, hence the leading
  // space. Without a base, as in the next line, no separator appears.
  EXPECT_EQ(ReactiveClass::with_base("").when(Attr::fixed(false), "x", "hidden").default_class(), " hidden");
  EXPECT_EQ(ReactiveClass{}.when(Attr::fixed(false), "x", "").default_class(), "");
  EXPECT_EQ(ReactiveClass{}.default_class(), "");
  // Stops the test here if a condition is missing, since the next line indexes the second one.
  ASSERT_EQ(no_base.conditions.size(), 2u);
  EXPECT_EQ(no_base.conditions[1].when_true, "border-destructive");
}

}  // namespace
