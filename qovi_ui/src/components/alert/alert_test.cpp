// The alert: both variants whole, extra classes, escaping, title and description, and
// the recipe's axis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/tests/support_recipe.hpp"

using namespace qovi_ui::alert;
using qovi_ui::alert::recipe::AlertRecipe;
using namespace qovi_test::names;

namespace {

// The class text both variants share, kept without a trailing space: the expected strings below
// add the space and then the variant's own classes. It is written out by hand, so a class changed
// in the component makes the whole-markup comparisons fail until this text is changed too.
const std::string kFixed = "relative w-full rounded-lg border px-4 py-3 text-sm [&>svg]:size-4 [&>svg]:text-current";

TEST(Alert, EachVariantWritesItsDataValueAndClasses) {
  EXPECT_EQ(html(Alert{.children = "This is a default alert."}),
            R"(<div data-alert="" data-variant="default" role="alert" class=")" + kFixed +
                R"( bg-card text-card-foreground">This is a default alert.</div>)");
  EXPECT_EQ(html(Alert{.children = "x", .variant = AlertVariant::Destructive}),
            R"(<div data-alert="" data-variant="destructive" role="alert" class=")" + kFixed +
                R"( text-destructive bg-destructive/5 border-destructive/20">x</div>)");
}

// Extra classes come last, after the variant's own and one space. A class_ that is set but empty
// must give the same markup as one left unset, with no stray space before the closing quote. The
// title and description also show that a part without children still writes its element.
TEST(Alert, ExtraClassesAndEmptyOnes) {
  EXPECT_THAT(html(Alert{.class_ = "mt-4"}), HasSubstr(R"(bg-card text-card-foreground mt-4">)"));
  EXPECT_EQ(html(Alert{.class_ = ""}), html(Alert{}));
  EXPECT_EQ(html(AlertTitle{.class_ = ""}),
            R"(<h5 data-alert-title="" class="mb-1 font-medium leading-none tracking-tight"></h5>)");
  EXPECT_EQ(html(AlertDescription{.class_ = "x y"}),
            R"(<div data-alert-description="" class="text-sm [&_p]:leading-relaxed x y"></div>)");
}

// In element text only the angle bracket and the ampersand are replaced here; a double quote
// cannot end anything there, so it stays. The leading ">" and trailing "</" in the expected text
// pin it as the element's entire content.
TEST(Alert, TextIsEscapedQuotesStay) {
  for (const std::string& out :
       {html(Alert{.children = R"(1 < 2 & "3")"}), html(AlertTitle{.children = R"(1 < 2 & "3")"}),
        html(AlertDescription{.children = R"(1 < 2 & "3")"})})
    EXPECT_THAT(out, HasSubstr(R"(>1 &lt; 2 &amp; "3"</)"));
}

// Seq passes two parts of different types as one child. They are written in the order given, with
// nothing between them, inside the alert's own div.
TEST(Alert, HoldsATitleAndADescription) {
  EXPECT_EQ(html(Alert{.children = Seq{AlertTitle{.children = "Heads up!"}, AlertDescription{.children = "Body"}}}),
            R"(<div data-alert="" data-variant="default" role="alert" class=")" + kFixed +
                R"( bg-card text-card-foreground">)"
                R"(<h5 data-alert-title="" class="mb-1 font-medium leading-none tracking-tight">Heads up!</h5>)"
                R"(<div data-alert-description="" class="text-sm [&_p]:leading-relaxed">Body</div></div>)");
}

TEST(AlertRecipe, ReportsTheVariantAxis) {
  const auto unset = AlertRecipe{}.variant_metadata();
  // ASSERT ends the test on a wrong count, so the indexing of unset[0] below, and of options[1]
  // after the second ASSERT, never reads past the end.
  ASSERT_EQ(unset.size(), 1u);
  recipe_test::expect_axis(unset[0], {"variant", "AlertVariant", "Default", "default", true});
  ASSERT_EQ(unset[0].options.size(), 2u);
  EXPECT_EQ(unset[0].options[1].label, "Destructive");
  EXPECT_EQ(unset[0].options[1].value, "destructive");
  EXPECT_EQ(unset[0].options[1].classes, "text-destructive bg-destructive/5 border-destructive/20");
  EXPECT_EQ(unset[0].options[0].classes, "bg-card text-card-foreground");
  // Setting the variant, even without changing anything else, turns the axis's uses_default flag
  // off.
  EXPECT_FALSE(AlertRecipe{.variant = AlertVariant::Destructive}.variant_metadata()[0].uses_default);
}

}  // namespace
