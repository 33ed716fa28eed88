// The Input OTP page body: eleven one-time-code inputs, their slot groups and separators.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/input_otp.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"

namespace input_otp_page_test {

using namespace qovi_catalog_test::page_test;

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::input_otp::content(cx); });
}

using qovi_ui::input_otp::InputOTPSize;

// Markup written as it stands, as the children of a component.
struct Markup {
  // The text is owned, so a component can hold this object as its children after the string it was
  // built from is gone.
  std::string text;
  template <class W>
  void operator()(qovi_core::web::WebContext<W>& cx) const {
    // The text is finished HTML from earlier html() calls. Writing it through an escaping call
    // would turn its tags into visible text.
    cx.raw(text);
  }
};

// The opening tag of a component's output whose children are empty.
std::string opening(std::string whole) { return whole.substr(0, whole.size() - std::string_view("</div>").size()); }

// opening() cuts the last six characters, the length of "</div>", without checking them, so "<div
// ...></div>" becomes "<div ...>". It works only for a component whose outermost element is a div
// and whose children write nothing.
const std::string kGroupOpen = opening(qovi_test::html(qovi_ui::input_otp::InputOTPGroup<>{}));
// The children are set to an empty string because a separator has a default mark, which would
// otherwise remain at the end of the cut text. With no mark in it, this opening matches a dash,
// dot or slash separator alike.
const std::string kSeparatorOpen = opening(qovi_test::html(qovi_ui::input_otp::InputOTPSeparator{.children = ""}));

// Takes an int so that loops and index lists can be passed as they are. The explicit cast is
// required because narrowing an int variable is not allowed inside the braces. The index must not
// be negative.
std::string slot(int index, InputOTPSize size = InputOTPSize::Default) {
  return qovi_test::html(qovi_ui::input_otp::InputOTPSlot{.index = static_cast<std::uint32_t>(index), .size = size});
}

std::string group(std::string slots) {
  return qovi_test::html(qovi_ui::input_otp::InputOTPGroup<Markup>{.children = {std::move(slots)}});
}

// Two groups of three slots with the separator's mark between them.
std::string standard_slots(InputOTPSize size = InputOTPSize::Default, std::string_view mark = "-") {
  // The index runs on across the groups instead of starting again: the first group gets 0, 1 and
  // 2, the second 3, 4 and 5. The size goes to each slot here, and callers must give the same size
  // to input() themselves.
  std::string first, second;
  for (int i = 0; i < 3; ++i) first += slot(i, size);
  for (int i = 3; i < 6; ++i) second += slot(i, size);
  return group(first) + qovi_test::html(qovi_ui::input_otp::InputOTPSeparator{.children = mark}) + group(second);
}

// A digits input as the component writes it, around the given groups.
std::string input(std::uint32_t max_length, InputOTPSize size, std::string groups, bool disabled = false,
                  std::optional<std::string_view> name = std::nullopt,
                  std::optional<std::string_view> aria_label = std::nullopt) {
  // The expected markup is rendered by the component itself, so these tests check how the page
  // puts components together and which options it passes. A change in the component's own markup
  // alters both sides equally; it is noticed only where a test spells the markup out.
  return qovi_test::html(qovi_ui::input_otp::InputOTP<Markup>{.max_length = max_length,
                                                              .size = size,
                                                              .name = name,
                                                              .aria_label = aria_label,
                                                              .disabled = disabled,
                                                              .children = {std::move(groups)}});
}

// A prefix match covers the page heading and the first section down to its closing tags, and
// leaves everything after it to the other tests.
TEST(InputOTPPage, TheDefaultExampleWhole) {
  const std::string card =
      R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)";
  EXPECT_THAT(page(),
              StartsWith(
                  component_page::body_start("Input OTP",
                                             "An accessible one-time password input with copy-paste support.") +
                  component_page::section_start("Default",
                                                "A 6-digit OTP input split into two groups of three with a separator.") +
                  card + input(6, InputOTPSize::Default, standard_slots()) + "</div></section>"));
}

// One expected input. The size is held twice, as the text of the input's data-size and as the enum
// used to render its slots, so the test can show that the two agree on the page.
struct Example {
  int max_length;
  std::string_view size;
  std::vector<int> indexes;  // the slots' indexes in document order
  InputOTPSize slot_size;
  // The number of groups is derived from this as separators + 1: the eight-digit input has 3
  // separators and 4 groups, the single-group one 0 and 1.
  int separators;
};

