// The avatar: sizes and shapes, picture and fallback, escaping, the picture-less form and
// the recipe's two axes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/tests/support_recipe.hpp"

using namespace qovi_ui::avatar;
using qovi_ui::avatar::recipe::AvatarRecipe;
using namespace qovi_test::names;

namespace {

// The tests here render an avatar or one of its parts and compare the whole string, so attribute
// order and each space between classes count. This prefix of the fallback's class attribute is
// spelled out as a literal instead of being read from the component, so a change to the
// component's classes must be repeated here. The text size class follows it after one space, and
// the caller's class comes last.
const std::string kFallbackBase =
    "flex h-full w-full items-center justify-center bg-muted text-muted-foreground font-medium";

TEST(Avatar, SizeAndShapeChooseTheClasses) {
  // With nothing set, size is Md and shape is Circle. rounded-full appears twice: once from the
  // base class and once from the shape.
  EXPECT_EQ(html(Avatar{}),
            R"(<span data-avatar="" data-size="md" class="relative flex shrink-0 overflow-hidden rounded-full size-10 rounded-full"></span>)");
  struct Case {
    AvatarSize size;
    AvatarShape shape;
    // data is the expected data-size value; classes is the size class followed by the shape class.
    std::string data, classes;
  };
  // Md is left out because the default avatar above covers it. Square adds rounded-lg after the
  // base's rounded-full, and both stay in the string, since the classes are joined and not merged.
  const Case cases[] = {
      {AvatarSize::Xs, AvatarShape::Circle, "xs", "size-6 rounded-full"},
      {AvatarSize::Sm, AvatarShape::Square, "sm", "size-8 rounded-lg"},
      {AvatarSize::Lg, AvatarShape::Circle, "lg", "size-12 rounded-full"},
      {AvatarSize::Xl, AvatarShape::Circle, "xl", "size-16 rounded-full"},
      {AvatarSize::Xxl, AvatarShape::Square, "xxl", "size-24 rounded-lg"},
  };
  // An empty class must add nothing, not even a trailing space: Sm with Square ends in
  // "rounded-full size-8 rounded-lg" and then the closing quote.
  for (const Case& c : cases)
    EXPECT_EQ(html(Avatar{.class_ = "", .size = c.size, .shape = c.shape}),
              R"(<span data-avatar="" data-size=")" + c.data +
                  R"(" class="relative flex shrink-0 overflow-hidden rounded-full )" + c.classes + R"("></span>)");
  // The closing quote and bracket in the substring pin the caller's class as the last one, after
  // size and shape.
  EXPECT_THAT(html(Avatar{.class_ = "ring-2"}), HasSubstr(R"(size-10 rounded-full ring-2">)"));
}

TEST(Avatar, PictureThenFallback) {
  // Both parts are written, picture first; giving a picture does not drop the fallback. The size
  // is given twice because each part reads its own: the avatar's Sm yields size-8, the fallback's
  // Sm yields text-xs. The ampersand in src and the quotes in alt must come out as entities, or
  // the quotes would end the attribute early.
  EXPECT_EQ(html(Avatar<>{.image = AvatarImage{.src = "/u/7.jpg?s=1&t=2", .alt = R"(Ada "AL")", .class_ = "x"},
                          .fallback = AvatarFallback{.children = "AL", .size = AvatarSize::Sm},
                          .size = AvatarSize::Sm}),
            R"(<span data-avatar="" data-size="sm" class="relative flex shrink-0 overflow-hidden rounded-full size-8 rounded-full">)"
            R"(<img data-avatar-image="" src="/u/7.jpg?s=1&amp;t=2" alt="Ada &quot;AL&quot;" class="aspect-square h-full w-full object-cover x">)"
            R"(<span data-avatar-fallback="" class=")" +
                kFallbackBase + R"( text-xs">AL</span></span>)");
}

TEST(Avatar, EmptyPictureTextsAreStillWritten) {
  // An unset src or alt still yields an empty attribute instead of being left out.
  EXPECT_EQ(html(AvatarImage{.class_ = ""}),
            R"(<img data-avatar-image="" src="" alt="" class="aspect-square h-full w-full object-cover">)");
}

