// The spinner: every size written whole, class and id, the markup writer with caller
// parts, and the recipe's axis.
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/tests/support_recipe.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"

namespace spinner_test {

using namespace qovi_ui::spinner;
using qovi_ui::spinner::recipe::SpinnerRecipe;
using qovi_test::html;

// The expected markup is cut where optional attributes may appear: the class goes between kSvg and
// kAria, the id between kAria and kPath. kPath starts with the bracket that ends the svg's open
// tag, so nothing can be added to the tag after it.
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" )"
    R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round")";
const std::string kBase = "lucide lucide-loader-circle animate-spin shrink-0";
const std::string kAria = R"( role="status" aria-label="Loading")";
const std::string kPath = R"(><path d="M21 12a9 9 0 1 1-6.219-8.56"></svg>)";

TEST(Spinner, EverySizeWritesItsClassAfterTheBase) {
  // Pairs each size with the one class it adds, apart from kSizes, so a changed row there shows up
  // as a mismatch. Lg, for example, must give the base class, a space and size-6.
  const std::pair<SpinnerSize, std::string> sizes[] = {{SpinnerSize::Sm, "size-3"},
                                                       {SpinnerSize::Default, "size-4"},
                                                       {SpinnerSize::Md, "size-5"},
                                                       {SpinnerSize::Lg, "size-6"},
                                                       {SpinnerSize::Xl, "size-8"}};
  for (const auto& [size, cls] : sizes)
    EXPECT_EQ(html(Spinner{.size = size}), kSvg + R"( class=")" + kBase + " " + cls + R"(")" + kAria + kPath) << cls;
}

TEST(Spinner, UserClassThenEscapedId) {
  // The caller's class comes last, after the size class, and the quote in the id becomes &quot; so
  // that it cannot end the attribute.
  EXPECT_EQ(html(Spinner{.class_ = "text-foreground", .id = R"(s"1)"}),
            kSvg + R"( class=")" + kBase + R"( size-4 text-foreground")" + kAria + R"( id="s&quot;1")" + kPath);
  // Empty values are treated differently: an empty class adds nothing to the list, not even a
  // space after size-4, while an empty id is still written because only its presence counts.
  EXPECT_EQ(html(Spinner{.class_ = "", .id = ""}),
            kSvg + R"( class=")" + kBase + R"( size-4")" + kAria + R"( id="")" + kPath);
}

TEST(Spinner, MarkupWriterWithoutPartsWritesNoClass) {
  // With no parts the class attribute is left out entirely, not written as class="", and the
  // absent id leaves nothing between kAria and kPath.
  EXPECT_EQ(html([](auto& cx) { write_spinner(cx, SpinnerClasses{}, std::nullopt); }), kSvg + kAria + kPath);
}

TEST(SpinnerRecipe, ReportsTheSizeAxis) {
  const auto d = SpinnerRecipe{}.variant_metadata();
  // Stops the test here if the count is wrong, since the lines below index into the vector.
  ASSERT_EQ(d.size(), 1u);
  recipe_test::expect_axis(d[0], {"size", "SpinnerSize", "Default", "default", true});
  ASSERT_EQ(d[0].options.size(), 5u);
  EXPECT_EQ(d[0].options[0].label, "Sm");
  EXPECT_EQ(d[0].options[0].value, "sm");
  EXPECT_EQ(d[0].options[4].value, "xl");
  EXPECT_EQ(d[0].options[4].classes, "size-8");
  // The flag follows whether a size was set at all: the recipe passes !size.has_value(), which is
  // false once Lg is given.
  EXPECT_FALSE(SpinnerRecipe{.size = SpinnerSize::Lg}.variant_metadata()[0].uses_default);
}

}  // namespace spinner_test
