// The Toggle page body: its thirteen toggles, their icons and words, and the fixed close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/toggle.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace toggle_page_test {

using namespace qovi_catalog_test::page_test;
using component_page::icon;

// Renders the toggle page's content to a string and compares it with expectations built in two
// ways. The toggles are rendered a second time through the Toggle component from a table of
// properties, while the frame, the explanations and the closing section are compared with literal
// markup or helper-built openings. Counts over the whole body then catch attributes that turn up
// where the table does not look. The escape context is a parameter so that the last test can show
// that it does not change the output.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::toggle::content(cx); }, escape);
}

// Short names keep the table below to one line a toggle; kPlain and kMd both stand for an
// enumerator called Default, one of the variant and one of the size.
constexpr qovi_ui::toggle::ToggleVariant kPlain = qovi_ui::toggle::ToggleVariant::Default;
constexpr qovi_ui::toggle::ToggleVariant kOutline = qovi_ui::toggle::ToggleVariant::Outline;
constexpr qovi_ui::toggle::ToggleSize kSm = qovi_ui::toggle::ToggleSize::Sm;
constexpr qovi_ui::toggle::ToggleSize kMd = qovi_ui::toggle::ToggleSize::Default;
constexpr qovi_ui::toggle::ToggleSize kLg = qovi_ui::toggle::ToggleSize::Lg;

// The table fills this by position, so the field order matters: pressed and disabled are both
// bool, and swapping them would compile without a word. {true, false, ...} is a pressed toggle
// that can be used.
struct ExpectedToggle {
  bool pressed;
  bool disabled;
  std::string_view label;
  qovi_ui::toggle::ToggleVariant variant;
  qovi_ui::toggle::ToggleSize size;
  // Markup that goes through cx.raw as it stands, so a label with "<" or "&" would have to be
  // escaped in the table.
  std::string content;
};

// The toggle as the component writes it around the given markup.
std::string toggle(const ExpectedToggle& t) {
  // Captures t by reference, which holds because the component is rendered before this function
  // returns.
  auto children = [&t](auto& cx) { cx.raw(t.content); };
  // The component takes the type of its children as a template argument, and a lambda's type can
  // be had only through decltype. Designated initializers must keep the order in which Toggle
  // declares its members.
  return qovi_test::html(qovi_ui::toggle::Toggle<decltype(children)>{.pressed = t.pressed,
                                                                     .disabled = t.disabled,
                                                                     .variant = t.variant,
                                                                     .size = t.size,
                                                                     .aria_label = t.label,
                                                                     .children = children});
}

TEST(TogglePage, WritesEveryToggleAsTheComponentDoes) {
  const std::string bold = icon(component_page::kBoldShapes);
  const std::string italic = icon(component_page::kItalicShapes);
  const std::string underline = icon(component_page::kUnderlineShapes);
  // Rows stand in page order, since they are paired with the page's buttons by index.
  const std::vector<ExpectedToggle> expected = {
      // Default
      {false, false, "Toggle bold", kPlain, kMd, bold},
      {false, false, "Toggle italic", kPlain, kMd, italic},
      {false, false, "Toggle underline", kPlain, kMd, underline},
      // Pressed State
      {true, false, "Toggle bold", kPlain, kMd, bold},
      // Outline Variant
      {false, false, "Toggle bold", kOutline, kMd, bold},
      {true, false, "Toggle italic", kOutline, kMd, italic},
      // Sizes: the bold icon at 14, 16 and 18 pixels
      {false, false, "Small toggle", kPlain, kSm, icon(component_page::kBoldShapes, 14)},
      {false, false, "Default toggle", kPlain, kMd, bold},
      {false, false, "Large toggle", kPlain, kLg, icon(component_page::kBoldShapes, 18)},
      // With Text
      {false, false, "Toggle bold", kPlain, kMd, "Bold"},
      {false, false, "Toggle italic", kOutline, kMd, "Italic"},
      // Disabled: the pressed state still follows `pressed`
      {false, true, "Disabled toggle", kPlain, kMd, bold},
      {true, true, "Disabled pressed toggle", kPlain, kMd, bold},
  };
  const std::vector<std::string> written = component_page::elements(page(), "<button", "</button>");
  // Stops the test on a mismatch, because the loop indexes written by the size of expected and
  // would read past its end if the page had fewer buttons.
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], toggle(expected[i])) << "toggle " << i + 1;
}

