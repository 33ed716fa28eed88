// The Drawer page body: eleven closed drawers, their frames, handles, close buttons and panels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/drawer.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/overlay_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"

namespace drawer_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the drawer page's content function as a string. The signature, with the escape context
// as its one parameter, is what the escape test near the end needs in order to pass this function
// along.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::drawer::content(cx); }, escape);
}

using qovi_ui::drawer::DrawerDirection;
using qovi_ui::drawer::DrawerSize;
using overlay_page::Markup;

// The drag handles as the component writes them: above a bottom drawer's panel, below a
// top drawer's.
std::string upper_handle() { return html(qovi_ui::drawer::DrawerHandle{.direction = DrawerDirection::Bottom}); }
// The upper and lower handles must come out as different strings, because the tests count two of
// one and one of the other on the same page.
std::string lower_handle() { return html(qovi_ui::drawer::DrawerHandle{.direction = DrawerDirection::Top}); }

// The corner close button, as an empty side panel writes it.
std::string corner_close() {
  // Direction Right is just a sample: the same string is counted in left drawers too, so the
  // button's markup must not depend on the side. The handle is turned off and the close button on,
  // the pairing that the page's side drawers use.
  return overlay_page::close_button(html(
      qovi_ui::drawer::DrawerContent<>{.direction = DrawerDirection::Right, .show_handle = false, .show_close = true}));
}

// Shared by the drawers with and without a description. The size and navigation drawers pass just
// a title.
std::string header(std::string_view title, std::string_view description = {}) {
  using namespace qovi_ui::drawer;
  std::string texts = html(DrawerTitle<>{.children = title});
  // An empty description leaves the whole element out instead of writing an empty one. The default
  // argument is an empty view, so header("Navigation") gives a header that holds the title alone.
  if (!description.empty()) texts += html(DrawerDescription<>{.children = description});
  return html(DrawerHeader<Markup>{.children = Markup{texts}});
}

// Takes finished markup, so the same helper serves a pair of buttons and the navigation drawer's
// single line of version text.
std::string footer(const std::string& markup) {
  return html(qovi_ui::drawer::DrawerFooter<Markup>{.children = Markup{markup}});
}

// Confirm comes first and stays outside the close wrapper; dismiss comes second and is wrapped.
// Two drawers use this footer, which is where the count of two close wrappers further down comes
// from.
std::string button_footer(std::string_view confirm, std::string_view dismiss) {
  return footer(overlay_page::solid(confirm) +
                html(qovi_ui::drawer::DrawerClose<Markup>{.children = Markup{overlay_page::outline(dismiss)}}));
}

// Joins its arguments into the markup without escaping, so the callers pass text that can stand in
// HTML as it is. The two class arguments are separate because the container and the paragraph vary
// independently between the demos.
std::string body(std::string_view container, std::string_view paragraph, std::string_view text) {
  return R"(<div class=")" + std::string(container) + R"("><p class=")" + std::string(paragraph) + R"(">)" +
         std::string(text) + "</p></div>";
}

// Filled by position in expected_drawers, so the order of the fields is part of its use. The id
// and trigger share a type, and exchanging them would still compile.
struct Expected {
  std::string_view id, trigger;
  DrawerDirection direction;
  // Set for left and right drawers and left empty for top and bottom ones, in line with the page's
  // statement that sizes control the width of side drawers.
  std::optional<DrawerSize> width;
  bool handle;  // a drag handle; otherwise the corner close button
  std::string panel;
};

// The root, trigger, portal and panel as the components write them, around the page's panel.
std::string drawer(const Expected& e) {
  using namespace qovi_ui::drawer;
  // The direction is given twice, to the panel and to the root, and both come from the same field
  // so that they cannot disagree. One flag also settles handle and close button: true gives a
  // handle and no button, false gives the reverse.
  return html(Drawer<DrawerTrigger<>, DrawerContent<Markup>>{.trigger = DrawerTrigger<>{.children = e.trigger},
                                                             .content = DrawerContent<Markup>{.direction = e.direction,
                                                                                              .size = e.width,
                                                                                              .show_handle = e.handle,
                                                                                              .show_close = !e.handle,
                                                                                              .children = Markup{e.panel}},
                                                             .id = e.id,
                                                             .direction = e.direction});
}

