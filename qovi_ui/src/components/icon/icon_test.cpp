// The icon: sizes, the full and short forms, defaults, escaping, EMPTY_ICON, and the
// generated icon sets with their lookups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"

using namespace qovi_ui::icon;
using namespace qovi_test::names;

namespace {

// Stops before the first varying attribute, so the expectations that use it go on with a space and
// `width`.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg")";

TEST(Icon, EmptyIconAtMdIsJustTheElement) {
  // The empty icon has no stroke details, so the short form is written, and no markup stands
  // between the tags.
  EXPECT_EQ(html(Icon{.icon = &EMPTY_ICON, .size = IconSize::Md}),
            kSvg +
                R"( width="20" height="20" viewBox="0 0 24 24" fill="none" stroke="currentColor" class="shrink-0"></svg>)");
  EXPECT_EQ(html(Icon{}), html(Icon{.size = IconSize::Md}));  // a default Icon: EMPTY_ICON at 20 px
  EXPECT_EQ(html(Icon{.class_ = ""}), html(Icon{}));
}

// A name a set does not have gives no record; the icon then draws nothing and succeeds,
// whatever its size and class.
TEST(Icon, NoRecordDrawsNothing) {
  // Covers both sets' failed lookups as well as a literal null, so the lookup and the drawing are
  // tested together.
  const IconData* unknown[] = {qovi_ui::icon::lucide::find("no-such"), qovi_ui::icon::brands::find("no-such"), nullptr};
  for (const IconData* record : unknown) {
    EXPECT_EQ(html(Icon{.icon = record}), "");
    // Size and class are set to show that not even a part of the element is written: the null
    // check comes before the first output.
    EXPECT_EQ(html(Icon{.icon = record, .size = IconSize::Xl, .class_ = "text-primary"}), "");
  }
}

TEST(Icon, ALucideRecordAtEverySizeInTheFullForm) {
  const IconData* x = qovi_ui::icon::lucide::find("x");
  // Stops here on a missing record, which would otherwise draw an empty string and fail at all six
  // sizes below.
  ASSERT_NE(x, nullptr);
  // The pixel texts are spelled out instead of being read from the component's table, so a table
  // out of step with the enum's order is noticed. Default and Md share 20.
  const std::pair<IconSize, std::string> sizes[] = {{IconSize::Xs, "12"}, {IconSize::Sm, "16"},
                                                    {IconSize::Md, "20"}, {IconSize::Lg, "24"},
                                                    {IconSize::Xl, "32"}, {IconSize::Default, "20"}};
  for (const auto& [size, px] : sizes)
    EXPECT_EQ(html(Icon{.icon = x, .size = size, .class_ = "text-primary"}),
              kSvg + R"( width=")" + px + R"(" height=")" + px +
                  R"(" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="shrink-0 text-primary">)"
                  R"(<path d="M18 6 6 18"/><path d="m6 6 12 12"/></svg>)");
}

TEST(Icon, TheFullFormNeedsAllThreeStrokeDetails) {
  // Width and cap are present but the join is absent, so neither "3" nor "square" may appear in
  // the output.
  const IconData two{.inner = "<p/>", .stroke_width = "3", .stroke_linecap = "square"};
  EXPECT_EQ(html(Icon{.icon = &two, .size = IconSize::Sm}),
            kSvg +
                R"( width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" class="shrink-0"><p/></svg>)");
  // Presence decides, not content: three empty texts are still three present values, so the full
  // form is written with empty attributes.
  const IconData empty_three{.stroke_width = "", .stroke_linecap = "", .stroke_linejoin = ""};
  EXPECT_THAT(html(Icon{.icon = &empty_three}),
              HasSubstr(
                  R"( stroke="currentColor" stroke-width="" stroke-linecap="" stroke-linejoin="" class="shrink-0">)"));
  // An empty stroke is present and therefore replaces the default `currentColor`. The record's 99
  // by 99 is ignored, and Xl gives 32.
  const IconData own{.view_box = "0 0 16 16", .fill = "red", .stroke = "", .width = "99", .height = "99"};
  EXPECT_EQ(html(Icon{.icon = &own, .size = IconSize::Xl}),
            kSvg + R"( width="32" height="32" viewBox="0 0 16 16" fill="red" stroke="" class="shrink-0"></svg>)");
}

