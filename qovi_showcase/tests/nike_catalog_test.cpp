// The sportswear product grid: the card, the built-in products and the whole page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace nike_catalog_test {

using namespace qovi_showcase_test;

namespace nike = qovi_showcase::nike;
namespace catalog = qovi_showcase::nike::catalog;
using catalog::NikeProduct;

// Everything a card writes before its image tag. It occurs once per card, so the page tests count
// cards by counting this text, and a change to the card's link or wrappers has to be made here
// too.
constexpr std::string_view kOpener =
    R"(<div class="nike-card"><a class="nike-card__link" href="/showcase/nike/qovi/product"><div class="nike-card__img-wrap">)";
// The three tails are told apart by their loading and priority attributes, and none is contained
// in another. A count of one therefore never includes another, and on a page the three counts add
// up to the number of cards.
constexpr std::string_view kHighTail =
    R"( loading="eager" fetchpriority="high" decoding="async" width="592" height="592">)";
constexpr std::string_view kEagerTail = R"( loading="eager" decoding="async" width="592" height="592">)";
constexpr std::string_view kLazyTail = R"( loading="lazy" decoding="async" width="592" height="592">)";

// The same colour twice on purpose: the card is expected to write one swatch for each entry and
// not to merge equal ones.
constexpr std::array<std::string_view, 2> kTwoColors = {"background-color:#26292B", "background-color:#26292B"};

// Renders one card alone. The position and the eager flag are passed separately, so a test can
// combine them in ways the page itself may not.
std::string card(const NikeProduct& product, std::size_t index, bool eager) {
  return html([&](auto& cx) { catalog::render_product_card(product, index, eager, cx); });
}

// Renders a whole document from the given data. The page function takes the writer itself, not the
// context the card function takes.
std::string page(const catalog::NikeCatalogData& data) {
  return html([&](auto& cx) { catalog::render_into(cx.writer, data); });
}

TEST(NikeProductCard, WritesEveryLineInOrder) {
  // Pins the length of the expected text itself, so a slip while editing the constant is reported
  // here and not as a puzzling mismatch further down.
  ASSERT_EQ(kOpener.size(), 118u);
  const NikeProduct product{.title = "Nike Mind 002",
                            .subtitle = "Men's Shoes",
                            .price = "$145",
                            .messaging = "Just In",
                            .image = "/images/nike/NIKE+MIND+002.png",
                            .colors = kTwoColors,
                            .color_count = "2 Colors"};
  // Compares the whole card, not parts of it, so a line that is added, dropped or moved fails.
  // Position 1 with the eager flag takes the middle tail, without the high priority.
  EXPECT_EQ(card(product, 1, true),
            std::string(kOpener) +
                R"(<img class="nike-card__img" src="/images/nike/NIKE+MIND+002.png" alt="Nike Mind 002")" +
                std::string(kEagerTail) +
                R"(</div><div class="nike-card__info"><div class="nike-card__messaging">Just In</div>)"
                R"(<div class="nike-card__title">Nike Mind 002</div><div class="nike-card__subtitle">Men's Shoes</div>)"
                R"(<div class="nike-card__swatches"><div class="nike-swatch" style="background-color:#26292B"></div>)"
                R"(<div class="nike-swatch" style="background-color:#26292B"></div></div>)"
                R"(<div class="nike-card__color-count">2 Colors</div><div class="nike-card__price">$145</div></div></a></div>)");
}

// Position 0 gets the high-priority tail whatever the flag says; at the other positions tried, the
// flag chooses between eager and lazy.
TEST(NikeProductCard, ImageTailFollowsPosition) {
  ASSERT_EQ(kHighTail.size(), 80u);
  ASSERT_EQ(kEagerTail.size(), 59u);
  ASSERT_EQ(kLazyTail.size(), 58u);
  struct Case {
    std::size_t index;
    bool eager;
    std::string_view tail;
  };
  // The second row is the telling one: eager is false, yet position 0 still gets the high tail.
  // Positions 5 and 6 are the two sides of the border that the page draws after its sixth card.
  const Case cases[] = {{0, true, kHighTail}, {0, false, kHighTail}, {5, true, kEagerTail}, {6, false, kLazyTail}};
  const NikeProduct product{.title = "T", .image = "/i.png"};
  for (const Case& c : cases) {
    // The closing div after the tail shows that nothing more follows the image inside its wrapper.
    EXPECT_THAT(card(product, c.index, c.eager), HasSubstr(R"(src="/i.png" alt="T")" + std::string(c.tail) + "</div>"))
        << "position " << c.index;
  }
}