// Lists the drawers in page order. The full comparison picks them by index: 0 is the basic one, 1
// to 4 the directions, 5 to 8 the sizes, 9 the navigation and 10 the scrolling one. Inserting an
// entry shifts the later indexes, so the test has to change with it.
std::vector<Expected> expected_drawers() {
  const std::string plain = body("p-4", "text-muted-foreground", "Content goes here...");
  // The side drawers' version of the same text. Its container also grows and scrolls, while top
  // and bottom drawers use the plain padding above.
  const std::string filling = body("p-4 flex-1 overflow-auto", "text-muted-foreground", "Content goes here...");
  // Used by the four size drawers, whose paragraph has the smaller text class as well as the muted
  // colour.
  auto width = [](std::string_view text) { return body("p-4", "text-sm text-muted-foreground", text); };
  // Ends inside the open placeholder attribute. Whoever appends it must go on with the placeholder
  // text, a closing quote and an angle bracket, as the two uses in the profile do.
  const std::string field =
      R"(<input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder=")";
  // The first label is followed by the field and then by the rest of its placeholder, and the
  // second row repeats that pattern. The three closing divs after the second input end the row,
  // the spacing wrapper and the padded container, so the footer stands beside the form and not
  // inside it.
  const std::string profile =
      header("Edit Profile", "Make changes to your profile here. Click save when you're done.") +
      R"(<div class="p-4 pb-0"><div class="space-y-4"><div class="space-y-2"><label class="text-sm font-medium text-foreground">Name</label>)" +
      field +
      R"(Enter your name"></div><div class="space-y-2"><label class="text-sm font-medium text-foreground">Username</label>)" +
      field + R"(@username"></div></div></div>)" + button_footer("Save Changes", "Cancel");
  // The list items differ just in their label, so the loop writes the shared link markup once per
  // label, in menu order.
  std::string links;
  for (const char* label : {"Home", "Products", "About", "Contact"})
    links += R"(<li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">)" +
             std::string(label) + "</a></li>";
  // This footer holds a paragraph and no buttons, so the navigation drawer adds nothing to the
  // count of close wrappers; it is dismissed through its corner button.
  const std::string navigation = header("Navigation") + R"(<nav class="flex-1 p-4"><ul class="space-y-2">)" + links +
                                 "</ul></nav>" +
                                 footer(R"(<p class="text-xs text-muted-foreground text-center">Version 1.0.0</p>)");
  // Opens the scrolling container and the text wrapper inside it. Both stay open while the
  // paragraphs are added and are closed just before the footer, which keeps the buttons outside
  // the scrolling area.
  std::string terms = header("Terms of Service", "Please read carefully before accepting.") +
                      R"(<div class="flex-1 overflow-auto p-4"><div class="space-y-4 text-sm text-muted-foreground">)";
  for (const char* text :
       {"Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
        "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.",
        "Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur.",
        "Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum.",
        "Sed ut perspiciatis unde omnis iste natus error sit voluptatem accusantium doloremque laudantium.",
        "Nemo enim ipsam voluptatem quia voluptas sit aspernatur aut odit aut fugit.",
        "Neque porro quisquam est, qui dolorem ipsum quia dolor sit amet, consectetur, adipisci velit.",
        "Sed quia non numquam eius modi tempora incidunt ut labore et dolore magnam aliquam quaerat voluptatem."})
    terms += "<p>" + std::string(text) + "</p>";
  terms += "</div></div>" + button_footer("Accept", "Decline");

  // Basic-drawer and bottom-drawer both come from the bottom, and top-drawer is the third with a
  // handle. The other eight are side drawers with a corner button, and the next tests count by
  // that split of 3 and 8.
  return {
      {"basic-drawer", "Open Bottom Drawer", DrawerDirection::Bottom, std::nullopt, true, profile},
      {"top-drawer", "Top", DrawerDirection::Top, std::nullopt, true,
       header("Top Drawer", "This drawer slides down from the top.") + plain},
      {"right-drawer", "Right", DrawerDirection::Right, DrawerSize::Md, false,
       header("Right Drawer", "This drawer slides in from the right.") + filling},
      {"bottom-drawer", "Bottom", DrawerDirection::Bottom, std::nullopt, true,
       header("Bottom Drawer", "This drawer slides up from the bottom.") + plain},
      {"left-drawer", "Left", DrawerDirection::Left, DrawerSize::Md, false,
       header("Left Drawer", "This drawer slides in from the left.") + filling},
      {"size-sm-drawer", "Small (w-80)", DrawerDirection::Right, DrawerSize::Sm, false,
       header("Small Drawer") + width("Width: 320px")},
      {"size-md-drawer", "Medium (w-96)", DrawerDirection::Right, DrawerSize::Md, false,
       header("Medium Drawer") + width("Width: 384px (default)")},
      {"size-lg-drawer", "Large (w-[28rem])", DrawerDirection::Right, DrawerSize::Lg, false,
       header("Large Drawer") + width("Width: 448px")},
      {"size-xl-drawer", "XL (w-[32rem])", DrawerDirection::Right, DrawerSize::Xl, false,
       header("Extra Large Drawer") + width("Width: 512px")},
      {"nav-drawer", "Open Menu", DrawerDirection::Left, DrawerSize::Sm, false, navigation},
      {"scroll-drawer", "Open Scrollable Drawer", DrawerDirection::Right, DrawerSize::Md, false, terms},
  };
}

