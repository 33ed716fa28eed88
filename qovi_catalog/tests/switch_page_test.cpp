// The Switch page body: nine switches in their states and sizes, and the accessibility notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_catalog/src/pages/switch_.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace switch_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the body without the surrounding frame, so the counts below are not disturbed by the
// sidebar or scripts.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::switch_::content(cx); });
}

TEST(SwitchPage, SectionsInOrderEndingInNotes) {
  const std::string p = page();
  demo_page::expect_sections(p, {"Default", "Checked", "Sizes", "Disabled", "With Label"}, {"Accessibility"});
  // The substring runs through the closing section and outer div, which ties the notes to the end
  // of the body.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<h2 class="text-lg font-semibold text-foreground mb-2">Accessibility</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1"><li>Uses role="switch" for proper semantics</li><li>aria-checked reflects the current state</li><li>Supports Enter and Space key to toggle</li><li>Disabled state prevents interaction</li><li>Use aria-label when the switch has no visible label</li></ul></div></section></div>)"));
}

TEST(SwitchPage, NineSwitchesWithTheirStates) {
  const std::string p = page();
  // label, checked, disabled, size
  EXPECT_THAT(all_matches(p, R"re(role="switch" aria-checked="(?:true|false)" aria-label="([^"]*)")re"),
              ElementsAre("Toggle feature", "Enabled feature", "Small switch", "Default switch", "Disabled unchecked",
                          "Disabled checked", "Airplane Mode", "Wi-Fi", "Bluetooth"));
  EXPECT_THAT(all_matches(p, R"re(role="switch" aria-checked="(true|false)")re"),
              ElementsAre("false", "true", "false", "false", "false", "true", "false", "true", "true"));
  // Both attributes are optional, so this counts every switch and fixes the order: id, then
  // disabled, then class.
  EXPECT_THAT(all_matches(p, R"re(data-switch=""( id="[^"]*")?( disabled)? class=)re"), ::testing::SizeIs(9));
  // With the id group made non-capturing, group one is the disabled flag. A switch without it
  // yields an empty string and so keeps its place in the list; the captured text includes the
  // leading space.
  EXPECT_THAT(all_matches(p, R"re(data-switch=""(?: id="[^"]*")?( disabled)? class=)re"),
              ElementsAre("", "", "", "", " disabled", " disabled", "", "", ""));
  // Here the id is required, so the six switches without one add no entry.
  EXPECT_THAT(all_matches(p, R"re(data-switch="" id="([^"]*)")re"), ElementsAre("airplane-mode", "wifi", "bluetooth"));
  // Captures the height and width that close the track's class list; only the third, the small
  // switch, is 4 by 7.
  EXPECT_THAT(all_matches(p, R"re(data-\[state=unchecked\]:bg-input (h-\d w-\d)")re"),
              ElementsAre("h-5 w-9", "h-5 w-9", "h-4 w-7", "h-5 w-9", "h-5 w-9", "h-5 w-9", "h-5 w-9", "h-5 w-9",
                          "h-5 w-9"));
  // The closing quote in the needle requires this shift to be the last class, and only the small
  // switch's thumb has it.
  EXPECT_EQ(qovi_test::count(p, "size-3 data-[state=checked]:translate-x-3\""), 1u);
  // The leading space keeps attributes that merely end in name, such as data-name, from counting.
  EXPECT_EQ(qovi_test::count(demo_page::without_classes(p), " name="), 0u);
}

TEST(SwitchPage, LabelsAndSettingsRowsAroundTheSwitches) {
  const std::string p = page();
  EXPECT_THAT(p, HasSubstr(R"(</span></button><span class="text-sm text-muted-foreground">Disabled (on)</span></div>)"));
  // The text column comes before the switch in a settings row. The match stops after aria-label,
  // leaving the remaining attributes to the other tests.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="flex items-center justify-between"><div><p class="text-sm font-medium text-foreground">Wi-Fi</p><p class="text-xs text-muted-foreground">Connect to wireless networks</p></div><button type="button" role="switch" aria-checked="true" aria-label="Wi-Fi")"));
}

TEST(SwitchPage, GenericChecks) {
  // The slug is plain "switch"; the namespace carries an underscore because switch is a C++
  // keyword.
  qovi_catalog_test::expect_generic_page_checks("switch", &qovi_catalog::pages::switch_::render);
}

}  // namespace switch_page_test
