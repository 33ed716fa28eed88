// The text input: defaults, the fixed order of all its attributes, registrations,
// bindings, sizes, types, escaping, and the size recipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace qovi_ui::input;
using namespace form_test;
using namespace qovi_test::names;
using qovi_ui::input::recipe::InputRecipe;
namespace texts = form_class_texts;

// Checks the markup that Input records render to, then the size axis that InputRecipe reports.
// Expected classes are built from the form_class_texts constants, joined by one space as the
// render joins its parts, and this default text serves every test that leaves size and class
// unset. The first test pins the bare element whole, so later ones can use html(Input{}) as a
// baseline. Output order is fixed: native attributes, data-slot, registration hooks, then binding
// hooks.
const std::string kDefaultClass = std::string(texts::kInputBase) + " " + std::string(texts::kSizeDefault);

TEST(Input, NewRecordWritesTypeClassAndSlotOnly) {
  EXPECT_EQ(html(Input{}), R"(<input type="text" class=")" + kDefaultClass + R"(" data-slot="input">)");
}

// The written order is not the record's order: disabled is declared near the end but comes out
// right after placeholder, before required.
TEST(Input, EveryFieldInItsFixedOrder) {
  // Designated initializers must follow the declaration order of Input, so moving a field there
  // stops this from compiling. The name given here loses to the registration's account-email.
  const Input input{.input_type = InputType::Email,
                    .size = InputSize::Lg,
                    .class_ = "w-64",
                    .id = "email",
                    .name = "not-written",
                    .value = "a@b.c",
                    .placeholder = "you@example.com",
                    .required = true,
                    .readonly = true,
                    .autofocus = true,
                    .autocomplete = "email",
                    .min = "1",
                    .max = "9",
                    .minlength = "3",
                    .maxlength = "64",
                    .pattern = ".+@.+",
                    .step = "2",
                    .aria_label = "E-mail",
                    .aria_describedby = "email-help",
                    .disabled = bound(Binding::form_state("isSubmitting"), true),
                    .aria_invalid = bound(Binding::field("email", "hasError"), true),
                    .registration = registration("account-email", "email", ValidateOn::Input)};
  // Both bindings start as true, so each state appears twice: once as its native attribute before
  // data-slot, once as a data-bind hook at the end.
  EXPECT_EQ(html(input),
            R"(<input type="email" class=")" + std::string(texts::kInputBase) + " " + std::string(texts::kSizeLg) +
                R"( w-64" id="email" name="account-email" value="a@b.c" placeholder="you@example.com")"
                R"( disabled required readonly autofocus autocomplete="email" min="1" max="9" minlength="3")"
                R"( maxlength="64" pattern=".+@.+" step="2" aria-label="E-mail" aria-describedby="email-help")"
                R"( aria-invalid="true" data-slot="input" data-field="email" data-rules="[]" data-validate-on="input")"
                R"( data-bind-disabled="formState.isSubmitting" data-bind-aria-invalid="fields.email.hasError">)");
}

TEST(Input, BindingExpressionsAreAttributeEscaped) {
  // No initial value is passed to bound here, and the native disabled attribute must stay away
  // while the hook is written.
  EXPECT_EQ(html(Input{.disabled = bound(valid_and_dirty())}), R"(<input type="text" class=")" + kDefaultClass +
                                                                   R"(" data-slot="input" data-bind-disabled=")" +
                                                                   std::string(kValidAndDirtyAttr) + R"(">)");
  // The inner binding's expression takes the place of the dollar sign, giving fields.a.value ===
  // "x"; the quotes are then escaped so they cannot end the attribute.
  EXPECT_THAT(html(Input{.aria_invalid = bound(Binding::templated(R"($ === "x")", Binding::field("a", "value")))}),
              HasSubstr(R"( data-bind-aria-invalid="fields.a.value === &quot;x&quot;">)"));
}

