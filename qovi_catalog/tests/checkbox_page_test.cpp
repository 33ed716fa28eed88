// The Checkbox page body: twenty-one checkboxes in their states, colours, icons and sizes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/checkbox.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace checkbox_page_test {

using namespace qovi_catalog_test::page_test;

// Gives the body without the layout, so every input counted below belongs to the demos.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::checkbox::content(cx); });
}

TEST(CheckboxPage, SectionsInOrder) {
  const std::string p = page();
  demo_page::expect_sections(p, {"States", "Colors", "Icon Variants", "With Label", "Sizes", "Disabled", "Form Example"});
  // Fewer captions than checkboxes: thirteen is the number of ids that begin with state, color,
  // icon and size, 3 + 3 + 4 + 3, out of twenty-one.
  EXPECT_EQ(qovi_test::count(p, R"(<p class="text-xs text-muted-foreground mt-2">)"), 13u);
}

TEST(CheckboxPage, TwentyOneCheckboxesInTheirStates) {
  const std::string p = page();
  // id, then whether the box is checked, indeterminate or disabled
  EXPECT_THAT(all_matches(p, R"re(<input type="checkbox" [^>]*id="([^"]*)")re"),
              ElementsAre("state-unchecked", "state-checked", "state-indeterminate", "color-primary",
                          "color-destructive", "color-success", "icon-check", "icon-cross", "icon-minus", "icon-dot",
                          "terms", "newsletter", "size-sm", "size-default", "size-lg", "disabled-unchecked",
                          "disabled-checked", "tech", "design", "business", "science"));
  // The word is looked for after the id and inside the same tag. The class list stands before the
  // id and holds variants such as "checked:bg-primary", which would otherwise count as the
  // attribute.
  EXPECT_THAT(all_matches(p, R"re(<input type="checkbox" [^>]*id="([^"]*)"[^>]* checked)re"),
              ElementsAre("state-checked", "color-primary", "color-destructive", "color-success", "icon-check",
                          "icon-cross", "icon-minus", "icon-dot", "newsletter", "size-sm", "size-default", "size-lg",
                          "disabled-checked", "tech", "science"));
  // HTML has no attribute for the indeterminate state, so it is carried by a data attribute. The
  // pattern leaves no room for "checked" between the id and the slot, so this box is not checked
  // as well.
  EXPECT_THAT(all_matches(p, R"re(id="([^"]*)" data-slot="checkbox" data-indeterminate>)re"),
              ElementsAre("state-indeterminate"));
  // The optional group does not capture, so the id stays the only captured text whether or not the
  // box is also checked.
  EXPECT_THAT(all_matches(p, R"re(id="([^"]*)"(?: checked)? disabled data-slot)re"),
              ElementsAre("disabled-unchecked", "disabled-checked"));
  // The back reference requires the value to equal the id. All four boxes share one name, so a
  // form sends one entry for each box that is checked.
  EXPECT_THAT(all_matches(p, R"re(id="([^"]*)" name="interests" value="\1")re"),
              ElementsAre("tech", "design", "business", "science"));
  EXPECT_THAT(all_matches(p, R"re(bg-no-repeat (size-[\d.]+) )re"), ::testing::Contains("size-3.5"));
  EXPECT_THAT(all_matches(p, R"re(id="size-[a-z]+"[^>]*>)re"), ::testing::SizeIs(3));
  // The box size and the colour are matched next to the id, which ties the classes to this one
  // checkbox.
  EXPECT_THAT(p, HasSubstr("bg-no-repeat size-5 checked:bg-primary checked:border-primary\" id=\"size-lg\""));
  EXPECT_THAT(p, HasSubstr("bg-no-repeat size-4 checked:bg-green-600 checked:border-green-600\" id=\"color-success\""));
  // Class lists are removed first, since a variant in them could contain the same words as the
  // attributes that must be absent.
  const std::string attrs = demo_page::without_classes(p);
  for (const char* absent : {" required", " aria-", " data-field", " data-rules", " data-validate-on", " data-bind"})
    EXPECT_EQ(qovi_test::count(attrs, absent), 0u) << absent;
}

TEST(CheckboxPage, IconStylesAsWritten) {
  const std::string p = page();
  // The capture ends at the first double quote, so the icon's own quotes must not be written as
  // raw double quotes.
  const std::vector<std::string> styles = all_matches(p, R"re( style="([^"]*)")re");
  ASSERT_EQ(styles.size(), 3u);
  // The sizes are those of the escaped attribute text, in which each single quote takes five
  // characters. They fix the whole value without repeating it here.
  EXPECT_EQ(styles[0].size(), 304u);
  EXPECT_EQ(styles[1].size(), 272u);
  EXPECT_EQ(styles[2].size(), 197u);
  for (const std::string& style : styles) {
    EXPECT_THAT(style, ::testing::StartsWith("--checkbox-icon: url(&#39;data:image/svg+xml,"));
    EXPECT_THAT(style, ::testing::EndsWith("&#39;)"));
  }
  // Only three of the four icon boxes carry a style; "icon-check" has none. The ids come in the
  // same order as the sizes above: cross, minus, dot.
  EXPECT_THAT(all_matches(p, R"re( style="[^"]*" id="([^"]*)")re"), ElementsAre("icon-cross", "icon-minus", "icon-dot"));
}

TEST(CheckboxPage, LabelsNameTheCheckboxBeforeThem) {
  const std::string p = page();
  // The back reference ties each label to the input directly before it. Ids with a hyphen do not
  // match the pattern, so only the labelled boxes are listed.
  EXPECT_THAT(all_matches(p, R"re(id="([a-z]+)"[^>]*><label for="\1" class=")re"),
              ElementsAre("terms", "newsletter", "tech", "design", "business", "science"));
  // The peer-disabled classes react to an earlier sibling, so the label has to come after its
  // checkbox for them to work.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<label for="terms" class="text-sm font-medium text-foreground leading-none peer-disabled:cursor-not-allowed peer-disabled:opacity-70">Accept terms and conditions</label></div>)"));
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<form class="space-y-4 max-w-sm"><p class="text-sm font-medium text-foreground mb-2">Select your interests:</p><div class="space-y-3"><div class="flex items-center gap-2"><input type="checkbox" )"));
  EXPECT_THAT(p, HasSubstr(R"(<label for="science" class="text-sm text-foreground">Science</label></div></div></form>)"));
}

// The label check in particular matters for this page, as each label's target must exist as an id
// in the finished document.
TEST(CheckboxPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("checkbox", &qovi_catalog::pages::checkbox::render);
}

}  // namespace checkbox_page_test
