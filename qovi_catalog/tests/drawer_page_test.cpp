// The Drawer page body: eleven closed drawers, their frames, handles, close buttons and panels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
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

namespace drawer_page_test {

using namespace qovi_catalog_test::page_test;
using component_page::button;
using component_page::kOutlinePrimary;
using component_page::kSolidPrimary;

std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::drawer::content(cx); }, escape);
}

constexpr std::string_view kPanelBase =
    "fixed z-50 flex flex-col bg-background border border-border shadow-lg transition-transform duration-300 ease-in-out data-[state=open]:animate-in data-[state=closed]:animate-out";
constexpr std::string_view kTop =
    "inset-x-0 top-0 rounded-b-[10px] mb-24 max-h-[96%] data-[state=closed]:slide-out-to-top data-[state=open]:slide-in-from-top";
constexpr std::string_view kBottom =
    "inset-x-0 bottom-0 rounded-t-[10px] mt-24 max-h-[96%] data-[state=closed]:slide-out-to-bottom data-[state=open]:slide-in-from-bottom";
constexpr std::string_view kLeft =
    "inset-y-0 left-0 h-full rounded-r-[10px] data-[state=closed]:slide-out-to-left data-[state=open]:slide-in-from-left";
constexpr std::string_view kRight =
    "inset-y-0 right-0 h-full rounded-l-[10px] data-[state=closed]:slide-out-to-right data-[state=open]:slide-in-from-right";
constexpr std::string_view kUpperHandle =
    R"(<div data-drawer-handle="" class="mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted"></div>)";
constexpr std::string_view kLowerHandle =
    R"(<div data-drawer-handle="" class="mx-auto mb-4 h-2 w-[100px] shrink-0 rounded-full bg-muted"></div>)";
constexpr std::string_view kCloseButton =
    R"(<button type="button" data-drawer-close="" class="absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none absolute right-4 top-4")";

std::string header(std::string_view title, std::string_view description = {}) {
  std::string out =
      R"(<div class="grid gap-1.5 p-4 text-center sm:text-left"><h2 data-drawer-title="" class="text-lg font-semibold leading-none tracking-tight text-foreground">)" +
      std::string(title) + "</h2>";
  if (!description.empty())
    out += R"(<p data-drawer-description="" class="text-sm text-muted-foreground">)" + std::string(description) + "</p>";
  return out + "</div>";
}

std::string button_footer(std::string_view confirm, std::string_view dismiss) {
  return R"(<div class="mt-auto flex flex-col gap-2 p-4">)" + button(kSolidPrimary, confirm) +
         R"(<span data-drawer-close="">)" + button(kOutlinePrimary, dismiss) + "</span></div>";
}

std::string body(std::string_view container, std::string_view paragraph, std::string_view text) {
  return R"(<div class=")" + std::string(container) + R"("><p class=")" + std::string(paragraph) + R"(">)" +
         std::string(text) + "</p></div>";
}

enum class Handle { None, Before, After };

struct Expected {
  std::string_view id, trigger, direction, edge, width;
  Handle handle;
  std::string panel;
};

std::string drawer(const Expected& e) {
  std::string classes = std::string(kPanelBase) + " " + std::string(e.edge);
  if (!e.width.empty()) classes += " " + std::string(e.width);
  return R"(<div data-drawer-root="" data-state="closed" data-drawer-id=")" + std::string(e.id) +
         R"(" data-direction=")" + std::string(e.direction) + R"(">)" +
         overlay_page::trigger("data-drawer-trigger", e.trigger) +
         R"(<div data-drawer-portal="" data-state="closed" style="display: none;"><div data-drawer-overlay="" class="fixed inset-0 z-50 bg-black/80 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0" aria-hidden="true"></div><div data-drawer-content="" data-direction=")" +
         std::string(e.direction) + R"(" class=")" + classes + R"(" role="dialog" aria-modal="true" tabindex="-1">)" +
         (e.handle == Handle::Before ? std::string(kUpperHandle) : "") + e.panel +
         (e.handle == Handle::After ? std::string(kLowerHandle) : "") +
         (e.handle == Handle::None ? std::string(kCloseButton) + std::string(overlay_page::kCloseRest) : "") +
         "</div></div></div>";
}

