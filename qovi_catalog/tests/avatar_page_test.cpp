// The Avatar page body: nineteen avatars (sixteen with a picture), every one with its
// fallback, in their demo rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/avatar.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace avatar_page_test {

namespace page = qovi_catalog::pages::avatar;
using namespace qovi_catalog_test::page_test;

// Checks the Avatar page body by cutting each avatar out of the rendered markup and comparing it
// with markup rebuilt from a table of expected values. avatars_of() does the cutting, and
// expected_markup() turns one Avatar row into the string it should equal, so table order is page
// order. Further tests look at what surrounds the avatars, such as headings, captions, the group
// row and status dots, and at the form of the page's demo constants.
std::string content() {
  return qovi_test::html([](auto& cx) { page::content(cx); });
}

// Each avatar as written: from its opening tag to the end of its fallback.
std::vector<std::string> avatars_of(std::string_view markup) {
  std::vector<std::string> out;
  // The opening text includes the empty attribute value, so the inner "data-avatar-fallback" span
  // does not start a new entry. The end text is two closing tags in a row: the fallback's, then
  // the avatar's own.
  constexpr std::string_view kOpen = R"(<span data-avatar="")", kEnd = "</span></span>";
  for (std::size_t at = markup.find(kOpen); at != std::string_view::npos; at = markup.find(kOpen, at + 1)) {
    const std::size_t end = markup.find(kEnd, at);
    // Turns the end position into a length that takes in both closing tags. With an avatar at 100
    // whose end text starts at 400, the length is 400 + 14 - 100 = 314.
    out.emplace_back(markup.substr(at, end + kEnd.size() - at));
  }
  return out;
}

// One expected avatar. src and alt go together: both are set for an avatar with a picture and both
// are empty for one without.
struct Avatar {
  std::optional<std::string_view> src, alt;
  std::string_view fallback;
  std::string_view size;  // data-size
  std::string_view shape_class;
  // Extra classes, written last; empty means that no trailing space is written either.
  std::string_view class_;
};

std::string expected_markup(const Avatar& a) {
  struct SizeClasses {
    std::string_view size, box, text;
  };
  // Maps each data-size value to the box class on the outer span and the text class on the
  // fallback. "xs" and "sm" share a text class and differ only in the box.
  constexpr SizeClasses kSizes[] = {{"xs", "size-6", "text-xs"},  {"sm", "size-8", "text-xs"},
                                    {"md", "size-10", "text-sm"}, {"lg", "size-12", "text-base"},
                                    {"xl", "size-16", "text-lg"}, {"xxl", "size-24", "text-2xl"}};
  // A size that is not in the table leaves every field empty, so the built markup would lack its
  // box and text classes.
  SizeClasses s{};
  for (const SizeClasses& row : kSizes)
    if (row.size == a.size) s = row;
  // The base classes already hold "rounded-full", so a circle has it twice: "md" with kCircle
  // gives "rounded-full size-10 rounded-full". A square has "rounded-lg" after the size instead.
  std::string out = R"(<span data-avatar="" data-size=")" + std::string(a.size) +
                    R"(" class="relative flex shrink-0 overflow-hidden rounded-full )" + std::string(s.box) + " " +
                    std::string(a.shape_class) + (a.class_.empty() ? "" : " " + std::string(a.class_)) + R"(">)";
  // alt is dereferenced under the check on src alone, so a row with a src must also have an alt.
  if (a.src)
    out += R"(<img data-avatar-image="" src=")" + std::string(*a.src) + R"(" alt=")" + std::string(*a.alt) +
           R"(" class="aspect-square h-full w-full object-cover">)";
  out +=
      R"(<span data-avatar-fallback="" class="flex h-full w-full items-center justify-center bg-muted text-muted-foreground font-medium )" +
      std::string(s.text) + R"(">)" + std::string(a.fallback) + "</span></span>";
  return out;
}

TEST(AvatarPage, WritesTheNineteenAvatarsInOrder) {
  constexpr std::string_view kCircle = "rounded-full", kSquare = "rounded-lg", kRing = "ring-2 ring-background";
  const std::string_view user = page::kUserImage, second = page::kSecondImage, third = page::kThirdImage;
  const std::string_view initials = page::kUserInitials;
  // Rows follow the page from top to bottom. Three of the nineteen have no src ("AB", "MK" and
  // "+3"), which leaves the sixteen pictures counted at the end of this test.
  const Avatar kExpected[] = {
      {user, "User avatar", initials, "md", kCircle, ""},
      {user, "XS avatar", "XS", "xs", kCircle, ""},
      {user, "SM avatar", "SM", "sm", kCircle, ""},
      {user, "MD avatar", "MD", "md", kCircle, ""},
      {user, "LG avatar", "LG", "lg", kCircle, ""},
      {user, "XL avatar", "XL", "xl", kCircle, ""},
      {user, "XXL avatar", "XXL", "xxl", kCircle, ""},
      {user, "Circle avatar", initials, "lg", kCircle, ""},
      {user, "Square avatar", initials, "lg", kSquare, ""},
      {page::kBrokenImage, "Broken image", "JD", "lg", kCircle, ""},
      {{}, {}, "AB", "lg", kCircle, ""},
      {{}, {}, "MK", "lg", kSquare, ""},
      {user, "User 1", "U1", "md", kCircle, kRing},
      {second, "User 2", "U2", "md", kCircle, kRing},
      {third, "User 3", "U3", "md", kCircle, kRing},
      {{}, {}, "+3", "md", kCircle, kRing},
      {user, "Online user", initials, "lg", kCircle, ""},
      {second, "Away user", "VC", "lg", kCircle, ""},
      {third, "Offline user", "GH", "lg", kCircle, ""},
  };
  const std::string markup = content();
  const auto avatars = avatars_of(markup);
  // Must stop the test on a mismatch, because the loop below indexes kExpected by the number of
  // avatars found.
  ASSERT_EQ(avatars.size(), std::size(kExpected));
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    SCOPED_TRACE("avatar " + std::to_string(i + 1));
    EXPECT_EQ(avatars[i], expected_markup(kExpected[i]));
  }
  // These count over the whole page, so a picture or fallback outside the avatars cut out above
  // would also be noticed.
  EXPECT_EQ(qovi_test::count(markup, "<img"), 16u);
  EXPECT_EQ(qovi_test::count(markup, "<span data-avatar-fallback"), 19u);
}

