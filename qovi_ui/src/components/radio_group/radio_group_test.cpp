// The radio group and its items: whole outputs, attribute order, the group's children,
// registrations, bindings and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace qovi_ui::radio_group;
using namespace form_test;
using namespace qovi_test::names;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
namespace texts = form_class_texts;

// Renders groups and items to strings and compares them with the full expected markup, or with a
// second rendering that should be identical. Item expectations start from this text, which ends
// inside the still open class attribute: each goes on with a space, the size class, any caller's
// class and the closing quote. One test drives a context over its own buffer instead, to look at
// the render result as well as the bytes.
const std::string kItemOpen = R"(<input type="radio" class=")" + std::string(texts::kRadioItemBase);

// An empty name still writes data-name. The default vertical orientation shows only in the
// classes, with no data-orientation.
TEST(RadioGroup, NameOnly) {
  EXPECT_EQ(html(RadioGroup{.name = "g"}),
            R"(<div role="radiogroup" class="grid gap-3" data-slot="radio-group" data-name="g"></div>)");
  EXPECT_EQ(html(RadioGroup{}),
            R"(<div role="radiogroup" class="grid gap-3" data-slot="radio-group" data-name=""></div>)");
}

// Sets every field but the children. The name "own" appears nowhere in the output, because the
// registration's "plan" replaces it. Initialisers must follow the order of the fields, while the
// output has its own: required is set before aria_label but written after it.
TEST(RadioGroup, EveryAttributeInItsFixedOrder) {
  EXPECT_EQ(html(RadioGroup{.name = "own",
                            .value = "pro",
                            .orientation = RadioGroupOrientation::Horizontal,
                            .required = true,
                            .aria_label = "Plan",
                            .class_ = "gap-6",
                            .registration = registration("plan", "plan", ValidateOn::Change)}),
            R"(<div role="radiogroup" class="flex flex-row flex-wrap items-center gap-4 gap-6" data-slot="radio-group")"
            R"( data-name="plan" data-value="pro" data-field="plan" data-rules="[]" data-validate-on="change")"
            R"( data-orientation="horizontal" aria-label="Plan" aria-required="true"></div>)");
  // A text that is set but empty still writes its attribute, whereas an empty class leaves the
  // class list as it was.
  EXPECT_EQ(html(RadioGroup{.name = "g", .value = "", .aria_label = "", .class_ = ""}),
            R"(<div role="radiogroup" class="grid gap-3" data-slot="radio-group" data-name="g" data-value="")"
            R"( aria-label=""></div>)");
}

TEST(RadioGroup, ChildrenRenderInPlaceWithTheSameContext) {
  // The item checked is "a" while the group's value below is "b", which shows that the value
  // neither checks nor unchecks an item. The text call escapes its argument, where chunk would
  // write it as it stands.
  auto items = [](auto& cx) -> RenderResult {
    QOVI_TRY((RadioGroupItem{.value = "a", .name = "g", .checked = true}.render(cx)));
    cx.text("<&>");
    return {};
  };
  EXPECT_EQ(html(RadioGroup<decltype(items)>{.name = "g", .value = "b", .children = items}),
            R"(<div role="radiogroup" class="grid gap-3" data-slot="radio-group" data-name="g" data-value="b">)" +
                kItemOpen + R"( size-4" name="g" value="a" checked data-slot="radio-group-item">&lt;&amp;&gt;</div>)");
  // A closure held in a static markup node, which is consumed by rendering.
  auto node = qovi_core::shared::optimized_html<ByteBuf>([](WebContext<ByteBuf>& cx) -> RenderResult {
    cx.chunk("<i></i>");
    return {};
  });
  // Made by hand so that the test can read both the result and the buffer.
  ByteBuf buf;
  WebContext<ByteBuf> cx(buf);
  // The node is moved into a temporary group, which passes it on as an rvalue when rendering.
  // ASSERT_TRUE ends the test if that fails, before the buffer is read. The extra parentheses keep
  // the commas in the initialiser from splitting the macro's arguments.
  ASSERT_TRUE((RadioGroup<decltype(node)>{.name = "g", .children = std::move(node)}.render(cx).ok()));
  EXPECT_THAT(buf.str(), HasSubstr(R"(data-name="g"><i></i></div>)"));
  // An error from the children must come out of the group's own render, which returns before
  // writing its closing tag. Reusing the context is fine, as its buffer has already been checked.
  auto failing = [](WebContext<ByteBuf>&) -> RenderResult { return qovi_core::WriteError::OutOfCapacity; };
  EXPECT_FALSE(RadioGroup<decltype(failing)>{.children = failing}.render(cx).ok());
}

