// The Field page body: the field layout family in six demos, two brand logos on the
// sign-in buttons, and the accessibility notes stored already escaped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/field.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"

namespace field_page_test {

using namespace qovi_catalog_test::page_test;

// The body alone is rendered, through content() rather than render(), and the string is returned
// to the caller. The escape argument defaults to Text, which the tests below use; the test on
// escape modes passes Script and Style through the same helper, so the three results can be
// compared directly.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::field::content(cx); }, escape);
}

// The orientation is picked by position: entry 0 of kOrientations is taken as vertical and entry 1
// as horizontal. Reordering that table changes what both constants mean here, although their names
// stay the same.
const std::string kVertical = std::string(qovi_ui::field::kOrientations[0].classes);
const std::string kHorizontal = std::string(qovi_ui::field::kOrientations[1].classes);

TEST(FieldPage, SectionsInOrderEndingInNotes) {
  const std::string p = page();
  demo_page::expect_frame(p, {"Basic Field", "Horizontal Orientation", "FieldSet with Legend", "Error State",
                              "Field Separator", "With FieldTitle"});
  // The notes heading is not among the six demo titles handed to expect_frame, so it is checked on
  // its own, as the last heading of the body.
  EXPECT_EQ(demo_page::headings(p).back(), "Accessibility");
  // The notes hold their entities once: written as stored, never escaped again.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<ul class="list-disc list-inside text-sm text-accent-foreground space-y-1"><li>FieldSet renders semantic &lt;fieldset&gt; for grouping</li><li>FieldLegend renders &lt;legend&gt; for group labels</li><li>Field uses role="group" for accessibility</li><li>FieldError uses role="alert" for screen readers</li><li>Labels are properly associated with inputs via for/id</li></ul></div></section></div>)"));
  EXPECT_THAT(p, HasSubstr("&lt;fieldset&gt;"));
  EXPECT_THAT(p, HasSubstr("&lt;legend&gt;"));
  // A second pass of escaping would turn "&lt;" into "&amp;lt;", which this line would catch. It
  // covers the whole body, so demo text that needs an escaped ampersand would fail it too.
  EXPECT_THAT(p, Not(HasSubstr("&amp;")));
}

TEST(FieldPage, DataSlotsInDocumentOrder) {
  const std::string p = page();
  // The pattern captures the slot names in document order as one flat list. It shows order and
  // number but not nesting: the closing tags leave no trace in it. The seven "field" entries are
  // the same seven fields that the orientation test looks at.
  EXPECT_THAT(all_matches(p, R"re(data-slot="([a-z-]+)")re"),
              ElementsAre(                                                                        //
                  "field", "label", "field-description",                                          // basic
                  "field", "label", "field-content", "field-description",                         // horizontal
                  "fieldset", "field-legend", "field-group", "field", "label", "field", "label",  // field set
                  "field", "label", "field-error",                                                // error
                  "field-group", "field", "label", "field-separator",                             // separator
                  "field", "field-content", "field-title", "field-description"));                 // title
  // The space after the tag name limits the count to opening tags that carry attributes. Closing
  // tags and the notes' "&lt;fieldset&gt;" text do not match.
  EXPECT_EQ(count(p, "<fieldset "), 1u);
  EXPECT_EQ(count(p, "<legend "), 1u);
  // Both drawings are the logos on the sign-in buttons, so an icon added to any demo changes this
  // number.
  EXPECT_EQ(count(p, "<svg "), 2u);
}

TEST(FieldPage, FieldsOpenWithTheirOrientationAndOnlyOneIsInvalid) {
  const std::string p = page();
  // The invalid marker is an optional group, so a field without it still yields an entry, an empty
  // string. The list therefore has one entry per field, and the marker must sit in fifth place,
  // the error demo. The pattern also fixes the attribute order: role, then data-invalid, then
  // class.
  EXPECT_THAT(all_matches(p, R"re(<div data-slot="field" role="group"( data-invalid="true")? class=)re"),
              ElementsAre("", "", "", "", " data-invalid=\"true\"", "", ""));
  // The three counts add up to the seven fields above: 5 plain vertical, 1 invalid vertical and 1
  // horizontal. The closing quote and bracket in each pattern make the class string match whole,
  // so an extra class on a field would lower its count.
  EXPECT_EQ(count(p, R"(data-slot="field" role="group" class=")" + kVertical + R"(">)"), 5u);
  EXPECT_EQ(count(p, R"(data-slot="field" role="group" data-invalid="true" class=")" + kVertical + R"(">)"), 1u);
  EXPECT_EQ(count(p, R"(data-slot="field" role="group" class=")" + kHorizontal + R"(">)"), 1u);
  EXPECT_EQ(count(p, "data-orientation"), 0u);
  // The page's own "block" class comes after the component's classes, separated by a space. The
  // two closing tags at the end show that the message is the last child of its field.
  EXPECT_THAT(p, HasSubstr(R"(<div data-slot="field-error" role="alert" class=")" +
                           std::string(qovi_ui::field::kFieldErrorClass) +
                           R"( block">Password must be at least 8 characters</div></div>)"));
}

