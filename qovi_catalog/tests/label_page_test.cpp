// The Label page body: fourteen labels, the controls they name and the card-style choices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/label.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/label/label.hpp"

namespace label_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Label page body and checks how labels and controls are tied together. Patterns pull
// label texts, `for` values and control ids out of the markup as separate lists in page order, and
// comparing those lists shows which control each label names. Exact substrings then hold the order
// of classes, with the base classes taken from the label and checkbox components. The card choices
// are matched apart, since they wrap their checkbox instead of naming it.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::label::content(cx); });
}

const std::string kLabelClass = std::string(qovi_ui::label::kBaseClass);
const std::string kCheckboxClass = std::string(qovi_ui::checkbox::kBaseClass);

TEST(LabelPage, SectionsInOrder) {
  demo_page::expect_sections(page(), {"Basic", "With Checkbox", "With Input", "Disabled State", "Custom Styling",
                                      "Card Style with Checkbox", "Form Example"});
}

TEST(LabelPage, FourteenLabelsNamingTheControlsBesideThem) {
  const std::string p = page();
  // The text must run up to the end tag without another tag between, so a label that wraps a
  // checkbox is not collected here.
  EXPECT_THAT(all_matches(p, R"re(data-slot="label">([^<]*)</label>)re"),
              ElementsAre("Your email address", "Accept terms and conditions", "Subscribe to newsletter", "Email",
                          "Password", "This checkbox is disabled", "Default label", "Red label", "Large label",
                          "Uppercase label", "Full name", "Email address", "Send me marketing emails",
                          "I agree to the terms of service"));
  // These nine values are the ids of the two lists below without the three card toggles: 8
  // checkboxes + 4 text fields - 3 = 9.
  EXPECT_THAT(all_matches(p, R"re(<label [^>]* for="([^"]*)" data-slot="label">)re"),
              ElementsAre("terms", "newsletter", "email", "password", "disabled-check", "fullname", "signup-email",
                          "marketing", "agree"));
  EXPECT_THAT(all_matches(p, R"re(<input type="checkbox" [^>]*id="([^"]*)")re"),
              ElementsAre("terms", "newsletter", "disabled-check", "card-toggle-1", "card-toggle-2", "card-toggle-3",
                          "marketing", "agree"));
  // Here the id must come right after the type, while the checkbox pattern above allows a class
  // between them.
  EXPECT_THAT(all_matches(p, R"re(<input type="(?:text|email|password)" id="([^"]*)")re"),
              ElementsAre("email", "password", "fullname", "signup-email"));
  EXPECT_EQ(qovi_test::count(p, "<form "), 1u);
  // The outer parentheses give all_matches a group to return. The pattern stays inside one start
  // tag, so an id on a control within a label does not count.
  EXPECT_THAT(all_matches(p, R"re((<label [^>]*id=))re"), ::testing::IsEmpty());
}

TEST(LabelPage, ExtraClassesFollowTheBaseClass) {
  const std::string p = page();
  // With no extra class the attribute closes right after the base class, with no trailing space;
  // the red label below adds its class after one space.
  EXPECT_THAT(p, HasSubstr(R"(<label class=")" + kLabelClass + R"(" data-slot="label">Default label</label>)"));
  EXPECT_THAT(p, HasSubstr(R"(<label class=")" + kLabelClass + R"( text-red-500" data-slot="label">Red label</label>)"));
  // The primary colour stays ahead of the card's own checked colours.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<input type="checkbox" class=")" + kCheckboxClass +
          R"( size-4 checked:bg-primary checked:border-primary data-[state=checked]:border-blue-600 data-[state=checked]:bg-blue-600 checked:border-blue-600 checked:bg-blue-600 dark:checked:border-blue-700 dark:checked:bg-blue-700" id="card-toggle-1" checked data-slot="checkbox">)"));
  EXPECT_THAT(p, HasSubstr(R"(id="disabled-check" disabled data-slot="checkbox">)"));
}

TEST(LabelPage, CardChoicesWrapTheirCheckbox) {
  const std::string p = page();
  EXPECT_THAT(all_matches(p, R"re(<label class="hover:bg-accent/50 [^"]*has-\[:checked\]:border-(blue|green)-600)re"),
              ElementsAre("blue", "blue", "green"));
  // The optional group yields an empty string for the unchecked second card, so the list keeps one
  // entry per card. The span must follow the checkbox directly.
  EXPECT_THAT(all_matches(p,
                          R"re(id="card-toggle-\d"( checked)? data-slot="checkbox"><span class="grid gap-1.5 font-normal">)re"),
              ElementsAre(" checked", "", " checked"));
}

TEST(LabelPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("label", &qovi_catalog::pages::label::render);
}

}  // namespace label_page_test
