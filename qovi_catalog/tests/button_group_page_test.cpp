// The Button Group page body: its sixteen groups, the buttons, separators, text cells and
// inputs in them, and the inline icons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/button_group.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace button_group_page_test {

using namespace qovi_catalog_test::page_test;
using component_page::icon;

// Checks the Button Group page body at two levels. One test takes out every button in page order
// and compares it with what the shared button helper writes for the expected size, colour and
// variant. The next joins those same buttons with group, separator, text cell and input markup and
// searches the page for the exact runs, which proves what stands next to what inside a group. The
// last covers the frame around the groups: sections, captions and cards.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::button_group::content(cx); });
}

constexpr qovi_ui::button::ButtonSize kButtonIcon = qovi_ui::button::ButtonSize::Icon;
constexpr qovi_ui::button::ButtonSize kButtonLg = qovi_ui::button::ButtonSize::Lg;
constexpr qovi_ui::button::ButtonSize kButtonMd = qovi_ui::button::ButtonSize::Md;
constexpr qovi_ui::button::ButtonSize kButtonSm = qovi_ui::button::ButtonSize::Sm;

// A button's colour and variant.
struct Look {
  qovi_ui::button::ButtonColor color;
  qovi_ui::button::ButtonVariant variant;
};
constexpr Look kOutline{qovi_ui::button::ButtonColor::Primary, qovi_ui::button::ButtonVariant::Outline};
constexpr Look kSolid{qovi_ui::button::ButtonColor::Primary, qovi_ui::button::ButtonVariant::Solid};
constexpr Look kSecondary{qovi_ui::button::ButtonColor::Secondary, qovi_ui::button::ButtonVariant::Solid};

// The focus classes raise the focused child above its neighbours so that its ring is not covered.
// The last class adds a gap only when a group directly contains other groups, as in the nested
// demo.
constexpr std::string_view kGroupBase =
    "flex w-fit items-stretch [&>*]:focus-visible:z-10 [&>*]:focus-visible:relative [&>[data-slot=select-trigger]:not([class*='w-'])]:w-fit [&>input]:flex-1 has-[select[aria-hidden=true]:last-child]:[&>[data-slot=select-trigger]:last-of-type]:rounded-r-md has-[>[data-slot=button-group]]:gap-2";
// Joins neighbours into one shape: of Left, Center and Right, Left keeps only its left corners,
// Right only its right ones and Center none. From the second child on the left border goes too, so
// two borders never lie side by side.
constexpr std::string_view kHorizontal =
    "[&>*:not(:first-child)]:rounded-l-none [&>*:not(:first-child)]:border-l-0 [&>*:not(:last-child)]:rounded-r-none";
// The same joining turned by a quarter: top and bottom corners, and the top border instead of the
// left.
constexpr std::string_view kVertical =
    "flex-col [&>*:not(:first-child)]:rounded-t-none [&>*:not(:first-child)]:border-t-0 [&>*:not(:last-child)]:rounded-b-none";

// A vertical line between side by side buttons, one pixel wide. The classes for the horizontal
// orientation are part of the markup but do not apply here.
constexpr std::string_view kSeparator =
    R"(<div data-slot="button-group-separator" data-orientation="vertical" role="separator" class="bg-input relative !m-0 self-stretch w-px data-[orientation=horizontal]:w-auto data-[orientation=horizontal]:h-px"></div>)";
// Stays open: callers add the label and the closing "</div>".
constexpr std::string_view kTextCellOpen =
    R"(<div class="bg-muted text-muted-foreground flex items-center gap-2 rounded-md border border-input px-3 text-sm font-medium [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4">)";
constexpr std::string_view kSearchInput =
    R"(<input type="text" placeholder="Search..." class="flex h-9 rounded-md border border-input bg-transparent px-3 py-1 text-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)";

// The two arguments describe the same orientation and are not checked against each other, so
// "horizontal" has to be passed with kHorizontal and "vertical" with kVertical.
std::string group_open(std::string_view orientation, std::string_view orientation_class) {
  return R"(<div role="group" data-slot="button-group" data-orientation=")" + std::string(orientation) +
         R"(" class=")" + std::string(kGroupBase) + ' ' + std::string(orientation_class) + R"(">)";
}

// The defaults are the page's most frequent button, medium and outlined, so a row such as {"Left"}
// needs only its content. The content is markup and may be an icon.
struct ExpectedButton {
  std::string content;
  qovi_ui::button::ButtonSize size = kButtonMd;
  Look look = kOutline;
};