TEST(Icon, AttributeTextsAndClassAreEscapedMarkupIsNot) {
  // The quote in the view box would end the attribute and start an `onload` one. Written as
  // `&quot;` it stays part of the value. The inner markup holds quotes and an ampersand too, and
  // must come out unchanged.
  const IconData hostile{.inner = R"(<g a="'&"/>)", .view_box = R"(0" onload="x)", .fill = "<&>'"};
  EXPECT_EQ(html(Icon{.icon = &hostile, .size = IconSize::Lg, .class_ = "a&b"}),
            kSvg +
                R"( width="24" height="24" viewBox="0&quot; onload=&quot;x" fill="&lt;&amp;&gt;&#39;" stroke="currentColor" class="shrink-0 a&amp;b"><g a="'&"/></svg>)");
}

TEST(IconSets, LucideRecordsCarryTheirStrokeAttributes) {
  const auto all = qovi_ui::icon::lucide::all();
  // The exact count makes a package update that adds or drops icons fail here, so the number has
  // to be changed along with it.
  EXPECT_EQ(all.size(), 1599u);  // lucide-static 0.513.0
  // `find` does a binary search, which gives wrong answers on an unsorted table.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
  for (const auto& [name, d] : all) {
    // An empty record ends the test at once, while the attribute checks below carry on and report
    // each difference.
    ASSERT_FALSE(d.inner.empty()) << name;
    // Comparing an optional with a text is false when the optional is empty, so these lines check
    // presence as well as value.
    EXPECT_EQ(d.view_box, "0 0 24 24") << name;
    EXPECT_EQ(d.fill, "none") << name;
    EXPECT_EQ(d.stroke, "currentColor") << name;
    // With this and the next two present, each Lucide icon is drawn in the full form.
    EXPECT_EQ(d.stroke_width, "2") << name;
    EXPECT_EQ(d.stroke_linecap, "round") << name;
    EXPECT_EQ(d.stroke_linejoin, "round") << name;
    EXPECT_EQ(d.width, "24") << name;
    EXPECT_EQ(d.height, "24") << name;
  }
}

TEST(IconSets, BrandRecordsCarryOnlyTheirMarkupAndViewBox) {
  const auto all = qovi_ui::icon::brands::all();
  EXPECT_EQ(all.size(), 3291u);  // simple-icons 15.0.0
  for (const auto& [name, d] : all) {
    // One path, its data free of quotes and angle brackets: nothing else to parse.
    // (Checked by hand: a regular expression over thousands of characters can run out of stack.)
    constexpr std::string_view kOpen = R"(<path d=")", kClose = R"("/>)";
    const std::string_view inner = d.inner;
    // The length check is needed because opening and closing may share the quote: `<path d="/>`
    // passes both tests with 11 characters, while the two parts need 9 + 3 = 12. Without it the
    // subtraction below would wrap around.
    ASSERT_TRUE(inner.starts_with(kOpen) && inner.ends_with(kClose) && inner.size() >= kOpen.size() + kClose.size())
        << name << ": " << inner;
    // Cuts off the 9 opening and 3 closing characters and looks for a quote or angle bracket in
    // what is left; `npos` means there is none.
    EXPECT_EQ(inner.substr(kOpen.size(), inner.size() - kOpen.size() - kClose.size()).find_first_of(R"("<>)"),
              std::string_view::npos)
        << name << ": " << inner;
    EXPECT_EQ(d.view_box, "0 0 24 24") << name;
    // One present field among the seven is enough to fail, so drawing a logo relies on the
    // component's defaults.
    EXPECT_FALSE(d.fill || d.stroke || d.stroke_width || d.stroke_linecap || d.stroke_linejoin || d.width || d.height)
        << name;
  }
  // A logo is written in the short form, with the component's defaults.
  EXPECT_THAT(
      html(Icon{.icon = qovi_ui::icon::brands::find("github"), .size = IconSize::Sm}),
      StartsWith(
          kSvg +
          R"( width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" class="shrink-0"><path d="M12 .297c-6.63)"));
}

TEST(IconSets, LookupByFileNameOrPascalCaseName) {
  struct Case {
    std::string_view name;
    std::string_view same_as;  // empty: not found
  };
  // "ArrowDown01" stands for "arrow-down-0-1": the hyphens between digits cannot be worked out
  // from the PascalCase form, which is why a table of names is searched. The misses cover wrong
  // case, a trailing space, missing hyphens and the empty name.
  const Case cases[] = {
      {"chevron-down", "chevron-down"},
      {"ChevronDown", "chevron-down"},
      {"X", "x"},
      {"Loader", "loader"},
      {"grid-2x2", "grid-2x2"},
      {"Grid2x2", "grid-2x2"},
      {"ArrowDown01", "arrow-down-0-1"},
      {"chevrondown", ""},
      {"Chevron-Down", ""},
      {"CHEVRONDOWN", ""},
      {"chevron-down ", ""},
      {"", ""},
      {"no-such-icon", ""},
  };
  for (const Case& c : cases) {
    const IconData* found = qovi_ui::icon::lucide::find(c.name);
    if (c.same_as.empty()) {
      EXPECT_EQ(found, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.name;
    const auto all = qovi_ui::icon::lucide::all();
    // A linear scan finds the expected row without using the binary search under test.
    const auto row = std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.name == c.same_as; });
    ASSERT_NE(row, all.end());
    // Compares addresses, so both spellings must lead to the very row in the table and not to an
    // equal copy.
    EXPECT_EQ(found, &row->icon) << c.name;
  }
  EXPECT_EQ(qovi_ui::icon::lucide::find("mail")->inner,
            R"(<path d="m22 7-8.991 5.727a2 2 0 0 1-2.009 0L2 7"/><rect x="2" y="4" width="20" height="16" rx="2"/>)");
}

TEST(IconSets, BrandLookupIsBySlug) {
  ASSERT_NE(qovi_ui::icon::brands::find("google"), nullptr);
  ASSERT_NE(qovi_ui::icon::brands::find("github"), nullptr);
  // Two slugs must give two different records; the check is on addresses, not on markup.
  EXPECT_NE(qovi_ui::icon::brands::find("google"), qovi_ui::icon::brands::find("github"));
  // Brands have no second table of names, so a capitalised spelling finds nothing, unlike in the
  // Lucide set.
  EXPECT_EQ(qovi_ui::icon::brands::find("GitHub"), nullptr);
  EXPECT_EQ(qovi_ui::icon::brands::find("github.svg"), nullptr);
  EXPECT_EQ(qovi_ui::icon::brands::find(""), nullptr);
}

}  // namespace