TEST(NikeProductCard, EmptyValuesLeaveOutOptionalLines) {
  // Has a caption but no colours. The expected card shows no caption, so it is the colour list,
  // not the caption text, that decides whether swatches and caption are written. Messaging and
  // price vanish when empty, while title and subtitle keep their empty elements.
  const NikeProduct bare{.color_count = "3 Colors"};
  EXPECT_EQ(card(bare, 7, false),
            std::string(kOpener) + R"(<img class="nike-card__img" src="" alt="")" + std::string(kLazyTail) +
                R"(</div><div class="nike-card__info"><div class="nike-card__title"></div><div class="nike-card__subtitle"></div></div></a></div>)");
  // Swatches without a caption still write the (empty) colour-count line.
  const std::array<std::string_view, 1> one = {""};
  // The reverse case: a single empty colour still counts as a colour, so a swatch with an empty
  // style appears and the caption element follows it.
  const std::string swatch = card(NikeProduct{.colors = one}, 7, false);
  EXPECT_THAT(swatch,
              HasSubstr(R"(<div class="nike-swatch" style=""></div></div><div class="nike-card__color-count"></div>)"));
}

TEST(NikeProductCard, EscapesTitleInAltAndText) {
  const NikeProduct product{.title = R"(A&<>"')",
                            .subtitle = "Track & Field Distance Spikes",
                            .image = "/images/nike/AIR+MAX+UPTEMPO+'95.png"};
  // The title goes through two escapers. In the alt attribute both quote characters become
  // entities; in the element text they stay as they are, and only the ampersand and angle brackets
  // change. The image path is an attribute value too, so its apostrophe is escaped while the plus
  // signs stay.
  const std::string out = card(product, 3, true);
  EXPECT_THAT(out, HasSubstr(R"(src="/images/nike/AIR+MAX+UPTEMPO+&#39;95.png" alt="A&amp;&lt;&gt;&quot;&#39;")"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-card__title">A&amp;&lt;&gt;"'</div>)"));
  EXPECT_THAT(out, HasSubstr("Track &amp; Field Distance Spikes"));
}

// Texts marked clean are written as they stand: the marks follow the characters each
// place escapes (quotes only in the attribute values), and a marked card writes the same
// bytes as the card without marks, for every built-in product and every product here.
TEST(NikeProductCard, MarksTextsThatEscapeToThemselvesAndWritesThemTheSame) {
  using catalog::with_clean_marks;
  // Static, because a constexpr product that refers to this array needs an address that is itself
  // constant. The first colour needs no escaping and the second holds a quote, so one bad entry is
  // enough to lose the mark for the whole list.
  static constexpr std::string_view kQuoted[] = {"background-color:#26292B", "background-color:\"#26292B"};
  // The explicit length keeps the NUL and the letter after it; without it the view would end after
  // the first byte.
  constexpr std::string_view kNul("a\0b", 3);
  struct Case {
    NikeProduct product;
    unsigned clean;
  };
  // One bit for each of the seven fields, joined so that the rows can name what they lose rather
  // than what they keep.
  constexpr std::uint8_t kAll = catalog::kCleanTitle | catalog::kCleanSubtitle | catalog::kCleanPrice |
                                catalog::kCleanMessaging | catalog::kCleanImage | catalog::kCleanColors |
                                catalog::kCleanColorCount;
  // Being constexpr, the table also shows that marks can be worked out at compile time. Row two
  // loses title and image to an apostrophe, since both land in attributes, but keeps a subtitle
  // with double quotes, which is only text. Row three loses everything, even for a no-break space
  // (C2 A0) and for a lone C2 at the end. Row four keeps only its empty colour list. Row five
  // shows that other multi-byte characters and empty texts keep their marks.
  constexpr Case kCases[] = {
      {with_clean_marks({"Nike Mind 002", "Men's Shoes", "$145", "Just In", "/images/nike/NIKE+MIND+002.png",
                         kTwoColors, "2 Colors"}),
       kAll},
      {with_clean_marks({"Nike Air Force 1 '07", "Men's \"Shoes\"", "$1", "", "/i/'07.png", {}, ""}),
       kAll & ~catalog::kCleanTitle & ~catalog::kCleanImage},
      {with_clean_marks({"A & B", "a<b", "$1>", "\xC2\xA0", "/i.png?a&b", kQuoted, "x\xC2"}), 0u},
      {with_clean_marks({kNul, kNul, kNul, kNul, kNul, {}, kNul}), catalog::kCleanColors},
      {with_clean_marks(
           {std::string_view("\xC3\xA9t\xC3\xA9 \xE2\x80\x94 70 characters long, which is longer than a short copy takes"),
            "",
            "",
            "",
            "",
            {},
            ""}),
       kAll},
  };
  // For each row the marks are compared first, then the output: clearing the marks on a copy sends
  // it through the escaping path, and both paths must give the same bytes.
  for (const Case& c : kCases) {
    EXPECT_EQ(c.product.clean_texts(), c.clean) << c.product.title;
    NikeProduct unmarked = c.product;
    unmarked.clean = {};
    EXPECT_EQ(card(c.product, 0, true), card(unmarked, 0, true)) << c.product.title;
  }
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(catalog::DEFAULT_PRODUCTS.empty());
  // The condition i < 6 gives each product the same eager flag that its place in the built-in page
  // leads to, so the cards compared cover all three image tails.
  for (std::size_t i = 0; i < catalog::DEFAULT_PRODUCTS.size(); ++i) {
    NikeProduct unmarked = catalog::DEFAULT_PRODUCTS[i];
    unmarked.clean = {};
    EXPECT_EQ(card(catalog::DEFAULT_PRODUCTS[i], i, i < 6), card(unmarked, i, i < 6)) << i;
  }
}

// A mark vouches for the text it was checked on only: a marked product whose fields are
// given other texts afterwards (a caller's, say) writes them escaped.
TEST(NikeProductCard, TextsChangedAfterMarkingAreEscaped) {
  static constexpr std::string_view kHostileColors[] = {R"(color:red" onclick="x)"};
  // Works on a copy that carries its marks along; the fields are then replaced without touching
  // the marks.
  NikeProduct p = catalog::DEFAULT_PRODUCTS[1];
  // Precondition for the whole test: had the product no marks to begin with, the later check for
  // zero would prove nothing.
  ASSERT_NE(p.clean_texts(), 0u);
  // The product holds only views, so this string and the next must outlive the last use of the
  // product below.
  const std::string title = "<b>Hi</b>";
  // As long as the image path it replaces and made of quotes only, so a check that compared
  // lengths alone would wrongly keep the mark.
  const std::string same_length_image(p.image.size(), '"');
  p.title = title;
  p.subtitle = "a & b";
  p.price = "<$1>";
  p.messaging = "<i>";
  p.image = same_length_image;
  p.colors = kHostileColors;
  p.color_count = "1 <Color>";
  // The stored marks were never reset here, so a zero shows that each mark is held against the
  // current text before it counts.
  EXPECT_EQ(p.clean_texts(), 0u);
  const std::string out = card(p, 1, true);
  EXPECT_THAT(out, HasSubstr(R"(alt="&lt;b&gt;Hi&lt;/b&gt;")"));
  EXPECT_THAT(out, HasSubstr(">&lt;b&gt;Hi&lt;/b&gt;</div>"));
  EXPECT_THAT(out, HasSubstr("a &amp; b"));
  EXPECT_THAT(out, HasSubstr("&lt;$1&gt;"));
  EXPECT_THAT(out, HasSubstr("&lt;i&gt;"));
  EXPECT_THAT(out, HasSubstr(R"(style="color:red&quot; onclick=&quot;x")"));
  EXPECT_THAT(out, HasSubstr("1 &lt;Color&gt;"));
  // The image value consists of quotes. Written raw, its first one would close the attribute at
  // once and leave this very text in the output.
  EXPECT_THAT(out, Not(HasSubstr(R"(src="")")));
}

TEST(NikeDefaultProducts, HoldTheStatedCounts) {
  const auto& products = catalog::DEFAULT_PRODUCTS;
  ASSERT_EQ(products.size(), 117u);

  // Tallies filled in one pass over the products and compared afterwards. Reading a key that never
  // occurred gives 0, so a renamed subtitle shows up as a wrong count.
  std::map<std::string_view, int> subtitles, messaging, titles;
  std::map<std::size_t, int> swatch_rows;
  std::map<std::string_view, int> palette_uses;
  std::set<std::string_view> images;
  // The start values lie outside the expected range, so the first product replaces both.
  int lowest = 100000, highest = 0;
  for (const NikeProduct& p : products) {
    ++subtitles[p.subtitle];
    ++messaging[p.messaging];
    ++titles[p.title];
    ++swatch_rows[p.colors.size()];
    images.insert(p.image);
    for (std::string_view c : p.colors) {
      // Checked before the cut below: the prefix is 18 characters long with its hash sign, so
      // substr(17) begins at the hash and yields a key such as #26292B.
      ASSERT_THAT(c, StartsWith("background-color:#"));
      ASSERT_EQ(c.size(), std::string_view("background-color:#").size() + 6);
      ++palette_uses[c.substr(17)];
    }
    // The caption must agree with the list: no colours means an empty caption, five colours mean
    // "5 Colors".
    EXPECT_EQ(p.color_count, p.colors.empty() ? std::string() : std::to_string(p.colors.size()) + " Colors") << p.title;
    ASSERT_THAT(p.price, StartsWith("$"));
    // The search starts after the dollar sign and finds nothing when only digits follow. It is an
    // assertion because std::stoi would stop at the first other character and return a shortened
    // number.
    ASSERT_EQ(p.price.find_first_not_of("0123456789", 1), std::string_view::npos) << p.price;
    const int dollars = std::stoi(std::string(p.price.substr(1)));
    lowest = std::min(lowest, dollars);
    highest = std::max(highest, dollars);
    EXPECT_THAT(p.image, StartsWith("/images/nike/"));
    EXPECT_THAT(p.image, EndsWith(".png"));
  }
  // These three subtitles cover 74 of the 117 products; the rest are not counted here.
  EXPECT_EQ(subtitles["Men's Shoes"], 54);
  EXPECT_EQ(subtitles["Basketball Shoes"], 11);
  EXPECT_EQ(subtitles["Men's Road Running Shoes"], 9);
  // The four messaging counts add up to 117, so no other messaging text exists. Taking away the 89
  // empty ones leaves the 28 messaging lines that the page test expects.
  EXPECT_EQ(messaging[""], 89);
  EXPECT_EQ(messaging["Best Seller"], 23);
  EXPECT_EQ(messaging["Just In"], 4);
  EXPECT_EQ(messaging["Coming Soon"], 1);
  EXPECT_EQ(products[0].messaging, "Coming Soon");
  // Maps the number of colours to the number of products that have that many. The counts add up to
  // 117, and the 26 without colours are the ones the page test subtracts for its swatch rows.
  EXPECT_EQ(swatch_rows, (std::map<std::size_t, int>{{0, 26}, {2, 7}, {3, 16}, {4, 5}, {5, 63}}));
  EXPECT_EQ(lowest, 55);
  EXPECT_EQ(highest, 799);
  EXPECT_EQ(images.size(), 117u) << "every row has its own picture";
  // Three titles occur twice and none more often, which leaves 114 different titles. A title
  // therefore does not identify a product, whereas an image does.
  EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [](const auto& t) { return t.second == 2; }), 3);
  EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [](const auto& t) { return t.second > 2; }), 0);

  // The twelve colours of the palette, most used first.
  const std::vector<std::string_view> palette = {"#26292B", "#EEF3FF", "#808080", "#6C5627", "#1F4090", "#007A44",
                                                 "#B40033", "#E1533D", "#FF00FF", "#EFBF4D", "#472B7E", "#FFFFFF"};
  // Equal sizes are needed first, as a colour outside the list would otherwise go unnoticed: the
  // loop looks up only the listed ones.
  ASSERT_EQ(palette_uses.size(), palette.size());
  // Compares neighbours with a strict greater-than, so two colours used equally often would fail.
  // Stopping at i + 1 keeps the last lookup within the list.
  for (std::size_t i = 0; i + 1 < palette.size(); ++i)
    EXPECT_GT(palette_uses[palette[i]], palette_uses[palette[i + 1]]) << palette[i];
}

