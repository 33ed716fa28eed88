// The checkbox: the plain box whole, states, sizes, colours and icons, the attribute
// order, the field registration, bindings, the invalid flag, and the recipe's axis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ui/tests/support_recipe.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"

namespace checkbox_test {

using namespace qovi_ui::checkbox;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::form_handle::ValidateOn;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;
using qovi_ir::validate::ValidationRule;
using qovi_ui::checkbox::recipe::CheckboxRecipe;
using qovi_test::html;
using testing::HasSubstr;
using testing::Not;

// Typed out again and not taken from kBaseClass, so that an accidental edit to the component's
// classes fails here.
const std::string kBase =
    "peer size-4 shrink-0 rounded-[4px] border border-input bg-background shadow-xs focus-visible:outline-none "
    "focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:border-ring disabled:cursor-not-allowed "
    "disabled:opacity-50 aria-invalid:border-destructive aria-invalid:ring-destructive/20 "
    "dark:aria-invalid:ring-destructive/40 appearance-none cursor-pointer bg-[length:100%_100%] bg-center bg-no-repeat";
const std::string kPrimary = "checked:bg-primary checked:border-primary";
// The default box up to the end of its class attribute, the prefix that most expectations below
// build on. "size-4" appears twice, once in the base and once as the default size part. It must
// stay below kBase and kPrimary: strings at namespace scope are initialised in the order they are
// defined, and this one reads both.
const std::string kPlainClass = R"(<input type="checkbox" class=")" + kBase + " size-4 " + kPrimary + R"(")";

TEST(Checkbox, PlainBoxWhole) {
  EXPECT_EQ(html(Checkbox{}), kPlainClass + R"( data-slot="checkbox">)");
  EXPECT_EQ(html(Checkbox{.state = CheckboxState::Checked, .id = "terms"}),
            kPlainClass + R"( id="terms" checked data-slot="checkbox">)");
  // HTML has no attribute for the indeterminate state, which only a script can set on the element,
  // so the state is written as a data marker, and without "checked".
  EXPECT_EQ(html(Checkbox{.state = CheckboxState::Indeterminate}),
            kPlainClass + R"( data-slot="checkbox" data-indeterminate>)");
}

// Setting the defaults by hand must give the same bytes as leaving them unset. The loops then try
// all nine pairs of size and colour, with the user's class last, after the component's own parts.
TEST(Checkbox, SizesAndColoursWithTheirDefaults) {
  EXPECT_EQ(html(Checkbox{.size = CheckboxSize::Default, .color = CheckboxColor::Primary}), html(Checkbox{}));
  const std::pair<CheckboxSize, std::string> sizes[] = {{CheckboxSize::Sm, "size-3.5"},
                                                        {CheckboxSize::Default, "size-4"},
                                                        {CheckboxSize::Lg, "size-5"}};
  const std::pair<CheckboxColor, std::string> colors[] = {{CheckboxColor::Primary, kPrimary},
                                                          {CheckboxColor::Destructive,
                                                           "checked:bg-destructive checked:border-destructive"},
                                                          {CheckboxColor::Success,
                                                           "checked:bg-green-600 checked:border-green-600"}};
  for (const auto& [size, scls] : sizes)
    for (const auto& [color, ccls] : colors)
      EXPECT_EQ(html(Checkbox{.size = size, .color = color, .class_ = "m-1"}),
                R"(<input type="checkbox" class=")" + kBase + " " + scls + " " + ccls + R"( m-1" data-slot="checkbox">)");
}

TEST(Checkbox, IconsWriteTheirStyleEscaped) {
  // The check mark's entry in the style table is empty, and render skips the style attribute for
  // an empty entry.
  EXPECT_EQ(html(Checkbox{.icon = CheckboxIcon::Check}), html(Checkbox{}));
  // Only the quotes around the URL are real apostrophes and become "&#39;"; those inside the SVG
  // are already percent-encoded as "%27" and pass through attribute escaping unchanged.
  const std::string start = "--checkbox-icon: url(&#39;data:image/svg+xml,%3Csvg xmlns=%27http://www.w3.org/2000/svg";
  EXPECT_EQ(html(Checkbox{.icon = CheckboxIcon::Dot}),
            kPlainClass + R"( style=")" + start +
                R"~(%27 viewBox=%270 0 24 24%27%3E%3Ccircle cx=%2712%27 cy=%2712%27 r=%275%27 fill=%27black%27/%3E%3C/svg%3E&#39;))~"
                R"(" data-slot="checkbox">)");
  EXPECT_THAT(html(Checkbox{.icon = CheckboxIcon::Cross}),
              HasSubstr(start + "%27 viewBox=%270 0 24 24%27 fill=%27none%27"));
  // The path draws one horizontal line, from x 5 to x 19 at y 12. The match runs on to the quote
  // that closes the style attribute.
  EXPECT_THAT(html(Checkbox{.icon = CheckboxIcon::Minus}), HasSubstr("%3Cpath d=%27M5 12h14%27/%3E%3C/svg%3E&#39;)\""));
}

