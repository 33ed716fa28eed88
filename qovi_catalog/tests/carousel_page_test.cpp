// The Carousel page body: three carousels of five numbered slides, their classes and their
// buttons inside each root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/carousel.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace carousel_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Carousel page's content into one string, which the tests read with regular
// expressions and substring counts. The page holds three carousels in a fixed order: the default
// one, the one with narrower slides and the vertical one. Lists of matches follow that order, so
// with five slides each, matches 0 to 4, 5 to 9 and 10 to 14 belong to one carousel apiece.
// Nesting is checked by spelling out runs of closing tags.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::carousel::content(cx); });
}

TEST(CarouselPage, ThreeCarouselsOfFiveSlidesWithoutOptions) {
  const std::string body = page();
  // The list gives the text of the parentheses, so they enclose the whole tag. The quote after
  // data-carousel= keeps the content, item and button attributes out. Only the vertical carousel
  // has its own width class.
  EXPECT_THAT(
      qovi_catalog_test::all_matches(body, R"re((<div data-carousel="[^>]*>))re"),
      ElementsAre(
          R"(<div data-carousel="" data-orientation="horizontal" role="region" aria-roledescription="carousel" class="relative w-full">)",
          R"(<div data-carousel="" data-orientation="horizontal" role="region" aria-roledescription="carousel" class="relative w-full">)",
          R"(<div data-carousel="" data-orientation="vertical" role="region" aria-roledescription="carousel" class="relative w-full max-w-xs">)"));
  EXPECT_EQ(count(body, "data-carousel-item="), 15u);
  EXPECT_EQ(count(body, "data-opts"), 0u);
  EXPECT_EQ(count(body, "data-slot"), 0u);
  EXPECT_EQ(count(body, "style="), 0u);
  // The numbers start again at 1 in each carousel, so the slides are not numbered across the page.
  EXPECT_THAT(qovi_catalog_test::all_matches(body, R"re(font-semibold">(\d)</span>)re"),
              ElementsAre("1", "2", "3", "4", "5", "1", "2", "3", "4", "5", "1", "2", "3", "4", "5"));
}

TEST(CarouselPage, ClassesStandWhereEachExampleNeedsThem) {
  const std::string body = page();
  // The pattern has two groups but the list holds three entries, one per carousel: only the first
  // group, the outer element's class, is reported.
  EXPECT_THAT(qovi_catalog_test::all_matches(body,
                                             R"re(<div data-carousel-content="" class="([^"]*)"><div class="([^"]*)">)re"),
              ElementsAre("overflow-hidden", "overflow-hidden", "overflow-hidden h-[200px]"));
  // The same pattern with the outer class left ungrouped, which makes the inner track's class the
  // first group. The negative margin is on the left for horizontal tracks and on top for the
  // vertical one.
  EXPECT_THAT(qovi_catalog_test::all_matches(body,
                                             R"re(<div data-carousel-content="" class="[^"]*"><div class="([^"]*)">)re"),
              ElementsAre("flex -ml-4", "flex -ml-4", "flex -mt-4 flex-col"));
  const auto item_classes = qovi_catalog_test::all_matches(
      body, R"re(<div data-carousel-item="" role="group" aria-roledescription="slide" class="([^"]*)">)re");
  // Must hold before the loop, which reads fifteen entries by index.
  ASSERT_EQ(item_classes.size(), 15u);
  for (std::size_t i = 0; i < 15; ++i) {
    // Slide 7, for example, has i = 6 and falls in the middle range: basis-1/3 is added after
    // basis-full, which stays in the class. The vertical slides swap pl-4 for pt-4 to match their
    // track's top margin.
    const char* expected = i < 5    ? "min-w-0 shrink-0 grow-0 basis-full pl-4"
                           : i < 10 ? "min-w-0 shrink-0 grow-0 basis-full pl-4 basis-1/3"
                                    : "min-w-0 shrink-0 grow-0 basis-full pt-4";
    EXPECT_EQ(item_classes[i], expected) << "slide " << i + 1;
  }
  // This and the next two counts cover the fifteen slides, five per carousel: square with large
  // digits, square with smaller digits, and not square with large digits.
  EXPECT_EQ(count(body,
                  R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">)"),
            5u);
  EXPECT_EQ(count(body,
                  R"(<div class="p-1"><div class="flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-2xl font-semibold">)"),
            5u);
  EXPECT_EQ(count(body,
                  R"(<div class="p-1"><div class="flex items-center justify-center rounded-lg border border-border bg-card p-6"><span class="text-4xl font-semibold">)"),
            5u);
}

TEST(CarouselPage, TrackHoldsOnlySlidesAndButtonsFollowTheContent) {
  const std::string body = page();
  // The fifth slide closes the track and the content; previous and next close the root.
  const auto tails = qovi_catalog_test::all_matches(
      body, R"re(>5</span></div></div></div></div></div>(<button type="button" data-carousel-previous=""[^>]*>))re");
  ASSERT_EQ(tails.size(), 3u);
  // The third match is the vertical carousel, whose previous button sits above the slides and is
  // turned by 90 degrees.
  EXPECT_THAT(tails[2], HasSubstr("-top-12 left-1/2 -translate-x-1/2 rotate-90"));
  EXPECT_EQ(count(body,
                  R"(<span class="sr-only">Previous slide</span></button><button type="button" data-carousel-next="")"),
            3u);
  // After the next button come the closes of the root, its width wrapper and the panel, then the
  // section.
  EXPECT_EQ(count(body, R"(<span class="sr-only">Next slide</span></button></div></div></div></section>)"), 3u);
  // The first slide directly follows the track's opening tag, in two horizontal tracks here and
  // one vertical track below.
  EXPECT_EQ(count(body, R"(<div class="flex -ml-4"><div data-carousel-item=)"), 2u);
  EXPECT_EQ(count(body, R"(<div class="flex -mt-4 flex-col"><div data-carousel-item=)"), 1u);
}

TEST(CarouselPage, FrameAndClose) {
  const std::string body = page();
  EXPECT_THAT(
      body,
      StartsWith(
          component_page::body_start("Carousel", "A carousel with motion and swipe built using Embla Carousel.") +
          component_page::section_start("Default", "A horizontal carousel with 5 numbered slides.") +
          R"(<div class="bg-card border border-border rounded-lg p-6"><div class="mx-auto max-w-xs"><div data-carousel=)"));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Default", "Sizes", "Vertical"));
  // The width wrappers differ by example; the vertical one also has padding above and below, where
  // its buttons stand outside the content.
  EXPECT_THAT(body, HasSubstr(R"(<div class="mx-auto max-w-sm"><div data-carousel=)"));
  EXPECT_THAT(body,
              HasSubstr(
                  R"(<div class="mx-auto flex max-w-xs items-center justify-center pt-16 pb-16"><div data-carousel=)"));
  EXPECT_THAT(body, EndsWith("</button></div></div></div></section></div>"));
}

TEST(CarouselPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("carousel", &qovi_catalog::pages::carousel::render);
}

}  // namespace carousel_page_test
