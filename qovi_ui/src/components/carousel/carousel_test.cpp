// The carousel in both orientations: root, viewport and track, slides and arrow buttons.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/carousel/carousel.hpp"

namespace carousel_test {

using namespace qovi_ui::carousel;
using namespace qovi_test::names;

// Checks the exact markup of the carousel's root, viewport, slides and arrow buttons in both
// orientations. The expected text is spelled out here instead of being read from the component's
// constants, so a class changed there fails a test here. The string constants build on one another
// from top to bottom, and previous() and next() join them into the markup of a whole button. The
// orientation table feeds those helpers and the tests, which compare the result with what html()
// returns for a component.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg)";
// kSvg stops inside the xmlns value, so this tail has to begin with the quote that closes it.
const std::string kLeft =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m15 18-6-6 6-6"/></svg>)~";
const std::string kRight =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m9 18 6-6-6-6"/></svg>)~";
const std::string kButton =
    "absolute size-8 rounded-full inline-flex items-center justify-center border border-input bg-background shadow-sm hover:bg-accent hover:text-accent-foreground disabled:opacity-50";

TEST(CarouselTexts, StatedByteCounts) {
  // The icons differ only in their path data, 14 bytes for the left chevron and 13 for the right,
  // hence the one byte between the two sizes.
  EXPECT_EQ(kLeft.size(), 213u);
  EXPECT_EQ(kRight.size(), 212u);
}

// The position may have a caller's class appended after a space, since the component writes base,
// position and caller's class in that order.
std::string previous(std::string_view position) {
  return R"(<button type="button" data-carousel-previous="" aria-label="Previous slide" class=")" + kButton + " " +
         std::string(position) + R"(">)" + kLeft + R"(<span class="sr-only">Previous slide</span></button>)";
}
std::string next(std::string_view position) {
  return R"(<button type="button" data-carousel-next="" aria-label="Next slide" class=")" + kButton + " " +
         std::string(position) + R"(">)" + kRight + R"(<span class="sr-only">Next slide</span></button>)";
}

struct Orientation {
  CarouselOrientation value;
  // The five texts share one type, so a row with two of them swapped would still compile; keep the
  // rows in this order.
  std::string_view word, track, item, previous, next;
};
const Orientation kOrientations[] = {
    {CarouselOrientation::Horizontal, "horizontal", "flex -ml-4", "min-w-0 shrink-0 grow-0 basis-full pl-4",
     "top-1/2 -left-12 -translate-y-1/2", "top-1/2 -right-12 -translate-y-1/2"},
    {CarouselOrientation::Vertical, "vertical", "flex -mt-4 flex-col", "min-w-0 shrink-0 grow-0 basis-full pt-4",
     "-top-12 left-1/2 -translate-x-1/2 rotate-90", "-bottom-12 left-1/2 -translate-x-1/2 rotate-90"},
};

TEST(Carousel, WholeCarouselInEachOrientation) {
  for (const Orientation& o : kOrientations) {
    // Only the second slide has a class of its own. It lands after the slide's base classes, and
    // basis-full stays in the list beside basis-1/3.
    auto slides = [&](auto& cx) -> RenderResult {
      // The extra parentheses keep the commas of the initialiser within one macro argument.
      QOVI_TRY((CarouselItem<>{.orientation = o.value, .children = "1"}.render(cx)));
      return CarouselItem<>{.orientation = o.value, .class_ = "basis-1/3", .children = "2"}.render(cx);
    };
    // Each part has its own orientation, horizontal by default, so the value is repeated on every
    // one; a part left out would write horizontal classes in the vertical round.
    auto parts = [&](auto& cx) -> RenderResult {
      QOVI_TRY((CarouselContent<decltype(slides)>{.orientation = o.value, .class_ = "h-[200px]", .children = slides}.render(
          cx)));
      QOVI_TRY((CarouselPrevious{.orientation = o.value}.render(cx)));
      return CarouselNext{.orientation = o.value}.render(cx);
    };
    const std::string item_open = R"(<div data-carousel-item="" role="group" aria-roledescription="slide" class=")";
    // After the second slide's text come three closing tags, for the slide, the track and the
    // viewport, which puts the buttons outside the clipped area but inside the region.
    EXPECT_EQ(html(Carousel<decltype(parts)>{.orientation = o.value, .class_ = "w-full", .children = parts}),
              R"(<div data-carousel="" data-orientation=")" + std::string(o.word) +
                  R"(" role="region" aria-roledescription="carousel" class="relative w-full">)"
                  R"(<div data-carousel-content="" class="overflow-hidden h-[200px]"><div class=")" +
                  std::string(o.track) + R"(">)" + item_open + std::string(o.item) + R"(">1</div>)" + item_open +
                  std::string(o.item) + R"( basis-1/3">2</div></div></div>)" + previous(o.previous) + next(o.next) +
                  "</div>")
        << o.word;
  }
}

TEST(Carousel, RootOptionsAndClasses) {
  struct Case {
    const char* name;
    Carousel<> root;
    std::string_view expected;
  };
  // Unset opts leave data-opts out, unlike empty ones, and an unset orientation writes horizontal.
  const Case cases[] = {
      {"horizontal, no opts, no class",
       {},
       R"(<div data-carousel="" data-orientation="horizontal" role="region" aria-roledescription="carousel" class="relative"></div>)"},
      {"empty opts still written, empty class adds nothing",
       {.opts = "", .class_ = ""},
       R"(<div data-carousel="" data-orientation="horizontal" data-opts="" role="region" aria-roledescription="carousel" class="relative"></div>)"},
      {"opts escaped",
       {.orientation = CarouselOrientation::Vertical, .opts = R"({"loop":true}&)"},
       R"(<div data-carousel="" data-orientation="vertical" data-opts="{&quot;loop&quot;:true}&amp;" role="region" aria-roledescription="carousel" class="relative"></div>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.root), c.expected) << c.name;
  EXPECT_EQ(html(CarouselPrevious{.class_ = "x"}), previous(std::string(kOrientations[0].previous) + " x"));
  // An empty class must not leave a trailing space, so the expected button is the one without a
  // caller's class.
  EXPECT_EQ(html(CarouselNext{.class_ = ""}), next(kOrientations[0].next));
}

// The region deduces its children from its designated initialisers and writes what the same
// region with the types named writes; children left out write what empty ones do.
TEST(CarouselDeduction, RegionDeducesFromItsInitialisers) {
  using qovi_ui::Seq;
  // No template arguments are given: each part's Children type comes from its initialiser, and the
  // literal "1" becomes const char*.
  const auto region = Carousel{.opts = "{}",
                               .children = Seq{CarouselContent{.children = CarouselItem{.children = "1"}},
                                               CarouselPrevious{}, CarouselNext{}}};
  using Parts = Seq<CarouselContent<CarouselItem<const char*>>, CarouselPrevious, CarouselNext>;
  static_assert(std::is_same_v<decltype(region), const Carousel<Parts>>);
  const Carousel<Parts> named{.opts = "{}",
                              .children = Parts{CarouselContent<CarouselItem<const char*>>{.children = {.children = "1"}},
                                                CarouselPrevious{}, CarouselNext{}}};
  EXPECT_EQ(html(region), html(named));
  // The types differ, string_view on the left and const char* on the right, yet both put nothing
  // between the tags.
  EXPECT_EQ(html(Carousel<>{.class_ = "w"}), html(Carousel{.class_ = "w", .children = ""}));
}

}  // namespace carousel_test
