// The Badge page: 21 badges from the component and 3 icon badges in six sections, with
// extra classes last and self-closed icon shapes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/badge.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"

namespace badge_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_ui::badge::BadgeVariant;

// Checks the Badge page body, mostly by pulling pieces out of the rendered string and comparing
// them as ordered lists. badges() captures each badge from its variant value up to its closing
// tag, and shown() builds the same slice from the component's own variant table, so the two can be
// compared directly. The remaining tests cover section layout, the plain count buttons and the
// member rows, whose initials and addresses are worked out again from the names.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::badge::content(cx); });
}

// A badge from its variant value on: `default" class="... extra">text`.
std::string shown(BadgeVariant variant, std::string_view inside, std::string_view extra = {}) {
  // Variant text and classes come from the component's table rather than literals, so a restyled
  // variant does not break this test, while a wrong variant, label or class order does.
  const auto& row = qovi_ui::variant_rows::row(qovi_ui::badge::kVariants, variant);
  std::string out =
      std::string(row.text) + R"(" class=")" + std::string(qovi_ui::badge::kBaseClass) + ' ' + std::string(row.classes);
  // Extra classes follow the variant's, with a space added only when there are some: Outline with
  // "rounded-full" ends in ' rounded-full">Rounded'.
  if (!extra.empty()) out += ' ' + std::string(extra);
  return out + R"(">)" + std::string(inside);
}

