// Recipe and slot builders: capacities, replacement in place, order, and the metadata
// records' appends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_ui/src/recipe.hpp"
#include "qovi_ui/src/slots.hpp"
#include "qovi_ui/src/variant_spec.hpp"
#include "qovi_ui/src/web/metadata.hpp"

namespace recipe_builder_test {

using namespace qovi_ui::recipe;
using qovi_ui::slots::SlotBuilder;

// Nine names, one more than the eight entries the tests expect a builder to hold, so a8 is the one
// that must be missing.
const std::string kAxes[] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};

TEST(RecipeBuilder, NineAxesKeepTheFirstEight) {
  RecipeBuilder r("base");
  // Each call consumes the builder as an rvalue and its result is assigned back, so r carries the
  // whole chain into the next round. The axis name doubles as its only option's class.
  for (const std::string& axis : kAxes) r = std::move(r).variant(axis, {{"x", axis}});
  // An assert rather than an expect, because index 7 is read next and would be out of range in a
  // shorter map.
  ASSERT_EQ(r.variants().size(), 8u);
  EXPECT_EQ(r.variants()[7].first, "a7");
  EXPECT_EQ(r.variants().find("a8"), nullptr);
  EXPECT_EQ(r.base(), "base");
}

TEST(RecipeBuilder, OptionsKeepOrderAndAReplacedValueStaysInPlace) {
  // sm is given twice: the second value overwrites the first at index 0, leaving sm = h-7 and lg =
  // h-10, two entries in the order of first appearance.
  const RecipeBuilder r = RecipeBuilder("b").variant("size", {{"sm", "h-8"}, {"lg", "h-10"}, {"sm", "h-7"}});
  // The reference points into r, so r has to stay alive and unchanged while size is read.
  const OptionMap& size = *r.variants().find("size");
  ASSERT_EQ(size.size(), 2u);
  EXPECT_EQ(size[0].first, "sm");
  EXPECT_EQ(size[0].second, "h-7");
  EXPECT_EQ(size[1].second, "h-10");
  // Beyond eight distinct values, the rest are dropped; a later axis of the same name replaces it.
  const RecipeBuilder many = RecipeBuilder().variant(
      "v",
      {{"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""}, {"9", ""}});
  EXPECT_EQ(many.variants().find("v")->size(), 8u);
  // The second v replaces the options of the first, b for a, yet keeps index 0 although w was
  // added in between.
  const RecipeBuilder replaced = RecipeBuilder().variant("v", {{"a", "1"}}).variant("w", {}).variant("v", {{"b", "2"}});
  EXPECT_EQ(replaced.variants()[0].first, "v");
  EXPECT_EQ(replaced.variants()[0].second[0].first, "b");
}

TEST(RecipeBuilder, Defaults) {
  RecipeBuilder r;
  for (int i = 0; i < 8; ++i) r = std::move(r).default_(kAxes[i], "x");
  // With eight axes already stored, a8 is new and finds no room, while a2 exists and is still
  // overwritten. A full map refuses new keys only.
  r = std::move(r).default_("a8", "dropped").default_("a2", "second");
  EXPECT_EQ(r.defaults().size(), 8u);
  EXPECT_EQ(r.defaults().find("a8"), nullptr);
  EXPECT_EQ(*r.defaults().find("a2"), "second");
}

TEST(RecipeBuilder, CompoundVariants) {
  // The repeated a overwrites its value and takes no second place, so the distinct axes are a, b,
  // c, d and e, and e is the one over the limit of four.
  RecipeBuilder r =
      RecipeBuilder().compound_variant({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"a", "9"}, {"d", "4"}, {"e", "5"}}, "first");
  // This reference reaches into r, so it is read only before the loop below reassigns r.
  const auto& conditions = r.compound_variants()[0].conditions;
  ASSERT_EQ(conditions.size(), 4u);  // the fifth distinct axis is dropped
  EXPECT_EQ(*conditions.find("a"), "9");
  EXPECT_EQ(conditions.find("e"), nullptr);
  // One compound is already stored, so i = 1 to 7 fills the list to eight and i = 8 is refused.
  // That leaves a7 in the last place, index 7.
  for (int i = 1; i < 9; ++i) r = std::move(r).compound_variant({{"a", "1"}}, kAxes[i]);
  ASSERT_EQ(r.compound_variants().size(), 8u);  // the ninth is dropped
  EXPECT_EQ(r.compound_variants()[7].classes, "a7");
}

TEST(SlotBuilder, BuildsEverySlotWithItsVariants) {
  // The constructor's slot counts as a slot without any slot() call.
  const auto only = SlotBuilder("root", "flex").build();
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].first, "root");
  EXPECT_EQ(only[0].second.base, "flex");

  // variant() applies to the slot opened last: size goes to root and tone to label.
  const auto slots = SlotBuilder("root", "flex")
                         .variant("size", {{"sm", "gap-1"}})
                         .slot("label", "text-sm")
                         .variant("tone", {{"muted", "text-muted"}})
                         .slot("root", "grid")  // replaces the first root in place
                         .build();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].first, "root");
  EXPECT_EQ(slots[0].second.base, "grid");
  // Replacing a slot starts it afresh: the size variant given to the first root does not carry
  // over to the new one.
  EXPECT_TRUE(slots[0].second.variants.empty());
  EXPECT_EQ(slots[1].first, "label");
  EXPECT_EQ(*slots[1].second.variants.find("tone")->find("muted"), "text-muted");
}

TEST(Metadata, RecordsAppendInOrder) {
  using namespace qovi_ui::web::metadata;
  const auto m =
      ComponentMetadata{"Badge", "A small label"}.add_variant(VariantMetadata{"variant", "BadgeVariant", "default"}
                                                                  .add_option({"Default", "default", "bg-primary"})
                                                                  .add_option({"Outline", "outline", "border"}));
  ASSERT_EQ(m.variants.size(), 1u);
  EXPECT_EQ(m.variants[0].options[1].value, "outline");

  // Props stay with the dependency they were passed to, and the last argument is its optional
  // flag.
  const auto spec = qovi_ui::variant_spec::ComponentMetadata{"Dialog"}
                        .with_dependency("Button", "components::button", {{"variant", "ghost"}}, true)
                        .with_dependency("Icon", "components::icon", {}, false);
  ASSERT_EQ(spec.dependencies.size(), 2u);
  EXPECT_EQ(spec.dependencies[0].props[0].second, "ghost");
  EXPECT_TRUE(spec.dependencies[0].optional);
  EXPECT_EQ(spec.dependencies[1].name, "Icon");
}

}  // namespace recipe_builder_test
