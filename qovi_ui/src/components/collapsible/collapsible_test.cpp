// The collapsible: the root's state and flags, the content always written closed, and the
// empty base classes of root and trigger (` class=""`, or one space before the caller's).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"

namespace collapsible_test {

using namespace qovi_ui::collapsible;
using namespace qovi_test::names;

// The content's own classes, which the tests below expect ahead of the caller's; the second one
// hides the element while its data-state is closed.
constexpr std::string_view kContent = "overflow-hidden data-[state=closed]:hidden";

// Guards this copy of the class text against a stray edit: 15 bytes for the first class, one space
// and 26 bytes for the second make 42.
TEST(Collapsible, StatedByteCount) { EXPECT_EQ(kContent.size(), 42u); }

// The open flag reaches the root's data-state and goes no further: with .open = true the content
// still says closed.
TEST(Collapsible, OpenRootStillWritesItsContentClosed) {
  auto body = [](auto& cx) -> RenderResult {
    // The second pair of parentheses is needed because the preprocessor would otherwise split the
    // macro's argument at the comma inside the braces.
    QOVI_TRY((CollapsibleTrigger<>{.class_ = "w-9 p-0", .children = "Toggle"}.render(cx)));
    return CollapsibleContent<>{.class_ = "space-y-2", .children = "more"}.render(cx);
  };
  EXPECT_EQ(html(Collapsible<decltype(body)>{.open = true, .class_ = "w-[350px] space-y-2", .children = body}),
            R"(<div data-slot="collapsible" data-collapsible-root="" data-state="open" data-disabled="false" class=" w-[350px] space-y-2">)"
            R"(<button type="button" data-slot="collapsible-trigger" data-collapsible-trigger="" class=" w-9 p-0">Toggle</button>)"
            R"(<div data-slot="collapsible-content" data-collapsible-content="" data-state="closed" class=")" +
                std::string(kContent) + R"( space-y-2">more</div></div>)");
}

TEST(Collapsible, ClassWithAndWithoutCallerClass) {
  struct Case {
    const char* name;
    std::string out;
    std::string_view expected;
  };
  // An absent class and an empty one must give the same output, while "x" gives " x", since the
  // base class before the space is empty.
  const Case cases[] = {
      {"root without class", html(Collapsible<>{}),
       R"(<div data-slot="collapsible" data-collapsible-root="" data-state="closed" data-disabled="false" class=""></div>)"},
      {"root with empty class", html(Collapsible<>{.class_ = ""}),
       R"(<div data-slot="collapsible" data-collapsible-root="" data-state="closed" data-disabled="false" class=""></div>)"},
      {"disabled root with id", html(Collapsible<>{.disabled = true, .id = R"(a"b)", .class_ = "x"}),
       R"(<div data-slot="collapsible" data-collapsible-root="" data-state="closed" data-disabled="true" id="a&quot;b" class=" x"></div>)"},
      {"trigger without class", html(CollapsibleTrigger<>{.children = "<i>"}),
       R"(<button type="button" data-slot="collapsible-trigger" data-collapsible-trigger="" class="">&lt;i&gt;</button>)"},
      {"trigger with class", html(CollapsibleTrigger<>{.class_ = "x"}),
       R"(<button type="button" data-slot="collapsible-trigger" data-collapsible-trigger="" class=" x"></button>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expected) << c.name;
  // Kept out of the table because its expected text is joined at run time: a string_view member
  // would outlive that temporary string.
  EXPECT_EQ(html(CollapsibleContent<>{}),
            R"(<div data-slot="collapsible-content" data-collapsible-content="" data-state="closed" class=")" +
                std::string(kContent) + R"("></div>)");
}

}  // namespace collapsible_test
