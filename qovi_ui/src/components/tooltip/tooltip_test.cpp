// The tooltip: a whole tooltip byte for byte, the side, alignment and delay words, the two
// class styles (escaped trigger class against class list), children and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace tooltip_test {

using namespace qovi_ui::tooltip;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;

// Builds the root's opening tag as the tests expect it, with the component's default words (top,
// center, 200) as default arguments, so a test names only what it changes. The div is left open:
// the caller appends the expected trigger and bubble, in that order, and the closing tag. The
// bubble is put together from an opening piece, its class attribute and a style piece. Rendered
// and expected markup are compared as whole strings, so a change in attribute order or spacing
// fails a test too.
std::string root(std::string_view side = "top", std::string_view align = "center", std::string_view delay = "200") {
  return R"(<div data-tooltip-root="" data-state="closed" data-side=")" + std::string(side) + R"(" data-align=")" +
         std::string(align) + R"(" data-delay=")" + std::string(delay) +
         R"(" style="position: relative; display: inline-block;">)";
}
// Stops before the class attribute, which cls supplies with its own leading space. The style piece
// below then follows it and closes the tag.
const std::string kBubbleOpen = R"(<div data-tooltip-content="" data-state="closed" role="tooltip")";
const std::string kBubbleStyle = R"( style="display: none; position: absolute;">)";

TEST(Tooltip, WholeTooltipWithIconTriggerAndRichContent) {
  // Each lambda has a type of its own, so the part types have to be spelled with decltype when the
  // template arguments are given explicitly, as they are here.
  auto icon = [](auto& cx) -> RenderResult {
    cx.chunk(R"(<svg width="16" height="16"></svg>)");
    return {};
  };
  // Mixes both ways of writing: chunk passes the strong tags through as they are, while text turns
  // "& plain" into "&amp; plain".
  auto rich = [](auto& cx) -> RenderResult {
    cx.chunk("<strong>Bold</strong> ");
    cx.text("& plain");
    return {};
  };
  using T = TooltipTrigger<decltype(icon)>;
  using C = TooltipContent<decltype(rich)>;
  // The side, alignment and delay all differ from their defaults, so a field that was ignored
  // would show. The trigger's class attribute holds only "rounded", while the bubble's "max-w-xs"
  // is added after its fixed classes.
  EXPECT_EQ(html(Tooltip<T, C>{.side = TooltipSide::Right,
                               .align = TooltipAlign::End,
                               .delay = TooltipDelay::Long,
                               .trigger = T{.class_ = "rounded", .children = icon},
                               .content = C{.class_ = "max-w-xs", .children = rich}}),
            root("right", "end", "400") + R"(<span data-tooltip-trigger="" tabindex="0" class="rounded">)" +
                R"(<svg width="16" height="16"></svg></span>)" + kBubbleOpen + cls(texts::kTooltipContent, "max-w-xs") +
                kBubbleStyle + "<strong>Bold</strong> &amp; plain</div></div>");
}

TEST(Tooltip, RootWords) {
  // With neither part set, nothing is written between the root's tags, not even an empty span or
  // bubble.
  EXPECT_EQ(html(Tooltip<>{}), root() + "</div>");
  // The component looks up its words by the enumerator's value, so the order of each enum and of
  // its word table must agree. Long, for example, has the value 3 and picks the fourth word,
  // "400". These three tables pair every enumerator with its word and catch a reordering of either
  // one.
  const std::pair<TooltipDelay, std::string_view> delays[] = {{TooltipDelay::None, "0"},
                                                              {TooltipDelay::Short, "100"},
                                                              {TooltipDelay::Normal, "200"},
                                                              {TooltipDelay::Long, "400"}};
  // The word streamed into the assertion tells which pass of the loop failed.
  for (const auto& [delay, word] : delays)
    EXPECT_EQ(html(Tooltip<>{.delay = delay}), root("top", "center", word) + "</div>") << word;
  const std::pair<TooltipSide, std::string_view> sides[] = {{TooltipSide::Top, "top"},
                                                            {TooltipSide::Bottom, "bottom"},
                                                            {TooltipSide::Left, "left"},
                                                            {TooltipSide::Right, "right"}};
  for (const auto& [side, word] : sides) EXPECT_EQ(html(Tooltip<>{.side = side}), root(word) + "</div>") << word;
  const std::pair<TooltipAlign, std::string_view> aligns[] = {{TooltipAlign::Center, "center"},
                                                              {TooltipAlign::Start, "start"},
                                                              {TooltipAlign::End, "end"}};
  for (const auto& [align, word] : aligns)
    EXPECT_EQ(html(Tooltip<>{.align = align}), root("top", word) + "</div>") << word;
}

