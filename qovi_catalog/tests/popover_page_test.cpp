// The Popover page body: thirteen popovers in their sections, the one written open throughout,
// the close controls, the dimensions form and the page's last bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/popover.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace popover_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Popover page body to a string and compares it with markup assembled by hand. The
// builders below write a popover's root tag and trigger button, and the constants hold the panel's
// opening tag, so a test chains root, trigger, panel tag and body text to spell one whole popover.
// Renders are not shared: a test that inspects the body calls page() for its own copy. Matches are
// exact substrings, so a changed class order, attribute order or closing tag fails a test even
// where a browser would show the same thing.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::popover::content(cx); });
}

// Class list of a trigger without classes of its own. It is matched character by character, so
// reordering the utilities in the component breaks these tests.
constexpr std::string_view kTriggerBase =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer rounded-md h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";
// Opening tag of a hidden panel. "Open" in the name means the tag, not the state: data-state is
// closed and the style starts with display: none.
constexpr std::string_view kContentOpen =
    R"(<div data-popover-content="" data-state="closed" role="dialog" tabindex="-1" class="z-50 w-72 border border-border bg-popover text-popover-foreground p-4 shadow-md outline-none rounded-md" style="display: none; position: absolute;">)";
// Opening tag of a visible panel. It differs from the hidden one in two places, data-state="open"
// and the missing display: none, and both must change together.
constexpr std::string_view kContentShown =
    R"(<div data-popover-content="" data-state="open" role="dialog" tabindex="-1" class="z-50 w-72 border border-border bg-popover text-popover-foreground p-4 shadow-md outline-none rounded-md" style="position: absolute;">)";

// Only the opening tag is built, so the caller must supply the closing div after the panel's own.
// The state is passed separately from the trigger's expanded flag and the choice of panel tag; a
// test has to keep the three in agreement.
std::string root(std::string_view state, std::string_view side, std::string_view align) {
  return R"(<div data-popover-root="" data-state=")" + std::string(state) + R"(" data-side=")" + std::string(side) +
         R"(" data-align=")" + std::string(align) + R"(" style="position: relative; display: inline-block;">)";
}

// Extra classes go after the base, separated by one space. With none given no space is added, so
// the class attribute ends right at the base; a trailing space would break the exact matches. To
// ask for an expanded trigger without extra classes, pass {} as the second argument.
std::string trigger(std::string_view label, std::string_view user_class = {}, bool expanded = false) {
  std::string cls(kTriggerBase);
  if (!user_class.empty()) cls += " " + std::string(user_class);
  return R"(<button type="button" data-popover-trigger="" aria-haspopup="dialog" aria-expanded=")" +
         std::string(expanded ? "true" : "false") + R"(" class=")" + cls + R"(">)" + std::string(label) + "</button>";
}

