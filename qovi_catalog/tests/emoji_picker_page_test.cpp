// The Emoji Picker page body: the frame around the four pickers, and what each picker
// shows before any click (its lookup of the selected emoji in its own table).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_catalog/src/pages/emoji_picker.hpp"
#include "qovi_catalog/tests/picker_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"

namespace emoji_picker_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_test::values_between;

// Stops before the closing angle bracket, so it matches a picker's root whatever attributes
// follow. The same marker is used to split the page into pickers and to take the frame around
// them.
constexpr std::string_view kRoot = R"(<div data-emoji-picker="")";

// Renders the page body afresh on each call, in the html helper's default escape context.
std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::emoji_picker::content(cx); });
}

// Ties the shared splitter to this page's root marker. The tests below read the result by
// position, so the pickers must come back in page order.
std::vector<std::string> pickers_of(const std::string& body) { return picker_markup::pickers_of(body, kRoot); }

// Covers titles, texts and cards only. What is inside the pickers is left to the next test, so a
// change in an emoji table does not disturb this one.
TEST(EmojiPickerPage, FrameAroundThePickers) {
  using picker_markup::kCard, picker_markup::section;
  const std::string expected =
      picker_markup::title(
          "Emoji Picker",
          "A button that opens a popover with searchable categorized emoji grid. Includes a hidden form input.") +
      section("Default picker",
              "Click to open a categorized emoji panel with search. Selection updates the trigger and hidden input.") +
      std::string(kCard) +
      section("Quick reactions", "Compact picker without search — ideal for comment reactions or toolbars.") +
      std::string(kCard) +
      section("Multiple pickers",
              "Each picker is independent. Use in forms for status icons, project labels, or category tags.") +
      picker_markup::pair_card("Status", "Category");
  // Both sides are reduced to the frame, which is why the expected string holds cards without any
  // picker markup.
  EXPECT_EQ(picker_markup::frame_of(content(), kRoot), expected);
}

// What can be read from one picker's markup, gathered so that it can be compared field by field.
// The value and the preview are kept apart because they can differ: a picker with nothing selected
// has an empty value but still shows an emoji.
struct Shown {
  std::string value;                                        // the hidden input's value
  std::string preview;                                      // the trigger's emoji
  std::string label;                                        // the trigger's label
  std::size_t searches;                                     // search boxes in the panel
  std::vector<std::pair<std::string, std::size_t>> groups;  // category name, buttons
};

// Reads the fields by searching for fixed markers in the picker's HTML. The markers include class
// names, so a change of styling in the component also has to be made here.
Shown shown(const std::string& picker) {
  Shown s;
  // at(0) throws when the marker is not found, so the test fails at once instead of reading past
  // an empty list. The two lines below rely on the same behaviour.
  s.value = values_between(picker, R"(data-emoji-input="" value=")", "\"").at(0);
  s.preview = values_between(picker, R"(data-emoji-preview="" class="text-xl leading-none">)", "<").at(0);
  s.label = values_between(picker, R"(data-emoji-label="" class="min-w-[4rem]">)", "<").at(0);
  s.searches = count(picker, "data-emoji-search");
  constexpr std::string_view kGroup = R"(data-emoji-category="")";
  // The loop has no step of its own: the position moves on at the end of the body and becomes npos
  // after the last category. A picker without categories skips the loop and leaves groups empty.
  for (std::size_t at = picker.find(kGroup); at != std::string::npos;) {
    // Searching from one character further on keeps the current marker from being found again.
    const std::size_t next = picker.find(kGroup, at + 1);
    // A category runs from its marker to the next one, or to the end of the picker for the last.
    // With markers at 100, 400 and 900, the slices are 100 to 399, 400 to 899 and 900 to the end,
    // so buttons are counted under the right name.
    const std::string group = picker.substr(at, next == std::string::npos ? std::string::npos : next - at);
    s.groups.emplace_back(values_between(group, "tracking-wide text-muted-foreground\">", "<").at(0),
                          count(group, R"(data-emoji-btn="")"));
    at = next;
  }
  return s;
}

TEST(EmojiPickerPage, EachPickerShowsItsSelectionAndTable) {
  const std::vector<std::string> pickers = pickers_of(content());
  // Must stop the test on failure, since the loop uses the picker count to index an array of four
  // expected entries.
  ASSERT_EQ(pickers.size(), 4u);
  // The full table has 16 + 8 + 16 = 40 buttons in three categories, the quick one 6 in a single
  // category. The order of the pairs is compared too.
  const std::vector<std::pair<std::string, std::size_t>> all = {{"Smileys", 16}, {"People", 8}, {"Objects", 16}};
  const std::vector<std::pair<std::string, std::size_t>> quick = {{"Quick reactions", 6}};
  // Filled by position in the order of the fields of Shown. The last entry is the unselected
  // picker: its value is empty, its preview is the component's default emoji and its label is the
  // word Category instead of an emoji name.
  const Shown expected[] = {
      {"🚀", "🚀", "Rocket", 1, all},
      {"❤️", "❤️", "Red heart", 0, quick},
      {"✅", "✅", "Check mark", 0, quick},
      {"", std::string(qovi_ui::emoji_picker::kDefaultEmoji), "Category", 1, all},
  };
  for (std::size_t i = 0; i < pickers.size(); ++i) {
    // Adds the picker's number, counted from 1, to failure messages, because the same five checks
    // run for each picker.
    SCOPED_TRACE("picker " + std::to_string(i + 1));
    const Shown s = shown(pickers[i]);
    EXPECT_EQ(s.value, expected[i].value);
    EXPECT_EQ(s.preview, expected[i].preview);
    EXPECT_EQ(s.label, expected[i].label);
    EXPECT_EQ(s.searches, expected[i].searches);
    EXPECT_EQ(s.groups, expected[i].groups);
  }
  // The four names differ, so the hidden inputs stay apart when they are submitted in one form.
  EXPECT_THAT(pickers[0], testing::HasSubstr(R"(name="project_emoji")"));
  EXPECT_THAT(pickers[1], testing::HasSubstr(R"(name="reaction")"));
  EXPECT_THAT(pickers[2], testing::HasSubstr(R"(name="status_emoji")"));
  EXPECT_THAT(pickers[3], testing::HasSubstr(R"(name="category_emoji")"));
}

// The red heart is two code points; the picker finds it only when both match.
TEST(EmojiPickerPage, TheTwoCodePointHeartIsFound) {
  // Checks the literal itself: three bytes for the heart and three for the variation selector
  // after it. If an editor dropped the invisible second part, this line would fail and explain the
  // lookup failure below.
  EXPECT_EQ(std::string_view("❤️"), "\xE2\x9D\xA4\xEF\xB8\x8F");
  // Index 1 is the quick reactions picker, whose selection is the heart.
  EXPECT_EQ(shown(pickers_of(content()).at(1)).label, "Red heart");
}

TEST(EmojiPickerPage, GenericChecks) {
  // Uses the page's render function, while the tests above look at content alone.
  qovi_catalog_test::expect_generic_page_checks("emoji_picker", &qovi_catalog::pages::emoji_picker::render);
}

}  // namespace emoji_picker_page_test