// Compares the page body as one string. The drawers come from the table above, and the headings,
// cards and closing tags around them are written here.
TEST(DrawerPage, WritesTheElevenClosedDrawersInFull) {
  const std::vector<Expected> d = expected_drawers();
  // Stops the test when the size is wrong, because the code below reads d[10] without a bounds
  // check.
  ASSERT_EQ(d.size(), 11u);
  const std::string card = R"(<div class="bg-card border border-border rounded-lg p-6">)";
  // Opened inside the card for the two sections that show several drawers. Those sections
  // therefore end with two closing divs, while sections with a single drawer end with one.
  const std::string row = R"(<div class="flex flex-wrap gap-4">)";
  const std::string expected =
      component_page::body_start("Drawer", "A slide-out panel that can appear from any edge of the screen.") +
      component_page::section_start(
          "Basic Bottom Drawer",
          "The default drawer slides up from the bottom of the screen. Commonly used for mobile navigation and action sheets.") +
      card + drawer(d[0]) + "</div></section>" +
      component_page::section_start("Direction Variants", "Drawers can slide in from any edge of the screen.") + card +
      row + drawer(d[1]) + drawer(d[2]) + drawer(d[3]) + drawer(d[4]) + "</div></div></section>" +
      component_page::section_start("Size Variants",
                                    "Left and right drawers support size variants to control their width.") +
      card + row + drawer(d[5]) + drawer(d[6]) + drawer(d[7]) + drawer(d[8]) + "</div></div></section>" +
      component_page::section_start("Navigation Example", "A common use case for drawers is mobile navigation menus.") +
      card + drawer(d[9]) + "</div></section>" +
      component_page::section_start("Scrollable Content", "Drawers with long content automatically handle overflow.") +
      card + drawer(d[10]) + "</div></section></div>";
  const std::string written = page();
  // A failure here does not stop the test, so the loop below still runs and names the drawer at
  // fault. Each drawer has its own id, so its markup can occur just once, and a count of 0 means
  // that it is written differently.
  EXPECT_EQ(written, expected);
  // Where they differ, compare drawer by drawer for a readable failure.
  for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(count(written, drawer(d[i])), 1u) << "drawer " << d[i].id;
}

// Checks the parts that depend on direction by counting them over the whole page, without the long
// expected string, so a failure points at one rule.
TEST(DrawerPage, HandlesFollowTheDirectionAndNothingOpens) {
  const std::string written = page();
  const std::string upper = upper_handle(), lower = lower_handle();
  EXPECT_THAT(written, StartsWith(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Drawer</h1>)"));
  EXPECT_THAT(written, EndsWith("</div></section></div>"));
  // The root's state attribute is part of the pattern, so a drawer that started open would lower
  // the count below 11. The next line does the same for the portals and also demands that they are
  // hidden by style.
  EXPECT_EQ(count(written, R"(<div data-drawer-root="" data-state="closed")"), 11u);
  EXPECT_EQ(count(written, R"(<div data-drawer-portal="" data-state="closed" style="display: none;">)"), 11u);
  // The search is for the bare attribute name, so writing it with any value, even a false one,
  // would fail.
  EXPECT_EQ(count(written, "data-should-scale-background"), 0u);
  EXPECT_EQ(count(written, upper), 2u);  // the two bottom drawers, before their panels
  // Takes the first div start tag of a sample header. The start tag comes before the title text,
  // so it fits the drawers' headers whatever their titles say.
  const std::string header_open = component_page::start_tags(header("Title"), "<div").front();
  // Pins the position of the upper handle: directly after the end of a start tag with tabindex -1
  // and directly before the header. The plain count two lines up would accept a handle anywhere.
  EXPECT_EQ(count(written, std::string(R"(tabindex="-1">)") + upper + header_open), 2u);
  EXPECT_EQ(count(written, lower + "</div></div></div>"), 1u);  // the top one, last in its panel
  // Together with the line above, this leaves no room for a stray handle: the page has one lower
  // handle in all, and it is the one followed by closing tags.
  EXPECT_EQ(count(written, lower), 1u);
  // Right, left, the four sizes, navigation and scrolling make 8. With the three drawers that have
  // a handle, that accounts for all 11.
  EXPECT_EQ(count(written, corner_close()), 8u);  // every left and right drawer
  // Cancel in the profile and Decline in the terms. Their partners, Save Changes and Accept, are
  // not wrapped and so are not counted.
  EXPECT_EQ(count(written, R"(<span data-drawer-close=""><button type="button")"), 2u);
}

TEST(DrawerPage, SameBytesInEveryEscapeContextAndEveryRender) {
  // The function goes in uncalled, since the helper renders the page itself under the different
  // escape contexts.
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(DrawerPage, GenericChecks) {
  // Works from the page's render function, not from the content function used by the tests above.
  qovi_catalog_test::expect_generic_page_checks("drawer", &qovi_catalog::pages::drawer::render);
}

}  // namespace drawer_page_test
