// The Collapsible page body: three collapsibles alike but for their state and disabled flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/collapsible.hpp"
#include "qovi_catalog/tests/demo_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace collapsible_page_test {

using namespace qovi_catalog_test::page_test;

// Renders only the body that content writes, without the surrounding page, so the searches below
// see no other markup.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::collapsible::content(cx); });
}

TEST(CollapsiblePage, SectionsInCentredCards) {
  // The three headings must come in this order with nothing after them, as the empty list says
  // there are no notes sections. With centred set, the helper counts cards by the opening tag that
  // carries the flex centring classes, and there must be exactly three.
  demo_page::expect_sections(page(), {"Default", "Disabled", "Open by Default"}, {}, /*centred=*/true);
}

TEST(CollapsiblePage, ThreeCollapsiblesDifferOnlyInTheirRootState) {
  const std::string p = page();
  // The quote after collapsible closes the slot name, so the trigger and the content, whose slots
  // are collapsible-trigger and collapsible-content, do not match.
  const std::string root = R"(<div data-slot="collapsible" data-collapsible-root="")";
  std::vector<std::string> examples;
  // Each example runs from its root tag up to the card's closing div, which is left out. The
  // root's own closing div stays in, so the piece can be compared with a complete element.
  for (std::size_t at = p.find(root); at != std::string::npos; at = p.find(root, at + 1))
    examples.push_back(p.substr(at, p.find("</div></section>", at) - at));
  ASSERT_EQ(examples.size(), 3u);
  // Matching the root attribute first keeps the content element's own data-state out of the list.
  EXPECT_THAT(all_matches(p, R"re(data-collapsible-root="" data-state="([a-z]+)")re"),
              ElementsAre("closed", "closed", "open"));
  EXPECT_THAT(all_matches(p, R"re(data-collapsible-root="" data-state="[a-z]+" data-disabled="([a-z]+)")re"),
              ElementsAre("false", "true", "false"));
  const std::string expected_default =
      R"(<div data-slot="collapsible" data-collapsible-root="" data-state="closed" data-disabled="false" class=" w-[350px] space-y-2"><div class="flex items-center justify-between space-x-4 px-4"><h4 class="text-sm font-semibold">@peduarte starred 3 repositories</h4><button type="button" data-slot="collapsible-trigger" data-collapsible-trigger="" class=" inline-flex items-center justify-center rounded-md border border-input bg-background p-2 hover:bg-accent hover:text-accent-foreground"><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg></button></div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/primitives</div><div data-slot="collapsible-content" data-collapsible-content="" data-state="closed" class="overflow-hidden data-[state=closed]:hidden space-y-2"><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/colors</div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@stitches/react</div></div></div>)";
  EXPECT_EQ(examples[0], expected_default);
  std::string disabled = expected_default;
  // The 21 is the length of the text searched for, and the attribute occurs once, on the root.
  disabled.replace(disabled.find(R"(data-disabled="false")"), 21, R"(data-disabled="true")");
  EXPECT_EQ(examples[1], disabled);
  // Open at load: only the root says so; the content starts closed until the runtime runs.
  std::string open = expected_default;
  // The find stops at the first data-state, which is the root's. The one on the content comes
  // later and stays closed. The 19 is the length of the replaced text.
  open.replace(open.find(R"(data-state="closed")"), 19, R"(data-state="open")");
  EXPECT_EQ(examples[2], open);
}

TEST(CollapsiblePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("collapsible", &qovi_catalog::pages::collapsible::render);
}

}  // namespace collapsible_page_test