// Size and colour stay unset so that kPlainClass can open the expected text. Both a name of its
// own and a registration are given: "terms" is written and "own" appears nowhere.
TEST(Checkbox, EveryAttributeInItsPlace) {
  Checkbox box{.state = CheckboxState::Checked,
               .disabled = ReactiveAttr<bool>::bound(Binding::field("plan", "empty"), true),
               .aria_invalid = ReactiveAttr<bool>::bound(Binding::Or{Binding::field("terms", "invalid"),
                                                                     Binding::form_state("failed")},
                                                         true),
               .required = true,
               .icon = CheckboxIcon::Dot,
               .id = "t",
               .name = "own",
               .value = "yes",
               .aria_label = "Accept",
               .aria_describedby = "t-help",
               .registration = FieldRegistration{{ValidationRule::Required{"Please accept"}},
                                                 "terms",
                                                 "terms-field",
                                                 ValidateOn::Change}};
  const std::string out = html(box);
  // Only the start of the style is matched here, as the icon test covers its content; the quote
  // that opens the next expectation is the one that closes it.
  EXPECT_THAT(out, testing::StartsWith(kPlainClass + R"( style=")"));
  // Or puts each operand in brackets and joins them with "||". The hooks come after data-slot, in
  // the order field, rules, validate-on, then the bind expressions.
  EXPECT_THAT(out, testing::EndsWith(
                       R"(" id="t" name="terms" value="yes" checked disabled required aria-label="Accept" )"
                       R"(aria-describedby="t-help" aria-invalid="true" data-slot="checkbox" data-field="terms-field" )"
                       R"(data-rules="[{&quot;type&quot;:&quot;required&quot;,&quot;message&quot;:&quot;Please accept&quot;}]" )"
                       R"(data-validate-on="change" data-bind-disabled="fields.plan.empty" )"
                       R"~(data-bind-aria-invalid="(fields.terms.invalid) || (formState.failed)">)~"));
}

// A registration without a field writes no data-field, yet still writes its rules, as "[]" when
// there are none, and its validate-on word. Without a registration the box's own name is used and
// no hook is written.
TEST(Checkbox, RegistrationReplacesTheNameAndWritesRulesAndValidateOn) {
  EXPECT_EQ(html(Checkbox{.name = "own", .registration = FieldRegistration{{}, "reg", std::nullopt, ValidateOn::Change}}),
            kPlainClass + R"( name="reg" data-slot="checkbox" data-rules="[]" data-validate-on="change">)");
  EXPECT_EQ(html(Checkbox{.name = "own"}), kPlainClass + R"( name="own" data-slot="checkbox">)");
  // The words stand in the order of ValidateOn's values, because the loop casts each index to the
  // enumeration. A new member in the middle would shift them.
  const char* words[] = {"blur", "input", "change", "submit"};
  for (int v = 0; v < 4; ++v)
    EXPECT_THAT(html(Checkbox{.registration = FieldRegistration{{}, "n", "f", ValidateOn(v)}}),
                HasSubstr(std::string(R"( data-field="f" data-rules="[]" data-validate-on=")") + words[v] + "\">"));
}

