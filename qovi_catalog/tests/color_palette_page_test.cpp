// The Color Picker page body: the frame around the five pickers, and what each picker
// shows before any click (its lookup of the selected value in its own swatch table).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/color_palette.hpp"
#include "qovi_catalog/tests/picker_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace color_palette_page_test {

using namespace qovi_catalog_test::page_test;
using qovi_test::values_between;

// An unfinished start tag, so it matches whatever attributes follow. Both the frame and the single
// pickers are cut out by it.
constexpr std::string_view kRoot = R"(<div data-color-picker="")";
// The leading space belongs to the value, because these classes are appended after the swatch's
// other classes. The comparison in shown relies on their being last.
constexpr std::string_view kRing = " ring-2 ring-primary ring-offset-2";

std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::color_palette::content(cx); });
}

TEST(ColorPalettePage, FrameAroundThePickers) {
  using picker_markup::kCard, picker_markup::section;
  // Three sections are followed by a card for one picker and the last by a card for a pair, which
  // gives the five pickers the later tests count.
  const std::string expected =
      picker_markup::title("Color Picker",
                           "A button that opens a popover grid for selecting a color. Includes a hidden form input.") +
      section("Default", "Click the trigger to open the color panel. Selection updates the preview and hidden input.") +
      std::string(kCard) + section("Brand palette", "A smaller palette for brand color selection.") +
      std::string(kCard) + section("Pastels", "Light tones for backgrounds or tags.") + std::string(kCard) +
      section("Multiple pickers", "Each picker is independent — useful for assigning foreground and background colors.") +
      picker_markup::pair_card("Background", "Text");
  EXPECT_EQ(picker_markup::frame_of(content(), kRoot), expected);
}

struct Shown {
  std::string name;     // the hidden input's name
  std::string value;    // the hidden input's value
  std::string preview;  // the preview swatch's style
  std::string label;    // the trigger's label
  std::size_t swatches;
  std::vector<std::string> ringed;  // names of the swatches drawn with the selection ring
};

// Reads one picker's markup into plain values. Each at(0) throws when its pattern is not found, so
// changed markup fails the test instead of passing as an empty field. An attribute that is present
// but empty still counts as found, which the picker without a selection needs.
Shown shown(const std::string& picker) {
  Shown s;
  s.name = values_between(picker, R"(<input type="hidden" name=")", "\"").at(0);
  s.value = values_between(picker, R"(data-color-input="" value=")", "\"").at(0);
  // The whole class attribute is part of the pattern, so a change to the preview's classes has to
  // be repeated here.
  s.preview =
      values_between(picker,
                     R"(data-color-preview="" class="inline-block h-5 w-5 rounded-md border border-border" style=")",
                     "\"")
          .at(0);
  s.label = values_between(picker, R"(data-color-label="" class="min-w-[4rem]">)", "<").at(0);
  s.swatches = count(picker, "data-color-value=");
  // The closing quote is added so that the ring matches only at the very end of a class attribute.
  const std::string ring = std::string(kRing) + "\"";
  // Each swatch is found again by its name, so names must be unique within one picker. A repeated
  // name would lead back to the first swatch that has it.
  for (const std::string& name : values_between(picker, R"(data-color-name=")", "\"")) {
    const std::string needle = R"(data-color-name=")" + name + R"(" class=")";
    const std::size_t at = picker.find(needle);
    // The find gives the quote that closes the class attribute, and the compared stretch ends on
    // that quote. The ring with its quote is 35 characters, so with the closing quote at position
    // 200 the comparison starts at 166 and covers 166 to 200.
    if (picker.compare(picker.find('"', at + needle.size()) - ring.size() + 1, ring.size(), ring) == 0)
      s.ringed.push_back(name);
  }
  return s;
}

TEST(ColorPalettePage, EachPickerShowsItsSelection) {
  const std::vector<std::string> pickers = picker_markup::pickers_of(content(), kRoot);
  // Stops the test on a wrong count, since the loop runs over the pickers found but indexes a
  // table of five.
  ASSERT_EQ(pickers.size(), 5u);
  // The third picker starts without a selection: its value is empty, the preview is transparent,
  // the label is a prompt and no swatch is ringed. In the other rows the value, preview, label and
  // ring all describe the same colour.
  const Shown expected[] = {
      {"theme_color", "#2563EB", "background:#2563EB;", "Blue", 12, {"Blue"}},
      {"brand_color", "#1E293B", "background:#1E293B;", "Slate 800", 6, {"Slate 800"}},
      {"tag_color", "", "background:transparent;", "Pick a pastel", 6, {}},
      {"bg_color", "#DBEAFE", "background:#DBEAFE;", "Blue 100", 6, {"Blue 100"}},
      {"text_color", "#0F172A", "background:#0F172A;", "Slate 900", 6, {"Slate 900"}},
  };
  for (std::size_t i = 0; i < pickers.size(); ++i) {
    SCOPED_TRACE("picker " + std::to_string(i + 1));
    const Shown s = shown(pickers[i]);
    EXPECT_EQ(s.name, expected[i].name);
    EXPECT_EQ(s.value, expected[i].value);
    EXPECT_EQ(s.preview, expected[i].preview);
    EXPECT_EQ(s.label, expected[i].label);
    EXPECT_EQ(s.swatches, expected[i].swatches);
    EXPECT_EQ(s.ringed, expected[i].ringed);
  }
}

// The ringed swatch stands where the table puts it: 4th of the theme colours, 2nd and 1st
// of the brand colours, 4th of the pastels.
TEST(ColorPalettePage, RingedSwatchesStandAtTheirTablePlaces) {
  const std::vector<std::string> pickers = picker_markup::pickers_of(content(), kRoot);
  ASSERT_EQ(pickers.size(), 5u);
  // Places count from 1, in picker order, and 0 means that no swatch is ringed. The two 4s are the
  // theme colours and the background picker, while 2 and 1 are the brand and text pickers.
  const std::size_t places[] = {4, 2, 0, 4, 1};
  for (std::size_t i = 0; i < pickers.size(); ++i) {
    const std::vector<std::string> names = values_between(pickers[i], R"(data-color-name=")", "\"");
    const std::vector<std::string> ringed = shown(pickers[i]).ringed;
    if (places[i] == 0) {
      EXPECT_TRUE(ringed.empty()) << "picker " << i + 1;
    } else {
      // There must be exactly one ring before ringed[0] is read. A place of 4 then reads names
      // index 3, as the names are listed in document order.
      ASSERT_EQ(ringed.size(), 1u) << "picker " << i + 1;
      EXPECT_EQ(names.at(places[i] - 1), ringed[0]) << "picker " << i + 1;
    }
  }
}

TEST(ColorPalettePage, TitleDiffersFromTheNavLabel) {
  // The rendered bytes stay in a named local because the view below only points into them.
  const auto bytes = qovi_catalog::pages::color_palette::render();
  const std::string_view page(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  EXPECT_THAT(page, testing::HasSubstr("<title>Color Picker - Qovi UI</title>"));
  // The end of the link's class attribute is matched along with the label, so Color Palette has to
  // be the text of a link with these highlight classes and not just appear somewhere on the page.
  EXPECT_THAT(page, testing::HasSubstr(R"(bg-accent text-accent-foreground">Color Palette</a>)"));
}

TEST(ColorPalettePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("color_palette", &qovi_catalog::pages::color_palette::render);
}

}  // namespace color_palette_page_test
