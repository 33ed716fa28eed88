// The Sheet page body: six closed sheets, their sides, triggers, panels and the profile form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/sheet.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/overlay_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace sheet_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Sheet page body and compares it with markup assembled from the sheet, label and
// input components themselves. The helpers work from the inside out: row() builds a form line,
// sheet() wraps a header and the remaining panel content in a trigger and panel, and the first
// test joins the results with the section frames into the complete body. What is really under test
// is therefore the page's choice of texts, sides and classes, not the components' own output. The
// escape context is a parameter so that one test can repeat the rendering in different contexts.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::sheet::content(cx); }, escape);
}

using qovi_ui::sheet::SheetSide;

// The only class the page gives a trigger: the outline classes the trigger's own end with.
constexpr std::string_view kOutline =
    "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";

// Describes one sheet for sheet(). The test fills it by position, and most fields are string
// views, so two swapped texts would still compile: keep the field order in step with the braced
// lists. An empty trigger_more or own_class means that the page gives no class. The views point at
// literals, while rest owns its text because the form is put together at run time.
struct Expected {
  std::string_view trigger, trigger_more;
  SheetSide side;
  std::string_view own_class, title, description;
  std::string rest;  // the panel after the header
};

// Turns "" into nullopt, so that the component is given no class at all instead of an empty one.
// For "sm:max-w-lg" the result is an optional holding that text.
std::optional<std::string_view> given(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

// The root, trigger, portal and panel as the components write them, around the page's
// header texts and the rest of its panel.
std::string sheet(const Expected& e) {
  using namespace qovi_ui::sheet;
  using overlay_page::Markup;
  // Title and description are rendered first and passed on as finished markup, because the panel
  // takes a single child: this header followed by e.rest.
  const std::string header = html(SheetHeader<Markup>{
      .children = Markup{html(SheetTitle<>{.children = e.title}) + html(SheetDescription<>{.children = e.description})}});
  return html(Sheet<SheetTrigger<>, SheetContent<Markup>>{
      .trigger = SheetTrigger<>{.class_ = given(e.trigger_more), .children = e.trigger},
      .content = SheetContent<Markup>{.side = e.side, .class_ = given(e.own_class), .children = Markup{header + e.rest}}});
}

// A form row: the label and the text input as the components write them, in the row's grid.
std::string row(std::string_view id, std::string_view label, std::string_view value) {
  // The same id goes to the label's target and to the input, which is what links the two. In the
  // four-column grid the label takes one column and the input the other three.
  return R"(<div class="grid grid-cols-4 items-center gap-4">)" +
         html(qovi_ui::label::Label{.text = label, .html_for = id, .class_ = "text-right"}) +
         html(qovi_ui::input::Input{.class_ = "col-span-3", .id = id, .value = value}) + "</div>";
}

TEST(SheetPage, WritesTheSixClosedSheetsInFull) {
  using qovi_ui::sheet::SheetClose, qovi_ui::sheet::SheetFooter, overlay_page::Markup;
  // Built from the innermost part outwards: the solid button sits in a close element, which the
  // footer below wraps in turn.
  const std::string save = html(SheetClose<Markup>{.children = Markup{overlay_page::solid("Save changes")}});
  const std::string form = R"(<div class="grid gap-4 py-4">)" + row("name", "Name", "Maria") +
                           row("username", "Username", "@maria") + "</div>" +
                           html(SheetFooter<Markup>{.children = Markup{save}});
  // Just the start tag, so each section in the expected text has to close this div itself.
  const std::string card = R"(<div class="bg-card border border-border rounded-lg p-6">)";
  // The closing tags follow the nesting. Most sections end with </div></section>, but Side
  // Variants needs one more </div> for the flex row around its four sheets, and the last </div> of
  // all closes the page.
  const std::string expected =
      component_page::body_start("Sheet",
                                 "A panel that slides in from the edge of the screen. Built on the Dialog primitive.") +
      component_page::section_start("Default", "Opens from the right side by default.") + card +
      sheet({"Open Sheet", "", SheetSide::Right, "", "Edit Profile",
             "Make changes to your profile here. Click save when you're done.", form}) +
      "</div></section>" + component_page::section_start("Side Variants", "The sheet can slide in from any edge.") +
      card + R"(<div class="flex flex-wrap gap-4">)" +
      sheet({"Top", kOutline, SheetSide::Top, "", "Top Sheet", "This sheet slides down from the top.", ""}) +
      sheet({"Right", kOutline, SheetSide::Right, "", "Right Sheet", "This sheet slides in from the right.", ""}) +
      sheet({"Bottom", kOutline, SheetSide::Bottom, "", "Bottom Sheet", "This sheet slides up from the bottom.", ""}) +
      sheet({"Left", kOutline, SheetSide::Left, "", "Left Sheet", "This sheet slides in from the left.", ""}) +
      "</div></div></section>" +
      component_page::section_start("Custom Size", "Override the default width with a custom class.") + card +
      sheet(
          {"Wide Sheet", "", SheetSide::Right, "sm:max-w-lg", "Wide Sheet",
           "This sheet is wider than the default sm:max-w-sm.",
           R"(<div class="py-4 text-sm text-muted-foreground">Use the class prop on SheetContent to override the max-width.</div>)"}) +
      "</div></section></div>";
  // Compares the complete body, so even a stray space between two sections fails the test.
  EXPECT_EQ(page(), expected);
}

TEST(SheetPage, NoSheetHasAnIdAndTheSideTriggersRepeatTheOutline) {
  const std::string body = page();
  EXPECT_EQ(count(body, "data-dialog-id"), 0u);
  // One default sheet, four side variants and one wide sheet make six roots, all closed at first.
  EXPECT_EQ(count(body, R"(<div data-dialog-root="" data-state="closed">)"), 6u);
  // The default sheet, the Right variant and the wide sheet.
  EXPECT_EQ(count(body, R"(data-side="right")"), 3u);
  // The side triggers add the outline classes after the trigger's own, which end with them:
  // written twice, no deduplication.
  EXPECT_THAT(qovi_ui::dialog::kTriggerClass, EndsWith(kOutline));
  // The closing quote and bracket require the class list to end after the second copy. The count
  // is four, as the default and wide sheets add nothing to their triggers.
  EXPECT_EQ(count(body, std::string(qovi_ui::dialog::kTriggerClass) + " " + std::string(kOutline) + R"(">)"), 4u);
  // The page's width is put after the component's default and both stay in the class list.
  EXPECT_EQ(count(body, "sm:max-w-sm sm:max-w-lg"), 1u);
  // The apostrophe is written as it is, not as a character reference.
  EXPECT_EQ(count(body, "you're"), 1u);
  // Every label names an input on the page.
  EXPECT_EQ(count(body, R"(for="name")"), 1u);
  // The opening quote keeps id="username" from matching, so the count is for this input alone.
  EXPECT_EQ(count(body, R"(id="name")"), 1u);
  EXPECT_EQ(count(body, R"(for="username")"), 1u);
  EXPECT_EQ(count(body, R"(id="username")"), 1u);
}

TEST(SheetPage, SameBytesInEveryEscapeContextAndEveryRender) {
  // The function itself is passed, not its result, so the helper can call it again with other
  // escape contexts.
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(SheetPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("sheet", &qovi_catalog::pages::sheet::render);
}

}  // namespace sheet_page_test