TEST(Tooltip, PartsClassesAndEscaping) {
  // The parts have different types, so each one is rendered to a string while the table is built,
  // which lets a single loop compare them all.
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // An empty class is treated differently by the two parts. The trigger writes class="" because it
  // was given a value, while the bubble's class list keeps just its fixed classes with no trailing
  // space. The last two rows leave out one part each and show that the other is still written
  // inside the root.
  const Case cases[] = {
      {"trigger without class", html(TooltipTrigger<>{.children = "Hover"}),
       R"(<span data-tooltip-trigger="" tabindex="0">Hover</span>)"},
      {"trigger with empty class", html(TooltipTrigger<>{.class_ = ""}),
       R"(<span data-tooltip-trigger="" tabindex="0" class=""></span>)"},
      {"trigger escapes its class and text", html(TooltipTrigger<>{.class_ = kHostile, .children = kHostile}),
       R"(<span data-tooltip-trigger="" tabindex="0" class=")" + std::string(kHostileAttr) + R"(">)" +
           std::string(kHostileText) + "</span>"},
      {"bubble escapes its class", html(TooltipContent<>{.class_ = R"(a"&b)"}),
       kBubbleOpen + cls(texts::kTooltipContent, "a&quot;&amp;b") + kBubbleStyle + "</div>"},
      {"bubble with empty class and text", html(TooltipContent<>{.class_ = "", .children = "a < b & c"}),
       kBubbleOpen + cls(texts::kTooltipContent) + kBubbleStyle + "a &lt; b &amp; c</div>"},
      {"trigger only", html(Tooltip<>{.trigger = TooltipTrigger<>{.children = "t"}}),
       root() + R"(<span data-tooltip-trigger="" tabindex="0">t</span></div>)"},
      {"bubble only", html(Tooltip<>{.content = TooltipContent<>{.children = "c"}}),
       root() + kBubbleOpen + cls(texts::kTooltipContent) + kBubbleStyle + "c</div></div>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// A tooltip and its parts deduce their types from their designated initialisers, also after
// the root's placement fields, and keep every field they were given.
TEST(TooltipDeduction, EveryPartDeducesFromItsInitialisers) {
  // This callable returns nothing, unlike the ones above that return a RenderResult; both kinds
  // are accepted as children.
  auto icon = [](auto& cx) { cx.chunk("<svg></svg>"); };
  // The alignment is left out on purpose of the check below, where it must still come out as
  // center between the two fields that were given.
  const auto tip = Tooltip{.side = TooltipSide::Left,
                           .delay = TooltipDelay::Long,
                           .trigger = TooltipTrigger{.children = icon},
                           .content = TooltipContent{.class_ = "x", .children = "Help"}};
  using Named = Tooltip<TooltipTrigger<decltype(icon)>, TooltipContent<const char*>>;
  // A string literal deduces const char*, not the string_view that the parts use by default. The
  // const comes from the declaration of tip.
  static_assert(std::is_same_v<decltype(tip), const Named>);
  EXPECT_EQ(html(tip), root("left", "center", "400") + R"(<span data-tooltip-trigger="" tabindex="0"><svg></svg></span>)" +
                           kBubbleOpen + cls(texts::kTooltipContent, "x") + kBubbleStyle + "Help</div></div>");
  // Checked at compile time: deduction also works when no placement field comes before the parts.
  static_assert(
      std::is_same_v<decltype(Tooltip{.trigger = TooltipTrigger{.children = "a"}, .content = TooltipContent{.children = "b"}}),
                     Tooltip<TooltipTrigger<const char*>, TooltipContent<const char*>>>);
  // The two sides have different child types, string_view and const char*, yet empty text must
  // render the same from both.
  EXPECT_EQ(html(TooltipTrigger<>{}), html(TooltipTrigger{.children = ""}));
  EXPECT_EQ(html(TooltipContent<>{}), html(TooltipContent{.children = ""}));
}

}  // namespace tooltip_test
