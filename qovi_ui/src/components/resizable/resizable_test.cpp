// Resizable panels: the handle with and without its grip, its class and escaped id, and
// the panel group and panels around it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"

namespace resizable_test {

using namespace qovi_ui::resizable;
using namespace qovi_test::names;

// Each test renders a component to an HTML string and compares the whole of it with expected
// markup, so attribute order and whitespace count too. The expected text is glued together from
// the fragments below: the opening piece stops inside the class attribute, the class text fills
// it, and each expectation adds the closing quote and whatever follows. The handle cases and the
// handle between two panels share these pieces, so one wrong fragment fails several expectations.
const std::string kBase =
    "relative flex w-px items-center justify-center bg-border after:absolute after:inset-y-0 after:left-1/2 after:w-1 after:-translate-x-1/2 focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring focus-visible:ring-offset-1 data-[orientation=vertical]:h-px data-[orientation=vertical]:w-full data-[orientation=vertical]:after:left-0 data-[orientation=vertical]:after:h-1 data-[orientation=vertical]:after:w-full data-[orientation=vertical]:after:-translate-y-1/2 data-[orientation=vertical]:after:translate-x-0 [&[data-orientation=vertical]>div]:rotate-90";
const std::string kIcon =
    std::string(R"(<svg xmlns="http://www.w3.org/2000/svg)") +
    R"~(" width="10" height="10" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2"><circle cx="9" cy="12" r="1"/><circle cx="9" cy="5" r="1"/><circle cx="9" cy="19" r="1"/><circle cx="15" cy="12" r="1"/><circle cx="15" cy="5" r="1"/><circle cx="15" cy="19" r="1"/></svg>)~";
const std::string kOpen = R"(<div data-slot="resizable-handle" tabindex="0" role="separator" class=")";
// Starts with the `>` that ends the handle's opening tag and closes both the grip's div and the
// handle's, so it must come right after the last attribute.
const std::string kGrip = R"(><div class="z-10 flex h-4 w-3 items-center justify-center rounded-sm border bg-border">)" +
                          kIcon + "</div></div>";

TEST(ResizableTexts, StatedByteCounts) {
  EXPECT_EQ(kBase.size(), 567u);
  EXPECT_EQ(kIcon.size(), 321u);
}

TEST(ResizableHandle, WithAndWithoutGrip) {
  struct Case {
    const char* name;
    ResizableHandle handle;
    // An owned string, because most rows build it by concatenation and a view of that temporary
    // would dangle.
    std::string expected;
  };
  // An empty class leaves no trailing space, while an empty id is still written as `id=""`.
  const Case cases[] = {
      {"defaults", {}, kOpen + kBase + R"("></div>)"},
      {"grip", {.with_handle = true}, kOpen + kBase + R"(")" + kGrip},
      {"empty class adds nothing", {.class_ = ""}, kOpen + kBase + R"("></div>)"},
      {"class and empty id", {.class_ = "x", .id = ""}, kOpen + kBase + R"( x" id=""></div>)"},
      {"id after the class, with grip", {.id = "h1", .with_handle = true}, kOpen + kBase + R"(" id="h1")" + kGrip},
      // The id is attribute-escaped: it cannot end the attribute or open markup.
      {"id escaped",
       {.id = R"(a" onclick="x'<>&)"},
       kOpen + kBase + R"(" id="a&quot; onclick=&quot;x&#39;&lt;&gt;&amp;"></div>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(html(c.handle), c.expected) << c.name;
}

TEST(ResizablePanels, GroupAndPanelMarkup) {
  auto panels = [](auto& cx) -> RenderResult {
    // The extra parentheses keep this a single macro argument, since braces do not shield commas
    // from the preprocessor.
    QOVI_TRY((ResizablePanel<>{.size = 30, .min_size = 15, .children = "a"}.render(cx)));
    QOVI_TRY(ResizableHandle{}.render(cx));
    return ResizablePanel<>{.size = 70, .class_ = "p-6", .children = "b"}.render(cx);
  };
  // Size 30 appears in both `flex: 30 1 0%` and `data-panel-size`; the second panel sets no
  // minimum and so has no `data-min-size`.
  EXPECT_EQ(
      html(ResizablePanelGroup<decltype(panels)>{.class_ = "rounded-lg border", .children = panels}),
      "<div data-slot=\"resizable-panel-group\" data-orientation=\"horizontal\" class=\"flex h-full w-full rounded-lg border\">\n"
      "<div data-slot=\"resizable-panel\" style=\"flex: 30 1 0%\" class=\"min-w-0 min-h-0\" data-panel-size=\"30\" data-min-size=\"15\">\na</div>" +
          kOpen + kBase + R"("></div>)" +
          "<div data-slot=\"resizable-panel\" style=\"flex: 70 1 0%\" class=\"min-w-0 min-h-0 p-6\" data-panel-size=\"70\">\nb</div></div>");
  EXPECT_EQ(html(ResizablePanelGroup<>{.orientation = ResizableOrientation::Vertical}),
            "<div data-slot=\"resizable-panel-group\" data-orientation=\"vertical\" class=\"flex h-full w-full flex-col\">\n</div>");
}

}  // namespace resizable_test