// Leaves the class string to the shared helper, so this file states only which size, colour and
// variant each button has.
std::string button(const ExpectedButton& b) {
  return component_page::button({.size = b.size, .color = b.look.color, .variant = b.look.variant}, b.content);
}

const std::string kBold = icon(component_page::kBoldShapes);
const std::string kItalic = icon(component_page::kItalicShapes);
const std::string kUnderline = icon(component_page::kUnderlineShapes);
// The three alignment icons differ in which end their lines share: here every line reaches x = 3,
// in the centred one they are symmetric about 12 (3 to 21 and 6 to 18), and in the right one they
// all reach 21.
const std::string kAlignLeft = icon(
    R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="15" x2="3" y1="12" y2="12"/><line x1="17" x2="3" y1="18" y2="18"/>)");
const std::string kAlignCentre = icon(
    R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="18" x2="6" y1="12" y2="12"/><line x1="21" x2="3" y1="18" y2="18"/>)");
const std::string kAlignRight = icon(
    R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="21" x2="9" y1="12" y2="12"/><line x1="21" x2="7" y1="18" y2="18"/>)");
const std::string kChevron = icon(R"(<path d="m6 9 6 6 6-6"/>)");
const std::string kSearch = icon(R"(<circle cx="11" cy="11" r="8"/><path d="m21 21-4.3-4.3"/>)");

TEST(ButtonGroupPage, WritesEveryButtonAsTheComponentDoes) {
  // 38 buttons in page order: 6, 6, 4, 6, 1, 3 and 12 for the seven sections. The input section
  // has only one, since its URL group consists of an input and text cells.
  const std::vector<ExpectedButton> expected = {
      // Orientation: horizontal, then vertical
      {kBold},
      {kItalic},
      {kUnderline},
      {kBold},
      {kItalic},
      {kUnderline},
      // Separator: outline, then secondary solid
      {"Left"},
      {"Center"},
      {"Right"},
      {"Left", kButtonMd, kSecondary},
      {"Center", kButtonMd, kSecondary},
      {"Right", kButtonMd, kSecondary},
      // Split Button
      {"Save"},
      {kChevron, kButtonIcon},
      {"Deploy", kButtonMd, kSolid},
      {kChevron, kButtonIcon, kSolid},
      // Nested
      {kBold},
      {kItalic},
      {kUnderline},
      {kAlignLeft},
      {kAlignCentre},
      {kAlignRight},
      // Input Integration
      {kSearch, kButtonMd, kSolid},
      // With Text
      {"1"},
      {"2"},
      {"3"},
      // Size Variants: small, default, large, icon
      {"Left", kButtonSm},
      {"Center", kButtonSm},
      {"Right", kButtonSm},
      {"Left"},
      {"Center"},
      {"Right"},
      {"Left", kButtonLg},
      {"Center", kButtonLg},
      {"Right", kButtonLg},
      {kBold, kButtonIcon},
      {kItalic, kButtonIcon},
      {kUnderline, kButtonIcon},
  };
  const std::vector<std::string> written = component_page::elements(page(), "<button", "</button>");
  // Stops on a different count, since the loop reads both lists at the same index and a missing
  // button would shift every later comparison.
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], button(expected[i])) << "button " << i + 1;
}

