// The Icon page body: nineteen icons drawn from ten Lucide records, at their sizes and
// classes, each above its label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/icon.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"

namespace icon_page_test {

using namespace qovi_catalog_test::page_test;

std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::icon::content(cx); });
}

// Both parts are owned copies, not views. The caller passes a temporary string to svgs_of, which
// is gone by the time the results are read.
struct Svg {
  std::string open;   // the opening tag
  std::string inner;  // between it and "</svg>"
};

// Each round finds "<svg", takes the next ">" as the end of the opening tag and the next "</svg>"
// as the end of the drawing. For "<svg a>X</svg>" at is 0, gt is 6 and end is 8, so open is "<svg
// a>" and inner is "X". It relies on closed, unnested elements with no ">" inside an attribute
// value. Searching again from at + 1 keeps it from finding the same tag twice.
std::vector<Svg> svgs_of(std::string_view markup) {
  std::vector<Svg> out;
  for (std::size_t at = markup.find("<svg"); at != std::string_view::npos; at = markup.find("<svg", at + 1)) {
    const std::size_t gt = markup.find('>', at);
    const std::size_t end = markup.find("</svg>", gt);
    out.push_back({std::string(markup.substr(at, gt + 1 - at)), std::string(markup.substr(gt + 1, end - gt - 1))});
  }
  return out;
}

struct Item {
  std::string_view icon;  // Lucide name
  // Kept as text because it is pasted unchanged into both width and height.
  std::string_view size;  // pixels
  std::string_view class_;
  std::string_view label;
};

// The rows follow the page from top to bottom, and the tests pair them with the markup by index.
// The first five belong to the sizes, the next ten to the plain Lucide icons and the last four to
// the colours. An icon added to the page needs its row at the same position.
constexpr Item kItems[] = {
    {"User", "12", "text-foreground", "Extra Small (12px)"},
    {"User", "16", "text-foreground", "Small (16px)"},
    {"User", "20", "text-foreground", "Medium (20px)"},
    {"User", "24", "text-foreground", "Large (24px)"},
    {"User", "32", "text-foreground", "Extra Large (32px)"},
    {"User", "24", "text-foreground", "User"},
    {"Mail", "24", "text-foreground", "Mail"},
    {"Settings", "24", "text-foreground", "Settings"},
    {"Search", "24", "text-foreground", "Search"},
    {"Plus", "24", "text-foreground", "Plus"},
    {"X", "24", "text-foreground", "X"},
    {"Check", "24", "text-foreground", "Check"},
    {"ChevronDown", "24", "text-foreground", "ChevronDown"},
    {"ChevronRight", "24", "text-foreground", "ChevronRight"},
    {"Loader", "24", "text-foreground animate-spin", "Loader"},
    {"Check", "24", "text-green-500", "Success"},
    {"X", "24", "text-destructive", "Error"},
    {"Mail", "24", "text-primary", "Primary"},
    {"Settings", "24", "text-muted-foreground", "Muted"},
};

// Each icon is the record's own drawing, at the item's size, with the item's class after
// "shrink-0", and carries the Lucide stroke attributes.
TEST(IconPage, DrawsNineteenIconsFromTenRecords) {
  const auto svgs = svgs_of(content());
  // This has to stop the test on a mismatch, because the loop indexes kItems by the number of
  // drawings found and would run past the table if the page drew more.
  ASSERT_EQ(svgs.size(), std::size(kItems));
  std::set<std::string> records;
  for (std::size_t i = 0; i < svgs.size(); ++i) {
    const Item& item = kItems[i];
    SCOPED_TRACE(std::string(item.label));
    const auto* data = qovi_ui::icon::lucide::find(item.icon);
    ASSERT_NE(data, nullptr);
    // Without this check, an empty record and an empty drawing would compare equal on the next
    // line and pass.
    EXPECT_FALSE(data->inner.empty());
    EXPECT_EQ(svgs[i].inner, data->inner);
    // The tag is compared whole, so attribute order and spacing count too. For the "Large (24px)"
    // row it expects width and height of 24 and the class "shrink-0 text-foreground".
    EXPECT_EQ(svgs[i].open,
              R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::string(item.size) + R"(" height=")" +
                  std::string(item.size) +
                  R"(" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 )" +
                  std::string(item.class_) + R"(">)");
    records.insert(svgs[i].inner);
  }
  // The set merges equal drawings. User is drawn six times, Mail, Settings, X and Check twice
  // each, and five others once: 6 + 8 + 5 = 19 icons from 10 drawings. Two records with identical
  // drawings would lower the result.
  EXPECT_EQ(records.size(), 10u);
}

TEST(IconPage, LabelsEveryIconInOrder) {
  const std::string markup = content();
  // The start marker begins with "</svg>", so a label is picked up only when it stands directly
  // after an icon. A label moved above its icon would go missing from the list.
  const auto labels =
      qovi_test::values_between(markup, R"(</svg><p class="text-xs text-muted-foreground mt-2">)", "</p></div>");
  ASSERT_EQ(labels.size(), std::size(kItems));
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], kItems[i].label);
  // Counting the wrapper together with the start of its icon shows that the icon is the first
  // thing in each cell; the label pattern covers what comes after it.
  EXPECT_EQ(qovi_test::count(markup, R"(<div class="text-center"><svg )"), std::size(kItems));
  // Loader is the single row in the table with the spin class.
  EXPECT_EQ(qovi_test::count(markup, "animate-spin"), 1u);
}

TEST(IconPage, WritesTheFrameAndRows) {
  const std::string markup = content();
  EXPECT_THAT(
      markup,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Icon</h1><p class="text-lg text-muted-foreground mb-8">)"));
  EXPECT_THAT(qovi_test::values_between(markup, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>"),
              ElementsAre("Sizes", "Lucide Icons", "Custom Colors"));
  EXPECT_THAT(qovi_test::values_between(markup, R"(<p class="text-muted-foreground mb-4">)", "</p>"),
              ElementsAre("Icons come in five sizes.", "Various Lucide icons rendered with the Icon component.",
                          "Apply color classes to icons using the class prop."));
  // Each row is matched together with the card around it and the start of its first cell. The
  // class lists are written out in full from the opening quote, so the plain "gap-6" row does not
  // also match the wrapping one, which has "flex-wrap" in the middle.
  for (std::string_view row : {R"(<div class="flex items-center gap-8"><div class="text-center">)",
                               R"(<div class="flex flex-wrap items-center gap-6"><div class="text-center">)",
                               R"(<div class="flex items-center gap-6"><div class="text-center">)"})
    EXPECT_EQ(qovi_test::count(markup, R"(<div class="bg-card border border-border rounded-lg p-6">)" + std::string(row)), 1u)
        << row;
  // From the inside out, these tags close the last cell, the row, the card, the section and the
  // page, so nothing may follow the colour examples.
  EXPECT_TRUE(markup.ends_with("</div></div></div></section></div>"));
}

TEST(IconPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("icon", &qovi_catalog::pages::icon::render);
}

}  // namespace icon_page_test
