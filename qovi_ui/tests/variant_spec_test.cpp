/*
 * Checks that a recipe's reported metadata describes the axis itself, so that choosing a variant
 * changes only whether the default is in use.
 */
#include "qovi_ui/src/variant_spec.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace variant_spec_test {

using namespace qovi_ui::variant_spec;

// A minimal recipe: one axis whose choice only sets `uses_default`.
enum class SampleVariant : std::uint8_t { Default, Outline };

struct SampleRecipe {
  std::optional<SampleVariant> variant;
  // Only presence is tested: an explicit `SampleVariant::Default` also gives `uses_default` false.
  std::vector<VariantDimension> variant_metadata() const {
    return {VariantDimension{{{"Default", "default", "bg-primary"}, {"Outline", "outline", "border"}},
                             "variant",
                             "SampleVariant",
                             "Default",
                             "default",
                             !variant.has_value()}};
  }
};
static_assert(ComponentSpec<SampleRecipe>);

TEST(VariantSpec, RecipeChoiceOnlyChangesUsesDefault) {
  auto unset = SampleRecipe{}.variant_metadata();
  auto set = SampleRecipe{SampleVariant::Outline}.variant_metadata();
  // Stops the test on a wrong size, before `unset[0]` could read out of range.
  ASSERT_EQ(unset.size(), 1u);
  EXPECT_TRUE(unset[0].uses_default);
  EXPECT_FALSE(set[0].uses_default);
  EXPECT_EQ(set[0].default_label, unset[0].default_label);
  // Outline was chosen, yet the default stays "default" and both options are still listed.
  EXPECT_EQ(set[0].default_value, "default");
  EXPECT_EQ(set[0].options[1].classes, "border");
}

}  // namespace variant_spec_test
