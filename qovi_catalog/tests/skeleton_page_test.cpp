// The Skeleton page body: 22 placeholders in four sections, each an empty div shaped by
// the page's class.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/skeleton.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace skeleton_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the Skeleton page body and checks its placeholders both as one ordered list and section
// by section. placeholder_classes() pulls out the class that gives each placeholder its shape, and
// sections() cuts the body into its demo sections, so that a count can be tied to a heading. The
// two views have to add up to the same total of 22. Both helpers return copies and keep no state
// between tests.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::skeleton::content(cx); });
}

// Each placeholder's own class, in document order; the regex accepts only the exact empty
// element with the base classes first and no id.
std::vector<std::string> placeholder_classes(const std::string& markup) {
  return qovi_catalog_test::all_matches(
      markup, R"re(<div data-slot="skeleton" class="animate-pulse rounded-md bg-muted ([^"]+)"></div>)re");
}

// The inside of every demo section, in order.
std::vector<std::string> sections(std::string_view markup) {
  // The search relies on this exact tag; a section with another class would not be found.
  constexpr std::string_view kOpen = R"(<section class="mb-12">)";
  std::vector<std::string> out;
  // Starting again at at + 1 skips the match just handled and cannot miss the next one.
  for (std::size_t at = markup.find(kOpen); at != std::string_view::npos; at = markup.find(kOpen, at + 1)) {
    const std::size_t end = markup.find("</section>", at);
    // An unclosed section ends the scan and the parts found so far are returned, so the caller's
    // size check reports the gap.
    if (end == std::string_view::npos) break;
    // With a 23-character opening tag found at 100 and </section> at 400, the copy starts at 123
    // and is 277 characters long.
    out.emplace_back(markup.substr(at + kOpen.size(), end - at - kOpen.size()));
  }
  return out;
}

TEST(SkeletonPage, WritesEveryPlaceholderInOrder) {
  const std::string markup = page();
  std::vector<std::string> expected = {
      "h-4 w-[250px]",          "h-4 w-[200px]",                                                  // Basic
      "h-12 w-12 rounded-full", "h-4 w-[250px]", "h-4 w-[200px]",                                 // Card
      "h-4 w-[80px]",           "h-9 w-full",    "h-4 w-[120px]", "h-9 w-full", "h-9 w-[100px]",  // Form
  };
  // Four rows of three columns add 12 entries to the ten above.
  for (int row = 0; row < 4; ++row)  // Table: no row is set apart as a header
    for (const char* column : {"h-4 w-[100px]", "h-4 flex-1", "h-4 w-[80px]"}) expected.emplace_back(column);
  EXPECT_THAT(placeholder_classes(markup), ElementsAreArray(expected));
  // Counts by attribute alone, so a placeholder that the strict pattern skips, for instance one
  // with an extra attribute, still shows up as a difference.
  EXPECT_EQ(qovi_test::count(markup, "data-slot=\"skeleton\""), 22u);
  EXPECT_EQ(qovi_test::count(markup, " id="), 0u);
}

TEST(SkeletonPage, CountsPerSectionAndTheirFrames) {
  const std::string markup = page();
  struct Section {
    std::string_view heading;
    std::size_t placeholders;
  };
  constexpr Section kSections[] = {{"Basic", 2}, {"Card", 3}, {"Form", 5}, {"Table", 12}};
  const auto parts = sections(markup);
  // Fatal on purpose: the loop uses the same index for kSections, and parts[3] is read after it.
  ASSERT_EQ(parts.size(), std::size(kSections));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(kSections[i].heading);
    EXPECT_THAT(parts[i], ::testing::StartsWith(R"(<h2 class="text-lg font-semibold text-foreground mb-2">)" +
                                                std::string(kSections[i].heading) + "</h2>"));
    // The expected counts 2, 3, 5 and 12 add up to the 22 of the previous test, so no placeholder
    // lies outside a section.
    EXPECT_EQ(qovi_test::count(parts[i], "data-slot=\"skeleton\""), kSections[i].placeholders);
  }
  // Counts the joins between neighbouring rows: four rows have three.
  EXPECT_EQ(qovi_test::count(parts[3], R"(</div><div class="flex gap-4">)"), 3u);
  EXPECT_THAT(
      markup,
      ::testing::StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Skeleton</h1><p class="text-lg text-muted-foreground mb-8">Use to show a placeholder while content is loading.</p><section class="mb-12">)"));
  EXPECT_THAT(markup, ::testing::EndsWith("</div></div></div></section></div>"));
}

TEST(SkeletonPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("skeleton", &qovi_catalog::pages::skeleton::render);
}

}  // namespace skeleton_page_test
