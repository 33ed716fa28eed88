// The Card page: five sections of cards on the page background, six buttons, one badge
// and a static form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/card.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/regex.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace card_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Card page's content into one string for the tests to search. The examples are cut
// out of it by section, and later tests pick them by index, from 0 for the basic card to 4 for
// custom styling, so the section order matters to them. Expected buttons come from the shared
// button helper, while card markup is written out literally. The tests that index the examples
// first make sure there are five.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::card::content(cx); });
}

// Serves both as the cutting mark for examples() and as the start of expected markup, so a change
// to the panel's classes on the page must be made here too. The cards use bg-card, and the panel
// behind them bg-background.
constexpr std::string_view kPanel = R"(<div class="bg-background border border-border rounded-lg p-6">)";

// Each section's example, from its panel up to the section's end.
std::vector<std::string> examples(std::string_view markup) {
  return component_page::elements(markup, kPanel, "</section>");
}

// Expected markup of an outline button with this label, built by the same helper as solid() so
// that the two differ only in variant.
std::string outline(std::string_view text) {
  return component_page::button({.variant = qovi_ui::button::ButtonVariant::Outline}, text);
}
// Empty options leave the variant at its default, which is the solid look.
std::string solid(std::string_view text) { return component_page::button({}, text); }

TEST(CardPage, SectionsOnThePageBackground) {
  const std::string markup = page();
  EXPECT_THAT(component_page::section_titles(markup),
              ElementsAre("Basic Card", "Card with Form", "Multiple Cards", "Card with Badge", "Custom Styling"));
  // The prefix runs through the first card's opening tag, so nothing may slip in between the
  // section heading, the panel and the card. kPanel is turned into a std::string because a
  // string_view cannot be joined with +.
  EXPECT_THAT(
      markup,
      StartsWith(
          component_page::body_start("Card", "Displays a card with header, content, and footer.") +
          component_page::section_start("Basic Card", "A simple card with header, content, and footer sections.") +
          std::string(kPanel) +
          R"(<div class="max-w-sm"><div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm">)"));
  EXPECT_EQ(examples(markup).size(), 5u);
  // No panel on this page may use the card background that other component pages use for theirs.
  EXPECT_EQ(qovi_test::count(markup, "bg-card border border-border"), 0u);
  // Eight cards over the five sections: 1 + 1 + 3 + 1 + 2. The empty value followed by class keeps
  // data-card-header and the other part names out of the count.
  EXPECT_EQ(qovi_test::count(markup, R"(<div data-card="" class=")"), 8u);
  // The three footers belong to the basic, form and badge cards; each holds one outline and one
  // solid button.
  EXPECT_EQ(qovi_test::count(markup, "data-card-footer"), 3u);
  // Eight cards less the two custom ones, which have a title but no description.
  EXPECT_EQ(qovi_test::count(markup, "data-card-description"), 6u);
  EXPECT_THAT(markup, EndsWith("styling.</p></div></div></div></div></section></div>"));
}

TEST(CardPage, ButtonsAreOutlineThenSolid) {
  const std::string markup = page();
  // Whole elements are compared in page order, so the list fixes the classes, the labels and the
  // pairing: the outline button of each footer comes before the solid one.
  EXPECT_THAT(component_page::elements(markup, "<button", "</button>"),
              ElementsAre(outline("Dismiss"), solid("View All"), outline("Cancel"), solid("Deploy"), outline("Revoke"),
                          solid("Regenerate")));
  // Here the solid button sits in an ml-auto wrapper that pushes it to the right; the form card's
  // footer spreads its two buttons with justify-between instead.
  EXPECT_THAT(markup, HasSubstr(R"(<div data-card-footer="" class="flex items-center p-6 pt-0">)" + outline("Dismiss") +
                                R"(<div class="ml-auto">)" + solid("View All") + "</div></div>"));
  // The form card's footer repeats "flex": base class and extra class both hold it.
  EXPECT_THAT(markup, HasSubstr(R"(<div data-card-footer="" class="flex items-center p-6 pt-0 flex justify-between">)" +
                                outline("Cancel") + solid("Deploy") + "</div>"));
}

TEST(CardPage, FormAndStatAndKeyCards) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 5u);
  // The label's for and the input's id must both be "name", or a click on the label would no
  // longer focus the field. The match stops at the opening of class, so the input's styling is
  // left free.
  EXPECT_THAT(
      parts[1],
      HasSubstr(
          R"(<label class="text-sm font-medium text-foreground" for="name">Name</label><input type="text" id="name" placeholder="Name of your project" class=")"));
  // The text between the marks still holds the value's end, so an entry reads value, quote,
  // bracket, label: the second option gives next">Next.js.
  EXPECT_THAT(qovi_test::values_between(parts[1], "<option value=\"", "</option>"),
              ElementsAre("\">Select a framework", "next\">Next.js", "remix\">Remix", "astro\">Astro", "vite\">Vite"));
  // No option is preselected, so a browser shows the first one, "Select a framework".
  EXPECT_THAT(parts[1], Not(HasSubstr("selected")));

  EXPECT_THAT(qovi_test::values_between(parts[2], R"(<div class="text-2xl font-bold text-foreground">)", "</div>"),
              ElementsAre("$45,231.89", "+2,350", "+573"));
  EXPECT_THAT(qovi_test::values_between(parts[2], R"(<p class="text-xs text-muted-foreground">)", "</p>"),
              ElementsAre("+20.1% from last month", "+180.1% from last month", "+201 since last hour"));
  EXPECT_EQ(qovi_test::count(parts[2], "data-card-footer"), 0u);

  // The badge stands in the header's row after the title; the description follows the row.
  EXPECT_THAT(
      parts[3],
      HasSubstr(
          R"(<div class="flex items-center justify-between"><h3 data-card-title="" class="leading-none font-semibold tracking-tight">API Key</h3><span data-badge="" data-variant="success" class="inline-flex items-center rounded-md px-2.5 py-0.5 text-xs font-medium transition-colors focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 bg-green-600 text-white shadow hover:bg-green-600/80">Active</span></div><p data-card-description="" class="text-sm text-muted-foreground">Manage your API key and permissions.</p></div>)"));
  const auto key = qovi_test::values_between(parts[3], R"(<span class="font-mono text-foreground">)", "</span>");
  ASSERT_EQ(key.size(), 1u);
  // The whole text must match: the prefix, three literal dots and exactly four lowercase letters
  // or digits. Each backslash is doubled for C++, and the pattern itself sees an escaped dot.
  EXPECT_THAT(key[0], qovi_test::FullyMatchesExtended("sk_live_\\.\\.\\.[a-z0-9]{4}"));
  // The class must be exactly text-foreground, so the key above, with font-mono in front, is not
  // among these two values.
  EXPECT_THAT(qovi_test::values_between(parts[3], R"(<span class="text-foreground">)", "</span>"),
              ElementsAre("Mar 1, 2024", "2 hours ago"));
}

TEST(CardPage, CustomCardsHaveATitleOnly) {
  const auto parts = examples(page());
  ASSERT_EQ(parts.size(), 5u);
  // The full section is compared, so any extra part, such as a description or a footer, fails
  // here. Extra classes follow the base classes on the card and the title.
  EXPECT_EQ(parts[4],
            std::string(kPanel) +
                R"(<div class="grid grid-cols-1 md:grid-cols-2 gap-6"><div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm border-border bg-accent dark:border-blue-800 dark:bg-blue-950"><div data-card-header="" class="flex flex-col gap-1.5 p-6"><h3 data-card-title="" class="leading-none font-semibold tracking-tight text-blue-900 dark:text-blue-100">Info</h3></div><div data-card-content="" class="p-6 pt-0"><p class="text-sm text-accent-foreground dark:text-blue-200">This is an informational card with custom blue styling.</p></div></div><div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm border-green-200 bg-green-50 dark:border-green-800 dark:bg-green-950"><div data-card-header="" class="flex flex-col gap-1.5 p-6"><h3 data-card-title="" class="leading-none font-semibold tracking-tight text-green-900 dark:text-green-100">Success</h3></div><div data-card-content="" class="p-6 pt-0"><p class="text-sm text-green-800 dark:text-green-200">This is a success card with custom green styling.</p></div></div></div></div></section>)");
}

TEST(CardPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("card", &qovi_catalog::pages::card::render);
}

}  // namespace card_page_test