std::vector<Expected> expected_drawers() {
  const std::string plain = body("p-4", "text-muted-foreground", "Content goes here...");
  const std::string filling = body("p-4 flex-1 overflow-auto", "text-muted-foreground", "Content goes here...");
  auto width = [](std::string_view text) { return body("p-4", "text-sm text-muted-foreground", text); };
  const std::string field =
      R"(<input type="text" class="w-full h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder=")";
  const std::string profile =
      header("Edit Profile", "Make changes to your profile here. Click save when you're done.") +
      R"(<div class="p-4 pb-0"><div class="space-y-4"><div class="space-y-2"><label class="text-sm font-medium text-foreground">Name</label>)" +
      field +
      R"(Enter your name"></div><div class="space-y-2"><label class="text-sm font-medium text-foreground">Username</label>)" +
      field + R"(@username"></div></div></div>)" + button_footer("Save Changes", "Cancel");
  std::string links;
  for (const char* label : {"Home", "Products", "About", "Contact"})
    links += R"(<li><a href="#" class="block px-4 py-2 rounded-md hover:bg-accent text-foreground">)" +
             std::string(label) + "</a></li>";
  const std::string navigation =
      header("Navigation") + R"(<nav class="flex-1 p-4"><ul class="space-y-2">)" + links +
      R"(</ul></nav><div class="mt-auto flex flex-col gap-2 p-4"><p class="text-xs text-muted-foreground text-center">Version 1.0.0</p></div>)";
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

  return {
      {"basic-drawer", "Open Bottom Drawer", "bottom", kBottom, "", Handle::Before, profile},
      {"top-drawer", "Top", "top", kTop, "", Handle::After,
       header("Top Drawer", "This drawer slides down from the top.") + plain},
      {"right-drawer", "Right", "right", kRight, "w-96", Handle::None,
       header("Right Drawer", "This drawer slides in from the right.") + filling},
      {"bottom-drawer", "Bottom", "bottom", kBottom, "", Handle::Before,
       header("Bottom Drawer", "This drawer slides up from the bottom.") + plain},
      {"left-drawer", "Left", "left", kLeft, "w-96", Handle::None,
       header("Left Drawer", "This drawer slides in from the left.") + filling},
      {"size-sm-drawer", "Small (w-80)", "right", kRight, "w-80", Handle::None,
       header("Small Drawer") + width("Width: 320px")},
      {"size-md-drawer", "Medium (w-96)", "right", kRight, "w-96", Handle::None,
       header("Medium Drawer") + width("Width: 384px (default)")},
      {"size-lg-drawer", "Large (w-[28rem])", "right", kRight, "w-[28rem]", Handle::None,
       header("Large Drawer") + width("Width: 448px")},
      {"size-xl-drawer", "XL (w-[32rem])", "right", kRight, "w-[32rem]", Handle::None,
       header("Extra Large Drawer") + width("Width: 512px")},
      {"nav-drawer", "Open Menu", "left", kLeft, "w-80", Handle::None, navigation},
      {"scroll-drawer", "Open Scrollable Drawer", "right", kRight, "w-96", Handle::None, terms},
  };
}

TEST(DrawerPage, WritesTheElevenClosedDrawersInFull) {
  const std::vector<Expected> d = expected_drawers();
  ASSERT_EQ(d.size(), 11u);
  const std::string card = R"(<div class="bg-card border border-border rounded-lg p-6">)";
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
  EXPECT_EQ(written, expected);
  // Where they differ, compare drawer by drawer for a readable failure.
  for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(count(written, drawer(d[i])), 1u) << "drawer " << d[i].id;
}

TEST(DrawerPage, HandlesFollowTheDirectionAndNothingOpens) {
  const std::string written = page();
  EXPECT_THAT(written, StartsWith(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Drawer</h1>)"));
  EXPECT_THAT(written, EndsWith("</div></section></div>"));
  EXPECT_EQ(count(written, R"(<div data-drawer-root="" data-state="closed")"), 11u);
  EXPECT_EQ(count(written, R"(<div data-drawer-portal="" data-state="closed" style="display: none;">)"), 11u);
  EXPECT_EQ(count(written, "data-should-scale-background"), 0u);
  EXPECT_EQ(count(written, kUpperHandle), 2u);  // the two bottom drawers, before their panels
  EXPECT_EQ(count(written, std::string(R"(tabindex="-1">)") + std::string(kUpperHandle) +
                               R"(<div class="grid gap-1.5 p-4 text-center sm:text-left">)"),
            2u);
  EXPECT_EQ(count(written, std::string(kLowerHandle) + "</div></div></div>"), 1u);  // the top one, last in its panel
  EXPECT_EQ(count(written, kLowerHandle), 1u);
  EXPECT_EQ(count(written, kCloseButton), 8u);  // every left and right drawer
  EXPECT_EQ(count(written, R"(<span data-drawer-close=""><button type="button")"), 2u);
}

TEST(DrawerPage, SameBytesInEveryEscapeContextAndEveryRender) {
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(DrawerPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("drawer", &qovi_catalog::pages::drawer::render);
}

}  // namespace drawer_page_test
