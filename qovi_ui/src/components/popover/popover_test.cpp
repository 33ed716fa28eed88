// The popover: closed and open roots byte for byte, the side and alignment words, the two
// class styles (class list against escaped close marker), the panel's children and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace popover_test {

using namespace qovi_ui::popover;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;

// Renders popovers and their separate parts to strings and compares them with markup put together
// by hand. The helper here writes just the root's opening tag, so an expectation built on it has
// to add the closing div itself. The two byte-for-byte tests share one tree, built by sample
// around the children that body writes, and kBody is the text those children should give. Later
// tests leave parts out, vary one setting at a time, or compare two spellings of the same popover.
std::string root(std::string_view state, std::string_view side = "bottom", std::string_view align = "center") {
  return R"(<div data-popover-root="" data-state=")" + std::string(state) + R"(" data-side=")" + std::string(side) +
         R"(" data-align=")" + std::string(align) + R"(" style="position: relative; display: inline-block;">)";
}

// Writes raw markup and then a close marker into the context it is given, and returns the marker's
// result so that a failed write reaches the panel. The generic parameter lets decltype(body) name
// the children type without fixing a buffer type.
auto body = [](auto& cx) -> RenderResult {
  cx.chunk("<p>Dimensions</p>");
  return PopoverClose<>{.class_ = "ml-auto", .children = "x"}.render(cx);
};
using Sample = Popover<std::string_view, decltype(body)>;
// Only the root is told whether it is open. The trigger and panel keep their closed defaults, so
// an open state in their output must have come down from the root.
Sample sample(bool open) {
  return Sample{.open = open,
                .trigger = PopoverTrigger<>{.children = "Open"},
                .content = PopoverContent<decltype(body)>{.children = body}};
}
// Must stay in step with body, byte for byte. The marker's class attribute holds the caller's
// class alone, because the marker has no base classes.
const std::string kBody = R"(<p>Dimensions</p><span data-popover-close="" class="ml-auto">x</span>)";

// A closed panel still writes all its children; the display: none in its style is what hides them.
// The closed state shows in four places: both data-state values, aria-expanded and that style.
TEST(Popover, ClosedPopoverByteForByte) {
  EXPECT_EQ(html(sample(false)),
            root("closed") +
                R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false")" +
                cls(texts::kTrigger) + ">Open</button>" +
                R"(<div data-popover-content="" data-state="closed" role="dialog" tabindex="-1")" +
                cls(texts::kPopoverContent) + R"( style="display: none; position: absolute;">)" + kBody + "</div></div>");
}

// Written open, the panel is shown and the trigger expanded, so the first click closes it.
TEST(Popover, OpenPopoverIsOpenThroughout) {
  // Differs from the closed output in the same four places, and the style keeps its position while
  // losing display: none.
  EXPECT_EQ(html(sample(true)),
            root("open") + R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="true")" +
                cls(texts::kTrigger) + ">Open</button>" +
                R"(<div data-popover-content="" data-state="open" role="dialog" tabindex="-1")" +
                cls(texts::kPopoverContent) + R"( style="position: absolute;">)" + kBody + "</div></div>");
  // The parts on their own are closed.
  EXPECT_THAT(html(PopoverTrigger<>{}),
              StartsWith(R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false")"));
  // A prefix is enough, since the rest of a lone panel's opening tag is compared whole in
  // ClassStylesAndEscaping.
  EXPECT_THAT(html(PopoverContent<>{}), StartsWith(R"(<div data-popover-content="" data-state="closed")"));
}

// Starts from a root with no parts, where an absent trigger or panel writes nothing at all, then
// sets one thing after another.
TEST(Popover, RootWordsAndParts) {
  EXPECT_EQ(html(Popover<>{}), root("closed") + "</div>");
  EXPECT_EQ(html(Popover<>{.open = true}), root("open") + "</div>");
  const std::pair<PopoverSide, std::string_view> sides[] = {{PopoverSide::Top, "top"},
                                                            {PopoverSide::Bottom, "bottom"},
                                                            {PopoverSide::Left, "left"},
                                                            {PopoverSide::Right, "right"}};
  const std::pair<PopoverAlign, std::string_view> aligns[] = {{PopoverAlign::Center, "center"},
                                                              {PopoverAlign::Start, "start"},
                                                              {PopoverAlign::End, "end"}};
  // Runs all 4 x 3 = 12 placements, so a side word that changed with the alignment would show up.
  // Left with End, for instance, expects data-side "left" and data-align "end".
  for (const auto& [side, side_word] : sides)
    for (const auto& [align, align_word] : aligns)
      EXPECT_EQ(html(Popover<>{.side = side, .align = align}), root("closed", side_word, align_word) + "</div>");
  // Being set is what counts, not having content: a default trigger still writes its whole button,
  // with an empty label.
  EXPECT_EQ(html(Popover<>{.trigger = PopoverTrigger<>{}}),
            root("closed") +
                R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false")" +
                cls(texts::kTrigger) + "></button></div>");
  EXPECT_EQ(html(Popover<>{.content = PopoverContent<>{}}),
            root("closed") + R"(<div data-popover-content="" data-state="closed" role="dialog" tabindex="-1")" +
                cls(texts::kPopoverContent) + R"( style="display: none; position: absolute;"></div></div>)");
}

