// The Button page body: its twenty-one buttons, their classes and states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/button.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace {

using qovi_test::count;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::button::content(cx); });
}

using component_page::kButtonIcon;
using component_page::kButtonLg;
using component_page::kButtonMd;
using component_page::kButtonSm;
using component_page::kOutlinePrimary;
using component_page::kSolidPrimary;
using component_page::kSolidSecondary;

constexpr std::string_view kSolidDestructive =
    "bg-destructive text-white shadow-xs hover:bg-destructive/80 focus-visible:ring-destructive/20 dark:focus-visible:ring-destructive/40";
constexpr std::string_view kOutlineSecondary =
    "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground dark:bg-input/30 dark:border-input dark:hover:bg-input/50";
constexpr std::string_view kOutlineDestructive =
    "border border-destructive bg-background text-destructive shadow-xs hover:bg-destructive/10 dark:bg-transparent dark:hover:bg-destructive/20";
constexpr std::string_view kGhostPrimary = "text-primary hover:bg-primary/10 hover:text-primary dark:hover:bg-primary/20";
constexpr std::string_view kLinkPrimary = "text-primary underline-offset-4 hover:underline";

constexpr std::string_view kSpinner =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="lucide lucide-loader-circle animate-spin shrink-0 size-3" role="status" aria-label="Loading"><path d="M21 12a9 9 0 1 1-6.219-8.56"></svg>)";

struct ExpectedButton {
  std::string_view label;
  std::string_view size = kButtonMd;
  std::string_view radius = "rounded-md";
  std::string_view colour = kSolidPrimary;
  bool disabled = false;
  bool spinner = false;
};

std::string button(const ExpectedButton& b) {
  std::string written = component_page::button(b.size, b.radius, b.colour, b.label);
  const std::size_t tag_end = written.find(R"(">)") + 1;  // the classes hold ">" too
  if (b.spinner) written.insert(tag_end + 1, kSpinner);
  if (b.disabled) written.insert(tag_end, " disabled");
  return written;
}

TEST(ButtonPage, WritesEveryButtonAsTheComponentDoes) {
  const std::vector<ExpectedButton> expected = {
      // Variants
      {.label = "Solid"},
      {.label = "Outline", .colour = kOutlinePrimary},
      {.label = "Ghost", .colour = kGhostPrimary},
      {.label = "Link", .colour = kLinkPrimary},
      // Colors, solid then outline
      {.label = "Primary"},
      {.label = "Secondary", .colour = kSolidSecondary},
      {.label = "Destructive", .colour = kSolidDestructive},
      {.label = "Primary", .colour = kOutlinePrimary},
      {.label = "Secondary", .colour = kOutlineSecondary},
      {.label = "Destructive", .colour = kOutlineDestructive},
      // Sizes
      {.label = "Small", .size = kButtonSm},
      {.label = "Medium"},
      {.label = "Large", .size = kButtonLg},
      {.label = "\xE2\x9A\x99", .size = kButtonIcon},
      // Border Radius
      {.label = "None", .radius = "rounded-none"},
      {.label = "Small", .radius = "rounded-sm"},
      {.label = "Medium"},
      {.label = "Large", .radius = "rounded-lg"},
      {.label = "Full", .radius = "rounded-full"},
      // States: a loading button is disabled too, its spinner before the label
      {.label = "Disabled", .disabled = true},
      {.label = "Loading", .disabled = true, .spinner = true},
  };
  const std::vector<std::string> written = component_page::elements(page(), "<button", "</button>");
  ASSERT_EQ(written.size(), 21u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], button(expected[i])) << "button " << i + 1;
}

TEST(ButtonPage, FrameAndSections) {
  const std::string body = page();
  EXPECT_THAT(body, StartsWith(component_page::body_start(
                                   "Button", "Interactive button component with multiple variants, colors, and sizes.") +
                               component_page::section_start("Variants", "Four visual styles: solid, outline, ghost, and link.") +
                               R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap gap-4"><button)"));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Variants", "Colors", "Sizes", "Border Radius", "States"));
  EXPECT_EQ(count(body, component_page::section_start("Colors", "Primary, secondary, and destructive color schemes.") +
                            R"(<div class="bg-card border border-border rounded-lg p-6 space-y-4"><div class="flex flex-wrap gap-4">)"),
            1u);
  EXPECT_EQ(count(body, R"(</button></div><div class="flex flex-wrap gap-4"><button)"), 1u);  // the colours' row break
  EXPECT_EQ(count(body, R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex flex-wrap items-center gap-4">)"),
            3u);
  for (const auto& [title, explanation] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"Sizes", "Four size options."},
           {"Border Radius", "Control the corner rounding."},
           {"States", "Disabled and loading states."}})
    EXPECT_EQ(count(body, component_page::section_start(title, explanation)), 1u) << title;
  EXPECT_EQ(count(body, "</div></div></section>"), 5u);
  EXPECT_THAT(body, EndsWith("Loading</button></div></div></section></div>"));
  EXPECT_EQ(count(body, " id=\""), 0u);
  EXPECT_EQ(count(body, " data-"), 0u);
}

}  // namespace
