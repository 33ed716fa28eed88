/*
 * Pins the exact HTML that AirImage renders: attribute order, the words for its enumerations,
 * escaping, and the fallback attribute that ends the tag. A test fills an AirImage with designated
 * initialisers, then the local render() sends it through a WebContext over a new writer and hands
 * back the bytes as a string. Writer type and escape context are parameters of that helper, so one
 * image can be compared across both. The compile-time static_air_image is held to the same runtime
 * output, which ties it to the rules the other tests check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

namespace airbnb_image_test {

using namespace qovi_showcase_test;

namespace airbnb = qovi_showcase::airbnb;
using airbnb::image::AirFetchPriority;
using airbnb::image::AirImage;
using airbnb::image::AirLoading;

// A failed status is only recorded by EXPECT, so the bytes written up to that point still reach
// the caller's comparison and show where the output stopped. Each call has its own writer and
// context, so no state passes from one render to the next.
template <class W = ByteBuf>
std::string render(const AirImage& image, EscapeContext escape = EscapeContext::Text) {
  W w;
  WebContext<W> cx(w);
  cx.escape = escape;
  EXPECT_TRUE(image.render(cx).ok());
  return w.to_vec().str();
}

// The tail of a tag that has no fallback of its own. It includes the closing quote and bracket, so
// an expected string ending in it also proves that nothing follows data-fallback-src.
const std::string kPlaceholderAttr = " data-fallback-src=\"" + std::string(airbnb::image::AIR_IMAGE_PLACEHOLDER) + "\">";

TEST(AirImagePlaceholder, IsAnSvgDataUriSafeInADoubleQuotedAttribute) {
  std::string_view uri = airbnb::image::AIR_IMAGE_PLACEHOLDER;
  EXPECT_EQ(uri.size(), 879u);
  EXPECT_THAT(uri, StartsWith("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'"));
  EXPECT_THAT(uri, EndsWith("%3C/svg%3E"));
  // A double quote would end the attribute, an ampersand could start a character reference, and a
  // bare # would begin the URI's fragment and cut the picture off there. That is why the gradient
  // reference below is written with %23.
  for (char bad : {'"', '&', '<', '>', '#'}) EXPECT_THAT(uri, Not(HasSubstr(std::string(1, bad)))) << bad;
  EXPECT_THAT(uri, HasSubstr("%3EImage unavailable%3C/text%3E"));
  EXPECT_THAT(uri, HasSubstr("viewBox='0 0 1200 900'"));
  EXPECT_THAT(uri, HasSubstr("fill='url(%23g)'"));
  // %25 is an escaped percent sign, so the SVG sees 50%. A bare percent before the quote would
  // fail the loop below, because a quote is not a hex digit.
  EXPECT_THAT(uri, HasSubstr("x='50%25' y='50%25'"));
  // Every '%' starts an escape of two hex digits.
  for (std::size_t at = uri.find('%'); at != std::string_view::npos; at = uri.find('%', at + 1)) {
    // Fatal on purpose, since the next lines read at + 1 and at + 2. In a text of 10 bytes the
    // last position allowed for a percent sign would be 7.
    ASSERT_LE(at + 2, uri.size() - 1);
    EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(uri[at + 1])) &&
                std::isxdigit(static_cast<unsigned char>(uri[at + 2])));
  }
}

TEST(AirImage, WritesAttributesInOrderWithoutId) {
  AirImage card{.src = "/images/airbnb/a.jpg",
                .alt = "Cabin",
                .class_name = "h-full w-full object-cover",
                .loading = AirLoading::Lazy,
                .fetch_priority = AirFetchPriority::Low};
  EXPECT_EQ(render(card),
            "<img data-air-image=\"\" src=\"/images/airbnb/a.jpg\" alt=\"Cabin\" "
            "class=\"h-full w-full object-cover\" loading=\"lazy\" decoding=\"async\" "
            "fetchpriority=\"low\"" +
                kPlaceholderAttr);
}

// An absent id leaves out the whole attribute, while an empty alt or class is still written as an
// empty one.
TEST(AirImage, WritesTheIdFirstWhenGiven) {
  AirImage gallery{.id = "gallery-image",
                   .src = "/p.jpg",
                   .alt = "",
                   .class_name = "gallery-image",
                   .loading = AirLoading::Eager,
                   .fetch_priority = AirFetchPriority::Auto};
  EXPECT_EQ(render(gallery),
            "<img id=\"gallery-image\" data-air-image=\"\" src=\"/p.jpg\" alt=\"\" "
            "class=\"gallery-image\" loading=\"eager\" decoding=\"async\" "
            "fetchpriority=\"auto\"" +
                kPlaceholderAttr);
}

TEST(AirImage, EnumerationWords) {
  struct Case {
    AirLoading loading;
    AirFetchPriority priority;
    std::string_view expect;
  };
  const Case cases[] = {
      {AirLoading::Eager, AirFetchPriority::High, "loading=\"eager\" decoding=\"async\" fetchpriority=\"high\""},
      {AirLoading::Eager, AirFetchPriority::Low, "loading=\"eager\" decoding=\"async\" fetchpriority=\"low\""},
      {AirLoading::Lazy, AirFetchPriority::Auto, "loading=\"lazy\" decoding=\"async\" fetchpriority=\"auto\""},
  };
  for (const Case& c : cases) {
    // The alt text and class are left unset, so only the run from loading to fetchpriority is
    // compared.
    AirImage image{.src = "/x.png", .loading = c.loading, .fetch_priority = c.priority};
    EXPECT_THAT(render(image), HasSubstr(c.expect)) << c.expect;
  }
}

TEST(AirImage, AbsentAndEmptyClassBothWriteAnEmptyAttribute) {
  AirImage absent{.src = "/x.png"};
  AirImage empty{.src = "/x.png", .class_name = ""};
  EXPECT_THAT(render(absent), HasSubstr(" alt=\"\" class=\"\" loading="));
  EXPECT_EQ(render(absent), render(empty));
}

TEST(AirImage, EscapesEveryTextFieldAsAnAttributeWhateverTheContext) {
  // Loading and priority stay unset here, so the expected text also fixes their defaults, lazy and
  // low.
  AirImage hostile{.id = "a\"b",
                   .src = "/img?w=1&h=2\"><script>",
                   .alt = "Tom's \"loft\" <b>",
                   .class_name = "x\" onerror=\"alert(1)"};
  const std::string expect =
      "<img id=\"a&quot;b\" data-air-image=\"\" src=\"/img?w=1&amp;h=2&quot;&gt;&lt;script&gt;\" "
      "alt=\"Tom&#39;s &quot;loft&quot; &lt;b&gt;\" class=\"x&quot; onerror=&quot;alert(1)\" "
      "loading=\"lazy\" decoding=\"async\" fetchpriority=\"low\"" +
      kPlaceholderAttr;
  // One expected string serves all three settings: an attribute value is bounded by its quotes
  // wherever the tag stands, so script or style rules must not replace the attribute rules.
  EXPECT_EQ(render(hostile, EscapeContext::Text), expect);
  EXPECT_EQ(render(hostile, EscapeContext::Script), expect);
  EXPECT_EQ(render(hostile, EscapeContext::Style), expect);
}

TEST(AirImage, GivenFallbackReplacesThePlaceholderEscaped) {
  AirImage image{.src = "/x.png", .fallback_src = "/images/fallback.png?a=1&b=2"};
  std::string out = render(image);
  EXPECT_THAT(out, EndsWith(" data-fallback-src=\"/images/fallback.png?a=1&amp;b=2\">"));
  EXPECT_THAT(out, Not(HasSubstr("data:image/svg+xml")));

  // A fallback cannot end the attribute or open an element, in any escape setting.
  const AirImage hostile{.src = "/x.png", .fallback_src = "x\" onerror=\"alert(1)\"><script>"};
  const std::string expect_end = " data-fallback-src=\"x&quot; onerror=&quot;alert(1)&quot;&gt;&lt;script&gt;\">";
  for (auto escape : {EscapeContext::Text, EscapeContext::Script, EscapeContext::Style}) {
    EXPECT_THAT(render(hostile, escape), EndsWith(expect_end));
  }
}

// The image is a render value for both page writers, so it can stand as a child.
static_assert(qovi_core::render::WebRender<const AirImage&, ChainedBumpWriter<262144>>);
static_assert(qovi_core::render::WebRender<const AirImage&, ByteBuf>);

TEST(AirImage, RendersAsAChildOfAnyContext) {
  const AirImage image{.src = "/a.jpg", .alt = "A & B"};
  ChainedBumpWriter<262144> w;
  WebContext<ChainedBumpWriter<262144>> cx(w);
  // Style here, against the default Text in render() below: the bytes match only if the image
  // ignores the surrounding setting and render_child adds nothing around it.
  cx.escape = EscapeContext::Style;
  ASSERT_TRUE(qovi_core::render::render_child(cx, image).ok());
  EXPECT_EQ(w.to_vec().str(), render(image));
}

TEST(AirImage, BothWritersGiveIdenticalBytes) {
  AirImage image{.id = "i",
                 .src = "/a&b.jpg",
                 .alt = "\"q\"",
                 .class_name = "c",
                 .loading = AirLoading::Eager,
                 .fetch_priority = AirFetchPriority::High};
  const std::string vec = render<ByteBuf>(image);
  EXPECT_EQ(render<ChainedBumpWriter<262144>>(image), vec);
  // At 879 bytes the placeholder cannot fit into one block of 64, so a single value has to be
  // split over several blocks without losing or repeating a byte.
  EXPECT_EQ(render<ChainedBumpWriter<64>>(image), vec);  // the placeholder straddles blocks
}

// These have static storage because they are named as template arguments, which a local variable
// could not be.
constexpr std::string_view kFixedSrc = "/images/airbnb/external/search-icon-1.png";
constexpr std::string_view kFixedAlt = "Mode";
constexpr std::string_view kFixedClass = "home-mode-media";
constexpr std::string_view kNoText = {};

TEST(AirImage, FixedImageIsTheRenderedBytes) {
  namespace words = airbnb::image::detail;
  // The extra parentheses keep the commas of the template argument list from being read as
  // separators between macro arguments.
  EXPECT_EQ((airbnb::static_air_image<kFixedSrc, kFixedAlt, kFixedClass, words::kEager, words::kLow>),
            render(AirImage{.src = kFixedSrc,
                            .alt = kFixedAlt,
                            .class_name = kFixedClass,
                            .loading = AirLoading::Eager,
                            .fetch_priority = AirFetchPriority::Low}));
  // Empty views must still give empty src, alt and class attributes, as the runtime image does for
  // empty strings.
  EXPECT_EQ((airbnb::static_air_image<kNoText, kNoText, kNoText, words::kLazy, words::kHigh>),
            render(AirImage{.src = "",
                            .alt = "",
                            .class_name = "",
                            .loading = AirLoading::Lazy,
                            .fetch_priority = AirFetchPriority::High}));
}

}  // namespace airbnb_image_test
