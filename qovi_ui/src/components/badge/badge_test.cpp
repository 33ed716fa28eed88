// The badge: every variant written whole, the user class, absent children, escaping, and
// the recipe's axis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/tests/support_recipe.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"

namespace badge_test {

using namespace qovi_ui::badge;
using qovi_ui::badge::recipe::BadgeRecipe;
using qovi_test::html;

// Expected markup is assembled from this literal copy of the base class and the rows of
// kVariantCases, then compared with what the badge renders. The recipe test reads the same rows,
// so rendering and metadata are held to one table. Changing a class in the component means
// changing it here as well.
const std::string kBase =
    "inline-flex items-center rounded-md px-2.5 py-0.5 text-xs font-medium transition-colors focus:outline-none "
    "focus:ring-2 focus:ring-ring focus:ring-offset-2";

// One expected row: the data-variant value and the classes that follow the base after a space.
struct VariantCase {
  BadgeVariant variant;
  std::string data_value;
  std::string classes;
};

// The order matters: the recipe test compares row i with option i, so a new variant must take the
// same position here as in the component's table.
const VariantCase kVariantCases[] = {
    {BadgeVariant::Default, "default", "bg-primary text-primary-foreground shadow hover:bg-primary/80"},
    {BadgeVariant::Secondary, "secondary", "bg-secondary text-secondary-foreground hover:bg-secondary/80"},
    {BadgeVariant::Destructive, "destructive",
     "bg-destructive text-destructive-foreground shadow hover:bg-destructive/80"},
    {BadgeVariant::Outline, "outline", "border border-input text-foreground bg-background"},
    {BadgeVariant::Success, "success", "bg-green-600 text-white shadow hover:bg-green-600/80"},
    {BadgeVariant::Warning, "warning", "bg-yellow-500 text-white shadow hover:bg-yellow-500/80"},
};

TEST(Badge, EveryVariantWritesItsDataValueAndClassAfterTheBase) {
  for (const VariantCase& c : kVariantCases) {
    // The streamed data value names the failing row, since all variants share this one
    // expectation.
    EXPECT_EQ(html(Badge{.variant = c.variant, .children = "New"}), R"(<span data-badge="" data-variant=")" +
                                                                        c.data_value + R"(" class=")" + kBase + " " +
                                                                        c.classes + R"(">New</span>)")
        << c.data_value;
  }
}

TEST(Badge, DefaultsToTheDefaultVariant) {
  EXPECT_EQ(html(Badge{.children = "v1"}),
            R"(<span data-badge="" data-variant="default" class=")" + kBase +
                R"( bg-primary text-primary-foreground shadow hover:bg-primary/80">v1</span>)");
}

TEST(Badge, UserClassIsTheThirdPartOnlyWhenNotEmpty) {
  // The string stops before the closing quote of the class attribute, so each expectation below
  // supplies its own ending. "ml-2" must bring its own leading space, while an empty class must
  // leave no space behind.
  const std::string open = R"(<span data-badge="" data-variant="outline" class=")" + kBase +
                           " border border-input text-foreground bg-background";
  EXPECT_EQ(html(Badge{.variant = BadgeVariant::Outline, .class_ = "ml-2"}), open + R"( ml-2"></span>)");
  EXPECT_EQ(html(Badge{.variant = BadgeVariant::Outline, .class_ = ""}), open + R"("></span>)");
}

TEST(Badge, AbsentChildrenWriteNothingBetweenTheTags) {
  // The closing tag comes straight after the opening one, as the default children are empty text.
  EXPECT_THAT(html(Badge{}), testing::EndsWith(R"(hover:bg-primary/80"></span>)"));
}

TEST(Badge, TextIsEscapedAndComponentsRenderInPlace) {
  EXPECT_THAT(html(Badge{.children = "Tom & <Jerry>"}), testing::EndsWith(">Tom &amp; &lt;Jerry&gt;</span>"));
  // The outer badge's type names the inner one as its children. The leading bracket in the
  // expected substring closes the outer tag, so the inner badge must start right there, as markup
  // and not as escaped text.
  const Badge<Badge<>> nested{.children = Badge<>{.variant = BadgeVariant::Warning, .children = "!"}};
  EXPECT_THAT(html(nested), testing::HasSubstr(R"(><span data-badge="" data-variant="warning")"));
}

TEST(BadgeRecipe, ReportsTheVariantAxisFromTheSameRows) {
  const auto unset = BadgeRecipe{}.variant_metadata();
  ASSERT_EQ(unset.size(), 1u);
  const auto& d = unset[0];
  recipe_test::expect_axis(d, {"variant", "BadgeVariant", "Default", "default", true});
  const char* labels[] = {"Default", "Secondary", "Destructive", "Outline", "Success", "Warning"};
  // This check also bounds the loop: labels and kVariantCases must both have as many entries as
  // there are options.
  ASSERT_EQ(d.options.size(), std::size(kVariantCases));
  for (std::size_t i = 0; i < d.options.size(); ++i) {
    EXPECT_EQ(d.options[i].label, labels[i]);
    EXPECT_EQ(d.options[i].value, kVariantCases[i].data_value);
    EXPECT_EQ(d.options[i].classes, kVariantCases[i].classes);
  }

  const auto set = BadgeRecipe{.variant = BadgeVariant::Success}.variant_metadata();
  // Success is chosen, so the axis no longer counts as using its default.
  EXPECT_FALSE(set[0].uses_default);
  EXPECT_EQ(set[0].default_value, "default");  // the reported default never follows the choice
}

}  // namespace badge_test