TEST(InputOTPPage, ElevenInputsWithIndexesRunningAcrossGroups) {
  const std::vector<int> six = {0, 1, 2, 3, 4, 5};
  const std::vector<Example> expected = {
      {6, "default", six, InputOTPSize::Default, 1},  // Default
      {6, "sm", six, InputOTPSize::Sm, 1},            // Sizes
      {6, "default", six, InputOTPSize::Default, 1},
      {6, "lg", six, InputOTPSize::Lg, 1},
      {6, "default", six, InputOTPSize::Default, 1},  // Custom Separator
      {6, "default", six, InputOTPSize::Default, 1},
      {4, "default", {0, 1, 2, 3}, InputOTPSize::Default, 0},  // Grouping Layouts
      {4, "default", {0, 1, 2, 3}, InputOTPSize::Default, 1},
      {8, "default", {0, 1, 2, 3, 4, 5, 6, 7}, InputOTPSize::Default, 3},
      {6, "default", six, InputOTPSize::Default, 1},  // Disabled
      {6, "default", six, InputOTPSize::Default, 1},  // In Form Context
  };
  // Each input ends with its last group's and its own closing tags.
  const std::vector<std::string> inputs =
      component_page::elements(page(), R"(<div class="relative flex items-center gap-2")", "</div></div></div>");
  // The table also has eleven rows, so this assertion keeps inputs[i] within bounds in the loop
  // below. A new example on the page needs this number and a table row at the matching position.
  ASSERT_EQ(inputs.size(), 11u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Example& e = expected[i];
    SCOPED_TRACE("input " + std::to_string(i + 1));
    // The size and pattern are spelled out here instead of rendered, which pins these attributes
    // and their order. The pattern accepts digits only, and also an empty value because of the
    // star.
    EXPECT_THAT(inputs[i], testing::HasSubstr(R"(data-max-length=")" + std::to_string(e.max_length) +
                                              R"(" data-pattern="^\d*$" data-size=")" + std::string(e.size) + '"'));
    // The indexes are read from the markup in document order, so a swapped, repeated or missing
    // slot fails the comparison. The loop after it then looks for each slot's full markup once,
    // which also catches a slot drawn at the wrong size.
    std::vector<int> indexes;
    for (const std::string& v : qovi_test::values_between(inputs[i], R"(data-index=")", "\""))
      indexes.push_back(std::stoi(v));
    EXPECT_THAT(indexes, ElementsAreArray(e.indexes));
    for (int index : e.indexes) EXPECT_EQ(count(inputs[i], slot(index, e.slot_size)), 1u) << "slot " << index;
    // Only the opening tag is counted, so inputs with a dot or slash as their mark are handled
    // like those with the dash.
    EXPECT_EQ(count(inputs[i], kSeparatorOpen), static_cast<std::size_t>(e.separators));
    EXPECT_EQ(count(inputs[i], kGroupOpen), static_cast<std::size_t>(e.separators + 1));
    // Separators stand only between groups.
    EXPECT_EQ(count(inputs[i], R"(data-otp-input="true">)" + std::string(kGroupOpen)), 1u);
    // The text before the separator is the end of an empty slot followed by the end of its group.
    // As many matches as there are separators means that each one comes directly after a group;
    // the check above it shows that the input starts with a group too.
    EXPECT_EQ(count(inputs[i], R"("></div></div>)" + std::string(kSeparatorOpen)),
              static_cast<std::size_t>(e.separators));
  }
}

