// The select: options and the selected state, the placeholder, attribute order,
// registrations, bindings, escaping, and the size recipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/select/recipe.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace qovi_ui::select;
using namespace form_test;
using namespace qovi_test::names;
using qovi_ui::select::recipe::SelectRecipe;
namespace texts = form_class_texts;

// These tests render a select to a string and compare it with expected markup, then check the size
// axis that the recipe reports. The shared opening text holds the base and default size classes
// and the class attribute's closing quote, but leaves the tag open, so each expectation goes on
// with the attributes it cares about. Tests that use another size or a caller class spell the
// opening out in full.
const std::string kOpen =
    R"(<select class=")" + std::string(texts::kSelectBase) + " " + std::string(texts::kSizeDefault) + R"(")";

std::vector<SelectOption> fruits() { return {{"apple", "Apple"}, {"banana", "Banana"}, {"cherry", "Cherry"}}; }

// An absent size must give the same bytes as an explicit Default, and an empty class the same as
// none, with no stray space.
TEST(Select, EmptyRecord) {
  EXPECT_EQ(html(Select{}), kOpen + R"( data-slot="select"></select>)");
  EXPECT_EQ(html(Select{.size = SelectSize::Default}), html(Select{}));
  EXPECT_EQ(html(Select{.class_ = ""}), html(Select{}));
}

// Without a value no entry is marked, not even the first; the choice is left to the browser.
TEST(Select, OptionsWithoutPlaceholderOrValue) {
  EXPECT_EQ(html(Select{.options = fruits()}),
            kOpen + R"( data-slot="select"><option value="apple">Apple</option>)"
                    R"(<option value="banana">Banana</option><option value="cherry">Cherry</option></select>)");
}

TEST(Select, PlaceholderIsSelectedWhileNoEntryIs) {
  // Stops just before the place where `selected` may stand, so each expectation states whether the
  // placeholder carries it.
  const std::string head = kOpen + R"( data-slot="select"><option value="" disabled)";
  const std::string entries_none_selected = R"(<option value="apple">Apple</option>)"
                                            R"(<option value="banana">Banana</option>)"
                                            R"(<option value="cherry">Cherry</option></select>)";
  // With no value set, no entry can match, so the search for a selected entry finds nothing and
  // the placeholder takes `selected`.
  EXPECT_EQ(html(Select{.options = fruits(), .placeholder = "Pick a fruit"}),
            head + " selected>Pick a fruit</option>" + entries_none_selected);
  // A value that matches no entry leaves the placeholder as the choice.
  EXPECT_EQ(html(Select{.options = fruits(), .value = "durian", .placeholder = "Pick a fruit"}),
            head + " selected>Pick a fruit</option>" + entries_none_selected);
  // A value that matches an entry selects that entry alone.
  EXPECT_EQ(html(Select{.options = fruits(), .value = "banana", .placeholder = "Pick a fruit"}),
            head + R"(>Pick a fruit</option><option value="apple">Apple</option>)"
                   R"(<option value="banana" selected>Banana</option><option value="cherry">Cherry</option></select>)");
}

TEST(Select, ValueSelectsEveryEntryWithItsValueByteForByte) {
  // The first and third entries equal "en" and are both marked, while "EN" differs in case and is
  // not. Being disabled does not stop the third from being selected.
  const std::string out =
      html(Select{.options = {{"en", "English"}, {"EN", "Upper"}, {"en", "Again", true}}, .value = "en"});
  EXPECT_EQ(out,
            kOpen + R"( data-slot="select"><option value="en" selected>English</option>)"
                    R"(<option value="EN">Upper</option><option value="en" disabled selected>Again</option></select>)");
}

TEST(Select, EveryAttributeInItsFixedOrder) {
  // Both a name and a registration are given, and the registration's "language" is the one
  // written. The bindings start out true, so the plain `disabled` and `aria-invalid` attributes
  // appear along with their `data-bind-` counterparts, which come last.
  Select select{.options = {{"fr", "French"}},
                .value = "fr",
                .id = "lang",
                .name = "not-written",
                .class_ = "w-48",
                .aria_label = "Language",
                .size = SelectSize::Sm,
                .required = true,
                .disabled = bound(valid_and_dirty(), true),
                .invalid = bound(Binding::field("lang", "hasError"), true),
                .registration = registration("language", "prefs.language", ValidateOn::Submit)};
  EXPECT_EQ(html(select),
            R"(<select class=")" + std::string(texts::kSelectBase) + " " + std::string(texts::kSizeSm) +
                R"( w-48" id="lang" name="language" disabled required aria-label="Language" aria-invalid="true")"
                R"( data-slot="select" data-field="prefs.language" data-rules="[]" data-validate-on="submit")"
                R"( data-bind-disabled=")" +
                std::string(kValidAndDirtyAttr) +
                R"(" data-bind-aria-invalid="fields.lang.hasError"><option value="fr" selected>French</option></select>)");
}

