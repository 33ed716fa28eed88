// The Sheet page body: six closed sheets, their sides, triggers, panels and the profile form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/sheet.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/overlay_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace sheet_page_test {

using namespace qovi_catalog_test::page_test;
using component_page::button;
using component_page::kSolidPrimary;
using overlay_page::kOutline;

std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::sheet::content(cx); }, escape);
}

constexpr std::string_view kTopSide = "inset-x-0 top-0 border-b border-border";
constexpr std::string_view kRightSide = "inset-y-0 right-0 h-full w-3/4 border-l border-border sm:max-w-sm";
constexpr std::string_view kBottomSide = "inset-x-0 bottom-0 border-t border-border";
constexpr std::string_view kLeftSide = "inset-y-0 left-0 h-full w-3/4 border-r border-border sm:max-w-sm";
constexpr std::string_view kCloseButton =
    R"(<button type="button" data-dialog-close="" class="absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none")";
constexpr std::string_view kLabelBase =
    "flex items-center gap-2 text-sm leading-none font-medium text-foreground select-none group-data-[disabled=true]:pointer-events-none group-data-[disabled=true]:opacity-50 peer-disabled:cursor-not-allowed peer-disabled:opacity-50";
constexpr std::string_view kInputBase =
    "flex w-full text-base md:text-sm bg-transparent text-foreground placeholder:text-muted-foreground border border-input rounded-md shadow-xs focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 file:border-0 file:bg-transparent file:text-sm file:font-medium file:text-foreground selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40";

struct Expected {
  std::string_view trigger, trigger_more, side, side_class, own_class, title, description;
  std::string rest;  // the panel after the header
};

std::string sheet(const Expected& e) {
  std::string classes = "fixed z-50 flex flex-col gap-4 bg-background p-6 shadow-lg " + std::string(e.side_class);
  if (!e.own_class.empty()) classes += " " + std::string(e.own_class);
  return R"(<div data-dialog-root="" data-state="closed">)" +
         overlay_page::trigger("data-dialog-trigger", e.trigger, e.trigger_more) +
         std::string(overlay_page::kDialogPortal) + R"(<div data-sheet-content="" data-side=")" + std::string(e.side) +
         R"(" class=")" + classes + R"(" role="dialog" aria-modal="true" tabindex="-1">)" +
         R"(<div data-slot="sheet-header" class="flex flex-col gap-1.5"><h2 data-slot="sheet-title" class="text-lg font-semibold text-foreground">)" +
         std::string(e.title) + R"(</h2><p data-slot="sheet-description" class="text-sm text-muted-foreground">)" +
         std::string(e.description) + "</p></div>" + e.rest + std::string(kCloseButton) +
         std::string(overlay_page::kCloseRest) + "</div></div></div>";
}

std::string row(std::string_view id, std::string_view label, std::string_view value) {
  return R"(<div class="grid grid-cols-4 items-center gap-4"><label class=")" + std::string(kLabelBase) +
         R"( text-right" for=")" + std::string(id) + R"(" data-slot="label">)" + std::string(label) +
         R"(</label><input type="text" class=")" + std::string(kInputBase) + R"( h-9 px-3 py-1 col-span-3" id=")" +
         std::string(id) + R"(" value=")" + std::string(value) + R"(" data-slot="input"></div>)";
}

TEST(SheetPage, WritesTheSixClosedSheetsInFull) {
  const std::string form =
      R"(<div class="grid gap-4 py-4">)" + row("name", "Name", "Maria") + row("username", "Username", "@maria") +
      R"(</div><div data-slot="sheet-footer" class="mt-auto flex flex-col gap-2"><span data-dialog-close="">)" +
      button(kSolidPrimary, "Save changes") + "</span></div>";
  const std::string card = R"(<div class="bg-card border border-border rounded-lg p-6">)";
  const std::string expected =
      component_page::body_start("Sheet",
                                 "A panel that slides in from the edge of the screen. Built on the Dialog primitive.") +
      component_page::section_start("Default", "Opens from the right side by default.") + card +
      sheet({"Open Sheet", "", "right", kRightSide, "", "Edit Profile",
             "Make changes to your profile here. Click save when you're done.", form}) +
      "</div></section>" + component_page::section_start("Side Variants", "The sheet can slide in from any edge.") +
      card + R"(<div class="flex flex-wrap gap-4">)" +
      sheet({"Top", kOutline, "top", kTopSide, "", "Top Sheet", "This sheet slides down from the top.", ""}) +
      sheet({"Right", kOutline, "right", kRightSide, "", "Right Sheet", "This sheet slides in from the right.", ""}) +
      sheet({"Bottom", kOutline, "bottom", kBottomSide, "", "Bottom Sheet", "This sheet slides up from the bottom.", ""}) +
      sheet({"Left", kOutline, "left", kLeftSide, "", "Left Sheet", "This sheet slides in from the left.", ""}) +
      "</div></div></section>" +
      component_page::section_start("Custom Size", "Override the default width with a custom class.") + card +
      sheet(
          {"Wide Sheet", "", "right", kRightSide, "sm:max-w-lg", "Wide Sheet",
           "This sheet is wider than the default sm:max-w-sm.",
           R"(<div class="py-4 text-sm text-muted-foreground">Use the class prop on SheetContent to override the max-width.</div>)"}) +
      "</div></section></div>";
  EXPECT_EQ(page(), expected);
}

TEST(SheetPage, NoSheetHasAnIdAndTheSideTriggersRepeatTheOutline) {
  const std::string body = page();
  EXPECT_EQ(count(body, "data-dialog-id"), 0u);
  EXPECT_EQ(count(body, R"(<div data-dialog-root="" data-state="closed">)"), 6u);
  EXPECT_EQ(count(body, R"(data-side="right")"), 3u);
  // The side triggers carry the outline classes twice, as written: no deduplication.
  EXPECT_EQ(count(body, std::string(kOutline) + " " + std::string(kOutline) + R"(">)"), 4u);
  EXPECT_EQ(count(body, "sm:max-w-sm sm:max-w-lg"), 1u);
  EXPECT_EQ(count(body, "you're"), 1u);
  // Every label names an input on the page.
  EXPECT_EQ(count(body, R"(for="name")"), 1u);
  EXPECT_EQ(count(body, R"(id="name")"), 1u);
  EXPECT_EQ(count(body, R"(for="username")"), 1u);
  EXPECT_EQ(count(body, R"(id="username")"), 1u);
}

TEST(SheetPage, SameBytesInEveryEscapeContextAndEveryRender) {
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(SheetPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("sheet", &qovi_catalog::pages::sheet::render);
}

}  // namespace sheet_page_test
