// The image: class list, sizes, loading hints, the placeholder wrapper, its own escaping
// of every value, and the refusal of a placeholder that would leave the CSS url().
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/image/image.hpp"

using namespace qovi_ui::image;
using namespace qovi_test::names;

namespace {

// Renders image records to text through html and compares that text with literal markup. Attribute
// order and spacing count, so moving a write breaks these tests even where a browser would build
// the same element. Tests that vary one prop match only the fragment around it, while whole-string
// comparisons pin the rest. Each test builds its own records and shares no state with the others.
TEST(Image, PlainPictureIsWrittenWhole) {
  EXPECT_EQ(html(Image{.src = "/a.jpg", .alt = ""}),
            R"(<img data-image src="/a.jpg" alt="" class="max-w-full" loading="lazy" decoding="async" />)");
  // The escape setting is not read.
  EXPECT_EQ(html(Image{.src = "/a.jpg", .alt = "<"}, qovi_core::web::EscapeContext::Script),
            html(Image{.src = "/a.jpg", .alt = "<"}));
}

// Expected order is base, fit, rounding, then the caller's class. An empty class must give the
// same text as an absent one, with no trailing space. The fragment runs from the opening quote to
// the loading attribute, so it pins the entire class value; this works because no size or srcset
// is set in between.
TEST(Image, ClassListParts) {
  struct Case {
    ImageFit fit;
    bool rounded;
    std::optional<std::string_view> class_;
    std::string classes;
  };
  const Case cases[] = {
      {ImageFit::None, false, std::nullopt, "max-w-full"},
      {ImageFit::None, false, "", "max-w-full"},
      {ImageFit::Cover, true, "h-full w-full", "max-w-full object-cover rounded-lg h-full w-full"},
      {ImageFit::Contain, false, std::nullopt, "max-w-full object-contain"},
      {ImageFit::Fill, true, std::nullopt, "max-w-full object-fill rounded-lg"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(html(Image{.src = "s", .alt = "a", .class_ = c.class_, .rounded = c.rounded, .fit = c.fit}),
                HasSubstr(R"( class=")" + c.classes + R"(" loading=)"));
}

// An empty srcset is still written, as an empty attribute; only an absent one is left out.
TEST(Image, OptionalAttributesInOrder) {
  EXPECT_EQ(html(Image{.src = "s", .alt = "a", .width = 600, .height = 400, .srcset = "", .sizes = "50vw"}),
            R"(<img data-image src="s" alt="a" class="max-w-full" width="600" height="400" srcset="" sizes="50vw" loading="lazy" decoding="async" />)");
  // Zero is a given width, not a missing one.
  EXPECT_THAT(html(Image{.src = "s", .alt = "a", .width = 0}), HasSubstr(R"( width="0" loading)"));
  // The largest 32-bit unsigned value; a detour through a signed type would print -1.
  EXPECT_THAT(html(Image{.src = "s", .alt = "a", .height = 4294967295u}), HasSubstr(R"( height="4294967295")"));
}

TEST(Image, LoadingAndFetchPriority) {
  struct Case {
    ImageLoading loading;
    FetchPriority priority;
    std::string tail;
  };
  // Auto expects no fetchpriority at all. Its fragment starts with the quote that closes the class
  // value, so nothing may stand before loading either.
  const Case cases[] = {
      {ImageLoading::Eager, FetchPriority::High, R"( loading="eager" decoding="async" fetchpriority="high" />)"},
      {ImageLoading::Eager, FetchPriority::Low, R"( loading="eager" decoding="async" fetchpriority="low" />)"},
      {ImageLoading::Lazy, FetchPriority::Auto, R"(" loading="lazy" decoding="async" />)"},
      {ImageLoading::Lazy, FetchPriority::High, R"( loading="lazy" decoding="async" fetchpriority="high" />)"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(html(Image{.src = "s", .alt = "a", .loading = c.loading, .fetch_priority = c.priority}),
                EndsWith(c.tail));
}

TEST(Image, PlaceholderWrapper) {
  // Rounding goes on both wrapper and picture, and the ratio is written unreduced, as 800/300.
  EXPECT_EQ(
      html(Image{.src = "s", .alt = "a", .width = 800, .height = 300, .placeholder = "/blur.jpg", .rounded = true}),
      R"(<div class="relative overflow-hidden rounded-lg" style="background-image:url(/blur.jpg);background-size:cover;aspect-ratio:800/300">)"
      R"(<img data-image src="s" alt="a" class="max-w-full rounded-lg" width="800" height="300" loading="lazy" decoding="async" /></div>)");
  // An empty placeholder still produces the wrapper, but the ratio needs both dimensions, so width
  // alone leaves it out.
  const std::string width_only = html(Image{.src = "s", .alt = "a", .width = 10, .placeholder = ""});
  EXPECT_THAT(width_only,
              StartsWith(
                  R"(<div class="relative overflow-hidden" style="background-image:url();background-size:cover">)"));
  EXPECT_THAT(width_only, HasSubstr(R"( width="10")"));
}

TEST(Image, EveryValueIsEscaped) {
  EXPECT_THAT(html(Image{.src = "", .alt = R"(a & "b" <c> 'd')"}),
              HasSubstr(R"( alt="a &amp; &quot;b&quot; &lt;c&gt; 'd'")"));
  const std::string hostile = R"(x" onerror="alert(1)<&)";
  const std::string out = html(Image{.src = hostile, .alt = "a", .srcset = hostile, .sizes = hostile});
  EXPECT_THAT(out, HasSubstr(R"( src="x&quot; onerror=&quot;alert(1)&lt;&amp;")"));
  EXPECT_THAT(out, HasSubstr(R"( srcset="x&quot; onerror=&quot;alert(1)&lt;&amp;")"));
  EXPECT_THAT(out, HasSubstr(R"( sizes="x&quot; onerror=&quot;alert(1)&lt;&amp;")"));
  // The escaped form has a semicolon before the space, so this matches only if a raw quote ended a
  // value early.
  EXPECT_THAT(out, Not(HasSubstr(R"(" onerror)")));
  EXPECT_THAT(html(Image{.src = "s", .alt = "a", .placeholder = "/p.jpg?a=1&b=<2>"}),
              HasSubstr("url(/p.jpg?a=1&amp;b=&lt;2&gt;);"));
}

// Refusal drops the whole wrapper, not just the background: the output must equal the same picture
// without a placeholder.
TEST(Image, APlaceholderThatWouldLeaveTheUrlIsRefused) {
  const std::string plain = html(Image{.src = "s", .alt = "a", .width = 1, .height = 2});
  // Covers brackets, quotes, whitespace, a control character and the backslash, since in CSS a
  // backslash followed by 29 is an escaped closing bracket.
  for (std::string_view bad : {"/p.jpg);background:red", "a b", "a\"b", "a'b", "a(b", "a\\29", "a\nb", "a\x7f"}) {
    const std::string out = html(Image{.src = "s", .alt = "a", .width = 1, .height = 2, .placeholder = bad});
    EXPECT_EQ(out, plain) << bad;
  }
}

TEST(Image, FormatU32) {
  const std::pair<std::uint32_t, std::string_view> cases[] =
      {{0, "0"}, {9, "9"}, {10, "10"}, {999, "999"}, {1000000000, "1000000000"}, {4294967295u, "4294967295"}};
  for (const auto& [v, digits] : cases) {
    // Ten characters are exactly enough for 4294967295, with no room for a terminator.
    std::array<char, 10> buf;
    EXPECT_EQ(format_u32(v, buf), digits);
  }
}

}  // namespace
