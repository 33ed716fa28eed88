// The sportswear product detail page: its fixed chunks, the information panel, the cards
// and the built-in demo product.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/fragments.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_showcase/src/nike/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace nike_product_test {

using namespace qovi_showcase_test;

namespace nike = qovi_showcase::nike;
namespace product = qovi_showcase::nike::product;
using product::NikePdpData;

// A piece of expected markup with its length written out separately, so that an accidental edit of
// the text is caught by the number beside it.
struct Chunk {
  std::string_view markup;
  std::size_t bytes;
};

// The page content's fixed markup, in document order, with the length of each piece.
constexpr Chunk kChunks[] = {
    {R"(<main><div class="nike-pdp"><nav class="nike-pdp__breadcrumbs"><a href="/showcase/nike/qovi">Home</a><span class="nike-pdp__breadcrumb-sep">/</span><a href="/showcase/nike/qovi">Men</a><span class="nike-pdp__breadcrumb-sep">/</span><a href="/showcase/nike/qovi">Running</a><span class="nike-pdp__breadcrumb-sep">/</span><span>Running Shoes</span></nav><div class="nike-pdp__hero"><div class="nike-pdp__gallery"><img class="nike-pdp__main-img" src="/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(10).png")",
     495},
    {R"( alt=")", 6},
    {R"(")", 1},
    {R"( width="800" height="800" fetchpriority="high"></div><div class="nike-pdp__info">)", 81},
    {R"(</div></div><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">)", 83},
    {R"(</h2><p class="nike-pdp__description">)", 38},
    {R"(</p><p class="nike-pdp__reason">)", 32},
    {R"(</p></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Benefits</h2><div class="nike-pdp__benefits">)",
     130},
    {R"(</div></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">What's New</h2><ul class="nike-pdp__whats-new">)",
     134},
    {R"(</ul></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Product Details</h2><dl class="nike-pdp__details"><div class="nike-pdp__detail-row"><dt>Weight</dt><dd>)",
     189},
    {R"(</dd></div><div class="nike-pdp__detail-row"><dt>Drop</dt><dd>)", 62},
    {R"(</dd></div><div class="nike-pdp__detail-row"><dt>Shown</dt><dd>)", 63},
    {R"(</dd></div><div class="nike-pdp__detail-row"><dt>Style</dt><dd>)", 63},
    {R"(</dd></div></dl></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Reviews ()", 106},
    {R"()</h2><div class="nike-pdp__rating-summary"><div class="nike-pdp__stars">)", 73},
    {R"(</div><span class="nike-pdp__avg-rating">)", 41},
    {R"( out of 5</span></div><div class="nike-pdp__reviews">)", 53},
    {R"(</div></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">You Might Also Like</h2><div class="nike-pdp__recommended">)",
     146},
    {R"(</div></section></div></main>)", 29},
};

// Takes the piece's place counted from 1, not the array index: chunk(1) is the first entry and
// chunk(19) the last. Zero would wrap round and read outside the array.
std::string chunk(std::size_t row) { return std::string(kChunks[row - 1].markup); }

// Renders the page content without the surrounding document. The escape context is a parameter so
// that one test can ask for the script rules; the others use plain text.
std::string content(const NikePdpData& data, EscapeContext escape = EscapeContext::Text) {
  return html([&](auto& cx) { product::render_content(data, cx); }, escape);
}

// Renders the full document, with head and closing script, for the tests that look at titles or
// output size.
std::string page(const NikePdpData& data) {
  return html([&](auto& cx) { product::render_into(cx.writer, data); });
}

// Builds the expected row of exactly five stars, filled ones first. The loop clamps by itself: 3
// gives three filled and two outlined, while 5 or more gives five filled.
std::string stars(int filled) {
  std::string out;
  for (int i = 0; i < 5; ++i) out += i < filled ? nike::kStarFilled : nike::kStarOutline;
  return out;
}