TEST(TogglePage, PressedAndDisabledStatesAreFew) {
  const std::string body = page();
  EXPECT_EQ(count(body, "<button"), 13u);
  // The three are the fourth, sixth and last rows of the table above: the pressed bold, the
  // outlined italic and the disabled pressed toggle. The data-state count must agree with it.
  EXPECT_EQ(count(body, R"(aria-pressed="true")"), 3u);
  EXPECT_EQ(count(body, R"(data-state="on")"), 3u);
  EXPECT_EQ(count(body, R"(data-disabled="true")"), 2u);
  EXPECT_EQ(count(body, R"( disabled class=")"), 2u);  // bare, right before the class
  // The spaces on both sides keep data-disabled= and class names such as "disabled:..." out of the
  // count. As the two matches above also contain this text, a total of 2 leaves room for no other.
  EXPECT_EQ(count(body, " disabled "), 2u);            // and nowhere else
  // No toggle names a class twice: the variant's classes do not repeat the base's.
  for (const std::string& tag : component_page::start_tags(body, "<button")) {
    const std::vector<std::string> lists = qovi_test::values_between(tag, R"(class=")", R"(")");
    // Guards the front() below, which needs at least one list.
    ASSERT_EQ(lists.size(), 1u) << tag;
    std::istringstream words(lists.front());
    std::set<std::string> seen;
    // insert(...).second is false when the word is already in the set, so the second use of a
    // class fails and is named. Reading with >> splits at any run of spaces.
    for (std::string word; words >> word;) EXPECT_TRUE(seen.insert(word).second) << word << " twice in " << tag;
  }
}

TEST(TogglePage, FrameSectionsAndFixedClose) {
  const std::string body = page();
  // The expected start reaches as far as "<button", so it fixes all the markup before the first
  // toggle.
  EXPECT_THAT(body,
              StartsWith(
                  component_page::body_start("Toggle", "A two-state button that can be either on or off.") +
                  component_page::section_start("Default", "Click to toggle between on and off states.") +
                  R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4"><button)"));
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Default", "Pressed State", "Outline Variant", "Sizes",
                                                                "With Text", "Disabled", "Accessibility"));
  const std::string_view close =
      R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Accessibility</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1"><li>Uses aria-pressed to indicate the toggle state</li><li>Supports Enter and Space key to toggle</li><li>Disabled state prevents interaction</li><li>Use aria-label when toggle contains only an icon</li></ul></div></section></div>)";
  // Measures the literal itself and not the page: a slip while editing the long string shows here,
  // and a wanted change of its text needs a new number.
  ASSERT_EQ(close.size(), 482u);
  // With "</button>" in front, the last toggle must be followed directly by the closing markup.
  EXPECT_THAT(body, EndsWith(std::string("</button>") + std::string(close)));
  // The five sections between the first, whose explanation is part of the start checked above, and
  // Accessibility, which has a list instead.
  for (const std::string_view explanation : {"Toggle initially in pressed (on) state.", "Toggle with outline styling.",
                                             "Toggle comes in three sizes: sm, default, and lg.",
                                             "Toggle with text content.", "Disabled toggles cannot be interacted with."})
    EXPECT_EQ(count(body, R"(<p class="text-muted-foreground mb-4">)" + std::string(explanation) + "</p>"), 1u)
        << explanation;
}

TEST(TogglePage, SameBytesInEveryEscapeContextAndEveryRender) {
  const std::string text = page();
  EXPECT_EQ(page(EscapeContext::Script), text);
  EXPECT_EQ(page(EscapeContext::Style), text);
  // Two renders through one context into one buffer: the second must append the same bytes, so
  // content may leave nothing behind in the context that changes what comes after.
  qovi_core::shared::ByteBuf twice;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(twice);
  qovi_catalog::pages::toggle::content(cx);
  qovi_catalog::pages::toggle::content(cx);
  EXPECT_EQ(twice.str(), text + text);
}

}  // namespace toggle_page_test
