// The Spinner page body: four sized spinners with labels and one beside its loading text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/spinner.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace spinner_page_test {

// The markup of one loader icon. The width and height attributes stay at 24 for every size; only
// the size class, placed between shrink-0 and text-foreground, differs, so its position in the
// class list is part of what is tested.
std::string spinner(std::string_view size) {
  return std::string(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="lucide lucide-loader-circle animate-spin shrink-0 )") +
         std::string(size) +
         R"( text-foreground" role="status" aria-label="Loading"><path d="M21 12a9 9 0 1 1-6.219-8.56"></svg>)";
}

// One labelled cell of the sizes row: the spinner comes first and its caption below it, both
// inside a centred div.
std::string cell(std::string_view size, std::string_view label) {
  return R"(<div class="text-center">)" + spinner(size) + R"(<p class="text-xs text-muted-foreground mt-2">)" +
         std::string(label) + "</p></div>";
}

TEST(SpinnerPage, WritesTheSizedSpinnersAndTheTextRow) {
  // The adjacent raw literals are joined before any plus is applied, so the first addition already
  // has a std::string on its right. The text row reuses the bare spinner, since its label is a
  // span and not a caption.
  const std::string expected =
      R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Spinner</h1><p class="text-lg text-muted-foreground mb-8">Loading indicator for async operations.</p>)"
      R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Sizes</h2><p class="text-muted-foreground mb-4">Spinners come in four sizes.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-8">)" +
      cell("size-3", "Small") + cell("size-5", "Medium") + cell("size-6", "Large") + cell("size-8", "Extra Large") +
      R"(</div></div></section><section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">With Text</h2><p class="text-muted-foreground mb-4">Combine spinners with loading text.</p><div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-2">)" +
      spinner("size-3") + R"(<span class="text-muted-foreground">Loading...</span></div></div></section></div>)";
  // Equality on the whole body leaves no room for stray whitespace or an additional element.
  const std::string page = qovi_test::html([](auto& cx) { qovi_catalog::pages::spinner::content(cx); });
  EXPECT_EQ(page, expected);
}

// Only the loader spins: nothing else on the page (frame included) carries the animation,
// and the default size never appears.
TEST(SpinnerPage, OnlyTheLoadersSpin) {
  // The buffer must stay in a named variable, because the view made from it below does not own the
  // bytes.
  const auto bytes = qovi_catalog::pages::spinner::render();
  const std::string_view page(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Five is the four sizes plus the one in the text row. Since the next count, which demands the
  // icon's class right before the animation, is also five, every animated element is a loader.
  EXPECT_EQ(qovi_test::count(page, "animate-spin"), 5u);
  EXPECT_EQ(qovi_test::count(page, "lucide-loader-circle animate-spin"), 5u);
  EXPECT_EQ(qovi_test::count(page, R"(role="status" aria-label="Loading">)"), 5u);
  EXPECT_EQ(qovi_test::count(page, "size-4"), 0u);
}

TEST(SpinnerPage, GenericChecks) {
  // The slug has to be the one the navigation uses, because the active sidebar item is looked up
  // by it.
  qovi_catalog_test::expect_generic_page_checks("spinner", &qovi_catalog::pages::spinner::render);
}

}  // namespace spinner_page_test
