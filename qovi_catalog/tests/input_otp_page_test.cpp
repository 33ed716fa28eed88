// The Input OTP page body: eleven one-time-code inputs, their slot groups and separators.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/input_otp.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"

namespace {

using qovi_test::count;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::StartsWith;

std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::input_otp::content(cx); });
}

namespace texts = form_class_texts;
constexpr std::string_view kSlotBase = texts::kOtpSlotBase;
constexpr std::string_view kGroupOpen = R"(<div class="flex items-center" data-slot="input-otp-group">)";
constexpr std::string_view kSeparatorOpen =
    R"(<div class="text-muted-foreground" data-slot="input-otp-separator" role="separator">)";

std::string slot(int index, std::string_view size_classes = texts::kOtpSlotDefault) {
  return R"(<div class=")" + std::string(kSlotBase) + ' ' + std::string(size_classes) +
         R"(" data-slot="input-otp-slot" data-index=")" + std::to_string(index) + R"("></div>)";
}

// The root and the hidden input of a digits input with no id, value or class.
std::string root(int max_length, std::string_view size, std::string_view extra_root = "",
                 std::string_view extra_input = "", std::string_view label = "") {
  const std::string n = std::to_string(max_length);
  return R"(<div class="relative flex items-center gap-2" data-slot="input-otp" data-max-length=")" + n +
         R"(" data-pattern="^\d*$" data-size=")" + std::string(size) + '"' + std::string(extra_root) +
         R"(><input type="text" inputmode="numeric" autocomplete="one-time-code")" + std::string(extra_input) +
         R"( maxlength=")" + n + '"' + std::string(label) +
         R"( class="absolute inset-0 w-full h-full opacity-0 z-10 cursor-text" data-otp-input="true">)";
}

// Two groups of three slots with the separator's mark between them.
std::string standard_slots(std::string_view size_classes = texts::kOtpSlotDefault, std::string_view mark = "-") {
  std::string out(kGroupOpen);
  for (int i = 0; i < 3; ++i) out += slot(i, size_classes);
  out += "</div>" + std::string(kSeparatorOpen) + std::string(mark) + "</div>" + std::string(kGroupOpen);
  for (int i = 3; i < 6; ++i) out += slot(i, size_classes);
  return out + "</div>";
}

TEST(InputOTPPage, TheDefaultExampleWhole) {
  const std::string card =
      R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)";
  EXPECT_THAT(page(), StartsWith(component_page::body_start(
                                     "Input OTP", "An accessible one-time password input with copy-paste support.") +
                                 component_page::section_start(
                                     "Default", "A 6-digit OTP input split into two groups of three with a separator.") +
                                 card + root(6, "default") + standard_slots() + "</div></div></section>"));
}

struct Example {
  int max_length;
  std::string_view size;
  std::vector<int> indexes;  // the slots' indexes in document order
  std::string_view slot_size;
  int separators;
};

TEST(InputOTPPage, ElevenInputsWithIndexesRunningAcrossGroups) {
  const std::vector<int> six = {0, 1, 2, 3, 4, 5};
  const std::vector<Example> expected = {
      {6, "default", six, "h-10 w-10 text-base", 1},         // Default
      {6, "sm", six, "h-9 w-9 text-sm", 1},                  // Sizes
      {6, "default", six, "h-10 w-10 text-base", 1},
      {6, "lg", six, "h-12 w-12 text-lg", 1},
      {6, "default", six, "h-10 w-10 text-base", 1},         // Custom Separator
      {6, "default", six, "h-10 w-10 text-base", 1},
      {4, "default", {0, 1, 2, 3}, "h-10 w-10 text-base", 0},  // Grouping Layouts
      {4, "default", {0, 1, 2, 3}, "h-10 w-10 text-base", 1},
      {8, "default", {0, 1, 2, 3, 4, 5, 6, 7}, "h-10 w-10 text-base", 3},
      {6, "default", six, "h-10 w-10 text-base", 1},         // Disabled
      {6, "default", six, "h-10 w-10 text-base", 1},         // In Form Context
  };
  // Each input ends with its last group's and its own closing tags.
  const std::vector<std::string> inputs =
      component_page::elements(page(), R"(<div class="relative flex items-center gap-2")", "</div></div></div>");
  ASSERT_EQ(inputs.size(), 11u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Example& e = expected[i];
    SCOPED_TRACE("input " + std::to_string(i + 1));
    EXPECT_THAT(inputs[i], testing::HasSubstr(R"(data-max-length=")" + std::to_string(e.max_length) +
                                              R"(" data-pattern="^\d*$" data-size=")" + std::string(e.size) + '"'));
    std::vector<int> indexes;
    for (const std::string& v : qovi_test::values_between(inputs[i], R"(data-index=")", "\"")) indexes.push_back(std::stoi(v));
    EXPECT_THAT(indexes, ElementsAreArray(e.indexes));
    EXPECT_EQ(count(inputs[i], std::string(kSlotBase) + ' ' + std::string(e.slot_size) + '"'), e.indexes.size());
    EXPECT_EQ(count(inputs[i], kSeparatorOpen), static_cast<std::size_t>(e.separators));
    EXPECT_EQ(count(inputs[i], kGroupOpen), static_cast<std::size_t>(e.separators + 1));
    // Separators stand only between groups.
    EXPECT_EQ(count(inputs[i], R"(data-otp-input="true">)" + std::string(kGroupOpen)), 1u);
    EXPECT_EQ(count(inputs[i], R"("></div></div>)" + std::string(kSeparatorOpen)), static_cast<std::size_t>(e.separators));
  }
}