// Pins the page's opening and then reads one property of the popovers at a time in document order.
// Position n in each list is the same popover: the tenth is open, has side bottom and align
// center, and is labelled "Already Open".
TEST(PopoverPage, SectionsAndRootsInOrder) {
  const std::string p = page();
  EXPECT_THAT(
      p,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Popover</h1><p class="text-lg text-muted-foreground mb-8">Displays content in a floating panel anchored to a trigger element.</p><section class="mb-12">)"));
  EXPECT_THAT(component_page::section_titles(p),
              ElementsAre("Default", "Placement Sides", "Alignment", "With Close Button", "Default Open",
                          "With Form Content", "Custom Trigger"));
  // The pattern starts at data-popover-root because panels carry a data-state too; matching the
  // bare attribute would list the states of both.
  EXPECT_THAT(all_matches(p, R"re(data-popover-root="" data-state="([a-z]+)")re"),
              ElementsAre("closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed",
                          "open", "closed", "closed", "closed"));
  // The root's full inline style is part of the pattern, so a root that lost its relative
  // positioning would drop out of the list and make it shorter than thirteen.
  EXPECT_THAT(all_matches(p,
                          R"re(data-popover-root="" data-state="[a-z]+" data-side="([a-z]+)" data-align="[a-z]+" style="position: relative; display: inline-block;">)re"),
              ElementsAre("bottom", "top", "bottom", "left", "right", "bottom", "bottom", "bottom", "bottom", "bottom",
                          "bottom", "bottom", "bottom"));
  EXPECT_THAT(all_matches(p, R"re(data-popover-root="" data-state="[a-z]+" data-side="[a-z]+" data-align="([a-z]+)")re"),
              ElementsAre("center", "center", "center", "center", "center", "start", "center", "end", "center",
                          "center", "center", "center", "center"));
  // The true|false group is non-capturing, which leaves the button text as the only capture. [^<]*
  // also requires the label to be plain text with no nested element.
  EXPECT_THAT(all_matches(p, R"re(aria-expanded="(?:true|false)" class="[^"]*">([^<]*)</button>)re"),
              ElementsAre("Open Popover", "Top", "Bottom", "Left", "Right", "Align Start", "Align Center", "Align End",
                          "Open with Close", "Already Open", "Set Dimensions", "Primary Trigger", "Destructive Trigger"));
  // Every trigger and every panel is closed but those of the open popover.
  EXPECT_EQ(count(p, "data-popover-trigger"), 13u);
  EXPECT_EQ(count(p, R"(aria-expanded="false")"), 12u);
  // Twelve hidden panels and one shown make thirteen, the same as the count of
  // data-popover-content below, so no panel can have an opening tag that differs from these two
  // forms.
  EXPECT_EQ(count(p, kContentOpen), 12u);
  EXPECT_EQ(count(p, kContentShown), 1u);
  EXPECT_EQ(count(p, "data-popover-content"), 13u);
  // The base classes stand alone except on the two custom triggers.
  EXPECT_EQ(count(p, R"(class=")" + std::string(kTriggerBase) + R"(">)"), 11u);
}

// The open popover is written open throughout: expanded trigger, shown panel.
TEST(PopoverPage, DefaultOpenIsWrittenOpen) {
  const std::string p = page();
  EXPECT_THAT(p, HasSubstr(root("open", "bottom", "center") + trigger("Already Open", {}, true) +
                           std::string(kContentShown) +
                           R"(<p class="text-sm">This popover starts in the open state.</p></div></div>)"));
}

TEST(PopoverPage, CellsWrapEachPlacedAndCustomPopover) {
  const std::string p = page();
  // Four side cells, three alignment cells and two custom trigger cells make 9.
  EXPECT_EQ(count(p, R"(<div class="text-center">)"), 9u);
  // Counts cells that directly follow another cell. A row of n cells has n - 1 such joints, so
  // rows of 4, 3 and 2 give 3 + 2 + 1 = 6.
  EXPECT_EQ(count(p, R"(</div><div class="text-center">)"), 6u);
  // The first alignment cell in full. The three closing divs after the text end the panel, the
  // root and the cell, and the next cell must start at once.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="flex flex-wrap items-center justify-center gap-6"><div class="text-center">)" +
          root("closed", "bottom", "start") + trigger("Align Start") + std::string(kContentOpen) +
          R"(<p class="text-sm">Aligned to the start of the trigger.</p></div></div></div><div class="text-center">)"));
  // Placed popovers end their section with the cell, the inner layout and the panel.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<p class="text-sm">This popover appears to the right.</p></div></div></div></div></div></section><section class="mb-12">)"));
  // The first popover sits in a plain centring div and not in a text-center cell. Its five closing
  // divs end the text block, panel, root, centring div and outer box.
  EXPECT_THAT(
      p,
      HasSubstr(
          R"(<div class="flex justify-center">)" + root("closed", "bottom", "center") + trigger("Open Popover") +
          std::string(kContentOpen) +
          R"(<div class="space-y-2"><h4 class="font-medium leading-none">Dimensions</h4><p class="text-sm text-muted-foreground">Set the dimensions for the layer.</p></div></div></div></div></div></section>)"));
}

