// The Button page body: its twenty-one buttons, their classes and states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/button.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"

namespace button_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Button page's content into one string through qovi_test::html, which both tests then
// search. One test cuts the buttons out of it and compares them by position with buttons rendered
// straight from the component, so the expected list has to keep the page's order. The other checks
// the markup around the buttons: the opening, the section titles, the panels and the close. Each
// test renders the page afresh, so they share no state.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::button::content(cx); });
}

using Button = qovi_ui::button::Button<std::string_view>;
using qovi_ui::button::ButtonColor;
using qovi_ui::button::ButtonRadius;
using qovi_ui::button::ButtonSize;
using qovi_ui::button::ButtonVariant;

TEST(ButtonPage, WritesEveryButtonAsTheComponentDoes) {
  // The entries per group are 4 + 6 + 4 + 5 + 2 = 21. A field left out keeps the component's
  // default, so "Solid", "Primary" and both "Medium" entries set only their label. C++ wants
  // designated initializers in declaration order, hence color before variant and children last.
  const std::vector<Button> expected = {
      // Variants
      {.children = "Solid"},
      {.variant = ButtonVariant::Outline, .children = "Outline"},
      {.variant = ButtonVariant::Ghost, .children = "Ghost"},
      {.variant = ButtonVariant::Link, .children = "Link"},
      // Colors, solid then outline
      {.children = "Primary"},
      {.color = ButtonColor::Secondary, .children = "Secondary"},
      {.color = ButtonColor::Destructive, .children = "Destructive"},
      {.variant = ButtonVariant::Outline, .children = "Primary"},
      {.color = ButtonColor::Secondary, .variant = ButtonVariant::Outline, .children = "Secondary"},
      {.color = ButtonColor::Destructive, .variant = ButtonVariant::Outline, .children = "Destructive"},
      // Sizes
      {.size = ButtonSize::Sm, .children = "Small"},
      {.children = "Medium"},
      {.size = ButtonSize::Lg, .children = "Large"},
      {.size = ButtonSize::Icon, .children = "\xE2\x9A\x99"},
      // Border Radius
      {.radius = ButtonRadius::None, .children = "None"},
      {.radius = ButtonRadius::Sm, .children = "Small"},
      {.children = "Medium"},
      {.radius = ButtonRadius::Lg, .children = "Large"},
      {.radius = ButtonRadius::Full, .children = "Full"},
      // States: a loading button is disabled too, its spinner before the label
      {.disabled = qovi_ui::button::ReactiveAttr<bool>::fixed(true), .children = "Disabled"},
      {.loading = qovi_ui::button::ReactiveAttr<bool>::fixed(true), .children = "Loading"},
  };
  const std::vector<std::string> written = component_page::elements(page(), "<button", "</button>");
  // A fatal check, because the loop below indexes written by the size of expected; a missing
  // button would otherwise read past the end.
  ASSERT_EQ(written.size(), 21u);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(written[i], qovi_test::html(expected[i])) << "button " << i + 1;
  // The loading button: disabled, with the small spinner before the label.
  EXPECT_THAT(written[20], EndsWith(R"(" disabled>)" +
                                    qovi_test::html(qovi_ui::spinner::Spinner{.size = qovi_ui::spinner::SpinnerSize::Sm}) +
                                    "Loading</button>"));
}

TEST(ButtonPage, FrameAndSections) {
  const std::string body = page();
  EXPECT_THAT(body,
              StartsWith(
                  component_page::body_start("Button",
                                             "Interactive button component with multiple variants, colors, and sizes.") +
                  component_page::section_start("Variants", "Four visual styles: solid, outline, ghost, and link.") +
                  R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4"><button)"));
  EXPECT_THAT(component_page::section_titles(body),
              ElementsAre("Variants", "Colors", "Sizes", "Border Radius", "States"));
  // Only the Colors panel carries space-y-4, since it stacks two rows where the other panels hold
  // one.
  EXPECT_EQ(count(body,
                  component_page::section_start("Colors", "Primary, secondary, and destructive color schemes.") +
                      R"(<div class="bg-card border border-border rounded-lg p-6 space-y-4"><div class="flex flex-wrap gap-4">)"),
            1u);
  EXPECT_EQ(count(body, R"(</button></div><div class="flex flex-wrap gap-4"><button)"), 1u);  // the colours' row break
  // Sizes, Border Radius and States centre their rows with items-center. With the plain Variants
  // row and the Colors panel that accounts for the five sections.
  EXPECT_EQ(count(body,
                  R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap items-center gap-4">)"),
            3u);
  for (const auto& [title, explanation] :
       std::vector<std::pair<std::string_view, std::string_view>>{{"Sizes", "Four size options."},
                                                                  {"Border Radius", "Control the corner rounding."},
                                                                  {"States", "Disabled and loading states."}})
    EXPECT_EQ(count(body, component_page::section_start(title, explanation)), 1u) << title;
  // One match per section: the row, the panel and then the section close, with nothing between
  // them.
  EXPECT_EQ(count(body, "</div></div></section>"), 5u);
  EXPECT_THAT(body, EndsWith("Loading</button></div></div></section></div>"));
  // The leading space ties the match to the start of an attribute name, so a name that merely ends
  // in "id" would not count.
  EXPECT_EQ(count(body, " id=\""), 0u);
  EXPECT_EQ(count(body, " data-"), 0u);
}

}  // namespace button_page_test