TEST(NikePdpContent, FixedChunksStandInOrderAroundTheValues) {
  // Checks the table against its own lengths first, so that a later mismatch points at the
  // renderer and not at the expected text.
  for (const Chunk& c : kChunks) EXPECT_EQ(c.markup.size(), c.bytes) << c.markup;
  // Each value is a short word of its own, so a value written in the wrong place breaks the long
  // comparison below. The lists stay empty, which lets neighbouring chunks such as 8, 9 and 10
  // touch directly.
  const NikePdpData data{.title = "T",
                         .color_name = "Shown",
                         .style_code = "Style",
                         .description = "Desc",
                         .reason_to_buy = "Reason",
                         .weight = "Weight",
                         .drop = "Drop",
                         .avg_rating = "4.5",
                         .review_count = "50"};
  const std::string out = content(data);
  // The title stands first in the alt attribute, then as the heading of the information panel.
  EXPECT_THAT(out, StartsWith(chunk(1) + chunk(2) + "T" + chunk(3) + chunk(4) + R"(<h1 class="nike-pdp__title">T</h1>)"));
  // One unbroken text from the end of the information panel to the end of the content, so nothing
  // may slip in between. The summary shows four filled stars beside 4.5.
  EXPECT_THAT(out, HasSubstr("</div>" + chunk(5) + "T" + chunk(6) + "Desc" + chunk(7) + "Reason" + chunk(8) + chunk(9) +
                             chunk(10) + "Weight" + chunk(11) + "Drop" + chunk(12) + "Shown" + chunk(13) + "Style" +
                             chunk(14) + "50" + chunk(15) + stars(4) + chunk(16) + "4.5" + chunk(17) + chunk(18) +
                             chunk(19)));
  EXPECT_THAT(out, EndsWith(chunk(19)));
}

TEST(NikePdpContent, EmptyListsLeaveEmptyContainers) {
  const std::string out = content(NikePdpData{});
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__benefits"></div>)"));
  EXPECT_THAT(out, HasSubstr(R"(<ul class="nike-pdp__whats-new"></ul>)"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__colors"></div>)"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__sizes"></div>)"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__reviews"></div>)"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__recommended"></div>)"));
  // An empty average still shows the summary's stars.
  EXPECT_THAT(out, HasSubstr(stars(4) + R"(</div><span class="nike-pdp__avg-rating"> out of 5</span>)"));
  // All six sections are written even without data: the description, benefits, what's new,
  // details, reviews and recommendations. An empty list empties its container but does not remove
  // the section.
  EXPECT_EQ(count(out, "<section "), 6u);
}