TEST(Avatar, FallbackTextSizeFollowsItsOwnSize) {
  // Xs and Sm share text-xs, so six sizes map to five classes.
  const std::pair<AvatarSize, std::string> cases[] = {{AvatarSize::Xs, "text-xs"}, {AvatarSize::Sm, "text-xs"},
                                                      {AvatarSize::Md, "text-sm"}, {AvatarSize::Lg, "text-base"},
                                                      {AvatarSize::Xl, "text-lg"}, {AvatarSize::Xxl, "text-2xl"}};
  for (const auto& [size, text_class] : cases)
    EXPECT_EQ(html(AvatarFallback{.class_ = "", .size = size}),
              R"(<span data-avatar-fallback="" class=")" + kFallbackBase + " " + text_class + R"("></span>)");
  // With no size given the fallback uses Md, hence text-sm ahead of the caller's class.
  EXPECT_EQ(html(AvatarFallback{.class_ = "c", .children = "<A&B>"}),
            R"(<span data-avatar-fallback="" class=")" + kFallbackBase + R"( text-sm c">&lt;A&amp;B&gt;</span>)");
}

TEST(Avatar, ThePictureLessFormNeverWritesAPicture) {
  // NoImage as the type argument takes the picture's place, so the fallback directly follows the
  // opening tag.
  EXPECT_EQ(html(Avatar<NoImage>{.fallback = AvatarFallback{.children = "Z"}}),
            R"(<span data-avatar="" data-size="md" class="relative flex shrink-0 overflow-hidden rounded-full size-10 rounded-full">)"
            R"(<span data-avatar-fallback="" class=")" +
                kFallbackBase + R"( text-sm">Z</span></span>)");
}

TEST(AvatarRecipe, ReportsSizeAndShapeWithFixedDefaults) {
  const auto unset = AvatarRecipe{}.variant_metadata();
  // ASSERT ends the test on a wrong count, which keeps the indexing below within the vector.
  ASSERT_EQ(unset.size(), 2u);
  // The last value is true while the caller has left the axis unset.
  recipe_test::expect_axis(unset[0], {"size", "AvatarSize", "Md", "md", true});
  recipe_test::expect_axis(unset[1], {"shape", "AvatarShape", "Circle", "circle", true});
  // Options keep the order of the sizes, so index 5 is the last one, Xxl.
  ASSERT_EQ(unset[0].options.size(), 6u);
  EXPECT_EQ(unset[0].options[5].label, "Xxl");
  EXPECT_EQ(unset[0].options[5].value, "xxl");
  EXPECT_EQ(unset[0].options[5].classes, "size-24");
  ASSERT_EQ(unset[1].options.size(), 2u);
  EXPECT_EQ(unset[1].options[1].classes, "rounded-lg");

  // Choosing values flips only the last flag; the reported defaults stay Md and Circle.
  const auto set = AvatarRecipe{.size = AvatarSize::Xs, .shape = AvatarShape::Square}.variant_metadata();
  recipe_test::expect_axis(set[0], {"size", "AvatarSize", "Md", "md", false});
  recipe_test::expect_axis(set[1], {"shape", "AvatarShape", "Circle", "circle", false});
}

// An avatar given its picture deduces the picture's type from its designated initialisers,
// after a class too; one given only a fallback keeps the default picture type.
TEST(AvatarDeduction, ImageDeducesFromItsInitialisers) {
  const auto avatar = Avatar{.class_ = "x",
                             .image = AvatarImage{.src = "/a.png", .alt = "A"},
                             .fallback = AvatarFallback{.children = "AB"},
                             .size = AvatarSize::Lg};
  // The variable is const, so decltype yields a const type and the expected type needs const too.
  static_assert(std::is_same_v<decltype(avatar), const Avatar<AvatarImage>>);
  EXPECT_EQ(html(avatar), html(Avatar<>{.class_ = "x",
                                        .image = AvatarImage{.src = "/a.png", .alt = "A"},
                                        .fallback = AvatarFallback{.children = "AB"},
                                        .size = AvatarSize::Lg}));
  const auto only_image = Avatar{.image = AvatarImage{.src = "/b.png"}};
  static_assert(std::is_same_v<decltype(only_image), const Avatar<AvatarImage>>);
  // NoImage can also be deduced, when it is passed as the picture itself.
  const auto no_image = Avatar{.image = NoImage{}, .fallback = AvatarFallback{.children = "C"}};
  static_assert(std::is_same_v<decltype(no_image), const Avatar<NoImage>>);
  // A leading fallback must not be mistaken for the picture's type.
  const auto only_fallback = Avatar{.fallback = AvatarFallback{.children = "C"}, .shape = AvatarShape::Square};
  static_assert(std::is_same_v<decltype(only_fallback), const Avatar<>>);
  // Leaving the picture unset in the default form writes the same markup as the form that cannot
  // hold one.
  EXPECT_EQ(html(no_image), html(Avatar<>{.fallback = AvatarFallback{.children = "C"}}));
}

}  // namespace
