// The scroll area: the outer box's class, the fixed viewport, and the unused bar element.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"

namespace scroll_area_test {

using namespace qovi_ui::scroll_area;
using qovi_test::html;

// The tests compare complete rendered markup for the scroll area and for the separate bar element.
// A caller's class may only extend the outer box, so the viewport's class text is the same in each
// area case, and a text child must come out escaped between the two opening and two closing tags.
TEST(ScrollArea, OuterClassAndViewport) {
  struct Case {
    const char* name;
    ScrollArea<> area;
    std::string_view expected;
  };
  const Case cases[] = {
      {"no class",
       {.children = "<p>"},
       R"(<div data-scroll-area="" class="relative"><div data-scroll-area-viewport="" class="relative overflow-auto h-full w-full rounded-[inherit]">&lt;p&gt;</div></div>)"},
      {"empty class, empty children",
       {.class_ = ""},
       R"(<div data-scroll-area="" class="relative"><div data-scroll-area-viewport="" class="relative overflow-auto h-full w-full rounded-[inherit]"></div></div>)"},
      {"class on the outer box only",
       {.class_ = "h-48"},
       R"(<div data-scroll-area="" class="relative h-48"><div data-scroll-area-viewport="" class="relative overflow-auto h-full w-full rounded-[inherit]"></div></div>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.area), c.expected) << c.name;
}

TEST(ScrollBar, OrientationAndClass) {
  EXPECT_EQ(html(ScrollBar{}),
            R"(<div data-scroll-bar="" data-orientation="vertical" class="flex touch-none select-none transition-colors h-full w-2.5 border-l border-l-transparent p-px"></div>)");
  // The orientation's numeric value indexes both the word and the class arrays, so Horizontal,
  // value 1, must pick the second entry of each. The caller's class follows the fixed ones after a
  // space.
  EXPECT_EQ(html(ScrollBar{.orientation = ScrollBarOrientation::Horizontal, .class_ = "x"}),
            R"(<div data-scroll-bar="" data-orientation="horizontal" class="flex touch-none select-none transition-colors h-2.5 flex-col border-t border-t-transparent p-px x"></div>)");
}

}  // namespace scroll_area_test
