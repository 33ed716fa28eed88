// The toggle: pressed and disabled states, every variant and size, the label attribute,
// escaping, and children.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace toggle_test {

using namespace qovi_ui::toggle;
using qovi_test::html;
using testing::HasSubstr;

// Renders toggles to HTML and compares the markup with text built by hand. The expected class
// attribute is these shared classes first, then the variant's, the size's and the caller's own, so
// a test joins the pieces in that order with single spaces. The first four tests compare the whole
// button, which also fixes the order and spacing of its attributes. The last one looks only at the
// fragments that escaping affects.
const std::string kBase =
    "inline-flex items-center justify-center gap-2 rounded-md text-sm font-medium transition-colors hover:bg-muted "
    "hover:text-muted-foreground disabled:pointer-events-none disabled:opacity-50 data-[state=on]:bg-accent "
    "data-[state=on]:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring "
    "focus-visible:ring-offset-2 ring-offset-background";
const std::string kOutline = "border border-input bg-transparent shadow-sm hover:bg-accent hover:text-accent-foreground";

TEST(Toggle, DefaultWhole) {
  EXPECT_EQ(html(Toggle{.children = "B"}),
            R"(<button type="button" data-toggle="" data-state="off" data-disabled="false" aria-pressed="false" class=")" +
                kBase + R"( bg-transparent h-9 px-2 min-w-9">B</button>)");
}

TEST(Toggle, StatesFollowTheFlags) {
  struct Case {
    bool pressed, disabled;
    std::string attrs;
  };
  // Each text runs from the space before data-state to the opening quote of the class value. The
  // data-disabled attribute is written in both states, while the bare disabled attribute appears
  // only when the flag is set, between aria-pressed and class.
  const Case cases[] = {
      {false, false, R"( data-state="off" data-disabled="false" aria-pressed="false" class=")"},
      {true, false, R"( data-state="on" data-disabled="false" aria-pressed="true" class=")"},
      {false, true, R"( data-state="off" data-disabled="true" aria-pressed="false" disabled class=")"},
      {true, true, R"( data-state="on" data-disabled="true" aria-pressed="true" disabled class=")"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(html(Toggle{.pressed = c.pressed, .disabled = c.disabled}),
              R"(<button type="button" data-toggle="")" + c.attrs + kBase +
                  R"( bg-transparent h-9 px-2 min-w-9"></button>)");
}

TEST(Toggle, EveryVariantAndSizeInClassOrder) {
  const std::pair<ToggleVariant, std::string> variants[] = {{ToggleVariant::Default, "bg-transparent"},
                                                            {ToggleVariant::Outline, kOutline}};
  const std::pair<ToggleSize, std::string> sizes[] = {{ToggleSize::Sm, "h-8 px-1.5 min-w-8"},
                                                      {ToggleSize::Default, "h-9 px-2 min-w-9"},
                                                      {ToggleSize::Lg, "h-10 px-2.5 min-w-10"}};
  // Two variants by three sizes give six buttons. The caller's w-full must come last, after the
  // size classes.
  for (const auto& [variant, vclass] : variants)
    for (const auto& [size, sclass] : sizes)
      EXPECT_EQ(html(Toggle{.variant = variant, .size = size, .class_ = "w-full"}),
                R"(<button type="button" data-toggle="" data-state="off" data-disabled="false" aria-pressed="false" class=")" +
                    kBase + " " + vclass + " " + sclass + R"( w-full"></button>)");
}

TEST(Toggle, OutlineSmallWithLabelAndIcon) {
  // The label sits between aria-pressed and class. The children callable writes its svg with
  // chunk, so the markup arrives unescaped.
  EXPECT_EQ(html(Toggle{.variant = ToggleVariant::Outline,
                        .size = ToggleSize::Sm,
                        .aria_label = "Toggle italic",
                        .children = [](auto& cx) { cx.chunk("<svg></svg>"); }}),
            R"(<button type="button" data-toggle="" data-state="off" data-disabled="false" aria-pressed="false" )"
            R"(aria-label="Toggle italic" class=")" +
                kBase + " " + kOutline + R"( h-8 px-1.5 min-w-8"><svg></svg></button>)");
}

TEST(Toggle, LabelAttributeAndTextAreEscaped) {
  // An empty label still writes aria-label="", whereas a toggle given no label has no such
  // attribute, as the whole-button tests show.
  EXPECT_THAT(html(Toggle{.aria_label = ""}), HasSubstr(R"( aria-pressed="false" aria-label="" class=")"));
  EXPECT_THAT(html(Toggle{.aria_label = R"(say "hi" 'x')"}),
              HasSubstr(R"( aria-label="say &quot;hi&quot; &#39;x&#39;")"));
  // The expected ending starts at the quote that closes the class value, so the text is checked as
  // the button's entire content.
  EXPECT_THAT(html(Toggle{.children = "a<b & c>d"}), testing::EndsWith(R"(">a&lt;b &amp; c&gt;d</button>)"));
}

}  // namespace toggle_test