// The two halves of a reactive attribute work apart: the initial value decides the attribute the
// server writes, and the binding decides the data-bind hook. Either may come without the other.
TEST(Checkbox, BindingsAndTheirInitialValues) {
  // Bound but not disabled now: only the hook.
  EXPECT_EQ(html(Checkbox{.disabled = {.binding = Binding::field("a", "locked")}}),
            kPlainClass + R"( data-slot="checkbox" data-bind-disabled="fields.a.locked">)");
  // Disabled now and static: only the attribute.
  EXPECT_EQ(html(Checkbox{.disabled = ReactiveAttr<bool>::fixed(true)}),
            kPlainClass + R"( disabled data-slot="checkbox">)");
  // An expression that comes out empty writes no hook.
  EXPECT_EQ(html(Checkbox{.aria_invalid = {.binding = Binding::templated("", Binding::form_state("x"))}}),
            kPlainClass + R"( data-slot="checkbox">)");
  // The "&&" of the expression is escaped as "&amp;&amp;" in the attribute, which the browser
  // turns back before a script reads it.
  EXPECT_THAT(html(Checkbox{.aria_invalid = {.binding = Binding::And{Binding::field("a", "touched"),
                                                                     Binding::field("a", "bad")}}}),
              HasSubstr(R"~( data-bind-aria-invalid="(fields.a.touched) &amp;&amp; (fields.a.bad)">)~"));
}

// A false value writes no attribute at all, not aria-invalid="false". With a binding the hook is
// written in either case, so a client can still change the state later.
TEST(Checkbox, InvalidFlagWritesAValuedState) {
  EXPECT_EQ(html(Checkbox{.aria_invalid = ReactiveAttr<bool>::fixed(true)}),
            kPlainClass + R"( aria-invalid="true" data-slot="checkbox">)");
  EXPECT_EQ(html(Checkbox{.aria_invalid = ReactiveAttr<bool>::fixed(false)}), kPlainClass + R"( data-slot="checkbox">)");
  // Bound: the server state as above, and the hook that keeps it up to date.
  EXPECT_EQ(html(Checkbox{.aria_invalid = ReactiveAttr<bool>::bound(Binding::field("t", "invalid"), true)}),
            kPlainClass + R"( aria-invalid="true" data-slot="checkbox" data-bind-aria-invalid="fields.t.invalid">)");
  EXPECT_EQ(html(Checkbox{.aria_invalid = ReactiveAttr<bool>::bound(Binding::field("t", "invalid"), false)}),
            kPlainClass + R"( data-slot="checkbox" data-bind-aria-invalid="fields.t.invalid">)");
}

TEST(Checkbox, HostileTextsAreEscaped) {
  // Each text tries to leave its attribute in its own way: the id closes the quote and the tag,
  // and the registered name closes the quote to add an onclick. Escaped, that name stays one
  // value, "n&quot; onclick=&quot;x".
  const std::string out =
      html(Checkbox{.id = R"("><script>)",
                    .value = "a'b&c",
                    .aria_label = "<x>",
                    .registration = FieldRegistration{{}, R"(n" onclick="x)", R"(f'>)", ValidateOn::Blur}});
  EXPECT_THAT(out, HasSubstr(R"( id="&quot;&gt;&lt;script&gt;" name="n&quot; onclick=&quot;x" value="a&#39;b&amp;c" )"
                             R"(aria-label="&lt;x&gt;" data-slot="checkbox" data-field="f&#39;&gt;")"));
  EXPECT_THAT(out, Not(HasSubstr("<script>")));
}

// The recipe reports the size axis alone; the box's colours and icons are not part of it.
TEST(CheckboxRecipe, ReportsTheSizeAxis) {
  const auto d = CheckboxRecipe{}.variant_metadata();
  // Both size checks are assertions because the lines after them index into the vectors, which
  // would be out of bounds if they were shorter.
  ASSERT_EQ(d.size(), 1u);
  recipe_test::expect_axis(d[0], {"size", "CheckboxSize", "Default", "default", true});
  ASSERT_EQ(d[0].options.size(), 3u);
  const char* expected[][3] = {{"Sm", "sm", "size-3.5"}, {"Default", "default", "size-4"}, {"Lg", "lg", "size-5"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d[0].options[i].label, expected[i][0]);
    EXPECT_EQ(d[0].options[i].value, expected[i][1]);
    EXPECT_EQ(d[0].options[i].classes, expected[i][2]);
  }
  // The recipe passes `!size` as this flag, so it tells whether a size was set and not which one:
  // an explicit Default passes false too.
  EXPECT_FALSE(CheckboxRecipe{.size = CheckboxSize::Lg}.variant_metadata()[0].uses_default);
}

}  // namespace checkbox_test
