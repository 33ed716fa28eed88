// Tabs: the root's orientation, activation mode and value; triggers and panels written
// inactive, disabled tabs, classes and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace tabs_test {

using namespace qovi_ui::tabs;
using namespace qovi_test::names;

// The class strings are spelled out here rather than read from tabs.hpp, so an edit to a
// component's class fails these tests until the matching copy is edited too.
constexpr std::string_view kList =
    "inline-flex h-9 items-center justify-center rounded-lg bg-muted p-1 text-muted-foreground";
constexpr std::string_view kTrigger =
    "inline-flex items-center justify-center whitespace-nowrap rounded-md px-3 py-1 text-sm font-medium ring-offset-background transition-all focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 disabled:pointer-events-none disabled:opacity-50 data-[state=active]:bg-background data-[state=active]:text-foreground data-[state=active]:shadow";
constexpr std::string_view kContent =
    "mt-2 ring-offset-background focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2";

// Builds the expected markup of an enabled button. The value and label go in as given, so a caller
// passes text that is already escaped. The extra classes are joined straight onto the base class
// and must bring their own leading space: " x" ends the attribute in "shadow x".
std::string trigger(std::string_view value, std::string_view label, std::string_view extra = "") {
  return std::string(R"(<button type="button" role="tab" data-tabs-trigger="" data-value=")") + std::string(value) +
         R"(" data-state="inactive" data-disabled="false" aria-selected="false" tabindex="-1" class=")" +
         std::string(kTrigger) + std::string(extra) + R"(">)" + std::string(label) + "</button>";
}
// Expected markup of a panel without the force-mount marker; the body is likewise inserted
// unescaped.
std::string panel(std::string_view value, std::string_view body) {
  return std::string(R"(<div data-tabs-content="" data-value=")") + std::string(value) +
         R"(" data-state="inactive" role="tabpanel" hidden="" tabindex="0" class=")" + std::string(kContent) + R"(">)" +
         std::string(body) + "</div>";
}

TEST(Tabs, WholeFamilyStartsInactive) {
  auto triggers = [](auto& cx) -> RenderResult {
    // The inner parentheses keep the commas between the initialisers from being read as separate
    // macro arguments.
    QOVI_TRY((TabsTrigger<>{.value = "account", .children = "Account"}.render(cx)));
    return TabsTrigger<>{.value = "password", .children = "Password"}.render(cx);
  };
  // The row and the panels are written by one callable, in page order. It holds `triggers` by
  // reference, which is sound because the rendering ends before this test's locals do.
  auto body = [&](auto& cx) -> RenderResult {
    QOVI_TRY((TabsList<decltype(triggers)>{.loop = true, .children = triggers}.render(cx)));
    QOVI_TRY((TabsContent<>{.value = "account", .children = "A"}.render(cx)));
    return TabsContent<>{.value = "password", .children = "P"}.render(cx);
  };
  // The tab named by the root's value is inactive too: the first activation is the runtime's.
  EXPECT_EQ(html(Tabs<decltype(body)>{.value = "account", .class_ = "w-[400px]", .children = body}),
            R"(<div data-tabs-root="" data-orientation="horizontal" data-activation-mode="automatic" data-value="account" class="w-[400px]">)"
            R"(<div data-tabs-list="" role="tablist" data-loop="true" class=")" +
                std::string(kList) + R"(">)" + trigger("account", "Account") + trigger("password", "Password") +
                "</div>" + panel("account", "A") + panel("password", "P") + "</div>");
}