TEST(NikePdpContent, TitleIsEscapedAsAttributeAndAsText) {
  // The title appears in three places under two sets of rules: the alt attribute turns both kinds
  // of quote into entities, while the two headings leave quotes alone.
  const std::string out = content(NikePdpData{.title = R"(A&<>"'Z)"});
  EXPECT_THAT(out, HasSubstr(R"( alt="A&amp;&lt;&gt;&quot;&#39;Z" width="800")"));
  EXPECT_THAT(out, HasSubstr(R"(<h1 class="nike-pdp__title">A&amp;&lt;&gt;"'Z</h1>)"));
  EXPECT_THAT(out, HasSubstr(R"(<h2 class="nike-pdp__section-title">A&amp;&lt;&gt;"'Z</h2>)"));
}

TEST(NikePdpContent, NulAndNoBreakSpaceInBothEscapers) {
  // The literal is split because a hex escape takes every hex digit that follows, and the letter c
  // is one. The explicit length of 6 counts a, NUL, b, the two bytes of the no-break space and c;
  // without it the view would end at the NUL.
  const std::string out = content(NikePdpData{.title = std::string_view("a\0b\xC2\xA0"
                                                                        "c",
                                                                        6)});
  // The bytes EF BF BD are U+FFFD, the replacement character, which takes the NUL's place. This
  // literal is split as well, since b would otherwise join the hex escape before it.
  EXPECT_THAT(out, HasSubstr(" alt=\"a\xEF\xBF\xBD"
                             "b&nbsp;c\""));
  EXPECT_THAT(out, HasSubstr("<h1 class=\"nike-pdp__title\">a\xEF\xBF\xBD"
                             "b&nbsp;c</h1>"));
}

TEST(NikePdpContent, ScriptContextReachesTextsButNotAttributes) {
  const std::array<product::NikeBenefit, 1> benefits = {{{.title = "</script>"}}};
  // In the script context the text escaper leaves the angle brackets and breaks up the closing tag
  // with a backslash. The alt attribute keeps its entities in either context, which the last check
  // confirms.
  const std::string out = content(NikePdpData{.title = "</script>", .description = "</script>", .benefits = benefits},
                                  EscapeContext::Script);
  EXPECT_THAT(out, HasSubstr(R"(<p class="nike-pdp__description"><\/script></p>)"));
  EXPECT_THAT(out, HasSubstr(R"(<h3 class="nike-pdp__benefit-title"><\/script></h3>)"));
  EXPECT_THAT(out, HasSubstr(R"( alt="&lt;/script&gt;")"));
}

TEST(NikePdpInfo, PriceLabelsFollowTheirTexts) {
  struct Case {
    std::string_view original, discount, row;
  };
  // All four combinations of the two optional labels. Each depends only on its own text: a
  // discount still shows when there is no original price.
  const Case cases[] = {
      {"$295", "15% off",
       R"(<span class="nike-pdp__current-price">$1</span><span class="nike-pdp__original-price">$295</span><span class="nike-pdp__discount">15% off</span></div>)"},
      {"", "15% off",
       R"(<span class="nike-pdp__current-price">$1</span><span class="nike-pdp__discount">15% off</span></div>)"},
      {"$295", "",
       R"(<span class="nike-pdp__current-price">$1</span><span class="nike-pdp__original-price">$295</span></div>)"},
      {"", "", R"(<span class="nike-pdp__current-price">$1</span></div>)"},
  };
  for (const Case& c : cases) {
    const std::string out =
        content(NikePdpData{.current_price = "$1", .original_price = c.original, .discount_pct = c.discount});
    // Each expected row runs from the opening of the price block to its closing div, so a label
    // that should be absent cannot hide behind the others.
    EXPECT_THAT(out, HasSubstr(R"(<div class="nike-pdp__price">)" + std::string(c.row))) << c.original << c.discount;
  }
  // The current price is not optional: its element is written even when the text is empty.
  EXPECT_THAT(content(NikePdpData{}),
              HasSubstr(R"(<div class="nike-pdp__price"><span class="nike-pdp__current-price"></span></div>)"));
}

TEST(NikePdpInfo, ChipsAndSizesTakeTheirClassFromTheFlag) {
  // The two flags work in opposite directions: a true flag adds "selected" to a colour chip,
  // whereas a false one adds "disabled" to a size. The first path holds both kinds of quote to
  // check the attribute escaping.
  const std::array<product::NikeColorway, 2> colorways = {{{"/a\"'.png", true}, {"/b.png", false}}};
  const std::array<product::NikeSize, 2> sizes = {{{"M <9>", false}, {"M 10", true}}};
  const std::string out = content(NikePdpData{.sizes = sizes, .colorways = colorways});
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-pdp__colors"><div class="nike-pdp__color-chip selected"><img src="/a&quot;&#39;.png" alt="Colorway" width="80" height="80" loading="lazy"></div><div class="nike-pdp__color-chip"><img src="/b.png" alt="Colorway" width="80" height="80" loading="lazy"></div></div>)"));
  // An unavailable size differs only by its class. The expected button carries no disabled
  // attribute.
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-pdp__sizes"><button class="nike-pdp__size disabled" type="button">M &lt;9&gt;</button><button class="nike-pdp__size" type="button">M 10</button></div>)"));
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<button class="nike-pdp__btn-bag" type="button">Add to Bag</button><button class="nike-pdp__btn-fav" type="button">Favorite<svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" width="24" height="24" fill="none"><path )"));
  // An ordinary literal, because the dash is given as an escape sequence and raw strings do not
  // process those.
  EXPECT_THAT(out,
              HasSubstr("<div><strong>Free Pickup</strong><span> \u2014 </span><a href=\"#\">Find a Store</a></div>"));
  EXPECT_THAT(out, HasSubstr("<p>You'll see our shipping options at checkout.</p></div></div></div></div>"));
}

TEST(NikePdpReviewCard, ShowsFiveStarsWhateverTheRating) {
  // Pairs each rating with the number of filled stars it must give. Values above five, up to the
  // largest the byte can hold, are capped at five filled stars.
  const std::vector<std::pair<std::uint8_t, int>> cases = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {255, 5}};
  for (const auto& [rating, filled] : cases) {
    const std::array<product::NikeReview, 1> reviews = {{{.rating = rating}}};
    // Matches the whole card, so the other fields are shown to write their elements even when
    // empty. The cast in the message prints the rating as a number, since a stream would print
    // this type as a character.
    EXPECT_THAT(
        content(NikePdpData{.reviews = reviews}),
        HasSubstr(
            R"(<div class="nike-pdp__reviews"><div class="nike-pdp__review-card"><div class="nike-pdp__review-header"><div class="nike-pdp__stars">)" +
            stars(filled) +
            R"(</div><span class="nike-pdp__review-date"></span></div><h3 class="nike-pdp__review-title"></h3><p class="nike-pdp__review-body"></p><span class="nike-pdp__review-author"></span></div></div>)"))
        << int(rating);
  }
}

TEST(NikePdpCards, BenefitAndRecommendationEscapeTheirTexts) {
  const std::array<product::NikeBenefit, 1> benefits = {{{"A & B", "x < y"}}};
  // The empty price checks that its element is still written, unlike the messaging and price lines
  // of the catalog card. The percent sign in the path must pass unchanged.
  const std::array<product::NikeRecommended, 1> rec = {
      {{"Air \"Max\" '95", "Men's Shoes", "", "/images/nike/ZOOMX+VAPORFLY+NEXT%+4.png"}}};
  // Filled by position in the order author, date, title, body, rating, while the card shows the
  // author last. The body is split because b is a hex digit and would be drawn into the escape
  // before it.
  const std::array<product::NikeReview, 1> reviews = {{{"Au & thor", "May 1, 2026", "It's \"good\"",
                                                        "a\xC2\xA0"
                                                        "b",
                                                        5}}};
  const std::string out = content(NikePdpData{.benefits = benefits, .reviews = reviews, .recommended = rec});
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-pdp__benefits"><div class="nike-pdp__benefit-card"><h3 class="nike-pdp__benefit-title">A &amp; B</h3><p class="nike-pdp__benefit-desc">x &lt; y</p></div></div>)"));
  // The same title again shows both rules in one card: quotes become entities in the alt attribute
  // and stay as they are in the title element.
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-pdp__recommended"><div class="nike-pdp__rec-card"><a class="nike-pdp__rec-link" href="/showcase/nike/qovi/product"><div class="nike-pdp__rec-img-wrap"><img class="nike-pdp__rec-img" src="/images/nike/ZOOMX+VAPORFLY+NEXT%+4.png" alt="Air &quot;Max&quot; &#39;95" loading="lazy" decoding="async" width="400" height="400"></div><div class="nike-pdp__rec-info"><div class="nike-pdp__rec-title">Air "Max" '95</div><div class="nike-pdp__rec-subtitle">Men's Shoes</div><div class="nike-pdp__rec-price"></div></div></a></div></div>)"));
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<span class="nike-pdp__review-date">May 1, 2026</span></div><h3 class="nike-pdp__review-title">It's "good"</h3><p class="nike-pdp__review-body">a&nbsp;b</p><span class="nike-pdp__review-author">Au &amp; thor</span>)"));
}

TEST(NikePdpPage, BuiltInPage) {
  const std::string out = product::render().str();
  // The call without arguments must match the built-in record sent through the general path, so
  // the counts below describe that record.
  EXPECT_EQ(out, page(product::builtin_pdp()));
  EXPECT_THAT(out, StartsWith("<!DOCTYPE html>\n"));
  EXPECT_THAT(
      out,
      HasSubstr(
          "<title>Nike Alphafly 3. Nike.com</title><meta name=\"description\" content=\"Shop the Nike Alphafly 3 men&#39;s road racing shoes. Fine-tuned for marathon speed with ZoomX foam, Air Zoom units, and a full-length carbon fiber plate.\">"));
  EXPECT_THAT(out, EndsWith(std::string(nike::NIKE_CLOSING_SCRIPT)));
  EXPECT_THAT(
      out,
      HasSubstr(
          R"(<div class="nike-pdp__price"><span class="nike-pdp__current-price">$250.97</span><span class="nike-pdp__original-price">$295</span><span class="nike-pdp__discount">15% off</span></div>)"));
  EXPECT_THAT(out, HasSubstr("Reviews (50)</h2>"));
  EXPECT_THAT(out, HasSubstr(R"(<span class="nike-pdp__avg-rating">4.5 out of 5</span>)"));
  EXPECT_EQ(count(out, R"(<div class="nike-pdp__benefit-card">)"), 3u);
  EXPECT_EQ(count(out, "<li>"), 6u);
  // The text ends before the class attribute closes, so it counts plain and disabled buttons
  // alike: 22 in all. The next check finds 6 disabled, which leaves 16 available.
  EXPECT_EQ(count(out, R"(<button class="nike-pdp__size)"), 22u);
  EXPECT_EQ(count(out, R"(<button class="nike-pdp__size disabled")"), 6u);
  // Also cut short to catch chips with and without "selected"; a later check allows just one
  // selected chip among the seven.
  EXPECT_EQ(count(out, R"(<div class="nike-pdp__color-chip)"), 7u);
  EXPECT_THAT(out,
              HasSubstr(
                  R"(<div class="nike-pdp__color-chip selected"><img src="/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3.png")"));
  EXPECT_EQ(count(out, "nike-pdp__color-chip selected"), 1u);
  EXPECT_EQ(count(out, R"(<div class="nike-pdp__review-card">)"), 10u);
  EXPECT_EQ(count(out, R"(<div class="nike-pdp__rec-card">)"), 10u);
  // The fourth review is the one rated 3.
  EXPECT_THAT(
      out,
      HasSubstr(
          stars(3) +
          R"(</div><span class="nike-pdp__review-date">January 28, 2026</span></div><h3 class="nike-pdp__review-title">Too much shoe for my needs</h3><p class="nike-pdp__review-body">These are clearly built for serious racers. For my 10-minute mile pace, I found them unstable. Great shoe but not for everyone.</p>)"));
  // Left open at the end, so this rules out every class attribute that starts with the catalog's
  // filter name, longer names included.
  EXPECT_THAT(out, Not(HasSubstr(R"(class="nike-filter)")));
}

TEST(NikePdpPage, BuiltInPageFitsOneBlockHandedOverWhole) {
  const auto out = product::render();
  // As with the catalog page, a capacity of exactly one block means that the page fitted and its
  // buffer was passed on as it was.
  EXPECT_EQ(out.capacity(), qovi_core::shared::PageWriter::kBlockSize);
}

TEST(NikePdpPage, LongListsSpillIntoFurtherBlocks) {
  // The same short review repeated; the copies only need to add up to more than one block.
  const std::vector<product::NikeReview> reviews(1500,
                                                 product::NikeReview{.author = "a", .title = "t", .body = "b", .rating = 2});
  const std::string out = page(NikePdpData{.reviews = reviews});
  // Makes sure that the page really crossed a block border. Without this, the count below could
  // pass without testing the spill at all.
  EXPECT_GT(out.size(), qovi_core::shared::PageWriter::kBlockSize);
  // Cards are counted over the joined output, so one that was lost, repeated or cut at a border
  // between blocks changes the number.
  EXPECT_EQ(count(out, R"(<div class="nike-pdp__review-card">)"), 1500u);
  // The document title is the demo product's whatever the record holds.
  EXPECT_THAT(out, HasSubstr("<title>Nike Alphafly 3. Nike.com</title>"));
}

TEST(NikePdpData, BuiltInRecord) {
  const NikePdpData data = product::builtin_pdp();
  EXPECT_EQ(data.description.size(), 363u);
  EXPECT_THAT(
      data.description,
      StartsWith(
          "Fine-tuned for marathon speed, the Alphafly 3 helps you push beyond what you thought possible with three innovative technologies."));
  // An assertion, because the lookup at index 20 and the calls to front and back need the list to
  // have its full length.
  ASSERT_EQ(data.sizes.size(), 22u);
  EXPECT_EQ(data.sizes.front().label, "M 4");
  EXPECT_EQ(data.sizes[20].label, "M 14");
  EXPECT_EQ(data.sizes.back().label, "M 15");
  // The first six sizes are sold out and the other sixteen available, in line with the six
  // disabled buttons on the built-in page.
  for (std::size_t i = 0; i < data.sizes.size(); ++i) EXPECT_EQ(data.sizes[i].available, i >= 6) << data.sizes[i].label;
  // Guards the loop below, which reads ten entries by index.
  ASSERT_EQ(data.reviews.size(), 10u);
  // The ratings in list order. They add up to 44, a mean of 4.4, while the record states 4.5 for
  // 50 reviews, so the summary is text of its own and not worked out from these ten.
  const std::uint8_t ratings[] = {5, 4, 5, 3, 5, 4, 5, 5, 4, 4};
  int ends_in_digits = 0, with_price = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    const product::NikeReview& r = data.reviews[i];
    EXPECT_EQ(r.rating, ratings[i]);
    // The bounds are those of the built-in texts, counted in bytes, so a replacement text outside
    // them needs new limits here.
    EXPECT_GE(r.title.size(), 17u) << r.title;
    EXPECT_LE(r.title.size(), 33u) << r.title;
    EXPECT_GE(r.body.size(), 127u) << r.body;
    EXPECT_LE(r.body.size(), 170u) << r.body;
    EXPECT_EQ(r.author.find(' '), std::string_view::npos);
    // The cast matters: std::isdigit is undefined for a negative value, which a plain char can
    // have. Taking the last character also relies on the author not being empty.
    if (std::isdigit(static_cast<unsigned char>(r.author.back()))) ++ends_in_digits;
    if (r.body.find("$300") != std::string_view::npos) ++with_price;
  }
  EXPECT_EQ(ends_in_digits, 1);
  EXPECT_EQ(with_price, 1);
  EXPECT_EQ(data.reviews.front().date, "March 2, 2026");
  EXPECT_EQ(data.reviews.front().title, "Best marathon shoe I've ever worn");
  EXPECT_EQ(data.reviews.back().date, "November 15, 2025");
  EXPECT_EQ(data.benefits.size(), 3u);
  EXPECT_EQ(data.whats_new.size(), 6u);
  EXPECT_EQ(data.colorways.size(), 7u);
  EXPECT_EQ(data.recommended.size(), 10u);
  EXPECT_EQ(data.recommended.front().title, "Nike Zoom Fly 6");
  EXPECT_EQ(data.recommended.back().title, "Nike Kiger 10");
}

// Both pages draw on one image folder: every recommendation but the fourth shows the
// picture of a grid product.
TEST(NikePdpData, RecommendationImagesAreGridImages) {
  // Collects the grid's image paths as views into the built-in products, so no text is copied.
  std::vector<std::string_view> grid_images;
  for (const auto& p : qovi_showcase::nike::catalog::DEFAULT_PRODUCTS) grid_images.push_back(p.image);
  const auto& rec = product::DEFAULT_RECOMMENDED;
  for (std::size_t i = 0; i < rec.size(); ++i) {
    const bool in_grid = std::find(grid_images.begin(), grid_images.end(), rec[i].image) != grid_images.end();
    // Holds in both directions: the entry at index 3 must be missing from the grid and the others
    // must be found. Adding that picture to the grid, or reordering the recommendations, therefore
    // fails here.
    EXPECT_EQ(in_grid, i != 3) << rec[i].image;
  }
}

}  // namespace nike_product_test