// These sections lie in the middle of the body, so each is built whole and must occur exactly
// once, instead of being matched at the start or end.
TEST(InputOTPPage, SizesSeparatorsAndGroupingsWhole) {
  const std::string body = page();
  // Inside this lambda the parameter hides the input() function above. The calls further down are
  // outside it and still reach the function.
  const auto captioned = [](std::string_view caption, const std::string& input) {
    return R"(<div><p class="text-sm text-muted-foreground mb-2">)" + std::string(caption) +
           R"(</p><div class="flex items-center justify-center">)" + input + "</div></div>";
  };
  // The card is left open on purpose; the "</div></section>" at the end of each expected text
  // closes it and its section.
  const std::string box = R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)";
  EXPECT_EQ(count(body,
                  component_page::section_start("Sizes", "OTP slots come in three sizes: small, default, and large.") +
                      box + captioned("Small", input(6, InputOTPSize::Sm, standard_slots(InputOTPSize::Sm))) +
                      captioned("Default", input(6, InputOTPSize::Default, standard_slots())) +
                      captioned("Large", input(6, InputOTPSize::Lg, standard_slots(InputOTPSize::Lg))) +
                      "</div></section>"),
            1u);
  // The middle dot passes as its two bytes, not as an entity.
  EXPECT_EQ(count(body,
                  component_page::section_start("Custom Separator",
                                                "Separators can display custom content instead of the default dash.") +
                      box +
                      captioned("Dot separator",
                                input(6, InputOTPSize::Default, standard_slots(InputOTPSize::Default, "\xC2\xB7"))) +
                      captioned("Slash separator",
                                input(6, InputOTPSize::Default, standard_slots(InputOTPSize::Default, "/"))) +
                      "</div></section>"),
            1u);
  // Builds any layout from lists of indexes. A separator goes before each group except the first,
  // so {{0, 1}, {2, 3}} gives group, separator, group, and a single list gives no separator. The
  // separators here use the component's default mark, whereas standard_slots passes its mark
  // explicitly.
  const auto groups = [](std::vector<std::vector<int>> slots) {
    std::string out;
    for (std::size_t g = 0; g < slots.size(); ++g) {
      if (g) out += qovi_test::html(qovi_ui::input_otp::InputOTPSeparator{});
      std::string group_slots;
      for (int i : slots[g]) group_slots += slot(i);
      out += group(group_slots);
    }
    return out;
  };
  EXPECT_EQ(count(body,
                  component_page::section_start(
                      "Grouping Layouts",
                      "Slots can be grouped in different configurations using multiple groups and separators.") +
                      box + captioned("4 digits, single group", input(4, InputOTPSize::Default, groups({{0, 1, 2, 3}}))) +
                      captioned("4 digits, two groups of two", input(4, InputOTPSize::Default, groups({{0, 1}, {2, 3}}))) +
                      captioned("8 digits, four groups of two",
                                input(8, InputOTPSize::Default, groups({{0, 1}, {2, 3}, {4, 5}, {6, 7}}))) +
                      "</div></section>"),
            1u);
}

TEST(InputOTPPage, DisabledAndFormExamples) {
  const std::string body = page();
  // The component writes aria-disabled with a value: a bare one reads as false.
  EXPECT_EQ(count(body,
                  component_page::section_start("Disabled", "The input can be disabled to prevent interaction.") +
                      R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)" +
                      input(6, InputOTPSize::Default, standard_slots(), true) + "</div></section>"),
            1u);
  EXPECT_EQ(count(body, " aria-disabled="), 1u);
  // The bare disabled attribute is matched with the space before it and the class attribute after
  // it, which keeps aria-disabled out of the count. Both counts are 1 because one example on the
  // page is disabled.
  EXPECT_EQ(count(body, " disabled class="), 1u);

  // A suffix match shows that the form example is the last section and that the page closes right
  // after it. The apostrophe in "Didn't" is expected as a plain character.
  EXPECT_THAT(
      body,
      EndsWith(
          component_page::section_start("In Form Context", "OTP input used within a form with a label and helper text.") +
          R"(<div class="bg-card border border-border rounded-lg p-6"><div class="max-w-sm mx-auto space-y-4"><div class="text-center space-y-2"><h3 class="text-base font-medium text-foreground">Verification Code</h3><p class="text-sm text-muted-foreground">Enter the 6-digit code sent to your email.</p></div><div class="flex justify-center">)" +
          input(6, InputOTPSize::Default, standard_slots(), false, "otp_code", "Verification code") +
          R"(</div><p class="text-xs text-muted-foreground text-center">Didn't receive a code? <a href="#" class="text-primary underline">Resend</a></p></div></div></section></div>)"));
  // Only the form example passes a name and an aria-label, so each occurs once in the body. The
  // leading space keeps longer attribute names that end in the same word from being counted.
  EXPECT_EQ(count(body, " name=\""), 1u);
  EXPECT_EQ(count(body, " aria-label=\""), 1u);
  // The zero counts record what the body leaves out: no ids, no preset values and no form element.
  // The example titled "In Form Context" is laid out with plain divs.
  EXPECT_EQ(count(body, " id=\""), 0u);
  EXPECT_EQ(count(body, " value=\""), 0u);
  EXPECT_EQ(count(body, "<form"), 0u);
  EXPECT_THAT(component_page::section_titles(body),
              ElementsAre("Default", "Sizes", "Custom Separator", "Grouping Layouts", "Disabled", "In Form Context"));
}

}  // namespace input_otp_page_test