// The trigger and panel put their base classes first and the caller's class after them, while the
// close marker writes a class attribute even when it has nothing to put in it.
TEST(Popover, ClassStylesAndEscaping) {
  // Stops before the class attribute, so that each row can add the class list it expects.
  const std::string trigger_open =
      R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded="false")";
  // Both texts are owned strings, because they are built from temporaries that are gone by the
  // time the loop compares them.
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // The first row shows that an empty class adds nothing to the base list, not even a trailing
  // space.
  const Case cases[] = {
      {"trigger with empty class and empty label", html(PopoverTrigger<>{.class_ = "", .children = ""}),
       trigger_open + cls(texts::kTrigger) + "></button>"},
      {"trigger with class", html(PopoverTrigger<>{.class_ = "bg-primary", .children = "a < b & c"}),
       trigger_open + cls(texts::kTrigger, "bg-primary") + ">a &lt; b &amp; c</button>"},
      {"trigger class escaped", html(PopoverTrigger<>{.class_ = "a&b"}),
       trigger_open + cls(texts::kTrigger, "a&amp;b") + "></button>"},
      {"panel class escaped", html(PopoverContent<>{.class_ = "a&b"}),
       R"(<div data-popover-content="" data-state="closed" role="dialog" tabindex="-1")" +
           cls(texts::kPopoverContent, "a&amp;b") + R"( style="display: none; position: absolute;"></div>)"},
      {"close marker escapes its class and text", html(PopoverClose<>{.class_ = kHostile, .children = kHostile}),
       R"(<span data-popover-close="" class=")" + std::string(kHostileAttr) + R"(">)" + std::string(kHostileText) +
           "</span>"},
      {"close marker with no class", html(PopoverClose<>{}), R"(<span data-popover-close="" class=""></span>)"},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the row's description tells which
  // one failed.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// A popover deduces its parts' children from its designated initialisers, also after the
// root's state and placement, and writes what the same popover with the types named writes.
TEST(PopoverDeduction, EveryPartDeducesFromItsInitialisers) {
  // Returns nothing, unlike the file-level body it hides, so this also covers children callables
  // without a result.
  auto body = [](auto& cx) { cx.chunk("<p>Body</p>"); };
  const auto pop = Popover{.open = true,
                           .align = PopoverAlign::End,
                           .trigger = PopoverTrigger{.children = "Open"},
                           .content = PopoverContent{.class_ = "w-80", .children = body}};
  using Named = Popover<const char*, decltype(body)>;
  // The const comes from the declaration of pop, since decltype of a variable keeps it. The label
  // deduces as const char*, where Sample uses std::string_view.
  static_assert(std::is_same_v<decltype(pop), const Named>);
  // Spells out every type argument, so deduction plays no part in the output that pop is compared
  // with.
  const Named named{.open = true,
                    .align = PopoverAlign::End,
                    .trigger = PopoverTrigger<const char*>{.children = "Open"},
                    .content = PopoverContent<decltype(body)>{.class_ = "w-80", .children = body}};
  EXPECT_EQ(html(pop), html(named));
  // Both literals are arrays of two chars, yet must deduce as pointers; otherwise the popover's
  // type would change with the length of its text. Nothing is rendered here, as decltype does not
  // evaluate its operand.
  static_assert(
      std::is_same_v<decltype(Popover{.trigger = PopoverTrigger{.children = "a"}, .content = PopoverContent{.children = "b"}}),
                     Popover<const char*, const char*>>);
  // The two sides have different children types, the default one and const char*, but must write
  // the same bytes.
  EXPECT_EQ(html(PopoverTrigger<>{}), html(PopoverTrigger{.children = ""}));
  EXPECT_EQ(html(PopoverContent<>{.class_ = "c"}), html(PopoverContent{.class_ = "c", .children = ""}));
}

}  // namespace popover_test