std::vector<std::string> badges(const std::string& markup) {
  // The lazy match stops at the first "</span>", which is the badge's own only while badges
  // contain no span; the text and svg icons used here meet that. "[\s\S]" lets the content run
  // over line breaks, which a plain dot would not.
  return qovi_catalog_test::all_matches(markup,
                                        R"re(<span data-badge="" data-variant="([^"]*" class="[^"]*">[\s\S]*?)</span>)re");
}

constexpr std::string_view kIconOpen =
    R"(<svg class="size-3" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)";

// Wraps shapes in the small svg used inside badges; the shapes must be written self-closed, as the
// page writes them.
std::string icon(std::string_view shapes) { return std::string(kIconOpen) + std::string(shapes) + "</svg>"; }

TEST(BadgePage, EveryBadgeInPageOrder) {
  const std::string markup = page();
  // Places a count badge over the top right corner of its button; the minimum width keeps a single
  // digit such as "3" from becoming too narrow.
  constexpr std::string_view kCount = "absolute -top-2 -right-2 px-1.5 min-w-[1.25rem] h-5 justify-center";
  // Sections follow each other as 6 variants, 4 statuses, 3 icons, 3 counts, 3 in context and 5
  // custom, 24 in all. "Pending" is listed twice because two sections show it.
  const std::vector<std::string> expected = {
      shown(BadgeVariant::Default, "Default"),
      shown(BadgeVariant::Secondary, "Secondary"),
      shown(BadgeVariant::Destructive, "Destructive"),
      shown(BadgeVariant::Outline, "Outline"),
      shown(BadgeVariant::Success, "Success"),
      shown(BadgeVariant::Warning, "Warning"),
      shown(BadgeVariant::Success, "Active"),
      shown(BadgeVariant::Warning, "Pending"),
      shown(BadgeVariant::Destructive, "Expired"),
      shown(BadgeVariant::Secondary, "Draft"),
      shown(BadgeVariant::Default,
            icon(R"(<path d="M12 2v20M17 5H9.5a3.5 3.5 0 0 0 0 7h5a3.5 3.5 0 0 1 0 7H6"/>)") + "Premium", "gap-1"),
      shown(BadgeVariant::Success, icon(R"(<polyline points="20 6 9 17 4 12"/>)") + "Verified", "gap-1"),
      shown(BadgeVariant::Destructive,
            icon(R"(<line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/>)") + "Blocked", "gap-1"),
      shown(BadgeVariant::Destructive, "3", kCount),
      shown(BadgeVariant::Default, "12", kCount),
      shown(BadgeVariant::Warning, "99+", kCount),
      shown(BadgeVariant::Success, "Admin"),
      shown(BadgeVariant::Secondary, "Member"),
      shown(BadgeVariant::Warning, "Pending"),
      shown(BadgeVariant::Outline, "Rounded", "rounded-full"),
      shown(BadgeVariant::Default, "Blue", "bg-blue-500 hover:bg-blue-500/80"),
      shown(BadgeVariant::Default, "Purple", "bg-purple-500 hover:bg-purple-500/80"),
      shown(BadgeVariant::Default, "Pink", "bg-pink-500 hover:bg-pink-500/80"),
      shown(BadgeVariant::Outline, "Dashed", "border-dashed"),
  };
  EXPECT_THAT(badges(markup), ElementsAreArray(expected));
  // Equal counts here and on the next check mean that the page has no svg besides the three badge
  // icons, each with the small size class.
  EXPECT_EQ(qovi_test::count(markup, "<svg"), 3u);
  EXPECT_EQ(qovi_test::count(markup, " class=\"size-3\""), 3u);
}

TEST(BadgePage, SectionsAndTheirLayouts) {
  const std::string markup = page();
  EXPECT_THAT(component_page::section_titles(markup), ElementsAre("Variants", "Status Indicators", "With Icons",
                                                                  "Notification Counts", "In Context", "Custom Styling"));
  EXPECT_THAT(markup,
              StartsWith(component_page::body_start("Badge", "Displays a badge or a component that looks like a badge.")));
  EXPECT_THAT(markup, ::testing::EndsWith(R"(border-dashed">Dashed</span></div></div></section></div>)"));
  // Matches a badge placed directly inside a centred cell, the layout of the six variants.
  EXPECT_EQ(qovi_test::count(markup, R"(<div class="text-center"><span data-badge="")"), 6u);
  // The count buttons are plain markup: no type, no hooks.
  const auto buttons = component_page::start_tags(markup, "<button");
  ASSERT_EQ(buttons.size(), 3u);
  // Whole start tags are compared, so any added attribute, including a type, fails the check.
  for (const std::string& b : buttons)
    EXPECT_EQ(b,
              R"(<button class="inline-flex items-center justify-center rounded-md bg-secondary px-4 py-2 text-sm font-medium text-secondary-foreground">)");
  EXPECT_THAT(qovi_test::values_between(markup, "text-secondary-foreground\">", "</button>"),
              ElementsAre("Inbox", "Messages", "Alerts"));
  // Requires the count badge to follow its button with nothing between, here for the first of the
  // three.
  EXPECT_THAT(markup,
              HasSubstr(R"(text-secondary-foreground">Inbox</button><span data-badge="" data-variant="destructive")"));
}

TEST(BadgePage, MembersHaveInitialsNameAndAddressFromTheFirstName) {
  const std::string markup = page();
  const auto initials =
      qovi_test::values_between(markup, R"(flex items-center justify-center text-muted-foreground font-medium">)",
                                "</div>");
  const auto names = qovi_test::values_between(markup, R"(<p class="text-sm font-medium text-foreground">)", "</p>");
  const auto emails = qovi_test::values_between(markup, R"(<p class="text-xs text-muted-foreground">)", "</p>");
  // The three sizes are asserted first because the loop reads all three lists at the same index.
  ASSERT_EQ(initials.size(), 3u);
  ASSERT_EQ(names.size(), 3u);
  ASSERT_EQ(emails.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    const std::size_t space = names[i].find(' ');
    // Without a space there would be no second name to take an initial from, and the index below
    // would be wrong.
    ASSERT_NE(space, std::string::npos);
    // First letter of the name plus the letter after the first space, so "Ann Lee" must show "AL".
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(initials[i], (std::string{names[i][0], names[i][space + 1]}));
    std::string first = names[i].substr(0, space);
    // Lowers ASCII capitals only and leaves other characters as they are, so "Ann" becomes "ann"
    // and the address must start with "ann@".
    for (char& c : first) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_THAT(emails[i], StartsWith(first + "@"));
  }
  // Each row ends with its badge.
  EXPECT_THAT(markup, HasSubstr(R"(</p></div></div><span data-badge="" data-variant="warning")"));
}

TEST(BadgePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("badge", &qovi_catalog::pages::badge::render);
}

}  // namespace badge_page_test
