// The Textarea page body: eleven textareas, three labels and the message form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/textarea.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"

namespace textarea_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the textarea page's content to a string and checks it against literal fragments and
// regular expressions. Each call of page() renders anew, so the tests share no rendered page and
// can run in any order. Matches are compared as ordered lists, so swapping two demos that differ
// fails as surely as changing one. The last test passes the page's render function to the generic
// checks instead of using page().
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::textarea::content(cx); });
}

const std::string kClass = std::string(qovi_ui::textarea::kBaseClass);

TEST(TextareaPage, SectionsInOrder) {
  demo_page::expect_sections(page(), {"Basic Usage", "With Default Value", "Sizes", "Disabled State", "With Label",
                                      "Form Example", "With Character Limits", "Readonly", "Custom Class"});
}

TEST(TextareaPage, ElevenTextareasWithTheirSizesAndTexts) {
  const std::string p = page();
  EXPECT_EQ(qovi_test::count(p, R"( data-slot="textarea">)"), 11u);
  // The group runs from the last min-h- class to the closing quote, so it holds the size classes
  // and whatever follows them: the last textarea shows that its own "resize-none" comes after the
  // size.
  EXPECT_THAT(all_matches(p, R"re(<textarea class="[^"]* (min-h-\d+ [^"]*)")re"),
              ElementsAre("min-h-20 px-3 py-2", "min-h-20 px-3 py-2", "min-h-16 px-2.5 py-1.5 text-xs",
                          "min-h-20 px-3 py-2", "min-h-32 px-4 py-3 text-base", "min-h-20 px-3 py-2",
                          "min-h-20 px-3 py-2", "min-h-20 px-3 py-2", "min-h-20 px-3 py-2", "min-h-20 px-3 py-2",
                          "min-h-20 px-3 py-2 resize-none"));
  EXPECT_THAT(all_matches(p, R"re(data-slot="textarea">([^<]*)</textarea>)re"),
              ElementsAre("", "This textarea has some default content that you can edit.", "", "", "",
                          "This textarea is disabled", "", "", "",
                          "This content is read-only. You can select and copy the text, but you cannot modify it.", ""));
  const std::string attrs = demo_page::without_classes(p);
  // A textarea's text stands between its tags, as matched above, so a value attribute would be a
  // mistake.
  EXPECT_EQ(qovi_test::count(attrs, " value="), 0u);
  EXPECT_EQ(qovi_test::count(attrs, " disabled data-slot=\"textarea\""), 1u);
  EXPECT_EQ(qovi_test::count(attrs, " readonly data-slot=\"textarea\""), 1u);
  for (const char* absent : {" rows=", " cols=", " wrap="}) EXPECT_EQ(qovi_test::count(attrs, absent), 0u) << absent;
}

TEST(TextareaPage, LabelsNameTheTextareasAfterThem) {
  const std::string p = page();
  // The \1 requires the textarea's id to equal the label's for; a mismatched pair drops out of the
  // list and the comparison fails.
  EXPECT_THAT(all_matches(p, R"re(for="([a-z]+)" data-slot="label">[^<]*</label><textarea class="[^"]*" id="\1")re"),
              ElementsAre("bio", "message", "feedback"));
  EXPECT_THAT(p, HasSubstr(R"(<form class="space-y-4 max-w-sm"><div class="space-y-2"><label )"));
  // The fragment runs on to </form>, so it also shows that nothing follows the description inside
  // the form, and that aria-describedby names that paragraph's id.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<textarea class=")" + kClass +
          R"( min-h-20 px-3 py-2" id="message" name="message" placeholder="Enter your message..." required aria-describedby="message-description" data-slot="textarea"></textarea><p id="message-description" class="text-xs text-muted-foreground">Your message will be reviewed by our team.</p></div></form>)"));
  EXPECT_THAT(
      p,
      HasSubstr(
          R"( id="feedback" placeholder="Share your feedback..." minlength="10" maxlength="500" data-slot="textarea">)"));
}

TEST(TextareaPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("textarea", &qovi_catalog::pages::textarea::render);
}

}  // namespace textarea_page_test