TEST(Select, OwnNameWithoutRegistrationAndStaticFlags) {
  // A fixed value sets the plain flag and writes no binding, and the name is used because no
  // registration replaces it.
  EXPECT_EQ(html(Select{.name = "country", .disabled = ReactiveAttr<bool>::fixed(true)}),
            kOpen + R"( name="country" disabled data-slot="select"></select>)");
  // The reverse case: a binding given no initial value writes its hook but leaves the `disabled`
  // flag off.
  EXPECT_EQ(html(Select{.disabled = bound(Binding::form_state("isSubmitting"))}),
            kOpen + R"( data-slot="select" data-bind-disabled="formState.isSubmitting"></select>)");
  EXPECT_EQ(html(Select{.size = SelectSize::Lg}), R"(<select class=")" + std::string(texts::kSelectBase) + " " +
                                                      std::string(texts::kSizeLg) + R"(" data-slot="select"></select>)");
}

TEST(Select, HostileTextsAreEscapedEverywhere) {
  const std::string_view h = kHostile;
  const std::string a(kHostileAttr);
  const std::string t(kHostileText);
  // The option's value and the select's value are the same raw text, and they are compared before
  // any escaping, so the entry is selected and the placeholder is not. The first binding puts the
  // field's path in place of `$`, and the resulting expression is escaped as a whole, quotes and
  // `</select>` included.
  Select select{.options = {{h, h}},
                .value = h,
                .placeholder = h,
                .id = h,
                .aria_label = h,
                .disabled = bound(Binding::templated(R"($ && "</select>")", Binding::field("a'b", "value"))),
                .invalid = bound(Binding::templated(h, Binding())),
                .registration = registration(h, h)};
  const std::string expected = kOpen + R"( id=")" + a + R"(" name=")" + a + R"(" aria-label=")" + a +
                               R"(" data-slot="select" data-field=")" + a +
                               R"(" data-rules="[]" data-validate-on="blur")" +
                               R"( data-bind-disabled="fields.a&#39;b.value &amp;&amp; &quot;&lt;/select&gt;&quot;")" +
                               R"( data-bind-aria-invalid=")" + a + R"(">)" + R"(<option value="" disabled>)" + t +
                               R"(</option><option value=")" + a + R"(" selected>)" + t + "</option></select>";
  EXPECT_EQ(html(select), expected);
  // Attributes ignore the escape mode; the texts follow it.
  EXPECT_THAT(html(Select{.options = {{"v", "a</script>"}}}, EscapeContext::Script),
              HasSubstr(R"(<option value="v">a<\/script></option>)"));
}

TEST(Select, RulesJsonIsAttributeEscaped) {
  // The rules are JSON inside a double-quoted attribute, so each JSON quote must become `&quot;`
  // or the first one would end the attribute.
  EXPECT_THAT(html(Select{.registration = registration_with_message("Pick one")}),
              HasSubstr(
                  R"( data-rules="[{&quot;type&quot;:&quot;required&quot;,&quot;message&quot;:&quot;Pick one&quot;}]")"));
}

TEST(SelectRecipe, ReportsTheSizeAxis) {
  const auto unset = SelectRecipe{}.variant_metadata();
  // An assertion that stops the test, since the lines below index the first element.
  ASSERT_EQ(unset.size(), 1u);
  EXPECT_EQ(unset[0].name, "size");
  EXPECT_EQ(unset[0].type_name, "SelectSize");
  // The label is spelt like the enumerator, while the value is its lower-case form.
  EXPECT_EQ(unset[0].default_label, "Default");
  EXPECT_EQ(unset[0].default_value, "default");
  EXPECT_TRUE(unset[0].uses_default);
  ASSERT_EQ(unset[0].options.size(), 3u);
  EXPECT_EQ(unset[0].options[0].label, "Sm");
  EXPECT_EQ(unset[0].options[1].value, "default");
  // Options follow the enumeration's order, so index 2 is Lg.
  EXPECT_EQ(unset[0].options[2].classes, texts::kSizeLg);
  // Default is in the list on purpose: a size that was set explicitly does not count as using the
  // default, even when it equals it, although the rendered markup is the same.
  for (SelectSize size : {SelectSize::Sm, SelectSize::Default, SelectSize::Lg})
    EXPECT_FALSE(SelectRecipe{size}.variant_metadata()[0].uses_default);
}

}  // namespace
