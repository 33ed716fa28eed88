// The rental search page: built-in summary, cards and pins, records of unusual shape,
// hostile texts, both writers, and the Markdown twin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/airbnb/search/search_card.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "airbnb_markup.hpp"

namespace airbnb_search_test {

using namespace airbnb_markup;
using namespace qovi_test;

using namespace qovi_showcase_test;

namespace air = qovi_showcase::airbnb;
namespace search = qovi_showcase::airbnb::search;
using search::SearchData;
using search::SearchListing;

// Renders any record and returns the whole document as a string, where search::render() takes no
// record at all. The head is included, so tests that look only at the content pass the result
// through body_of first.
std::string page_of(const SearchData& data) {
  ByteBuf out;
  search::render_into(out, data);
  return out.str();
}

// Replaces just the listings. Title, stay information and filters stay built in, so the summary
// keeps "Feb 15–22 · 2 guests" whatever the number of stays. The parameter is a span over the
// caller's array, so that array has to live until the page has been rendered.
SearchData with_listings(std::span<const SearchListing> listings) {
  SearchData d = search::builtin_search();
  d.listings = listings;
  return d;
}

// Pins as (position, price), in the order written.
std::vector<std::pair<std::string, std::string>> pins_of(const std::string& page) {
  std::vector<std::pair<std::string, std::string>> pins;
  // The text that separates position from price inside one pin. The dollar sign belongs to it, so
  // prices come back as bare digits. From data-map-pin="0" type="button">$350</button> the loop
  // gets 0" type="button">$350, cuts it at index 1 and stores the pair ("0", "350").
  constexpr std::string_view kBetween = "\" type=\"button\">$";
  for (const std::string& pin : values_between(page, "data-map-pin=\"", "</button>")) {
    std::size_t cut = pin.find(kBetween);
    // EXPECT instead of ASSERT, because the ASSERT macros work only in functions that return void.
    // A pin of another shape is reported here and then left out of the result by the check below.
    EXPECT_NE(cut, std::string::npos) << pin;
    if (cut != std::string::npos) pins.emplace_back(pin.substr(0, cut), pin.substr(cut + kBetween.size()));
  }
  return pins;
}

// A result card, as the page must show it.
struct SearchCard {
  // These views borrow the caller's text, while badge_span owns its string because the caller may
  // join it from kBadgeOpen and a label.
  std::string_view index, src, alt;
  std::string badge_span;
  std::string_view facts, title, location, rating, reviews, price;
};
// Joins the fields with the fixed chunks of a card and escapes nothing, so a caller must pass text
// as it looks in the finished page. The price includes its dollar sign and facts is the complete
// line with bed and bath counts. A change to the card's fixed markup has to be made here as well.
std::string search_card(const SearchCard& c) {
  return std::string(
             R"qv(<a href="/showcase/airbnb/qovi/listing" class="search-result-card group grid grid-cols-1 gap-5 rounded-[20px] py-6 transition-colors md:grid-cols-[315px_minmax(0,1fr)]" data-map-index=")qv") +
         std::string(c.index) + R"qv("><div class="air-card-image relative md:h-[212px]">)qv" +
         card_image(c.src, c.alt) + c.badge_span + std::string(kHeartButton) +
         R"qv(</div><div class="flex min-w-0 flex-col justify-between"><div><p class="text-sm text-[var(--air-muted)]">)qv" +
         std::string(c.facts) +
         R"qv(</p><h3 class="mt-2 text-[22px] font-medium leading-7 tracking-[-0.02em] text-[#222]">)qv" +
         std::string(c.title) +
         R"qv(</h3><div class="my-4 h-px w-10 bg-[var(--air-line)]"></div><p class="text-[15px] leading-5 text-[var(--air-muted)]">)qv" +
         std::string(c.location) +
         R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Free cancellation for 48 hours · Ocean-facing deck</p>)qv"
         R"qv(</div><div class="mt-6 flex items-end justify-between gap-4"><div class="flex items-center gap-1 text-sm text-[#222]">)qv"
         R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="#FF385C">)qv" +
         std::string(kStarPath) + "</svg><span>" + std::string(c.rating) +
         R"qv(</span><span class="text-[var(--air-muted)]">()qv" + std::string(c.reviews) +
         R"qv( reviews)</span></div><p class="text-right text-[15px] leading-5 text-[#222]"><span class="font-semibold">)qv" +
         std::string(c.price) +
         R"qv(</span> night<span class="block text-[var(--air-muted)]">7 nights total available</span></p></div></div></a>)qv";
}

// Stops inside the class attribute, after the first class name, so the match depends neither on
// the layout classes nor on the index that follow. Tests use it to count cards and to find where
// one begins.
constexpr std::string_view kCardOpen = "<a href=\"/showcase/airbnb/qovi/listing\" class=\"search-result-card";

// --- the built-in page ---------------------------------------------------------------

TEST(AirbnbSearch, BuiltInPageFrame) {
  // The buffer is kept in a named variable because the view below only points into it. That view
  // also hides the html helper for the rest of this test.
  ByteBuf page = search::render();
  std::string_view html = page.view();
  EXPECT_THAT(html, StartsWith("<!DOCTYPE html>"));
  EXPECT_THAT(html, HasSubstr("<title>Malibu — Vacation Rentals | Airbnb</title>"));
  // Top bar right after the body tag, footer band right before the end.
  EXPECT_THAT(html, HasSubstr("air-demo-page\"><header class=\"air-topbar\">"));
  // The expected footer comes from the real renderer, so this checks where the footer stands, not
  // what it says. Nothing may come between it and the closing tags.
  EXPECT_THAT(html, EndsWith(footer_band() + "</body></html>"));
}

TEST(AirbnbSearch, BuiltInSummary) {
  std::string page = body_of(search::render().view());
  // Starting the match at the closing header tag shows that the summary follows the top bar
  // directly, with nothing in between.
  EXPECT_THAT(page, HasSubstr("</header><div class=\"air-shell pt-8 pb-5\"><p class=\"mb-2 text-sm font-medium "
                              "text-[var(--air-muted)]\">Entire homes and unique stays</p>"));
  EXPECT_THAT(page, HasSubstr(">Malibu — Vacation Rentals</h1>"));
  // The number is the count of listings and the rest is the record's stay information, which is
  // why other tests see "0 stays" or "400 stays" before the same dates.
  EXPECT_THAT(page, HasSubstr(">6 stays · Feb 15–22 · 2 guests</p>"));
  // The start marker is the tail of a pill's class attribute plus the closing bracket, so what is
  // left up to the end tag is the bare label. Comparing the whole list also catches an extra pill
  // or a changed order.
  std::vector<std::string> pills = values_between(page, "hover:border-[#222]\">", "</button>");
  std::vector<std::string> expected = {"Price", "Type of place", "Rooms and beds", "Amenities", "Book instantly"};
  EXPECT_EQ(pills, expected);
}

TEST(AirbnbSearch, BuiltInCardsAndPins) {
  std::string page = body_of(search::render().view());
  EXPECT_EQ(count(page, kCardOpen), 6u);
  EXPECT_EQ(values_between(page, "data-map-index=\"", "\""), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  // Pins follow the order of the map's own slots, not that of the listings: position 5 comes
  // second, and position 3 has no slot.
  std::vector<std::pair<std::string, std::string>> expected = {{"0", "350"},
                                                               {"5", "295"},
                                                               {"1", "185"},
                                                               {"2", "520"},
                                                               {"4", "275"}};
  EXPECT_EQ(pins_of(page), expected);
  // The listing at position 3 costs $210, so this price inside a button would mean that it had
  // been given a pin.
  EXPECT_THAT(page, Not(HasSubstr("$210</button>")));
  EXPECT_THAT(page, HasSubstr("<button class=\"air-price-pin left-[58%] top-[19%]\" data-map-pin=\"5\" "
                              "type=\"button\">$295</button>"));
  // The first closing tag ends the label, the other four end the map, its column, the grid and the
  // surrounding shell.
  EXPECT_THAT(page, HasSubstr(">Show map</div></div></div></div></div>"));
}

TEST(AirbnbSearch, FirstTwoBuiltInCards) {
  std::string page = body_of(search::render().view());
  std::size_t first = page.find(kCardOpen);
  // Searching from one character past the last hit keeps find from returning the same card again.
  std::size_t second = page.find(kCardOpen, first + 1);
  std::size_t third = page.find(kCardOpen, second + 1);
  // The slice runs up to the start of the next card. The EndsWith check below therefore also shows
  // that nothing stands between two cards.
  std::string card0 = page.substr(first, second - first);
  std::string card1 = page.substr(second, third - second);
  EXPECT_THAT(card0, HasSubstr("data-map-index=\"0\""));
  EXPECT_THAT(card0, HasSubstr(">Entire home · 3 beds · 2 baths</p>"));
  EXPECT_THAT(card0, HasSubstr(">Malibu Beach House</h3>"));
  EXPECT_THAT(card0, HasSubstr(">Malibu, California</p>"));
  EXPECT_THAT(card0, HasSubstr("<span>4.92</span><span class=\"text-[var(--air-muted)]\">(128 reviews)</span>"));
  EXPECT_THAT(card0, HasSubstr("$350</span> night"));
  EXPECT_THAT(card0, HasSubstr(">Guest favorite</span><button class=\"heart-btn"));
  EXPECT_THAT(card0, EndsWith("7 nights total available</span></p></div></div></a>"));
  // A count of one drops the plural: "1 bed · 1 bath" here against "3 beds · 2 baths" on the first
  // card.
  EXPECT_THAT(card1, HasSubstr(">Entire guest suite · 1 bed · 1 bath</p>"));
  // The card at an odd position still has a badge element, but an empty one with the class
  // "hidden", in the same place before the heart button.
  EXPECT_THAT(card1, HasSubstr("<span class=\"hidden\"></span><button class=\"heart-btn"));
}

TEST(AirbnbSearch, BadgesAlternateByPosition) {
  std::string page = body_of(search::render().view());
  // Both patterns run on into the heart button, so a match also proves that the badge stands
  // immediately before it.
  const std::string even =
      "<span class=\"absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs "
      "font-semibold text-[#222] shadow-sm\">Guest favorite</span><button class=\"heart-btn";
  const std::string odd = "<span class=\"hidden\"></span><button class=\"heart-btn";
  std::size_t at = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    std::size_t start = page.find(kCardOpen, at);
    // This has to stop the test: with no card found, the substr call below would get npos as its
    // start and throw.
    ASSERT_NE(start, std::string::npos);
    at = start + 1;
    // A card is itself a link and holds no other link, so the first closing anchor tag after its
    // start is its own end.
    std::string card = page.substr(start, page.find("</a>", start) - start);
    // Each card is checked against both forms. Index 2 must hold the visible badge once and the
    // hidden one not at all, and index 3 the reverse.
    EXPECT_EQ(count(card, even), i % 2 == 0 ? 1u : 0u);
    EXPECT_EQ(count(card, odd), i % 2 == 1 ? 1u : 0u);
  }
  // Counted over the whole page, so a badge outside the six cards would show up too: positions 0,
  // 2 and 4 give three.
  EXPECT_EQ(count(page, ">Guest favorite</span>"), 3u);
}

// --- records of unusual shape --------------------------------------------------------

TEST(AirbnbSearch, NoListingsGivesZeroStaysEmptyColumnAndNoPins) {
  std::string page = body_of(page_of(with_listings({})));
  EXPECT_THAT(page, HasSubstr(">0 stays · Feb 15–22 · 2 guests</p>"));
  // The list column is still written when it has no cards, and its closing tag follows at once.
  EXPECT_THAT(page, HasSubstr("<div class=\"divide-y divide-[var(--air-line)]\"></div><div class=\"hidden xl:block\">"));
  EXPECT_TRUE(pins_of(page).empty());
  // With no pins, the label comes directly after the end of the map drawing.
  EXPECT_THAT(page, HasSubstr("</svg></div><div class=\"absolute bottom-5 left-5"));
}

TEST(AirbnbSearch, PinsOnlyForPositionsThatExist) {
  std::span<const SearchListing> all(search::SEARCH_LISTINGS);
  {
    std::string page = body_of(page_of(with_listings(all.first(1))));
    // The word "stays" does not change for a single result, unlike the bed and bath counts on a
    // card.
    EXPECT_THAT(page, HasSubstr(">1 stays · "));
    // Of the five pin slots only the one for position 0 has a listing behind it. The slots for 5,
    // 1, 2 and 4 are skipped instead of reading past the end.
    EXPECT_EQ(pins_of(page), (std::vector<std::pair<std::string, std::string>>{{"0", "350"}}));
  }
  {
    std::string page = body_of(page_of(with_listings(all.first(3))));
    // With three listings the slots for 5 and 4 drop out, and the remaining ones keep their order.
    std::vector<std::pair<std::string, std::string>> expected = {{"0", "350"}, {"1", "185"}, {"2", "520"}};
    EXPECT_EQ(pins_of(page), expected);
    EXPECT_EQ(count(page, kCardOpen), 3u);
  }
  {
    std::vector<SearchListing> seven(all.begin(), all.end());
    seven.push_back(all[0]);
    // A price found nowhere else in the data makes the seventh listing recognisable, should it
    // ever get a pin.
    seven.back().price_per_night = 999;
    std::string page = body_of(page_of(with_listings(seven)));
    EXPECT_EQ(count(page, kCardOpen), 7u);
    EXPECT_THAT(page, HasSubstr("data-map-index=\"6\""));
    // Same pins as for six listings. The seventh gets its card with index 6, but the map has no
    // slot for that position.
    std::vector<std::pair<std::string, std::string>> expected = {{"0", "350"},
                                                                 {"5", "295"},
                                                                 {"1", "185"},
                                                                 {"2", "520"},
                                                                 {"4", "275"}};
    EXPECT_EQ(pins_of(page), expected);
  }
}

TEST(AirbnbSearch, EmptyFiltersStillWriteThePillRow) {
  SearchData d = search::builtin_search();
  d.filters = {};
  std::string page = body_of(page_of(d));
  // The row element stays even when there is no pill to put in it.
  EXPECT_THAT(page, HasSubstr(" guests</p><div class=\"flex flex-wrap gap-2\"></div></div>"));
}

TEST(AirbnbSearch, CardCountsAndNumbers) {
  struct Case {
    // The field types set the limits used below: 255 is the largest 8-bit count and 4294967295 the
    // largest 32-bit one.
    std::uint8_t beds, baths;
    std::uint32_t reviews, price;
    std::string facts, reviews_text, price_text;
  };
  // Only a count of exactly one is singular, so zero gives "0 beds" and "0 baths". The review text
  // has no singular and reads "1 reviews". The largest values must be written in full as unsigned
  // numbers, without a sign or grouping.
  const Case cases[] = {
      {0, 1, 1, 0, "K · 0 beds · 1 bath", "(1 reviews)", "$0</span> night"},
      {255, 0, 0, 4294967295u, "K · 255 beds · 0 baths", "(0 reviews)", "$4294967295</span> night"},
      {1, 2, 4294967295u, 1, "K · 1 bed · 2 baths", "(4294967295 reviews)", "$1</span> night"},
  };
  for (const Case& c : cases) {
    // The listing takes price before reviews and both before beds and baths, while Case lists
    // beds, baths, reviews, price. Fields passed in the wrong order would still compile.
    SearchListing l{"T", "L", "new", "K", "/i.jpg", c.price, c.reviews, c.beds, c.baths};
    std::string card =
        html([&](auto& cx) { search::render_search_result_card(18446744073709551615ull, l, "hidden", "", cx); });
    SCOPED_TRACE(card);
    // The index passed above is the largest unsigned 64-bit value, 2 to the power of 64 minus 1.
    EXPECT_THAT(card, HasSubstr("data-map-index=\"18446744073709551615\""));
    EXPECT_THAT(card, HasSubstr(">" + c.facts + "</p>"));
    EXPECT_THAT(card, HasSubstr(c.reviews_text));
    EXPECT_THAT(card, HasSubstr(c.price_text));
    // The rating is text and is shown as given, so a word works as well as a number.
    EXPECT_THAT(card, HasSubstr("<span>new</span>"));
    EXPECT_THAT(card, HasSubstr("<span class=\"hidden\"></span>"));
  }
}

TEST(AirbnbSearch, HostileTextsAreEscapedEverywhereAndNothingIsDropped) {
  const std::string_view filters[] = {"<b>", "a & \"b\""};
  const SearchListing listings[] = {
      {"Tom & \"Jerry\" <House>", "</p><script>x</script>", "<5>", "A&B's", "/i.jpg?x=\"1\"&y=<2>", 1, 2, 3, 4},
  };
  // The explicit length 8 keeps the text after the zero byte: F, e, b, zero, space, <, 1, >. Built
  // from the bare literal, the view would end after "Feb".
  SearchData d{"A & B </title><script>", "<sub> & 'x'", std::string_view("Feb\0 <1>", 8), filters, listings};
  std::string page = page_of(d);
  EXPECT_THAT(page, HasSubstr("<title>A &amp; B &lt;/title&gt;&lt;script&gt; | Airbnb</title>"));
  std::string body = body_of(page);
  EXPECT_THAT(body, HasSubstr(">A &amp; B &lt;/title&gt;&lt;script&gt;</h1>"));
  EXPECT_THAT(body, HasSubstr(">&lt;sub&gt; &amp; 'x'</p>"));
  // The zero byte comes out as U+FFFD, whose UTF-8 form is EF BF BD, and the text behind it is
  // kept.
  EXPECT_THAT(body, HasSubstr(">1 stays · Feb\xEF\xBF\xBD &lt;1&gt;</p>"));
  EXPECT_THAT(body, HasSubstr(">&lt;b&gt;</button>"));
  EXPECT_THAT(body, HasSubstr(">a &amp; \"b\"</button>"));
  // The title: ampersand escaped and quote kept in the heading, both escaped in the alt.
  EXPECT_THAT(body, HasSubstr(">Tom &amp; \"Jerry\" &lt;House&gt;</h3>"));
  EXPECT_THAT(body, HasSubstr("alt=\"Tom &amp; &quot;Jerry&quot; &lt;House&gt;\""));
  // In an attribute the double quote is escaped along with the ampersand and the angle brackets. A
  // raw quote would end the src value early.
  EXPECT_THAT(body, HasSubstr("src=\"/i.jpg?x=&quot;1&quot;&amp;y=&lt;2&gt;\""));
  EXPECT_THAT(body, HasSubstr(">&lt;/p&gt;&lt;script&gt;x&lt;/script&gt;</p>"));
  // The four numbers of the record are price 1, reviews 2, beds 3 and baths 4, which gives this
  // facts line.
  EXPECT_THAT(body, HasSubstr(">A&amp;B's · 3 beds · 4 baths</p>"));
  EXPECT_THAT(body, HasSubstr("<span>&lt;5&gt;</span>"));
  EXPECT_THAT(body, Not(HasSubstr("<script>")));
  // The length is given here too. A plain "\0" literal would act as an empty string, which every
  // text contains, and the check could not pass.
  EXPECT_THAT(body, Not(HasSubstr(std::string_view("\0", 1))));
}

TEST(AirbnbSearch, BadgeClassIsAnAttributeValue) {
  const SearchListing& l = search::SEARCH_LISTINGS[0];
  const std::string card = html([&](auto& cx) { search::render_search_result_card(2, l, "a\" onclick=\"x", "<i>", cx); });
  // The quotes inside the class stay part of its value, so no onclick attribute comes into being.
  // The badge text is escaped as ordinary text.
  EXPECT_THAT(card, HasSubstr("<span class=\"a&quot; onclick=&quot;x\">&lt;i&gt;</span>"));
}

// The page writes its two badges through the fixed form of the card: the same bytes as the
// card given the badge's class and text, for any listing.
TEST(AirbnbSearch, FixedBadgeCardsMatchTheGivenBadge) {
  // A real listing, one whose texts need escaping and whose counts are extreme, and one with empty
  // texts and zeros.
  const SearchListing listings[] = {
      search::SEARCH_LISTINGS[0],
      {"Tom & \"Jerry\" <House>", "</p><x>", "<5>", "A&B's", "/i.jpg?x=\"1\"&y=<2>", 4294967295u, 0, 255, 1},
      {},
  };
  for (const SearchListing& l : listings) {
    SCOPED_TRACE(l.title);
    // The position is the same on both sides, so the only difference is whether the badge comes
    // from the template argument or from the parameters.
    EXPECT_EQ(html([&](auto& cx) { search::render_search_result_card<search::detail::kFavoriteBadge>(4, l, cx); }),
              html([&](auto& cx) { search::render_search_result_card(4, l, air::kBadgeClass, "Guest favorite", cx); }));
    EXPECT_EQ(html([&](auto& cx) { search::render_search_result_card<search::detail::kHiddenBadge>(7, l, cx); }),
              html([&](auto& cx) { search::render_search_result_card(7, l, "hidden", "", cx); }));
  }
}

// --- writers --------------------------------------------------------------------------

TEST(AirbnbSearch, BothWritersGiveIdenticalBytes) {
  const std::string_view filters[] = {"<f>"};
  const SearchListing listings[] = {{"A & B", "<L>", "\"r\"", "k", "/a?b&c", 4294967295u, 0, 255, 1}};
  // The built-in record, one whose texts need escaping, and an empty one without filters or
  // listings.
  for (const SearchData& data : {search::builtin_search(), SearchData{"t&", "s<", "i>", filters, listings}, SearchData{}})
    expect_writers_agree([](auto& w, const SearchData& d) { search::render_into(w, d); }, data);
  ByteBuf vec;
  search::render_into(vec, search::builtin_search());
  // The call without arguments must equal the built-in record rendered into a buffer by hand.
  EXPECT_EQ(search::render().view(), vec.view());
}

// A record that owns its strings and lists (as one read from JSON does) is rendered
// through the same borrowed view as the built-in tables.
TEST(AirbnbSearch, OwnedRecordIsViewedLikeTheBuiltInTables) {
  // Same fields in the same order as SearchListing, but with strings that own their text.
  struct ListingOwned {
    std::string title, location, rating, property_type, image;
    std::uint32_t price_per_night, reviews_count;
    std::uint8_t beds, baths;
  };
  const SearchData builtin = search::builtin_search();
  std::string title(builtin.title), subtitle(builtin.subtitle), stay_info(builtin.stay_info);
  std::vector<std::string> filters(builtin.filters.begin(), builtin.filters.end());
  std::vector<ListingOwned> listings;
  for (const SearchListing& l : builtin.listings)
    listings.push_back({std::string(l.title), std::string(l.location), std::string(l.rating), std::string(l.property_type),
                        std::string(l.image), l.price_per_night, l.reviews_count, l.beds, l.baths});

  // The views are made only once the owning vectors are complete. Adding more strings afterwards
  // could move them in memory and leave these views pointing at the old place.
  std::vector<std::string_view> filter_views(filters.begin(), filters.end());
  std::vector<SearchListing> listing_views;
  for (const ListingOwned& l : listings)
    listing_views.push_back(
        {l.title, l.location, l.rating, l.property_type, l.image, l.price_per_night, l.reviews_count, l.beds, l.baths});
  PageWriter writer;
  search::render_into(writer, SearchData{title, subtitle, stay_info, filter_views, listing_views});
  // Taking the text out uses up the writer, hence the move. The other side is rendered from the
  // built-in tables.
  EXPECT_EQ(std::move(writer).into_string().view(), search::render().view());
}

TEST(AirbnbSearch, ManyResultsSpanSeveralBlocks) {
  std::vector<SearchListing> many;
  // The six built-in listings repeat in turn, so entry 6 is listing 0 again.
  for (int i = 0; i < 400; ++i) many.push_back(search::SEARCH_LISTINGS[static_cast<std::size_t>(i) % 6]);
  const std::string page =
      expect_writers_agree([](auto& w, const SearchData& d) { search::render_into(w, d); }, with_listings(many));
  // Guards the test's own premise: the page must be longer than two blocks. If the block size grew
  // beyond that, this would fail and more listings would be needed.
  ASSERT_GT(page.size(), 2 * PageWriter::kBlockSize);
  EXPECT_THAT(page, HasSubstr(">400 stays · "));
}

// --- exact markup ---------------------------------------------------------------------
// Whole pieces byte for byte, so that a slip in any fixed chunk (an attribute, a class, an
// icon) shows up, not only in the values the other tests look for.

TEST(AirbnbSearch, SummaryMarkupIsExact) {
  const std::string expected = std::string(
      R"qv(<div class="air-shell pt-8 pb-5">)qv"
      R"qv(<p class="mb-2 text-sm font-medium text-[var(--air-muted)]">Entire homes and unique stays</p>)qv"
      R"qv(<h1 class="mb-1 text-[32px] font-semibold tracking-[-0.04em] text-[#222]">Malibu — Vacation Rentals</h1>)qv"
      R"qv(<p class="mb-5 text-sm text-[var(--air-muted)]">6 stays · Feb 15–22 · 2 guests</p>)qv"
      R"qv(<div class="flex flex-wrap gap-2">)qv"
      R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">Price</button>)qv"
      R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">Type of place</button>)qv"
      R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">Rooms and beds</button>)qv"
      R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">Amenities</button>)qv"
      R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">Book instantly</button>)qv"
      R"qv(</div></div>)qv");
  EXPECT_EQ(html([](auto& cx) { return search::render_search_summary(search::builtin_search(), cx); }), expected);
}

TEST(AirbnbSearch, ResultCardMarkupIsExact) {
  const std::string even = search_card({.index = "0",
                                        .src = "/images/airbnb/bedroom.jpg",
                                        .alt = "Malibu Beach House",
                                        .badge_span = std::string(kBadgeOpen) + "Guest favorite</span>",
                                        .facts = "Entire home · 3 beds · 2 baths",
                                        .title = "Malibu Beach House",
                                        .location = "Malibu, California",
                                        .rating = "4.92",
                                        .reviews = "128",
                                        .price = "$350"});
  const std::string odd = search_card({.index = "1",
                                       .src = "/images/airbnb/deck-wine.jpg",
                                       .alt = "Santa Monica Studio",
                                       .badge_span = R"qv(<span class="hidden"></span>)qv",
                                       .facts = "Entire guest suite · 1 bed · 1 bath",
                                       .title = "Santa Monica Studio",
                                       .location = "Santa Monica, California",
                                       .rating = "4.87",
                                       .reviews = "94",
                                       .price = "$185"});
  std::string page = body_of(search::render().view());
  std::size_t first = page.find(kCardOpen);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(page.substr(first, even.size()), even);
  // The second card is read from exactly where the first one ends, so extra bytes between the two
  // would also fail.
  EXPECT_EQ(page.substr(first + even.size(), odd.size()), odd);
}

TEST(AirbnbSearch, ResultsSectionMarkupIsExact) {
  const std::string empty = std::string(
      R"qv(<div class="air-shell pb-8">)qv"
      R"qv(<div class="grid grid-cols-1 gap-8 xl:grid-cols-[minmax(0,58%)_minmax(360px,42%)]">)qv"
      R"qv(<div class="divide-y divide-[var(--air-line)]"></div><div class="hidden xl:block">)qv"
      R"qv(<div class="air-map sticky top-24 h-[calc(100vh-8rem)] overflow-hidden rounded-[24px] border border-[var(--air-line)]">)qv"
      R"qv(<div class="absolute left-[18%] top-[18%] h-36 w-52 rounded-full bg-white/45 blur-3xl"></div>)qv"
      R"qv(<div class="absolute inset-0 opacity-40">)qv"
      R"qv(<svg viewBox="0 0 600 900" class="h-full w-full" xmlns="http://www.w3.org/2000/svg" aria-hidden="true">)qv"
      R"qv(<path d="M32 160C170 70 300 112 372 184c84 84 172 108 196 186 30 98-34 184-110 232-122 76-230 34-316 92-80 54-118 138-118 138" fill="none" stroke="#d7d2c7" stroke-width="20" stroke-linecap="round"/>)qv"
      R"qv(<path d="M110 94c56 46 116 66 166 62 74-6 98 18 158 74" fill="none" stroke="#cfd7cb" stroke-width="16" stroke-linecap="round"/>)qv"
      R"qv(<path d="M420 530c18 48 18 106-4 162" fill="none" stroke="#d7d2c7" stroke-width="14" stroke-linecap="round"/>)qv"
      R"qv(</svg></div>)qv"
      R"qv(<div class="absolute bottom-5 left-5 rounded-full bg-[#222] px-5 py-3 text-sm font-semibold text-white shadow-lg">Show map</div>)qv"
      R"qv(</div></div></div></div>)qv");
  // Without listings there are no cards and no pins, which leaves just the fixed frame of the
  // section to compare.
  EXPECT_EQ(html([](auto& cx) { return search::render_search_results(with_listings({}), cx); }), empty);
  // The built-in results end with the five pins and the map label.
  const std::string pins_and_label = std::string(
      R"qv(<button class="air-price-pin left-[20%] top-[24%]" data-map-pin="0" type="button">$350</button>)qv"
      R"qv(<button class="air-price-pin left-[58%] top-[19%]" data-map-pin="5" type="button">$295</button>)qv"
      R"qv(<button class="air-price-pin left-[50%] top-[41%]" data-map-pin="1" type="button">$185</button>)qv"
      R"qv(<button class="air-price-pin left-[26%] top-[56%]" data-map-pin="2" type="button">$520</button>)qv"
      R"qv(<button class="air-price-pin left-[64%] top-[63%]" data-map-pin="4" type="button">$275</button>)qv"
      R"qv(<div class="absolute bottom-5 left-5 rounded-full bg-[#222] px-5 py-3 text-sm font-semibold text-white shadow-lg">Show map</div>)qv"
      R"qv(</div></div></div></div>)qv");
  std::string results = html([](auto& cx) { return search::render_search_results(search::builtin_search(), cx); });
  // The expected text begins with the end of the map drawing, so nothing may stand before the
  // first pin either.
  EXPECT_THAT(results, EndsWith("</svg></div>" + pins_and_label)) << results;
}

// --- Markdown twin --------------------------------------------------------------------

TEST(AirbnbSearchMarkdown, LineByLine) {
  std::vector<std::string> expected = {
      "# Malibu — Vacation Rentals", "", "6 stays · Feb 15–22 · 2 guests", "", "---", "",
  };
  struct Entry {
    const char* heading;
    const char* facts;
    const char* price;
  };
  const Entry entries[] = {
      {"### 1. Malibu Beach House", "Entire home · 3 beds · 2 baths", "$350/night · ★4.92 (128 reviews)"},
      {"### 2. Santa Monica Studio", "Entire guest suite · 1 beds · 1 baths", "$185/night · ★4.87 (94 reviews)"},
      {"### 3. Pacific Palisades Villa", "Entire villa · 5 beds · 4 baths", "$520/night · ★4.95 (67 reviews)"},
      {"### 4. Topanga Canyon Cabin", "Entire cabin · 2 beds · 1 baths", "$210/night · ★4.89 (156 reviews)"},
      {"### 5. Venice Beach Loft", "Entire loft · 2 beds · 2 baths", "$275/night · ★4.78 (203 reviews)"},
      {"### 6. Malibu Airstream Suite", "Tiny home · 1 beds · 1 baths", "$295/night · ★4.80 (247 reviews)"},
  };
  // An entry takes six lines: heading, blank, facts, price, link, blank. The number in the heading
  // counts from 1, while the card index in the page counts from 0. Bed and bath counts keep the
  // plural here, as in "1 beds · 1 baths".
  for (const Entry& e : entries) {
    expected.push_back(e.heading);
    expected.push_back("");
    expected.push_back(e.facts);
    expected.push_back(e.price);
    expected.push_back("[View listing](/showcase/airbnb/qovi/listing)");
    expected.push_back("");
  }
  expected.push_back("");  // the text ends with two line feeds
  EXPECT_EQ(lines_of(search::render_md().view()), expected);
}

TEST(AirbnbSearchMarkdown, BlankLinesAreNotDoubled) {
  // A summary that already ends with a blank line needs no second one; a record without
  // results still has its rule.
  SearchData d{"T", "", "info\n\n", {}, {}};
  // The information already ends with two line feeds, so the rule follows without another blank
  // line.
  EXPECT_EQ(search::detail::render_md(d).view(), "# T\n\n0 stays · info\n\n---\n\n");
  SearchData single_lf{"T", "", "info\n", {}, {}};
  // A single line feed does not count as a blank line. The two separating line feeds are added in
  // full, which makes three before the rule.
  EXPECT_EQ(search::detail::render_md(single_lf).view(), "# T\n\n0 stays · info\n\n\n---\n\n");
}

}  // namespace airbnb_search_test
