// The Input page body: nine inputs with their types, sizes and the few props each sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/input.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/input/input.hpp"

namespace input_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the page body to a string through the shared HTML helper and holds it to the expected
// inputs. The tests read that string in two ways: regular expressions collect one attribute from
// every input in page order, and substring checks pin whole elements byte for byte. The
// component's own base class is spliced into those elements, so a change to it does not have to be
// copied here. The generic checks take the render function instead of this string.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::input::content(cx); });
}

const std::string kClass = std::string(qovi_ui::input::kBaseClass);

TEST(InputPage, SectionsInOrder) {
  demo_page::expect_sections(page(), {"Default", "Sizes", "Types", "Disabled", "With Placeholder"});
}

TEST(InputPage, NineInputsWithTheirTypesAndSizes) {
  const std::string p = page();
  EXPECT_THAT(all_matches(p, R"re(<input type="([a-z]+)")re"),
              ElementsAre("text", "text", "text", "text", "email", "password", "number", "text", "text"));
  // The greedy class prefix runs up to the last space before a height, so each capture starts at
  // the height and ends with the class attribute, leaving the base class out.
  EXPECT_THAT(all_matches(p, R"re(<input [^>]*class="[^"]* (h-\d+ [^"]*)")re"),
              ElementsAre("h-9 px-3 py-1", "h-8 px-2.5 py-1.5 text-xs", "h-9 px-3 py-1", "h-10 px-4 py-2 text-base",
                          "h-9 px-3 py-1", "h-9 px-3 py-1", "h-9 px-3 py-1", "h-9 px-3 py-1", "h-9 px-3 py-1"));
  // Every input ends in its data-slot; none carries an id, name or any other data or aria hook.
  EXPECT_EQ(qovi_test::count(p, R"( data-slot="input">)"), 9u);
  // The leading space in each name ties the match to the start of an attribute: " id=" does not
  // match inside "data-id=".
  const std::string attrs = demo_page::without_classes(p);
  for (const char* absent : {" id=", " name=", " required", " readonly", " autofocus", " aria-", " data-field",
                             " data-bind", " data-rules", " data-validate"})
    EXPECT_THAT(attrs, ::testing::Not(HasSubstr(absent))) << absent;
}

TEST(InputPage, ExamplesWriteOnlyWhatTheySet) {
  const std::string p = page();
  // The closing div follows the input directly and data-slot follows the class, so a placeholder
  // or value written here would break the match.
  EXPECT_THAT(p, HasSubstr(R"(<div class="max-w-sm"><input type="text" class=")" + kClass +
                           R"( h-9 px-3 py-1" data-slot="input"></div>)"));
  EXPECT_THAT(p, HasSubstr(R"(<input type="text" class=")" + kClass +
                           R"( h-9 px-3 py-1" value="Disabled value" disabled data-slot="input">)"));
  EXPECT_THAT(p, HasSubstr(R"(<div><p class="text-sm text-muted-foreground mb-1">Number</p><input type="number" class=")" +
                           kClass + R"( h-9 px-3 py-1" placeholder="42" min="0" max="100" data-slot="input"></div>)"));
  EXPECT_EQ(qovi_test::count(p, " value="), 1u);
  EXPECT_EQ(qovi_test::count(demo_page::without_classes(p), " disabled data-slot"), 1u);
}

TEST(InputPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("input", &qovi_catalog::pages::input::render);
}

}  // namespace input_page_test