// Name and value are written even when empty, while an unset id leaves no attribute.
TEST(RadioGroupItem, NameAndValueOnly) {
  EXPECT_EQ(html(RadioGroupItem{.value = "free", .name = "plan"}),
            kItemOpen + R"( size-4" name="plan" value="free" data-slot="radio-group-item">)");
  EXPECT_EQ(html(RadioGroupItem{}), kItemOpen + R"( size-4" name="" value="" data-slot="radio-group-item">)");
}

// A binding with a true initial value writes two things: the plain attribute for the first
// display, and the data-bind expression at the end of the tag.
TEST(RadioGroupItem, EveryAttributeInItsFixedOrder) {
  EXPECT_EQ(html(RadioGroupItem{.value = "pro",
                                .name = "plan",
                                .id = "plan-pro",
                                .checked = true,
                                .disabled = bound(valid_and_dirty(), true),
                                .aria_invalid = bound(Binding::field("plan", "hasError"), true),
                                .aria_label = "Pro",
                                .aria_describedby = "pro-help",
                                .size = RadioGroupItemSize::Lg,
                                .class_ = "mt-1"}),
            kItemOpen +
                R"( size-5 mt-1" id="plan-pro" name="plan" value="pro" checked disabled aria-label="Pro")"
                R"( aria-describedby="pro-help" aria-invalid="true" data-slot="radio-group-item")"
                R"( data-bind-disabled=")" +
                std::string(kValidAndDirtyAttr) + R"(" data-bind-aria-invalid="fields.plan.hasError">)");
}

TEST(RadioGroupItem, SizesAndClasses) {
  EXPECT_EQ(html(RadioGroupItem{.size = RadioGroupItemSize::Default}), html(RadioGroupItem{}));
  EXPECT_EQ(html(RadioGroupItem{.class_ = ""}), html(RadioGroupItem{}));
  // Here bg-no-repeat is the last of the base classes, so the match shows the size class directly
  // after the base and nothing behind it.
  EXPECT_THAT(html(RadioGroupItem{.size = RadioGroupItemSize::Sm}), HasSubstr(R"(bg-no-repeat size-3.5" name=)"));
  EXPECT_EQ(html(RadioGroupItem{.id = ""}),
            kItemOpen + R"( size-4" id="" name="" value="" data-slot="radio-group-item">)");
}

TEST(RadioGroupItem, StaticFlagsAndEmptyExpressions) {
  // A fixed value sets the attribute but has no expression, so no data-bind attribute follows.
  EXPECT_EQ(html(RadioGroupItem{.aria_invalid = ReactiveAttr<bool>::fixed(true)}),
            kItemOpen + R"( size-4" name="" value="" aria-invalid="true" data-slot="radio-group-item">)");
  // A binding whose expression comes out empty writes no data-bind-disabled, which leaves the same
  // bytes as a default item.
  EXPECT_EQ(html(RadioGroupItem{.disabled = bound(Binding::templated("", Binding::form_state("x")))}),
            html(RadioGroupItem{}));
}

// Puts the hostile text in each plain text field except the class, as every one of them ends up
// inside a quoted attribute.
TEST(RadioGroup, HostileTextsAreEscaped) {
  const std::string_view h = kHostile;
  const std::string a(kHostileAttr);
  EXPECT_EQ(html(RadioGroup{.name = h, .value = h, .aria_label = h}),
            R"(<div role="radiogroup" class="grid gap-3" data-slot="radio-group" data-name=")" + a +
                R"(" data-value=")" + a + R"(" aria-label=")" + a + R"("></div>)");
  EXPECT_EQ(html(RadioGroupItem{.value = h, .name = h, .id = h, .aria_label = h, .aria_describedby = h}),
            kItemOpen + R"( size-4" id=")" + a + R"(" name=")" + a + R"(" value=")" + a + R"(" aria-label=")" + a +
                R"(" aria-describedby=")" + a + R"(" data-slot="radio-group-item">)");
  // The group's own name is left empty, so data-name can only come from the registration, and it
  // is escaped just as data-field is.
  EXPECT_THAT(html(RadioGroup{.registration = registration(h, h)}),
              HasSubstr(R"( data-name=")" + a + R"(" data-field=")" + a + R"(")"));
  // The operand is wrapped in parentheses, so the negation covers the whole of it, even for a
  // compound expression.
  EXPECT_EQ(binding_to_js(Binding::Not{Binding::field("a", "dirty")}), "!(fields.a.dirty)");
}

}  // namespace