TEST(Input, StaticFlagAndBindingAreIndependent) {
  // A static flag writes only the native attribute; a binding with an empty expression
  // writes nothing; both together write both.
  const std::string fixed = html(Input{.disabled = ReactiveAttr<bool>::fixed(true)});
  // The fragment runs from the end of the class value to the end of the tag, so it also proves
  // that no hook follows.
  EXPECT_THAT(fixed, HasSubstr(R"(" disabled data-slot="input">)"));
  // The empty template has no dollar sign, so the inner binding vanishes and the expression is
  // empty.
  const std::string empty = html(Input{.disabled = bound(Binding::templated("", Binding::form_state("x")))});
  EXPECT_EQ(empty, html(Input{}));
  EXPECT_THAT(html(Input{.disabled = bound(Binding::form_state("isSubmitting"), true)}),
              HasSubstr(R"( disabled data-slot="input" data-bind-disabled="formState.isSubmitting">)"));
}

TEST(Input, AriaInvalidCarriesTrue) {
  EXPECT_EQ(html(Input{.aria_invalid = ReactiveAttr<bool>::fixed(true)}),
            R"(<input type="text" class=")" + kDefaultClass + R"(" aria-invalid="true" data-slot="input">)");
}

TEST(Input, RegistrationReplacesNameAndAddsItsHooks) {
  // Without one, the record's own name stands and no validation hook is written.
  EXPECT_THAT(html(Input{.name = "q"}), HasSubstr(R"(" name="q" data-slot="input">)"));
  // The name q must give way to email. The validation word is blur because the registration helper
  // is called without a third argument.
  EXPECT_THAT(html(Input{.name = "q", .registration = registration("email", "account.email")}),
              HasSubstr(R"(" name="email" data-slot="input" data-field="account.email" data-rules="[]")"
                        R"( data-validate-on="blur">)"));
  // A registration that names no field writes no data-field.
  auto nameless = registration("email", "x");
  nameless.field.reset();
  EXPECT_THAT(html(Input{.registration = std::move(nameless)}),
              HasSubstr(R"( data-slot="input" data-rules="[]" data-validate-on="blur">)"));
}

TEST(Input, ValidateOnWords) {
  const std::pair<ValidateOn, const char*> cases[] = {{ValidateOn::Blur, "blur"},
                                                      {ValidateOn::Input, "input"},
                                                      {ValidateOn::Change, "change"},
                                                      {ValidateOn::Submit, "submit"}};
  // The closing bracket in the fragment shows that this hook comes last when nothing is bound.
  for (const auto& [on, word] : cases)
    EXPECT_THAT(html(Input{.registration = registration("n", "f", on)}),
                HasSubstr(std::string(R"( data-validate-on=")") + word + R"(">)"));
}

// The rules are JSON inside a double-quoted attribute, so every JSON quote becomes an entity,
// which the browser decodes before a script reads the value. Apostrophes are escaped here as well.
TEST(Input, RulesJsonIsAttributeEscaped) {
  EXPECT_THAT(html(Input{.registration = registration_with_message("Say <hi> & 'bye'")}),
              HasSubstr(R"( data-rules="[{&quot;type&quot;:&quot;required&quot;,)"
                        R"(&quot;message&quot;:&quot;Say &lt;hi&gt; &amp; &#39;bye&#39;&quot;}]")"));
}

// The render indexes kTypeWords by the enumerator's number, so DatetimeLocal, number 9, must find
// the tenth word. Reordering either list alone would shift the words, and this table catches it.
// Comparing the full element also shows that the type changes nothing else.
TEST(Input, TypeWords) {
  const std::pair<InputType, const char*> cases[] =
      {{InputType::Text, "text"},         {InputType::Email, "email"},
       {InputType::Password, "password"}, {InputType::Number, "number"},
       {InputType::Tel, "tel"},           {InputType::Url, "url"},
       {InputType::Search, "search"},     {InputType::Date, "date"},
       {InputType::Time, "time"},         {InputType::DatetimeLocal, "datetime-local"},
       {InputType::File, "file"},         {InputType::Hidden, "hidden"}};
  for (const auto& [type, word] : cases)
    EXPECT_EQ(html(Input{.input_type = type}),
              std::string(R"(<input type=")") + word + R"(" class=")" + kDefaultClass + R"(" data-slot="input">)");
}

// The size class sits between the base and the caller's class, which comes last. Absent size
// equals Default, and an empty caller class adds no stray space.
TEST(Input, SizeReplacesOnlyTheSecondClassPartAndUserClassComesLast) {
  EXPECT_EQ(html(Input{.size = InputSize::Default}), html(Input{}));
  EXPECT_THAT(html(Input{.size = InputSize::Sm}),
              HasSubstr(R"(class=")" + std::string(texts::kInputBase) + " " + std::string(texts::kSizeSm) + R"(")"));
  EXPECT_THAT(html(Input{.size = InputSize::Lg, .class_ = "max-w-sm"}),
              HasSubstr(" " + std::string(texts::kSizeLg) + R"( max-w-sm")"));
  EXPECT_EQ(html(Input{.class_ = ""}), html(Input{}));
}

// For these attributes an empty text differs from an absent one: it is written with an empty
// value.
TEST(Input, EmptyOptionalTextsWriteEmptyAttributes) {
  EXPECT_EQ(html(Input{.id = "", .value = "", .placeholder = "", .min = ""}),
            R"(<input type="text" class=")" + kDefaultClass +
                R"(" id="" value="" placeholder="" min="" data-slot="input">)");
}

TEST(Input, HostileTextsAreEscapedInEveryAttribute) {
  const std::string_view h = kHostile;
  // No registration is set, so the record's own name is written and checked too. The numeric
  // attributes are plain texts and need the same escaping as the others.
  const Input input{.id = h,
                    .name = h,
                    .value = h,
                    .placeholder = h,
                    .autocomplete = h,
                    .min = h,
                    .max = h,
                    .minlength = h,
                    .maxlength = h,
                    .pattern = h,
                    .step = h,
                    .aria_label = h,
                    .aria_describedby = h};
  // Copied into a string because a string literal cannot be joined to a string_view with +.
  const std::string a(kHostileAttr);
  const std::string expected = R"(<input type="text" class=")" + kDefaultClass + R"(" id=")" + a + R"(" name=")" + a +
                               R"(" value=")" + a + R"(" placeholder=")" + a + R"(" autocomplete=")" + a +
                               R"(" min=")" + a + R"(" max=")" + a + R"(" minlength=")" + a + R"(" maxlength=")" + a +
                               R"(" pattern=")" + a + R"(" step=")" + a + R"(" aria-label=")" + a +
                               R"(" aria-describedby=")" + a + R"(" data-slot="input">)";
  EXPECT_EQ(html(input), expected);
  // Attribute values do not follow the escape mode.
  EXPECT_EQ(html(input, EscapeContext::Script), expected);
  // The registration's name and field too.
  EXPECT_THAT(html(Input{.registration = registration(h, h)}),
              HasSubstr(R"( name=")" + a + R"(" data-slot="input" data-field=")" + a + R"(")"));
}

TEST(InputRecipe, ReportsTheSizeAxis) {
  const auto unset = InputRecipe{}.variant_metadata();
  // Stops the test here if the list is empty, since the next line takes its first element.
  ASSERT_EQ(unset.size(), 1u);
  const auto& d = unset[0];
  EXPECT_EQ(d.name, "size");
  EXPECT_EQ(d.type_name, "InputSize");
  EXPECT_EQ(d.default_label, "Default");
  EXPECT_EQ(d.default_value, "default");
  // True because no size was given at all; the loop at the end shows that naming Default
  // explicitly turns it off.
  EXPECT_TRUE(d.uses_default);
  // Guards the loop below, which reads three options by index.
  ASSERT_EQ(d.options.size(), 3u);
  const char* labels[] = {"Sm", "Default", "Lg"};
  const char* values[] = {"sm", "default", "lg"};
  const std::string_view classes[] = {texts::kSizeSm, texts::kSizeDefault, texts::kSizeLg};
  // Options are expected in enumeration order: Sm, Default, Lg. Labels match the enumerator
  // spelling, while values are lower case.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(d.options[i].label, labels[i]);
    EXPECT_EQ(d.options[i].value, values[i]);
    EXPECT_EQ(d.options[i].classes, classes[i]);
  }
  for (InputSize size : {InputSize::Sm, InputSize::Default, InputSize::Lg})
    EXPECT_FALSE(InputRecipe{size}.variant_metadata()[0].uses_default);
}

TEST(Input, ModuleExposesBindingToJs) {
  // The expression itself keeps its raw ampersands; escaping belongs to writing it into an
  // attribute.
  EXPECT_EQ(binding_to_js(valid_and_dirty()), "(formState.isValid) && (formState.isDirty)");
}

}  // namespace