TEST(Tabs, RootAttributes) {
  // The root has the default children type and no children, so each expected string closes right
  // after its opening tag.
  struct Case {
    const char* name;
    Tabs<> root;
    std::string_view expected;
  };
  // The rows pin two different treatments of emptiness: an empty value still writes data-value="",
  // while an empty class drops the whole attribute.
  const Case cases[] = {
      {"vertical and manual, no class",
       {.orientation = TabsOrientation::Vertical, .activation_mode = TabsActivationMode::Manual, .value = "a"},
       R"(<div data-tabs-root="" data-orientation="vertical" data-activation-mode="manual" data-value="a"></div>)"},
      {"empty class writes no attribute",
       {.value = "", .class_ = ""},
       R"(<div data-tabs-root="" data-orientation="horizontal" data-activation-mode="automatic" data-value=""></div>)"},
      {"value escaped, class copied",
       {.value = R"(&<>"')", .class_ = "x"},
       R"(<div data-tabs-root="" data-orientation="horizontal" data-activation-mode="automatic" data-value="&amp;&lt;&gt;&quot;&#39;" class="x"></div>)"},
  };
  // A mismatch doesn't stop the loop, so the streamed name tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(html(c.root), c.expected) << c.name;
}

TEST(Tabs, TriggerStatesAndClasses) {
  EXPECT_EQ(html(TabsTrigger<>{.value = "a"}), trigger("a", ""));
  // An empty class must leave no trailing space after the base classes.
  EXPECT_EQ(html(TabsTrigger<>{.value = "a", .class_ = ""}), trigger("a", ""));
  // A string label is escaped as text, and the caller's class follows the base classes.
  EXPECT_EQ(html(TabsTrigger<>{.value = "a", .class_ = "x", .children = "<b>"}), trigger("a", "&lt;b&gt;", " x"));
  // Written out in full because trigger() fixes data-disabled to "false" and has no place for the
  // bare attribute, which comes before aria-selected.
  EXPECT_EQ(html(TabsTrigger<>{.value = R"(")", .disabled = true, .children = "D"}),
            R"(<button type="button" role="tab" data-tabs-trigger="" data-value="&quot;" data-state="inactive" data-disabled="true" disabled aria-selected="false" tabindex="-1" class=")" +
                std::string(kTrigger) + R"(">D</button>)");
  // In a script context the label's closing tag needs its slash escaped, or it would end the
  // surrounding script element. Only that substring is checked, not the rest of the button.
  EXPECT_THAT(html(TabsTrigger<>{.children = "</script>"}, EscapeContext::Script), ::testing::HasSubstr(R"(<\/script>)"));
}

TEST(Tabs, ListLoopAndPanelMarker) {
  // Looping is off by default and is still written out as "false".
  EXPECT_EQ(html(TabsList<>{}),
            R"(<div data-tabs-list="" role="tablist" data-loop="false" class=")" + std::string(kList) + R"("></div>)");
  // An unset force_mount, by contrast, writes nothing at all.
  EXPECT_EQ(html(TabsContent<>{.value = "a"}), panel("a", ""));
  // The marker sits between data-state and role, so panel() can't supply this string.
  EXPECT_EQ(html(TabsContent<>{.value = "a", .force_mount = true}),
            R"(<div data-tabs-content="" data-value="a" data-state="inactive" data-force-mount role="tabpanel" hidden="" tabindex="0" class=")" +
                std::string(kContent) + R"("></div>)");
}

// A tab button deduces its label's type from its designated initialisers; a label left out
// writes what an empty one does.
TEST(TabsDeduction, TriggerDeducesFromItsInitialisers) {
  // The callable writes its tags through chunk, so they arrive as markup, unlike the escaped "<b>"
  // string label above.
  auto label = [](auto& cx) { cx.chunk("<b>A</b>"); };
  const auto trigger = TabsTrigger{.value = "a", .disabled = true, .children = label};
  // The const comes from the variable's own declaration; the deduced part is the lambda's type.
  static_assert(std::is_same_v<decltype(trigger), const TabsTrigger<decltype(label)>>);
  EXPECT_EQ(html(trigger), html(TabsTrigger<decltype(label)>{.value = "a", .disabled = true, .children = label}));
  // Only the output is compared here, so the type deduced from a string literal isn't pinned.
  EXPECT_EQ(html(TabsTrigger{.value = "a", .children = "A"}), html(TabsTrigger<>{.value = "a", .children = "A"}));
  EXPECT_EQ(html(TabsTrigger<>{.value = "a"}), html(TabsTrigger{.value = "a", .children = ""}));
}

}  // namespace tabs_test