// The back-reference \1 ties the input's id to the label's for value. A mismatch drops that entry
// from the list instead of giving a wrong one, so the failure shows up as a missing name. The
// newsletter label has no data-slot and is checked separately at the end.
TEST(FieldPage, EveryLabelNamesTheInputOfItsField) {
  const std::string p = page();
  // A field label, then (in the horizontal field) the content column, then its input.
  EXPECT_THAT(all_matches(p,
                          R"re(<label data-slot="label" for="([a-z-]+)" class="[^"]*">[^<]*</label>(?:<div data-slot="field-content" class="[^"]*">)?<input type="[a-z]+" id="\1")re"),
              ElementsAre("email", "username", "first-name", "last-name", "password", "email-sep"));
  // This pattern asks for the label alone, without the input after it. Six texts here against six
  // ids above mean that no field label was left without its input. "Email" appears twice because
  // the basic and separator demos both use it, with the ids "email" and "email-sep".
  EXPECT_THAT(all_matches(p, R"re(<label data-slot="label" for="[^"]*" class="[^"]*">([^<]*)</label>)re"),
              ElementsAre("Email", "Username", "First Name", "Last Name", "Password", "Email"));
  // The title's label is the page's own plain label, after the checkbox it names.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="flex items-start gap-3"><input type="checkbox" id="newsletter" class="mt-0.5 h-4 w-4 rounded border-border"><div data-slot="field-content")"));
  EXPECT_THAT(p, HasSubstr(R"(<span data-slot="field-title" class=")" + std::string(qovi_ui::field::kFieldTitleClass) +
                           R"("><label for="newsletter">Subscribe to newsletter</label></span>)"));
}

// The seven inputs are first listed by their leading attributes, then their class strings are
// checked. The list pattern allows at most one of placeholder and aria-invalid before class, so an
// input with both would fall out of the list.
TEST(FieldPage, LiteralInputsWithTheirClasses) {
  const std::string p = page();
  const std::string standard =
      "flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring";
  // type, id, then placeholder or aria-invalid, then class.
  EXPECT_THAT(all_matches(p,
                          R"re(<input (type="[a-z]+" id="[a-z-]+"(?: placeholder="[^"]*"| aria-invalid="true")?) class=)re"),
              ElementsAre(R"re(type="email" id="email" placeholder="name@example.com")re",
                          R"re(type="text" id="username" placeholder="johndoe")re", R"re(type="text" id="first-name")re",
                          R"re(type="text" id="last-name")re", R"re(type="password" id="password" aria-invalid="true")re",
                          R"re(type="email" id="email-sep" placeholder="name@example.com")re",
                          R"re(type="checkbox" id="newsletter")re"));
  // Email, username, first-name and last-name share this string, which gives 4 of the 7 inputs.
  // The password swaps in the destructive border and ring, email-sep stops after "shadow-sm", and
  // the checkbox has classes of its own. The closing quote keeps a longer class list from
  // matching.
  EXPECT_EQ(count(p, R"( class=")" + standard + R"(">)"), 4u);
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(aria-invalid="true" class="flex h-9 w-full rounded-md border border-destructive bg-transparent px-3 py-1 text-sm shadow-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-destructive">)"));
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(id="email-sep" placeholder="name@example.com" class="flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm">)"));
}

TEST(FieldPage, SignInButtonsCarryTheBrandLogos) {
  const std::string p = page();
  // The text runs through the separator's closing tags, so when the button row is appended below,
  // it has to follow at once with nothing in between.
  const std::string separator =
      R"(<span class="bg-background px-2 text-muted-foreground">or continue with</span></div></div>)";
  const std::string button =
      R"(<button class="flex-1 inline-flex h-9 items-center justify-center gap-2 rounded-md border border-input bg-background px-4 text-sm font-medium text-foreground shadow-sm hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)";
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" class="shrink-0">)";
  // The lookup is asserted before it is dereferenced, here and in the long expectation below: a
  // missing slug ends the test instead of reading through null. The "<path" check matters as well,
  // since an empty drawing would let the later match pass with no logo in the button.
  for (const char* slug : {"google", "github"}) {
    ASSERT_NE(qovi_ui::icon::brands::find(slug), nullptr) << slug;
    EXPECT_THAT(std::string(qovi_ui::icon::brands::find(slug)->inner), ::testing::StartsWith("<path")) << slug;
  }
  EXPECT_THAT(p, HasSubstr(separator + R"(<div class="flex gap-2">)" + button + svg +
                           std::string(qovi_ui::icon::brands::find("google")->inner) + "</svg>Google</button>" +
                           button + svg + std::string(qovi_ui::icon::brands::find("github")->inner) +
                           "</svg>GitHub</button></div></div>"));
}

// The Text output serves as the reference. If some part of the body were escaped according to the
// context it is written in, its Script or Style bytes could differ from it.
TEST(FieldPage, SameBytesInEveryEscapeMode) {
  const std::string text = page();
  EXPECT_EQ(page(EscapeContext::Script), text);
  EXPECT_EQ(page(EscapeContext::Style), text);
}

// The generic checks receive the address of render(), so they run on the page's full output and
// not on the content() fragment used above.
TEST(FieldPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("field", &qovi_catalog::pages::field::render);
}

}  // namespace field_page_test
