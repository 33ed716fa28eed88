// The Image page body: six images with their loading hints, the object-fit grid and the
// performance notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/image_page.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace image_page_test {

using namespace qovi_catalog_test::page_test;

// The six src values and the three srcset candidates are all built on this prefix, so a new
// picture host is changed here once for the whole expected text.
const std::string kOrigin = "https://picsum.photos";

// Returns an opening only: the section and its card are left open, and the caller appends the
// content and "</div></section>". The object-fit section needs one more "</div>" because it puts a
// grid inside the card.
std::string section(std::string_view title, std::string_view sentence) {
  return R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)" + std::string(title) +
         R"(</h2><p class="text-muted-foreground mb-4">)" + std::string(sentence) +
         R"(</p><div class="bg-card border border-border rounded-lg p-6">)";
}

// Unlike section(), this returns a closed element. The frame argument is the class list of the box
// around the picture, and the arguments are inserted without escaping, so they must already be
// valid markup.
std::string cell(std::string_view caption, std::string_view frame, std::string_view image) {
  return R"(<div><p class="text-sm font-medium text-foreground mb-2">)" + std::string(caption) + R"(</p><div class=")" +
         std::string(frame) + R"(">)" + std::string(image) + "</div></div>";
}

// The expected body is built from literals and compared whole, so a changed space or attribute
// order fails it. The pieces are written by hand rather than rendered with the image component,
// which means a change in that component's output shows up here as well.
TEST(ImagePage, WritesTheSixImagesInTheirSections) {
  const std::string basic =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi1/600/400" alt="Random landscape" class="max-w-full rounded-lg" width="600" height="400" loading="lazy" decoding="async" />)";
  // The hero differs from the basic image in three ways besides its source and size: it adds
  // "object-cover", loads eagerly and has fetchpriority, which comes last, after decoding.
  const std::string hero =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi-hero/800/300" alt="Hero banner" class="max-w-full object-cover rounded-lg" width="800" height="300" loading="eager" decoding="async" fetchpriority="high" />)";
  // The three object-fit images have no width or height attributes. They take their size from
  // "h-full w-full" inside a frame of fixed height, and a tall 400 by 600 source in a wide box
  // makes the difference between the fits visible.
  const std::string cover =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi-cover/400/600" alt="Cover fit" class="max-w-full object-cover h-full w-full" loading="lazy" decoding="async" />)";
  const std::string contain =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi-contain/400/600" alt="Contain fit" class="max-w-full object-contain h-full w-full" loading="lazy" decoding="async" />)";
  const std::string fill =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi-fill/400/600" alt="Fill fit" class="max-w-full object-fill h-full w-full" loading="lazy" decoding="async" />)";
  // The candidates keep the 2:1 shape of the width and height attributes: 480 by 240, 800 by 400
  // and 1200 by 600. For a 700px viewport the first sizes condition fails and the second holds,
  // giving 800px, which matches the 800w candidate on a display with one device pixel per CSS
  // pixel. srcset and sizes stand between height and loading.
  const std::string responsive =
      R"(<img data-image src=")" + kOrigin +
      R"(/seed/qovi-resp/800/400" alt="Responsive image" class="max-w-full rounded-lg" width="800" height="400" srcset=")" +
      kOrigin + "/seed/qovi-resp/480/240 480w, " + kOrigin + "/seed/qovi-resp/800/400 800w, " + kOrigin +
      R"(/seed/qovi-resp/1200/600 1200w" sizes="(max-width: 600px) 480px, (max-width: 1000px) 800px, 1200px" loading="lazy" decoding="async" />)";
  // The sections are joined in page order. The performance notes are spelled out instead of going
  // through section(), because they have no sentence under the heading and use a card with other
  // classes. The quotes in the notes are expected as plain characters, not as entities.
  const std::string expected =
      R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Image</h1><p class="text-lg text-muted-foreground mb-8">Optimized image component with lazy loading, CLS prevention, responsive srcset, and fetch priority.</p>)" +
      section("Basic", "Lazy-loaded by default with async decoding.") + basic + "</div></section>" +
      section("Hero Image (Eager + High Priority)",
              "For above-the-fold images, use eager loading with high fetch priority.") +
      hero + "</div></section>" + section("Object Fit", "Control how the image fills its container.") +
      R"(<div class="grid grid-cols-3 gap-4">)" +
      cell("Cover", "h-32 w-full overflow-hidden rounded-lg border border-border", cover) +
      cell("Contain",
           "h-32 w-full overflow-hidden rounded-lg border border-border bg-muted flex items-center justify-center",
           contain) +
      cell("Fill", "h-32 w-full overflow-hidden rounded-lg border border-border", fill) + "</div></div></section>" +
      section("Responsive srcset", "Serve different image sizes based on viewport width.") + responsive +
      "</div></section>" +
      R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Built-in Performance</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1">)" +
      R"(<li>loading="lazy" by default — only loads when entering viewport</li><li>decoding="async" — non-blocking image decode</li><li>width/height attributes prevent Cumulative Layout Shift (CLS)</li><li>fetchpriority="high" for LCP images</li><li>srcset + sizes for responsive image delivery</li><li>Optional blur placeholder with aspect-ratio preservation</li><li>Alt text is a required field — accessible by default</li>)"
      "</ul></div></section></div>";
  EXPECT_EQ(qovi_test::html([](auto& cx) { qovi_catalog::pages::image_page::content(cx); }), expected);
}

// Counted over the whole page: the frame loads no picture of its own, and no image is
// wrapped in a placeholder. The attributes are counted with their leading space, which the
// notes that name them as text do not have.
TEST(ImagePage, OnlyTheHeroIsEagerWithHighPriority) {
  // The bytes are kept in a named variable because body_of receives a view into them, which must
  // stay valid during the call. The cast is needed to read the page's byte buffer as characters.
  const auto bytes = qovi_catalog::pages::image_page::render();
  const std::string page = qovi_test::body_of({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  // The numbers have to agree: 1 eager and 5 lazy images make 6. Adding an image to the page means
  // raising this count and the one for its loading mode.
  EXPECT_EQ(count(page, "<img "), 6u);
  EXPECT_EQ(count(page, R"( fetchpriority=")"), 1u);
  EXPECT_EQ(count(page, R"( loading="eager")"), 1u);
  EXPECT_EQ(count(page, R"( loading="lazy")"), 5u);
  EXPECT_EQ(count(page, "background-image"), 0u);
}

TEST(ImagePage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("image", &qovi_catalog::pages::image_page::render);
}

}  // namespace image_page_test