TEST(InputOTPPage, SizesSeparatorsAndGroupingsWhole) {
  const std::string body = page();
  const auto captioned = [](std::string_view caption, const std::string& input) {
    return R"(<div><p class="text-sm text-muted-foreground mb-2">)" + std::string(caption) +
           R"(</p><div class="flex items-center justify-center">)" + input + "</div></div>";
  };
  const std::string box = R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)";
  EXPECT_EQ(count(body, component_page::section_start("Sizes", "OTP slots come in three sizes: small, default, and large.") +
                            box + captioned("Small", root(6, "sm") + standard_slots("h-9 w-9 text-sm") + "</div>") +
                            captioned("Default", root(6, "default") + standard_slots() + "</div>") +
                            captioned("Large", root(6, "lg") + standard_slots("h-12 w-12 text-lg") + "</div>") +
                            "</div></section>"),
            1u);
  // The middle dot passes as its two bytes, not as an entity.
  EXPECT_EQ(count(body, component_page::section_start("Custom Separator",
                                                      "Separators can display custom content instead of the default dash.") +
                            box +
                            captioned("Dot separator", root(6, "default") + standard_slots("h-10 w-10 text-base", "\xC2\xB7") + "</div>") +
                            captioned("Slash separator", root(6, "default") + standard_slots("h-10 w-10 text-base", "/") + "</div>") +
                            "</div></section>"),
            1u);
  const auto groups = [](std::vector<std::vector<int>> slots) {
    std::string out;
    for (std::size_t g = 0; g < slots.size(); ++g) {
      if (g) out += std::string(kSeparatorOpen) + "-</div>";
      out += kGroupOpen;
      for (int i : slots[g]) out += slot(i);
      out += "</div>";
    }
    return out;
  };
  EXPECT_EQ(count(body, component_page::section_start(
                            "Grouping Layouts",
                            "Slots can be grouped in different configurations using multiple groups and separators.") +
                            box + captioned("4 digits, single group", root(4, "default") + groups({{0, 1, 2, 3}}) + "</div>") +
                            captioned("4 digits, two groups of two", root(4, "default") + groups({{0, 1}, {2, 3}}) + "</div>") +
                            captioned("8 digits, four groups of two",
                                      root(8, "default") + groups({{0, 1}, {2, 3}, {4, 5}, {6, 7}}) + "</div>") +
                            "</div></section>"),
            1u);
}

TEST(InputOTPPage, DisabledAndFormExamples) {
  const std::string body = page();
  // The component writes aria-disabled with a value: a bare one reads as false.
  EXPECT_EQ(count(body, component_page::section_start("Disabled", "The input can be disabled to prevent interaction.") +
                            R"(<div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)" +
                            R"(<div class="relative flex items-center gap-2" data-slot="input-otp" data-max-length="6" data-pattern="^\d*$" data-size="default" aria-disabled="true"><input type="text" inputmode="numeric" autocomplete="one-time-code" maxlength="6" disabled class="absolute inset-0 w-full h-full opacity-0 z-10 cursor-text" data-otp-input="true">)" +
                            standard_slots() + "</div></div></section>"),
            1u);
  EXPECT_EQ(count(body, " aria-disabled="), 1u);
  EXPECT_EQ(count(body, " disabled class="), 1u);

  EXPECT_THAT(body, EndsWith(
      component_page::section_start("In Form Context", "OTP input used within a form with a label and helper text.") +
      R"(<div class="bg-card border border-border rounded-lg p-6"><div class="max-w-sm mx-auto space-y-4"><div class="text-center space-y-2"><h3 class="text-base font-medium text-foreground">Verification Code</h3><p class="text-sm text-muted-foreground">Enter the 6-digit code sent to your email.</p></div><div class="flex justify-center">)" +
      root(6, "default", "", R"( name="otp_code")", R"( aria-label="Verification code")") + standard_slots() +
      R"(</div></div><p class="text-xs text-muted-foreground text-center">Didn't receive a code? <a href="#" class="text-primary underline">Resend</a></p></div></div></section></div>)"));
  EXPECT_EQ(count(body, " name=\""), 1u);
  EXPECT_EQ(count(body, " aria-label=\""), 1u);
  EXPECT_EQ(count(body, " id=\""), 0u);
  EXPECT_EQ(count(body, " value=\""), 0u);
  EXPECT_EQ(count(body, "<form"), 0u);
  EXPECT_THAT(component_page::section_titles(body), ElementsAre("Default", "Sizes", "Custom Separator", "Grouping Layouts",
                                                                "Disabled", "In Form Context"));
}

}  // namespace