// The demo user's initials are two upper-case letters; the picture addresses are https.
TEST(AvatarPage, DemoValuesHaveTheirForm) {
  ASSERT_EQ(page::kUserInitials.size(), 2u);
  for (char c : page::kUserInitials) EXPECT_TRUE(c >= 'A' && c <= 'Z');
  for (std::string_view src : {page::kUserImage, page::kSecondImage, page::kThirdImage, page::kBrokenImage})
    EXPECT_THAT(std::string(src), StartsWith("https://"));
  EXPECT_TRUE(page::kUserImage.ends_with("/pelrix.png"));
  EXPECT_TRUE(page::kBrokenImage.ends_with("/avatar.png"));
}

// The broken picture's host is under the reserved ".invalid" domain, which never resolves,
// so its fallback shows in every browser; only that avatar uses it.
TEST(AvatarPage, BrokenPictureUsesAHostThatNeverResolves) {
  const std::string_view src = page::kBrokenImage;
  const std::string_view rest = src.substr(std::string_view("https://").size());
  const std::string_view host = rest.substr(0, rest.find('/'));
  EXPECT_TRUE(host.ends_with(".invalid")) << host;
  const std::string markup = content();
  // Searching for the domain alone covers the whole page, so a second avatar or any text using
  // such a host would raise the count.
  EXPECT_EQ(qovi_test::count(markup, ".invalid"), 1u);
  EXPECT_EQ(qovi_test::count(markup, R"(src=")" + std::string(src) + R"(" alt="Broken image")"), 1u);
}

TEST(AvatarPage, WritesTheLabelsRowsAndStatusDots) {
  const std::string markup = content();
  EXPECT_THAT(
      markup,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Avatar</h1><p class="text-lg text-muted-foreground mb-8">An image element with a fallback for representing the user.</p>)"));
  EXPECT_THAT(qovi_test::values_between(markup, R"(<h2 class="text-lg font-semibold text-foreground mb-2">)", "</h2>"),
              ElementsAre("Basic", "Sizes", "Shapes", "Fallback", "Avatar Group", "With Status Badge"));
  // Starting the search text with the avatar's two closing tags ties each caption to the avatar
  // right before it. The eleven are six sizes, two shapes and three fallback cases.
  EXPECT_THAT(qovi_test::values_between(markup, R"(</span></span><p class="text-xs text-muted-foreground mt-2">)", "</p>"),
              ElementsAre("XS", "SM", "MD", "LG", "XL", "XXL", "Circle", "Square", "Broken URL", "No Image",
                          "Square Fallback"));
  EXPECT_EQ(qovi_test::count(
                markup,
                R"(</span></span><div><p class="text-sm font-medium text-foreground">pelrix</p><p class="text-xs text-muted-foreground">@pelrix</p></div>)"),
            1u);
  // The group's avatars sit directly in the overlapping row.
  EXPECT_EQ(qovi_test::count(markup, R"(<div class="flex -space-x-3"><span data-avatar="")"), 1u);
  // Each status avatar has a "relative" wrapper, which is what its absolutely placed dot is
  // positioned against.
  EXPECT_EQ(qovi_test::count(markup, R"(<div class="relative"><span data-avatar="")"), 3u);
  // The dot comes after the avatar's closing tags, not inside it, since the avatar's
  // "overflow-hidden" could cut it off. The colours follow the online, away and offline avatars in
  // that order.
  EXPECT_THAT(qovi_test::values_between(markup, R"(</span></span><span class=")", R"("></span></div>)"),
              ElementsAre("absolute bottom-0 right-0 block size-3 rounded-full bg-green-500 ring-2 ring-background",
                          "absolute bottom-0 right-0 block size-3 rounded-full bg-yellow-500 ring-2 ring-background",
                          "absolute bottom-0 right-0 block size-3 rounded-full bg-muted-foreground ring-2 ring-background"));
  EXPECT_TRUE(markup.ends_with("</div></div></section></div>"));
}

TEST(AvatarPage, GenericChecks) { qovi_catalog_test::expect_generic_page_checks("avatar", &page::render); }

}  // namespace avatar_page_test