// Spells out the whole popover with its two close controls, an icon in the heading row and a
// "Done" label at the bottom. Both are spans marked with data-popover-close, and the count of 2
// shows that no other popover on the page has such a control.
TEST(PopoverPage, CloseControlsSitInTheSettingsPanel) {
  const std::string p = page();
  const std::string expected =
      root("closed", "bottom", "center") + trigger("Open with Close") + std::string(kContentOpen) +
      R"(<div class="space-y-3"><div class="flex items-center justify-between"><h4 class="font-medium leading-none">Settings</h4>)"
      R"(<span data-popover-close="" class="inline-flex items-center justify-center rounded-md h-6 w-6 hover:bg-accent hover:text-accent-foreground cursor-pointer">)"
      R"(<svg class="size-4" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg></span>)"
      R"(</div><p class="text-sm text-muted-foreground">Adjust your preferences below.</p><div class="flex justify-end">)"
      R"(<span data-popover-close="" class="inline-flex items-center justify-center rounded-md text-sm font-medium h-9 px-4 py-2 bg-primary text-primary-foreground hover:bg-primary/90 cursor-pointer">Done</span>)"
      R"(</div></div></div></div></div></div></section>)";
  EXPECT_THAT(p, HasSubstr(R"(<div class="flex justify-center">)" + expected));
  EXPECT_EQ(count(p, "data-popover-close"), 2u);
}

// Builds the expected form from a table of rows and looks for it inside the "Set Dimensions"
// popover.
TEST(PopoverPage, FormHasFourLabelledFields) {
  struct Row {
    std::string_view id, label, value;
  };
  const Row rows[] = {{"width", "Width", "100%"},
                      {"max-width", "Max. width", "300px"},
                      {"height", "Height", "25px"},
                      {"max-height", "Max. height", "none"}};
  std::string form =
      R"(<div class="space-y-4"><div class="space-y-2"><h4 class="font-medium leading-none">Dimensions</h4><p class="text-sm text-muted-foreground">Set the dimensions for the layer.</p></div><div class="grid gap-2">)";
  for (const Row& r : rows) {
    // The id is written twice, in the label's for and in the input's id. The two must be equal for
    // a click on the label to reach its input.
    form += R"(<div class="grid grid-cols-3 items-center gap-4"><label class="text-sm font-medium" for=")" +
            std::string(r.id) + R"(">)" + std::string(r.label) + R"(</label><input id=")" + std::string(r.id) +
            R"(" class="col-span-2 h-8 rounded-md border border-input bg-transparent px-3 text-sm" value=")" +
            std::string(r.value) + R"("></div>)";
  }
  form += "</div></div>";
  // Checks the expected string itself before it is used. The heading part and grid tag take 206
  // characters, four rows take 209 fixed characters each, the ids (twice), labels and values add
  // 109, and the two closing divs 12: 206 + 836 + 109 + 12 = 1163. Editing a row means recomputing
  // this number; a mismatch stops the test before the page is rendered.
  ASSERT_EQ(form.size(), 1163u);
  const std::string p = page();
  EXPECT_THAT(p, HasSubstr(root("closed", "bottom", "center") + trigger("Set Dimensions") + std::string(kContentOpen) +
                           form + "</div></div></div></div></section>"));
}

// Custom classes are added to the base and replace nothing, so bg-background stays in the list
// beside bg-primary. The match is anchored at the end of the page, which also fixes the order of
// the two cells; the last closing tags end the cell, row, box, section and page.
TEST(PopoverPage, CustomTriggersKeepTheBaseAndEndThePage) {
  const std::string p = page();
  const std::string primary =
      root("closed", "bottom", "center") +
      trigger("Primary Trigger", "bg-primary text-primary-foreground hover:bg-primary/90 border-primary") +
      std::string(kContentOpen) + R"(<p class="text-sm">Triggered from a primary-styled button.</p></div></div>)";
  const std::string destructive =
      root("closed", "bottom", "center") +
      trigger("Destructive Trigger",
              "bg-destructive text-destructive-foreground hover:bg-destructive/90 border-destructive") +
      std::string(kContentOpen) + R"(<p class="text-sm">Triggered from a destructive-styled button.</p></div></div>)";
  EXPECT_THAT(p, EndsWith(R"(<div class="flex flex-wrap items-center justify-center gap-6"><div class="text-center">)" +
                          primary + R"(</div><div class="text-center">)" + destructive +
                          "</div></div></div></section></div>"));
}

// Hands over render, not the content function used by page(), together with the page's name.
TEST(PopoverPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("popover", &qovi_catalog::pages::popover::render);
}

}  // namespace popover_page_test
