// The Select page body: eleven native selects, their options and the form around two of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/select.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/select/select.hpp"

namespace select_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Select page body and checks the native select elements in it. Counts and regex
// captures cover the page as a whole: how many selects and options there are, which options are
// preselected or disabled, and which size classes each select ends with. Longer substrings then
// fix the attribute order of four representative selects. The expected class text starts from the
// component's own base class constant, so a change there doesn't need a change here.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::select::content(cx); });
}

// Kept as a std::string so that it can be joined with + to the raw literals in the expected
// markup.
const std::string kClass = std::string(qovi_ui::select::kBaseClass);

TEST(SelectPage, SectionsInOrder) {
  demo_page::expect_sections(page(), {"Basic Usage", "With Default Value", "Sizes", "Disabled Options",
                                      "Disabled State", "Form Example", "With ARIA Label", "Custom Class"});
}

TEST(SelectPage, ElevenSelectsAndFortyOptions) {
  const std::string p = page();
  EXPECT_EQ(qovi_test::count(p, "<select "), 11u);
  // The leading space and the closing bracket make this stricter than a count of the attribute:
  // data-slot must be the last one in each select's tag.
  EXPECT_EQ(qovi_test::count(p, R"( data-slot="select">)"), 11u);
  EXPECT_EQ(qovi_test::count(p, "<option "), 40u);
  // These are the placeholders: an empty value, selected at first, and disabled so that a user
  // can't pick them again.
  EXPECT_THAT(all_matches(p, R"re(<option value="" disabled selected>([^<]*)</option>)re"),
              ElementsAre("Select a fruit", "Select availability", "Disabled select", "Select a country",
                          "Choose a theme"));
  // The value must be non-empty here, which leaves the placeholders out. Five placeholders and
  // these six make 11 selected options, as many as there are selects.
  EXPECT_THAT(all_matches(p, R"re(<option value="([^"]+)"[^>]* selected>)re"),
              ElementsAre("banana", "sm", "default", "lg", "en", "newest"));
  EXPECT_THAT(all_matches(p, R"re(<option value="([^"]+)" disabled>)re"), ElementsAre("out-of-stock", "discontinued"));
  // The greedy prefix runs to the last height class in the list, so the capture is the size part
  // plus anything after it, such as the w-full of the last select.
  EXPECT_THAT(all_matches(p, R"re(<select class="[^"]* (h-\d+ [^"]*)")re"),
              ElementsAre("h-9 px-3 py-1", "h-9 px-3 py-1", "h-8 px-2.5 py-1.5 text-xs", "h-9 px-3 py-1",
                          "h-10 px-4 py-2 text-base", "h-9 px-3 py-1", "h-9 px-3 py-1", "h-9 px-3 py-1",
                          "h-9 px-3 py-1", "h-9 px-3 py-1", "h-9 px-3 py-1 w-full"));
  // Class lists are removed first, since a utility class that begins with aria-invalid would
  // otherwise be counted as the attribute.
  const std::string attrs = demo_page::without_classes(p);
  for (const char* absent : {" aria-invalid", " data-field", " data-rules", " data-validate-on", " data-bind"})
    EXPECT_EQ(qovi_test::count(attrs, absent), 0u) << absent;
  // HTML has no value attribute on a select; the initial choice is marked on an option instead.
  EXPECT_THAT(all_matches(attrs, R"re((<select [^>]*value=))re"), ::testing::IsEmpty());
}

TEST(SelectPage, AttributesInTheirOrder) {
  const std::string p = page();
  const std::string size = " h-9 px-3 py-1";
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<label for="country" class="text-sm font-medium text-foreground">Country</label><select class=")" +
          kClass + size +
          R"(" id="country" name="country" required data-slot="select"><option value="" disabled selected>Select a country</option><option value="us">United States</option>)"));
  EXPECT_THAT(p,
              HasSubstr(
                  R"(<label for="language" class="text-sm font-medium text-foreground">Preferred Language</label><select class=")" +
                  kClass + size +
                  R"(" id="language" name="language" data-slot="select"><option value="en" selected>English</option>)"));
  // Compared up to </select>, so this one is fixed as having just the placeholder and two options,
  // and no id or name.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<select class=")" + kClass + size +
          R"(" disabled data-slot="select"><option value="" disabled selected>Disabled select</option><option value="option1">Option 1</option><option value="option2">Option 2</option></select>)"));
  EXPECT_THAT(p,
              HasSubstr(
                  R"(<select class=")" + kClass + size +
                  R"(" aria-label="Sort order" data-slot="select"><option value="newest" selected>Newest first</option>)"));
}

TEST(SelectPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("select", &qovi_catalog::pages::select::render);
}

}  // namespace select_page_test
