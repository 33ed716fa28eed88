// Mobile nodes: the builders and equality.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qovi_ui/src/mobile/components.hpp"

namespace {

using namespace qovi_ui::mobile::components;

// Returning the text record converts it to a node, so the result fits both `child` and a component
// list.
MobileComponent text(const char* s) { return TextComponent{.content = s}; }

TEST(MobileBuilders, ChildAndWithChildrenAppendInOrder) {
  // Both builders append to what is already there: a, then b and c, then nothing for the empty
  // list, then d. A `with_children` that replaced the list would leave only d.
  const auto stack =
      VStackComponent{}.child(text("a")).with_children({text("b"), text("c")}).with_children({}).child(text("d"));
  EXPECT_EQ(stack.children, (ComponentList{text("a"), text("b"), text("c"), text("d")}));

  // On a named record the builders work on a copy and leave it as it was.
  const ListComponent list = ListComponent{}.child(DividerComponent{});
  // `list` is const and holds one child. The call has to copy it first, which gives `longer` two
  // children and leaves `list` with one.
  const ListComponent longer = list.child(text("x"));
  EXPECT_EQ(list.children.size(), 1u);
  EXPECT_EQ(longer.children.size(), 2u);
}

TEST(MobileBuilders, EveryContainerHasBothBuilders) {
  const ComponentList two{text("a"), text("b")};
  EXPECT_EQ(HStackComponent{}.with_children(two).children, two);
  EXPECT_EQ(ZStackComponent{}.with_children(two).children, two);
  EXPECT_EQ(ScrollViewComponent{}.with_children(two).children, two);
  EXPECT_EQ(NavigationStackComponent{}.with_children(two).children, two);
  // Two single `child` calls must give the same list that `with_children` gives in one call.
  EXPECT_EQ(SectionComponent{}.child(text("a")).child(text("b")).children, two);
}

TEST(MobileBuilders, WithActionReplacesTheAction) {
  const auto button =
      ButtonComponent{.label = "Go", .action = {Action::Navigate{"/a"}}}.with_action(Action{Action::ShowModal{"m"}});
  EXPECT_EQ(button.action, Action{Action::ShowModal{"m"}});
}

TEST(MobileEquality, FollowsFieldsKindsAndFloatRules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Float fields follow IEEE comparison, so a node that holds NaN is unequal even to its own copy.
  EXPECT_NE(MobileComponent(SpacerComponent{nan}), MobileComponent(SpacerComponent{nan}));
  // These compare equal although the writer prints "0.0" and "-0.0", so equal nodes can have
  // different JSON.
  EXPECT_EQ(MobileComponent(SpacerComponent{0.0f}), MobileComponent(SpacerComponent{-0.0f}));
  // An absent length is not the same as a length of zero.
  EXPECT_NE(MobileComponent(SpacerComponent{}), MobileComponent(SpacerComponent{0.0f}));
  EXPECT_EQ(MobileComponent(DividerComponent{}), MobileComponent(DividerComponent{}));
  // Same fields, other kind.
  EXPECT_NE(MobileComponent(ListComponent{}), MobileComponent(NavigationStackComponent{}));
  // Both records hold the strings a and b, so only the kind can tell them apart.
  EXPECT_NE(MobileComponent(TextFieldComponent{"a", "b"}), MobileComponent(ToggleComponent{"a", "b"}));
  // Children compare in order.
  EXPECT_NE(MobileComponent(VStackComponent{}.child(text("a")).child(text("b"))),
            MobileComponent(VStackComponent{}.child(text("b")).child(text("a"))));
  // Params compare pair by pair.
  const Action ab{Action::Custom{"h", {{"a", "1"}, {"b", "2"}}}};
  // Params are an ordered list of pairs, not a map: the same two pairs swapped make a different
  // action.
  const Action ba{Action::Custom{"h", {{"b", "2"}, {"a", "1"}}}};
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, Action(ab));
}

TEST(MobileEquality, CopiesAreDeep) {
  MobileComponent original = VStackComponent{}.child(ListComponent{}.child(text("inner")));
  MobileComponent copy = original;
  // The change is made two levels down, because a copy that shared its inner children would still
  // pass a check on the top node alone. With shared children, `original` would change too and the
  // two would stay equal.
  auto& inner = std::get<ListComponent>(std::get<VStackComponent>(copy.node).children[0].node);
  std::get<TextComponent>(inner.children[0].node).content = "changed";
  EXPECT_NE(copy, original);
  EXPECT_EQ(original.kind(), ComponentKind::VStack);
}

}  // namespace