TEST(ButtonGroupPage, GroupsSeparatorsTextCellsAndInputs) {
  const std::string body = page();
  const std::string horizontal = group_open("horizontal", kHorizontal);
  const std::string vertical = group_open("vertical", kVertical);
  // The quote after the name keeps "button-group-separator" out of the count. Of the 16 groups 15
  // are horizontal and 1 is vertical, and the nested demo alone accounts for 3.
  EXPECT_EQ(count(body, R"(data-slot="button-group")"), 16u);
  EXPECT_EQ(count(body, horizontal), 15u);
  EXPECT_EQ(count(body, vertical), 1u);
  EXPECT_EQ(count(body, "flex-col"), 1u);
  // Counting the opening and then the full markup, both 3, shows that every separator has exactly
  // the expected attributes and classes.
  EXPECT_EQ(count(body, "<div data-slot=\"button-group-separator\""), 3u);
  EXPECT_EQ(count(body, kSeparator), 3u);
  EXPECT_EQ(count(body, " id=\""), 0u);

  // The solid group of "Separator": a separator between each two buttons, none at the ends.
  EXPECT_EQ(count(body, horizontal + button({"Left", kButtonMd, kSecondary}) + std::string(kSeparator) +
                            button({"Center", kButtonMd, kSecondary}) + std::string(kSeparator) +
                            button({"Right", kButtonMd, kSecondary}) + "</div>"),
            1u);
  EXPECT_EQ(count(body, horizontal + button({"Deploy", kButtonMd, kSolid}) + std::string(kSeparator) +
                            button({kChevron, kButtonIcon, kSolid}) + "</div>"),
            1u);
  // Nested: two groups back to back inside the outer one.
  EXPECT_EQ(count(body, horizontal + horizontal + button({kBold}) + button({kItalic}) + button({kUnderline}) +
                            "</div>" + horizontal + button({kAlignLeft}) + button({kAlignCentre}) +
                            button({kAlignRight}) + "</div></div>"),
            1u);
  // Input Integration: the page's own inputs between the group's tags.
  EXPECT_EQ(count(body, horizontal + std::string(kSearchInput) + button({kSearch, kButtonMd, kSolid}) + "</div>"), 1u);
  std::string url_input(kSearchInput);
  // The 9 is the length of "Search...", so only the placeholder changes and the URL input must
  // otherwise be identical to the search input.
  url_input.replace(url_input.find("Search..."), 9, "example");
  EXPECT_EQ(count(body, horizontal + std::string(kTextCellOpen) + "https://</div>" + url_input +
                            std::string(kTextCellOpen) + ".com</div></div>"),
            1u);
  // Covers only the start of the group, the label followed by the first button; the other two
  // buttons are checked in order by the test above.
  EXPECT_EQ(count(body, horizontal + std::string(kTextCellOpen) + "Page</div>" + button({"1"})), 1u);
  EXPECT_EQ(count(body, "<input "), 2u);
  // Two cells stand around the URL input and one holds "Page".
  EXPECT_EQ(count(body, kTextCellOpen), 3u);
}

TEST(ButtonGroupPage, FrameSectionsAndCaptions) {
  const std::string body = page();
  EXPECT_THAT(
      body,
      StartsWith(
          component_page::body_start("Button Group", "Groups related buttons together with consistent styling.") +
          component_page::section_start("Orientation", "Button groups can be horizontal (default) or vertical.") +
          R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6"><div><p class="text-sm text-muted-foreground mb-3">Horizontal</p><div class="flex items-center justify-center"><div role="group")"));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Orientation", "Separator", "Split Button", "Nested",
                                                                "Input Integration", "With Text", "Size Variants"));
  // Ten captions, from four sections: two each for orientation, separator and input, and four for
  // the sizes.
  EXPECT_THAT(qovi_test::values_between(body, R"(<p class="text-sm text-muted-foreground mb-3">)", "</p>"),
              ElementsAre("Horizontal", "Vertical", "Outline (no separator needed)", "Solid with separator", "Search",
                          "URL input with text labels", "Small", "Default", "Large", "Icon"));
  // "Orientation" is absent because the check on the start of the body already includes its
  // heading and explanation.
  for (const auto& [title, explanation] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"Separator",
            "Buttons with variant outline do not need a separator since they have a border. For other variants, a separator is recommended."},
           {"Split Button", "Combine a primary action with a dropdown trigger."},
           {"Nested", "Button groups can be nested to create toolbar-like layouts with spacing between groups."},
           {"Input Integration", "Combine inputs and buttons in a single group."},
           {"With Text", "ButtonGroupText displays non-interactive labels within a button group."},
           {"Size Variants", "Buttons within a group can use different sizes."}})
    EXPECT_EQ(count(body, component_page::section_start(title, explanation)), 1u) << title;
  // The seven cards have three layouts. Two wrap their groups with a gap, one centres a single
  // row, and the four with captions stack their blocks.
  EXPECT_EQ(count(body,
                  R"(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-6"><div role="group")"),
            2u);
  EXPECT_EQ(count(body,
                  R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center"><div role="group")"),
            1u);
  EXPECT_EQ(count(body, R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6"><div><p)"), 4u);
  // After the last button the four divs close the group, its centring row, the caption block and
  // the card; then come the section and the page.
  EXPECT_THAT(body, EndsWith("</button></div></div></div></div></section></div>"));
}

}  // namespace button_group_page_test