TEST(NikeDefaultProducts, TellingRows) {
  struct Row {
    std::size_t index;
    std::string_view title, subtitle, price, messaging, image;
    std::vector<std::string_view> colors;
    std::string_view color_count;
  };
  // Spot checks of full rows: one with messaging and colours, one with neither and hence no
  // caption, and one near the end whose subtitle holds an ampersand. The ampersand is stored raw,
  // since escaping happens when the card is written.
  const Row rows[] = {
      {1,
       "Nike Mind 002",
       "Men's Shoes",
       "$145",
       "Just In",
       "/images/nike/NIKE+MIND+002.png",
       {"background-color:#26292B", "background-color:#808080", "background-color:#6C5627"},
       "3 Colors"},
      {17, "Nike Air Force 1 Low Protro", "Men's Shoes", "$150", "", "/images/nike/AIR+FORCE+1+LOW+PROTRO.png", {}, ""},
      {113,
       "Nike Dragonfly 2",
       "Track & Field Distance Spikes",
       "$170",
       "",
       "/images/nike/ZOOMX+DRAGONFLY+2.png",
       {"background-color:#EEF3FF", "background-color:#EFBF4D", "background-color:#472B7E"},
       "3 Colors"},
  };
  for (const Row& row : rows) {
    const NikeProduct& p = catalog::DEFAULT_PRODUCTS[row.index];
    EXPECT_EQ(p.title, row.title) << row.index;
    EXPECT_EQ(p.subtitle, row.subtitle) << row.index;
    EXPECT_EQ(p.price, row.price) << row.index;
    EXPECT_EQ(p.messaging, row.messaging) << row.index;
    EXPECT_EQ(p.image, row.image) << row.index;
    // Copied into a vector so that both sides have the same type and are compared element by
    // element.
    EXPECT_EQ(std::vector<std::string_view>(p.colors.begin(), p.colors.end()), row.colors) << row.index;
    EXPECT_EQ(p.color_count, row.color_count) << row.index;
  }
}

