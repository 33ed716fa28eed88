// The button recipe: class composition from arguments and choices, and its four axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_ui/src/components/button/recipe.hpp"
#include "qovi_ui/tests/support_recipe.hpp"

namespace button_recipe_test {

using namespace qovi_ui::button::recipe;

// Copies each part into an owned string, so a comparison checks the number of parts and their
// order as well as their text.
template <std::size_t N>
std::vector<std::string> parts(const qovi_core::shared::ClassParts<N>& p) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < p.size(); ++i) out.emplace_back(p[i]);
  return out;
}

using V = std::vector<std::string>;

TEST(ButtonRecipe, Classes) {
  // The base must be cleared by hand, because it defaults to the button's own base class. An empty
  // base is skipped rather than added, so the list has no elements, not one empty string.
  EXPECT_EQ(parts(ButtonRecipe{.base = ""}.classes()), V{});
  const ButtonRecipe lg{.base = "btn", .size = ButtonSize::Lg};
  // The recipe holds Lg but the argument Sm wins, and only one size part is added.
  EXPECT_EQ(parts(lg.classes(ButtonSize::Sm)), (V{"btn", "h-8 gap-1.5 px-3 has-[>svg]:px-2.5"}));
  EXPECT_EQ(parts(lg.classes()), (V{"btn", "h-10 px-6 has-[>svg]:px-4"}));
  // The variant takes no part: a colour gives its Solid class.
  EXPECT_EQ(parts(ButtonRecipe{.base = "", .variant = ButtonVariant::Outline, .color = ButtonColor::Destructive}.classes()),
            (V{"bg-destructive text-white shadow-xs hover:bg-destructive/80 focus-visible:ring-destructive/20 "
               "dark:focus-visible:ring-destructive/40"}));
  // Colour before radius; arguments win over the recipe's choices.
  EXPECT_EQ(parts(ButtonRecipe{.base = "b", .radius = ButtonRadius::Sm, .color = ButtonColor::Primary}
                      .classes(std::nullopt, ButtonColor::Secondary, ButtonRadius::Full)),
            (V{"b", "bg-secondary text-secondary-foreground hover:bg-secondary/80", "rounded-full"}));
}

TEST(ButtonRecipe, VariantMetadata) {
  // Only the size is chosen, so its last field is false and the other three are true. The reported
  // default stays Md, not the recipe's Sm.
  const auto d = ButtonRecipe{.size = ButtonSize::Sm}.variant_metadata();
  // This has to be an ASSERT: the lines below index d[0] to d[3], and a shorter vector would be
  // read past its end.
  ASSERT_EQ(d.size(), 4u);
  recipe_test::expect_axis(d[0], {"size", "ButtonSize", "Md", "md", false});
  recipe_test::expect_axis(d[1], {"color", "ButtonColor", "Primary", "primary", true});
  recipe_test::expect_axis(d[2], {"variant", "ButtonVariant", "Solid", "solid", true});
  recipe_test::expect_axis(d[3], {"radius", "ButtonRadius", "Md", "md", true});
  const std::size_t counts[] = {6, 3, 4, 5};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d[i].options.size(), counts[i]) << d[i].name;
  // Options keep the row order, so index 4 is IconSm after Sm, Md, Lg and Icon. Its label and
  // value differ in spelling.
  EXPECT_EQ(d[0].options[4].label, "IconSm");
  EXPECT_EQ(d[0].options[4].value, "icon-sm");
  EXPECT_EQ(d[0].options[4].classes, "size-8");
  EXPECT_EQ(d[1].options[1].classes, "bg-secondary text-secondary-foreground hover:bg-secondary/80");
  // A variant only picks a column of the colour table, so its options have no class to report.
  for (const auto& o : d[2].options) EXPECT_EQ(o.classes, "");
  EXPECT_EQ(d[3].options[4].label, "Full");
  EXPECT_EQ(d[3].options[4].classes, "rounded-full");
}

}  // namespace button_recipe_test
