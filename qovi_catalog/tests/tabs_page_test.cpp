// The Tabs page body: four tab sets written inactive, and the keyboard notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/tabs.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace tabs_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the body without its frame, so the tab counts below cover the demos and notes alone.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::tabs::content(cx); });
}

TEST(TabsPage, SectionsAndKeyboardNotes) {
  const std::string p = page();
  demo_page::expect_sections(p, {"Default", "With Default Value", "With Disabled Tab", "Manual Activation"},
                             {"Keyboard Navigation"});
  // Pins the last note together with the tags that close the card, the section and the page, so
  // nothing may follow the notes.
  EXPECT_THAT(p, ::testing::EndsWith("Activate tab (in manual mode)</li></ul></div></section></div>"));
  EXPECT_EQ(qovi_test::count(p, "<li>"), 5u);
}

TEST(TabsPage, FourTabSetsNamingTheirFirstTab) {
  const std::string p = page();
  // Stops at the opening quote of the list's classes, so restyling the tab list does not break
  // this check while the attribute order stays fixed.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="bg-card border border-border rounded-lg p-6"><div data-tabs-root="" data-orientation="horizontal" data-activation-mode="automatic" data-value="account"><div data-tabs-list="" role="tablist" data-loop="true" class=")"));
  // Only the mode is captured; the value is matched but left to the next check. The fourth set is
  // the manual one.
  EXPECT_THAT(all_matches(p,
                          R"re(<div data-tabs-root="" data-orientation="horizontal" data-activation-mode="([a-z]+)" data-value="[^"]*">)re"),
              ElementsAre("automatic", "automatic", "automatic", "manual"));
  // The middle part may span any attributes but cannot cross the end of the tag, so the value
  // found belongs to the root itself and must be its last attribute.
  EXPECT_THAT(all_matches(p, R"re(data-tabs-root=""[^>]* data-value="([^"]*)">)re"),
              ElementsAre("account", "music", "active1", "manual1"));
  EXPECT_EQ(qovi_test::count(p, R"(data-tabs-list="" role="tablist" data-loop="true")"), 4u);
  // Twelve values in document order across the four sets. The same list serves triggers and
  // panels, so each trigger has a panel of the same value in the same order.
  const std::vector<std::string> values = {"account", "password", "settings", "photos",  "music",   "videos",
                                           "active1", "disabled", "active2",  "manual1", "manual2", "manual3"};
  EXPECT_EQ(all_matches(p, R"re(data-tabs-trigger="" data-value="([^"]*)" data-state="inactive")re"), values);
  // Every panel is expected hidden, including those whose value the root names, because the markup
  // marks no tab as selected.
  EXPECT_EQ(all_matches(p,
                        R"re(<div data-tabs-content="" data-value="([^"]*)" data-state="inactive" role="tabpanel" hidden="" tabindex="0" class=)re"),
            values);
  // Twelve again, one for each trigger: none is selected and none is in the tab order as written.
  EXPECT_EQ(qovi_test::count(p, R"(aria-selected="false" tabindex="-1")"), 12u);
  // The needle is the attribute with its quotes; the triggers' classes contain
  // data-[state=active], which does not match it.
  EXPECT_EQ(qovi_test::count(p, R"(data-state="active")"), 0u);
  // Requires the data attribute and the native disabled attribute side by side; the 11 counted
  // next are the remaining triggers, 12 - 1.
  EXPECT_THAT(all_matches(p, R"re(data-value="([^"]*)" data-state="inactive" data-disabled="true" disabled aria)re"),
              ElementsAre("disabled"));
  EXPECT_EQ(qovi_test::count(p, R"(data-disabled="false" aria-selected)"), 11u);
  // Each list closes before its panels.
  EXPECT_EQ(qovi_test::count(p, R"(</button></div><div data-tabs-content="")"), 4u);
  EXPECT_THAT(p, ::testing::Not(HasSubstr("force-mount")));
}

TEST(TabsPage, PanelBodiesAsWritten) {
  const std::string p = page();
  // The two closing divs at the end belong to the bordered box and to the panel around it, so the
  // paragraph is the last thing in the panel. The apostrophe stays raw in element text.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="mt-4 p-4 border border-border rounded-lg"><h3 class="font-medium mb-2">Account</h3><p class="text-sm text-muted-foreground">Make changes to your account here. Click save when you're done.</p></div></div>)"));
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="mt-4 p-4 border border-border rounded-lg"><p class="text-sm text-muted-foreground">You shouldn't see this - the tab is disabled.</p></div></div>)"));
  EXPECT_EQ(qovi_test::count(p, "<h3 "), 3u);
  // Starts at aria-selected and ends at the label, which ties the full class list to this one
  // trigger. The data-[state=active] classes take effect only when the state attribute changes
  // from inactive.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(aria-selected="false" tabindex="-1" class="inline-flex items-center justify-center whitespace-nowrap rounded-md px-3 py-1 text-sm font-medium ring-offset-background transition-all focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 disabled:pointer-events-none disabled:opacity-50 data-[state=active]:bg-background data-[state=active]:text-foreground data-[state=active]:shadow">Also Active</button>)"));
}

TEST(TabsPage, GenericChecks) {
  // Takes the full render, since the frame and sidebar are checked as well as the tabs.
  qovi_catalog_test::expect_generic_page_checks("tabs", &qovi_catalog::pages::tabs::render);
}

}  // namespace tabs_page_test