TEST(NikeCatalogPage, BuiltInGridShowsEveryProduct) {
  const std::string out = catalog::render().str();
  // The call without arguments must equal a page built from the default title and products, so the
  // checks below hold for both ways in.
  EXPECT_EQ(out, page({.title = catalog::kDefaultTitle, .products = catalog::DEFAULT_PRODUCTS}));
  EXPECT_THAT(out, StartsWith("<!DOCTYPE html>\n"));
  EXPECT_THAT(out, HasSubstr("<title>Men's Shoes &amp; Sneakers. Nike.com</title>"));
  EXPECT_THAT(out, HasSubstr(R"(<h1 class="nike-page-title">Men's Shoes &amp; Sneakers</h1>)"));
  EXPECT_THAT(out, HasSubstr(R"(<span class="nike-results-count">117 Results</span>)"));
  EXPECT_THAT(out, EndsWith(std::string(nike::NIKE_CLOSING_SCRIPT)));
  // Counting the opener gives the number of cards, and the three tails share them out: 1 + 5 + 111
  // = 117.
  EXPECT_EQ(count(out, kOpener), 117u);
  EXPECT_EQ(count(out, kHighTail), 1u);
  EXPECT_EQ(count(out, kEagerTail), 5u);
  EXPECT_EQ(count(out, kLazyTail), 111u);
  // 28 is 117 products less the 89 whose messaging is empty.
  EXPECT_EQ(count(out, R"(<div class="nike-card__messaging">)"), 28u);
  EXPECT_EQ(count(out, R"(<div class="nike-card__swatches">)"), 117u - 26u);
  EXPECT_EQ(count(out, R"(<div class="nike-card__price">)"), 117u);
  // The percent sign and plus signs of a path are written as stored, with no URL encoding; only
  // characters special to HTML change.
  EXPECT_THAT(out, HasSubstr(R"(src="/images/nike/ZOOMX+VAPORFLY+NEXT%+4.png")"));
  EXPECT_THAT(out, HasSubstr(R"(src="/images/nike/AIR+MAX+UPTEMPO+&#39;95.png" alt="Nike Air Max Uptempo &#39;95")"));
}

TEST(NikeCatalogPage, BuiltInPageFitsOneBlockHandedOverWhole) {
  const auto out = catalog::render();
  // A capacity of exactly one block shows that the writer's own buffer was handed on, not copied
  // into a string of another size. Built-in data that outgrows the block makes this test fail.
  EXPECT_EQ(out.capacity(), qovi_core::shared::PageWriter::kBlockSize);
  EXPECT_LT(out.size(), out.capacity());
}

TEST(NikeCatalogPage, EmptyListStillWritesFiltersAndAnEmptyGrid) {
  // No products are given, so the list keeps its empty default. The heading is escaped, the count
  // reads 0, and the grid's containers still open and close.
  const std::string out = page({.title = "A <b> & c"});
  EXPECT_THAT(out, HasSubstr(R"(<h1 class="nike-page-title">A &lt;b&gt; &amp; c</h1>)"));
  EXPECT_THAT(out, HasSubstr(R"(<span class="nike-results-count">0 Results</span>)"));
  EXPECT_THAT(out, HasSubstr(R"(<div class="nike-grid"><div class="nike-grid__items"></div></div></div></div></main>)"));
  EXPECT_THAT(out, HasSubstr(R"(<aside class="nike-filters">)"));
  // The document title stays the site's own whatever the heading says.
  EXPECT_THAT(out, HasSubstr("<title>Men's Shoes &amp; Sneakers. Nike.com</title>"));
}

TEST(NikeCatalogPage, SeventhCardIsTheFirstLazyOne) {
  // Seven products are the fewest that show all three tails: p0 is high, p1 to p5 are eager and p6
  // is lazy.
  const std::array<NikeProduct, 7> seven = {NikeProduct{.title = "p0"}, NikeProduct{.title = "p1"},
                                            NikeProduct{.title = "p2"}, NikeProduct{.title = "p3"},
                                            NikeProduct{.title = "p4"}, NikeProduct{.title = "p5"},
                                            NikeProduct{.title = "p6"}};
  const std::string out = page({.title = "t", .products = seven});
  EXPECT_THAT(out, HasSubstr(R"(<span class="nike-results-count">7 Results</span>)"));
  EXPECT_THAT(out, HasSubstr(R"(alt="p0")" + std::string(kHighTail)));
  EXPECT_THAT(out, HasSubstr(R"(alt="p5")" + std::string(kEagerTail)));
  EXPECT_THAT(out, HasSubstr(R"(alt="p6")" + std::string(kLazyTail)));
  // The count label has no singular form, so one product reads "1 Results". The span only looks
  // into the array above and copies nothing.
  EXPECT_THAT(page({.title = "t", .products = std::span(seven).first(1)}), HasSubstr("1 Results"));
}

}  // namespace nike_catalog_test
