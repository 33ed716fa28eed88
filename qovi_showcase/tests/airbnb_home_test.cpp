// The rental home page: built-in texts and prices, rails and cards, records with unusual
// shapes, hostile texts, both writers, and the Markdown twin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/home/experience_card.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/home/home_card.hpp"
#include "qovi_showcase/src/airbnb/home/service_card.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "airbnb_markup.hpp"

namespace airbnb_home_test {

using namespace airbnb_markup;
using namespace qovi_test;

using namespace qovi_showcase_test;

namespace air = qovi_showcase::airbnb;
namespace home = qovi_showcase::airbnb::home;
using home::BorrowedHome;
using home::HomeListing;
using home::HomeSection;

// Renders a caller's record through the ByteBuf form of render_into and returns a copy as a
// string. BorrowedHome only borrows its tables, so the arrays behind it must live until this call
// returns; the result no longer depends on them.
std::string page_of(const BorrowedHome& data) {
  ByteBuf out;
  home::render_into(out, data);
  return out.str();
}

// A card of a rail, as the page must show it.
struct RailCard {
  // The badge, the lines and the rating are pasted into the expected markup as they stand, so a
  // text with an ampersand or angle bracket would have to be given here already escaped.
  std::string_view href, src, alt, badge, title_line, second_line, price_line, rating;
};
std::string rail_card(const RailCard& c) {
  // Home, experience and service cards share this one skeleton and differ only in the eight fields
  // of RailCard, so a change to the skeleton makes the exact-markup checks of the three kinds fail
  // together.
  return std::string(R"qv(<a href=")qv") + std::string(c.href) +
         R"qv(" class="home-rail-card group">)qv"
         R"qv(<div class="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">)qv" +
         card_image(c.src, c.alt) + std::string(kBadgeOpen) + std::string(c.badge) + "</span>" +
         std::string(kHeartButton) +
         R"qv(</div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">)qv" +
         std::string(c.title_line) + R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">)qv" +
         std::string(c.second_line) +
         R"qv(</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]"><span>)qv" +
         std::string(c.price_line) +
         R"qv(</span><svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="#FF385C">)qv" +
         std::string(kStarPath) + "</svg><span>" + std::string(c.rating) + "</span></p></div></a>";
}

// Experience and service cards carry the same class but link to /showcase/airbnb/qovi/search, so
// counting this whole opening tag counts home cards alone, while counting the class takes in the
// cards of the three kinds.
constexpr std::string_view kHomeCardOpen = "<a href=\"/showcase/airbnb/qovi/listing\" class=\"home-rail-card group\">";

// --- the built-in page ---------------------------------------------------------------

TEST(AirbnbHome, BuiltInPageIsOneBlockFromDoctypeToBodyEnd) {
  ByteBuf page = home::render();
  std::string_view html = page.view();
  EXPECT_THAT(html, StartsWith("<!DOCTYPE html>"));
  EXPECT_THAT(html, HasSubstr("<title>Airbnb - Vacation Rentals, Cabins, Beach Houses</title>"));
  std::string tail = footer_band() + "</body></html>";
  EXPECT_THAT(html, EndsWith(tail));
  // The page fits the first block, which is handed over as it is.
  EXPECT_EQ(page.capacity(), PageWriter::kBlockSize);
  EXPECT_LT(page.size(), PageWriter::kBlockSize);
  // No top bar of the other pages: the home page writes its own header.
  EXPECT_EQ(count(body_of(html), "air-topbar-inner"), 0u);
  EXPECT_EQ(count(html, air::kAirLogoMarkSvg), 1u);
  EXPECT_EQ(count(html, air::kAirGlobeIconSvg), 1u);
}

TEST(AirbnbHome, FirstCardShowsTheFirstListingWithItsTwoNightPrice) {
  // render() returns a temporary that dies at the end of this statement, so the body is kept as a
  // std::string. A view kept here would point at freed memory in the searches below.
  std::string page = body_of(home::render().view());
  std::size_t start = page.find(kHomeCardOpen);
  ASSERT_NE(start, std::string::npos);
  // The card runs from its opening tag to the first closing anchor tag; the 4 added is the length
  // of that tag, which keeps it in the slice for the EndsWith check. This works because a card
  // holds no anchor inside another.
  std::string card = page.substr(start, page.find("</a>", start) + 4 - start);
  EXPECT_THAT(card, HasSubstr("alt=\"Malibu Beach House\""));
  EXPECT_THAT(card, HasSubstr("src=\"/images/airbnb/bedroom.jpg\""));
  EXPECT_THAT(card, HasSubstr(">Guest favorite</span>"));
  EXPECT_THAT(card, HasSubstr(">Malibu Beach House</p>"));
  EXPECT_THAT(card, HasSubstr(">Entire home</p>"));
  EXPECT_THAT(card, HasSubstr("<span>$700 for 2 nights</span>"));
  EXPECT_THAT(card, EndsWith("<span>4.92</span></p></div></a>"));
  EXPECT_THAT(card, Not(HasSubstr("Malibu, California")));  // no location on a home card
}

TEST(AirbnbHome, HomesPanelRailsShowTheirListingsInOrder) {
  std::string page = body_of(home::render().view());
  // The two markers fit home cards only: experience and service prices start with "From $" and end
  // in other words. The values come back in page order, so one comparison checks the order of the
  // rails and of the cards within them. Doubling the nightly prices 350, 185, 520, 210, 275 and
  // 295 gives the six amounts below.
  std::vector<std::string> prices = values_between(page, "<span>$", " for 2 nights</span>");
  // Three rails of seven cards; each rail's seventh card repeats its first.
  std::vector<std::string> expected = {
      "700",  "370", "1040", "420", "550",  "590", "700",   // 0 1 2 3 4 5 0
      "1040", "550", "370",  "590", "420",  "700", "1040",  // 2 4 1 5 3 0 2
      "590",  "700", "370",  "550", "1040", "420", "590",   // 5 0 1 4 2 3 5
  };
  EXPECT_EQ(prices, expected);
  // The heading markup is the same in the three panels, so this list takes in the rails of homes,
  // then experiences, then services. Panels that are not active are still written in full.
  std::vector<std::string> titles =
      values_between(page, "<h2 class=\"text-[28px] font-semibold tracking-[-0.03em] text-[#222]\">", "</h2>");
  std::vector<std::string> expected_titles = {"Popular homes in Los Angeles", "Featured hotels in Los Angeles",
                                              "Stay by the beach in Malibu",  "Book experiences led by locals",
                                              "Food, movement, and culture",  "Services for your stay",
                                              "Top-rated service pros nearby"};
  EXPECT_EQ(titles, expected_titles);
}

TEST(AirbnbHome, SubtitleParagraphOnlyForRailsThatHaveOne) {
  std::string page = body_of(home::render().view());
  const std::string sub = "<p class=\"mt-1 text-[15px] text-[var(--air-muted)]\">";
  // Two homes rails with a subtitle; the four experience and service rails always write it.
  EXPECT_EQ(count(page, sub), 2u + 4u);
  std::size_t first_rail = page.find("Popular homes in Los Angeles</h2>");
  std::size_t second_rail = page.find("Featured hotels in Los Angeles</h2>");
  // Stops the test if the first heading is missing: find would give npos, and substr from npos
  // throws. The slice ends at the second heading, and a subtitle follows its heading, so the
  // second rail's paragraph cannot fall into it.
  ASSERT_LT(first_rail, second_rail);
  EXPECT_THAT(page.substr(first_rail, second_rail - first_rail), Not(HasSubstr(sub)));
  EXPECT_THAT(page, HasSubstr(sub + "A collection of independent and handpicked hotels</p>"));
}

TEST(AirbnbHome, RailIdsBindScrollButtonsToTheirContainers) {
  std::string page = body_of(home::render().view());
  for (std::string id : {"homes-rail-0", "homes-rail-1", "homes-rail-2", "experiences-rail-0", "experiences-rail-1",
                         "services-rail-0", "services-rail-1"}) {
    SCOPED_TRACE(id);
    // The closing quote is part of the searched text, so homes-rail-1 cannot be found inside a
    // longer id such as homes-rail-10. Both buttons name the container by this id, so a mismatch
    // in one of the three places would leave a button without its rail.
    EXPECT_EQ(count(page, "data-rail-prev=\"" + id + "\""), 1u);
    EXPECT_EQ(count(page, "data-rail-next=\"" + id + "\""), 1u);
    EXPECT_EQ(count(page, "<div class=\"home-rail\" id=\"" + id + "\">"), 1u);
  }
  EXPECT_EQ(count(page, "homes-rail-3"), 0u);
  EXPECT_EQ(count(page, "experiences-rail-2"), 0u);
}

TEST(AirbnbHome, ExperienceAndServiceCardsAreDerivedFromListings) {
  std::string page = body_of(home::render().view());
  EXPECT_EQ(count(page, "Design walk inspired by "), 14u);
  EXPECT_EQ(count(page, "Private service for "), 14u);
  EXPECT_EQ(count(page, kHomeCardOpen), 21u);
  // First cards of the first rails (listing 1 and listing 2).
  std::vector<std::string> guests = values_between(page, "Design walk inspired by ", "</p>");
  ASSERT_EQ(guests.size(), 14u);
  EXPECT_EQ(guests[0], "Santa Monica, California");
  std::vector<std::string> guest_prices = values_between(page, "<span>From $", " per guest</span>");
  // A guest pays half the nightly price, rounded down, plus 42. The first rail shows listings 1 3
  // 5 0 2 4 1 and the second 4 2 0 5 1 3 4: listing 3 costs 210, so 105 + 42 = 147, and listing 5
  // costs 295, so 147 + 42 = 189.
  std::vector<std::string> expected_guest = {"134", "147", "189", "217", "302", "179", "134",
                                             "179", "302", "217", "189", "134", "147", "179"};
  EXPECT_EQ(guest_prices, expected_guest);
  std::vector<std::string> services = values_between(page, "Private service for ", "</p>");
  ASSERT_EQ(services.size(), 14u);
  EXPECT_EQ(services[0], "Pacific Palisades Villa");
  std::vector<std::string> visit_prices = values_between(page, "<span>From $", " per visit</span>");
  // A visit costs half the nightly price, rounded down, plus 65. The rails show listings 2 5 3 1 4
  // 0 2 and 3 0 4 1 5 2 3: listing 4 costs 275, so 137 + 65 = 202.
  std::vector<std::string> expected_visit = {"325", "212", "170", "157", "202", "240", "325",
                                             "170", "240", "202", "157", "212", "325", "170"};
  EXPECT_EQ(visit_prices, expected_visit);
  // Experience cards show a fixed 4.95 and service cards a fixed 5.0, whatever the listing's own
  // rating. The villa is rated 4.95 as well and appears once, twice and once in the three homes
  // rails, hence the four added here.
  EXPECT_EQ(count(page, "<span>4.95</span></p></div></a>"), 14u + 4u);  // + the villa's four home cards
  EXPECT_EQ(count(page, "<span>5.0</span></p></div></a>"), 14u);
  EXPECT_EQ(count(page, ">Most loved</span>"), 14u);
  EXPECT_EQ(count(page, ">Top rated</span>"), 14u);
  EXPECT_EQ(count(page, ">Hosted experience</p>"), 14u);
  EXPECT_EQ(count(page, ">Professional service</p>"), 14u);
}

TEST(AirbnbHome, HeaderHasTabsSearchBarAndPopover) {
  std::string page = body_of(home::render().view());
  // Each tab is written twice, once in the navigation for wide screens and once in the row for
  // narrow ones, so its counts come in pairs. The narrow row has no role or aria-selected
  // attributes, so aria-selected is true just once.
  EXPECT_EQ(count(page, "data-home-mode=\"homes\""), 2u);
  EXPECT_EQ(count(page, "class=\"home-mode-tab active\""), 2u);
  EXPECT_EQ(count(page, "aria-selected=\"true\""), 1u);
  EXPECT_EQ(count(page, "class=\"home-mode-media\" loading=\"eager\""), 6u);
  EXPECT_EQ(count(page, "<span class=\"home-search-divider\"></span>"), 2u);
  EXPECT_THAT(page, HasSubstr("<button class=\"home-search-segment active\" data-search-field=\"where\" "
                              "data-default=\"Search destinations\" type=\"button\"><span class=\"home-search-label\">Where"
                              "</span><span class=\"home-search-value\">Search destinations</span></button>"));
  EXPECT_EQ(count(page, "id=\"home-search-popover\""), 1u);
  EXPECT_THAT(page,
              HasSubstr("<main class=\"bg-white\"><div class=\"home-mode-panel active\" data-home-panel=\"homes\">"));
}

// --- cards and rails in isolation ----------------------------------------------------

TEST(AirbnbHome, CardPricesFromNightlyPrices) {
  struct Case {
    std::uint32_t nightly;
    std::string two_nights, per_guest, per_visit;
  };
  // Two nights are computed in 64 bits: a large nightly price is not shown wrapped.
  const Case cases[] = {
      {0, "0", "42", "65"},
      {185, "370", "134", "157"},
      {350, "700", "217", "240"},
      {520, "1040", "302", "325"},
      {2147483648u, "4294967296", "1073741866", "1073741889"},
      {4294967295u, "8589934590", "2147483689", "2147483712"},
  };
  // 2147483648 is the smallest price whose double does not fit in 32 bits: a 32-bit product would
  // show 0 instead of 4294967296. The derived prices halve before adding, so even 4294967295 gives
  // 2147483647 + 42 = 2147483689, which fits. At 185 the half is 92, which shows the rounding
  // down.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nightly);
    HomeListing l{"T", "L", c.nightly, "4.9", "Entire home", "/i.jpg"};
    // render_home_card takes the two-night total as an argument and does no doubling itself, so
    // the caller must pass two_night_total of the same listing. The derived cards work out their
    // price from the listing.
    std::string card =
        html([&](auto& cx) { return home::render_home_card(l, home::two_night_total(l.price_per_night), cx); });
    EXPECT_THAT(card, HasSubstr("<span>$" + c.two_nights + " for 2 nights</span>"));
    std::string exp = html([&](auto& cx) { return home::render_experience_card(l, cx); });
    EXPECT_THAT(exp, HasSubstr("<span>From $" + c.per_guest + " per guest</span>"));
    std::string svc = html([&](auto& cx) { return home::render_service_card(l, cx); });
    EXPECT_THAT(svc, HasSubstr("<span>From $" + c.per_visit + " per visit</span>"));
  }
}

TEST(AirbnbHome, CardTextsEmptyAndUnread) {
  // Empty fields keep their elements: property type and rating give an empty paragraph and an
  // empty span, so the card's structure does not depend on its data. The ampersand must come out
  // escaped both in the text and in the alt attribute.
  HomeListing l{"Sun & Sea", "Rock & Roll <Bay>", 100, "", "", "/i.jpg"};
  std::string card = html([&](auto& cx) { return home::render_home_card(l, 200, cx); });
  EXPECT_THAT(card, HasSubstr("alt=\"Sun &amp; Sea\""));
  EXPECT_THAT(card, HasSubstr(">Sun &amp; Sea</p>"));
  EXPECT_THAT(card, HasSubstr("text-[var(--air-muted)]\"></p>"));    // empty property type
  EXPECT_THAT(card, EndsWith("</svg><span></span></p></div></a>"));  // empty rating
  std::string exp = html([&](auto& cx) { return home::render_experience_card(l, cx); });
  EXPECT_THAT(exp, HasSubstr("Design walk inspired by Rock &amp; Roll &lt;Bay&gt;</p>"));
  std::string svc = html([&](auto& cx) { return home::render_service_card(l, cx); });
  EXPECT_THAT(svc, HasSubstr("Private service for Sun &amp; Sea</p>"));
  EXPECT_THAT(svc, HasSubstr("alt=\"Sun &amp; Sea\""));
  // Rating and property type never reach the derived cards.
  HomeListing other = l;
  // These two fields get values that differ from the fixed texts of the derived cards, so equal
  // bytes show that neither field is read into them.
  other.rating = "1.0";
  other.property_type = "Castle";
  EXPECT_EQ(exp, html([&](auto& cx) { return home::render_experience_card(other, cx); }));
  EXPECT_EQ(svc, html([&](auto& cx) { return home::render_service_card(other, cx); }));
}

TEST(AirbnbHome, IndexesWrapAroundTheListingTable) {
  // Indexes are taken modulo the six listings rather than rejected: 6 gives 0, 13 gives 1 and 8
  // gives 2. The array must outlive rail, which refers to it without copying.
  const std::uint64_t indexes[] = {6, 13, 8, 1, 3, 5, 0, 2, 4, 1, UINT64_MAX};
  HomeSection rail{"R", "", indexes};
  // The variable hides the helper of the same name even inside its own initializer, hence the
  // qualified qovi_test::html.
  std::string html = qovi_test::html([&](auto& cx) {
    return home::render_experience_rail(rail, "r", std::span<const HomeListing>(home::HOME_LISTINGS), cx);
  });
  std::vector<std::string> places = values_between(html, "Design walk inspired by ", "</p>");
  const auto loc = [](std::size_t i) { return std::string(home::HOME_LISTINGS[i].location); };
  // UINT64_MAX % 6 == 3.
  std::vector<std::string> expected = {loc(0), loc(1), loc(2), loc(1), loc(3), loc(5),
                                       loc(0), loc(2), loc(4), loc(1), loc(3)};
  EXPECT_EQ(places, expected);
}

TEST(AirbnbHome, ExperienceRailFrameWithNoCards) {
  // With no indexes the rail writes heading, buttons and an empty container. The quote in the id
  // shows that the id is escaped in its three places: both buttons and the container. Unlike a
  // homes rail, this one writes the subtitle paragraph even when the text is empty.
  HomeSection rail{"Title", "", {}};
  std::string html = qovi_test::html([&](auto& cx) {
    return home::render_experience_rail(rail, "x\"y", std::span<const HomeListing>(home::HOME_LISTINGS), cx);
  });
  EXPECT_THAT(html, HasSubstr("Title</h2><p class=\"mt-1 text-[15px] text-[var(--air-muted)]\"></p></div>"));
  EXPECT_EQ(count(html, "x&quot;y"), 3u);
  EXPECT_EQ(count(html, "x\"y"), 0u);
  EXPECT_THAT(html, EndsWith("<div class=\"home-rail\" id=\"x&quot;y\"></div></section>"));
  // The services rail writes the very same frame.
  std::string services = qovi_test::html([&](auto& cx) {
    return home::render_service_rail(rail, "x\"y", std::span<const HomeListing>(home::HOME_LISTINGS), cx);
  });
  EXPECT_EQ(html, services);
}

TEST(AirbnbCardImage, SameBytesAsTheImageElement) {
  // The NUL case gives its length, 7, because a view made from the literal alone would stop at the
  // NUL. The literal after nbsp is split because the a of alt is a hex digit and would be read as
  // part of the \xA0 escape.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/images/airbnb/bedroom.jpg", "Malibu Beach House"},
      {"", ""},
      {"/x?a=1&b=\"2\"&c='3'", "<script>\"Tom\" & 'Jerry'</script>"},
      {std::string_view("nul\0src", 7),
       "nbsp\xC2\xA0"
       "alt"},
  };
  for (const auto& [src, alt] : cases) {
    SCOPED_TRACE(alt);
    // Writes the image from the chunk constants: fixed text through chunk, values through attr,
    // which escapes them. The result must equal what card_air_image builds, so the constants and
    // that function have to be changed together.
    const std::string written = html([&](auto& cx) {
      cx.chunk(air::kCardImageOpen);
      cx.attr(src);
      cx.chunk(air::kCardImageAlt);
      cx.attr(alt);
      cx.chunk(air::kCardImageTail);
    });
    EXPECT_EQ(written, html(air::card_air_image(src, alt)));
  }
}

// --- records of unusual shape --------------------------------------------------------

TEST(AirbnbHome, RecordWithNoSectionsGivesThreeEmptyPanels) {
  // The listings are there but no section refers to them. Each panel must still open and close its
  // shell; the first panel's opening comes with the header and would otherwise be left unclosed.
  BorrowedHome none{home::HOME_LISTINGS, {}, {}, {}};
  std::string page = body_of(page_of(none));
  EXPECT_THAT(page, HasSubstr("data-home-panel=\"homes\"><div class=\"air-shell py-10 md:py-12\"></div></div>"
                              "<div class=\"home-mode-panel\" data-home-panel=\"experiences\"><div class=\"air-shell py-10 "
                              "md:py-12\"></div></div><div class=\"home-mode-panel\" data-home-panel=\"services\"><div "
                              "class=\"air-shell py-10 md:py-12\"></div></div></main>" +
                              footer_band() + "</body></html>"));
  EXPECT_EQ(count(page, "<section class=\"home-rail-section\">"), 0u);
  EXPECT_EQ(count(page, "<button class=\"home-mode-tab"), 6u);  // the header is whole
}

TEST(AirbnbHome, EmptyListingTableWritesRailFramesWithoutCards) {
  // Sections that list indexes over no listings: no index can be reduced, so no card.
  BorrowedHome empty{{}, home::HOMES_SECTIONS, home::EXPERIENCES_SECTIONS, home::SERVICES_SECTIONS};
  std::string page = body_of(page_of(empty));
  // Three homes rails, two of experiences and two of services keep their headings and buttons
  // although there is nothing to show. Taking an index modulo an empty table would divide by zero,
  // so the cards have to be skipped before that step.
  EXPECT_EQ(count(page, "<section class=\"home-rail-section\">"), 7u);
  EXPECT_EQ(count(page, "class=\"home-rail-card"), 0u);
  EXPECT_EQ(count(page, "<div class=\"home-rail\" id=\"homes-rail-0\"></div></section>"), 1u);
  EXPECT_EQ(count(page, "<div class=\"home-rail\" id=\"services-rail-1\"></div></section>"), 1u);
  EXPECT_THAT(page, EndsWith("</body></html>"));
}

TEST(AirbnbHome, NineRailsEachGetTheirOwnId) {
  // The nine sections share the index list of the first built-in rail, and the same vector serves
  // the three panels. Nine is more than the built-in record has in a panel, so a list of ids sized
  // for the built-in rails would fail here.
  std::vector<HomeSection> nine(9, HomeSection{"Rail", "", home::HOMES_SECTIONS[0].listing_indexes});
  BorrowedHome data{home::HOME_LISTINGS, nine, nine, nine};
  std::string page = body_of(page_of(data));
  for (std::string prefix : {"homes-rail-", "experiences-rail-", "services-rail-"}) {
    for (int i = 0; i < 9; ++i) {
      std::string id = prefix + std::to_string(i);
      SCOPED_TRACE(id);
      // With both quotes in the searched text, homes-rail-1 matches as a whole value only; the
      // three hits are the two scroll buttons and the container.
      EXPECT_EQ(count(page, "\"" + id + "\""), 3u);
    }
  }
  EXPECT_EQ(count(page, "class=\"home-rail-card"), 27u * 7u);
}

TEST(AirbnbHome, RailIdFormsAnyPosition) {
  EXPECT_EQ(home::RailId("homes-rail-", 0).view(), "homes-rail-0");
  EXPECT_EQ(home::RailId("experiences-rail-", 7).view(), "experiences-rail-7");
  EXPECT_EQ(home::RailId("services-rail-", 12).view(), "services-rail-12");
  // The widest id for these prefixes: the 17 characters of the longest one and the 20 digits of
  // UINT64_MAX, 37 in all. Storage too short for that would cut the number here.
  EXPECT_EQ(home::RailId("experiences-rail-", UINT64_MAX).view(), "experiences-rail-18446744073709551615");
}

TEST(AirbnbHome, HostileTextsAreEscapedEverywhereAndNothingIsDropped) {
  // The length 8 counts the NUL in the middle; without it the string would end after Nul. The
  // listing only views this string, so it must outlive the record.
  const std::string nul_title = std::string("Nul\0here", 8);
  HomeListing listings[] = {
      {"<script>alert(\"t\")</script> & 'q'", "<img src=x onerror=y>", 100, "\"5\"<b>", "A&B <i>", "/x.jpg?a=1&b=\"2\""},
      {nul_title, "Loc", 1, "4", "Kind", "/y.jpg"},
  };
  const std::uint64_t idx[] = {0, 1};
  // The same section list serves the three panels, so a heading or subtitle escaped in one panel
  // but not in another gives a count below 3.
  HomeSection sections[] = {{"</h2><h1>Title & co", "<p>sub & 'x'</p>", idx}};
  BorrowedHome data{listings, sections, sections, sections};
  std::string page = body_of(page_of(data));
  // Card texts, home card.
  EXPECT_THAT(page, HasSubstr(">&lt;script&gt;alert(\"t\")&lt;/script&gt; &amp; 'q'</p>"));
  // Text and attribute values follow different rules: in text the quotes and apostrophes stay as
  // they are, while in an attribute they become character references. The ampersand and angle
  // brackets are escaped in both.
  EXPECT_THAT(page, HasSubstr("alt=\"&lt;script&gt;alert(&quot;t&quot;)&lt;/script&gt; &amp; &#39;q&#39;\""));
  EXPECT_THAT(page, HasSubstr("src=\"/x.jpg?a=1&amp;b=&quot;2&quot;\""));
  EXPECT_THAT(page, HasSubstr(">A&amp;B &lt;i&gt;</p>"));
  EXPECT_THAT(page, HasSubstr("<span>\"5\"&lt;b&gt;</span>"));
  // Derived cards.
  EXPECT_THAT(page, HasSubstr("Design walk inspired by &lt;img src=x onerror=y&gt;</p>"));
  EXPECT_THAT(page, HasSubstr("Private service for &lt;script&gt;alert(\"t\")&lt;/script&gt; &amp; 'q'</p>"));
  // Rail heading and subtitle in all three panels.
  EXPECT_EQ(count(page, ">&lt;/h2&gt;&lt;h1&gt;Title &amp; co</h2>"), 3u);
  EXPECT_EQ(count(page, ">&lt;p&gt;sub &amp; 'x'&lt;/p&gt;</p>"), 3u);
  // A NUL byte is replaced, not dropped, and does not cut the title short.
  EXPECT_THAT(page, HasSubstr(">Nul\xEF\xBF\xBDhere</p>"));
  // No raw markup from the data survived.
  EXPECT_THAT(page, Not(HasSubstr("<script>alert")));
  EXPECT_THAT(page, Not(HasSubstr("<img src=x")));
  EXPECT_THAT(page, Not(HasSubstr("<h1>Title")));
  // The view needs its length of 1: made from the literal alone it would be empty, and an empty
  // text is found in every string, so the check would fail for a good page.
  EXPECT_THAT(page, Not(HasSubstr(std::string_view("\0", 1))));
}

TEST(AirbnbHome, HomesRailIdIsEscapedInAllThreePlaces) {
  HomeSection rail{"A < B", "", home::HOMES_SECTIONS[0].listing_indexes};
  std::string html = qovi_test::html([&](auto& cx) {
    return home::render_homes_rail(rail, "r\"1", std::span<const HomeListing>(home::HOME_LISTINGS), cx);
  });
  EXPECT_EQ(count(html, "\"r&quot;1\""), 3u);
  EXPECT_THAT(html, HasSubstr(">A &lt; B</h2>"));
  EXPECT_EQ(count(html, kHomeCardOpen), 7u);
}

// The page checks each listing's texts once and copies those that need no escaping: every
// rail writes the bytes of its cards rendered one by one, for listings clean or not (also
// past the listings the page remembers), in any escape setting.
TEST(AirbnbHome, CheckedListingsGiveTheCardsOfUncheckedOnes) {
  std::vector<HomeListing> listings;
  // Each row puts its special characters into one field: ampersand, angle bracket, quotes and
  // apostrophe go through title, location, rating, property type and image, then titles take a
  // no-break space, other non-ASCII characters and a NUL. A rail that checked only some of the
  // fields would copy one of these rows raw.
  const HomeListing marked[] = {
      {"Sun & Sea", "Bay", 1, "4.9", "Home", "/a.jpg"},
      {"Loft", "<Bay>", 2, "4.9", "Home", "/a.jpg"},
      {"Loft", "Bay", 3, "\"5\"", "Home", "/a.jpg"},
      {"Loft", "Bay", 4, "4.9", "Rock's", "/a.jpg"},
      {"Loft", "Bay", 5, "4.9", "Home", "/a?b=1&c=2"},
      {"No\xC2\xA0"
       "break",
       "Bay", 6, "4.9", "Home", "/a.jpg"},
      {"Caf\xC3\xA9 \xC2\xA9", "Bay", 7, "4.9", "Home", "/a.jpg"},
      {std::string_view("Nul\0", 4), "Bay", 8, "4.9", "Home", "/a.jpg"},
  };
  for (std::size_t i = 0; i < 40; ++i) {
    // Positions 2, 7, 12 and so on up to 37 take the eight marked rows, one each: position 37
    // gives 37 / 5 = 7, the last row. A marked listing thus has plain neighbours on both sides,
    // and a result noted for the wrong listing shows.
    if (i % 5 == 2) {
      listings.push_back(marked[(i / 5) % std::size(marked)]);
    } else {
      listings.push_back(home::HOME_LISTINGS[i % home::HOME_LISTINGS.size()]);
    }
  }
  std::vector<std::uint64_t> indexes;
  // The run to 44 passes the 40 listings, so 40 to 44 wrap to 0 to 4 and show those a second time.
  // The indexes added after it repeat listings out of order, among them the marked 2, 7 and 37, so
  // both kinds are met again after their first check.
  for (std::uint64_t i = 0; i < 45; ++i) indexes.push_back(i);
  for (std::uint64_t i : {0u, 2u, 33u, 37u, 2u, 39u, 7u}) indexes.push_back(i);
  const HomeSection rail{"R", "S", indexes};
  // It has the same heading and subtitle as rail but no indexes, so its output is the frame that
  // the expected text is built around.
  const HomeSection frame_only{"R", "S", {}};
  const std::span<const HomeListing> table(listings);
  for (qovi_core::web::EscapeContext escape :
       {qovi_core::web::EscapeContext::Text, qovi_core::web::EscapeContext::Script}) {
    SCOPED_TRACE(static_cast<int>(escape));
    // Builds the expected rail from parts: the empty frame without its closing tags, then each
    // card rendered by its own html call, then the closing tags again. Cards rendered this way do
    // not draw on checks made earlier in a rail. The lambda does its own modulo, so indexes 40 to
    // 44 wrap as in the rail.
    const auto expected = [&](auto rail_of, auto card_of) {
      std::string frame = html([&](auto& cx) { rail_of(frame_only, cx); }, escape);
      std::string out = frame.substr(0, frame.size() - std::string_view("</div></section>").size());
      for (std::uint64_t i : indexes)
        out += html([&](auto& cx) { card_of(listings[i % listings.size()], cx); }, escape);
      return out + "</div></section>";
    };
    const auto homes = [&](const HomeSection& s, auto& cx) { home::render_homes_rail(s, "r", table, cx); };
    const auto experiences = [&](const HomeSection& s, auto& cx) { home::render_experience_rail(s, "r", table, cx); };
    const auto services = [&](const HomeSection& s, auto& cx) { home::render_service_rail(s, "r", table, cx); };
    EXPECT_EQ(html([&](auto& cx) { homes(rail, cx); }, escape), expected(homes, [](const HomeListing& l, auto& cx) {
                home::render_home_card(l, home::two_night_total(l.price_per_night), cx);
              }));
    EXPECT_EQ(html([&](auto& cx) { experiences(rail, cx); }, escape),
              expected(experiences, [](const HomeListing& l, auto& cx) { home::render_experience_card(l, cx); }));
    EXPECT_EQ(html([&](auto& cx) { services(rail, cx); }, escape),
              expected(services, [](const HomeListing& l, auto& cx) { home::render_service_card(l, cx); }));
  }
}

// --- writers --------------------------------------------------------------------------

TEST(AirbnbHome, BothWritersGiveIdenticalBytes) {
  // One listing under three indexes: 1 and 2 wrap to 0, so the same card appears three times. Its
  // price is the largest 32-bit value and its texts need escaping, so the writers must agree on
  // more than plain copying. The second section has no subtitle and no cards.
  const std::uint64_t idx[] = {0, 1, 2};
  HomeListing listings[] = {{"A & B", "<L>", 4294967295u, "\"r\"", "k", "/a?b&c"}};
  HomeSection sections[] = {{"T<", "S>", idx}, {"T2", "", {}}};
  for (const BorrowedHome& data : {home::builtin_home(), BorrowedHome{listings, sections, sections, sections}})
    expect_writers_agree([](auto& w, const BorrowedHome& d) { home::render_into(w, d); }, data);
  ByteBuf vec;
  home::render_into(vec, home::builtin_home());
  EXPECT_EQ(home::render().view(), vec.view());
}

// A record that owns its strings and lists (as one read from JSON does) is rendered
// through the same borrowed view as the built-in tables.
TEST(AirbnbHome, OwnedRecordIsViewedLikeTheBuiltInTables) {
  struct ListingOwned {
    std::string title, location;
    std::uint32_t price_per_night;
    std::string rating, property_type, image;
  };
  struct SectionOwned {
    std::string title, subtitle;
    std::vector<std::uint64_t> listing_indexes;
  };
  std::vector<ListingOwned> listings;
  for (const HomeListing& l : home::HOME_LISTINGS)
    listings.push_back({std::string(l.title), std::string(l.location), l.price_per_night, std::string(l.rating),
                        std::string(l.property_type), std::string(l.image)});
  const auto own = [](std::span<const HomeSection> sections) {
    std::vector<SectionOwned> out;
    for (const HomeSection& s : sections)
      out.push_back({std::string(s.title), std::string(s.subtitle), {s.listing_indexes.begin(), s.listing_indexes.end()}});
    return out;
  };
  std::vector<SectionOwned> homes = own(home::HOMES_SECTIONS), experiences = own(home::EXPERIENCES_SECTIONS),
                            services = own(home::SERVICES_SECTIONS);

  // Views are taken only after the owned vectors have stopped growing. A short std::string may
  // keep its characters inside the object, so a vector that moved its strings while growing would
  // leave earlier views dangling.
  std::vector<HomeListing> listing_views;
  for (const ListingOwned& l : listings)
    listing_views.push_back({l.title, l.location, l.price_per_night, l.rating, l.property_type, l.image});
  // The sections returned refer to the strings and index lists of the argument, so it must be a
  // vector that outlives them; a temporary would leave them dangling.
  const auto view = [](const std::vector<SectionOwned>& sections) {
    std::vector<HomeSection> out;
    for (const SectionOwned& s : sections) out.push_back({s.title, s.subtitle, s.listing_indexes});
    return out;
  };
  std::vector<HomeSection> homes_view = view(homes), experiences_view = view(experiences), services_view = view(services);
  PageWriter writer;
  home::render_into(writer, BorrowedHome{listing_views, homes_view, experiences_view, services_view});
  // into_string is called on an rvalue and takes over the writer's content, so the writer is not
  // used after this.
  EXPECT_EQ(std::move(writer).into_string().view(), home::render().view());
}

TEST(AirbnbHome, PageLongerThanABlockIsJoinedWhole) {
  // Enough rails to spill over several blocks of the chained writer.
  std::vector<HomeSection> many(60, home::HOMES_SECTIONS[1]);
  BorrowedHome data{home::HOME_LISTINGS, many, {}, {}};
  ByteBuf vec;
  home::render_into(vec, data);
  // A shorter page would not test the joining, and the comparison below would prove little, so the
  // test stops here.
  ASSERT_GT(vec.size(), 2 * PageWriter::kBlockSize);
  PageWriter chained;
  home::render_into(chained, data);
  // This has to be asked before into_string, which consumes the writer.
  EXPECT_FALSE(chained.full_blocks().empty());
  EXPECT_EQ(std::move(chained).into_string().view(), vec.view());
}

// --- exact markup ---------------------------------------------------------------------
// Whole pieces byte for byte, so that a slip in any fixed chunk (an attribute, a class, an
// icon) shows up, not only in the values the other tests look for.

TEST(AirbnbHome, HeaderMarkupIsExact) {
  // The logo and the globe are the page's own constants, so a change inside those two icons passes
  // here; the fixed markup around them is spelled out by hand. The text goes on past the closing
  // header tag into main, the homes panel and its shell, as render_home_header leaves those three
  // open for the rails that follow.
  const std::string expected =
      std::string(R"qv(<header class="air-topbar"><div class="air-shell pt-5 pb-6 md:pt-6 md:pb-7">)qv"
                  R"qv(<div class="grid grid-cols-[auto_1fr_auto] items-center gap-4 md:gap-8">)qv"
                  R"qv(<a href="/showcase/airbnb/qovi" class="flex items-center gap-2.5 text-[#FF385C]">)qv") +
      std::string(air::kAirLogoMarkSvg) +
      R"qv(<span class="text-[30px] font-semibold leading-none tracking-[-0.02em]">airbnb</span></a>)qv"
      R"qv(<nav class="hidden md:flex items-center justify-center gap-8 lg:gap-10" role="tablist" aria-label="Search modes">)qv"
      R"qv(<button class="home-mode-tab active" data-home-mode="homes" role="tab" aria-selected="true" type="button">)qv"
      R"qv(<span class="home-mode-icon">)qv" +
      mode_icon("/images/airbnb/external/4aae4ed7-5939-4e76-b100-e69440ebeae4.png") +
      R"qv(</span><span>Homes</span></button>)qv"
      R"qv(<button class="home-mode-tab" data-home-mode="experiences" role="tab" aria-selected="false" type="button">)qv"
      R"qv(<span class="home-mode-icon relative">)qv" +
      mode_icon("/images/airbnb/external/search-icon-1.png") +
      R"qv(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button>)qv"
      R"qv(<button class="home-mode-tab" data-home-mode="services" role="tab" aria-selected="false" type="button">)qv"
      R"qv(<span class="home-mode-icon relative">)qv" +
      mode_icon("/images/airbnb/external/search-icon-2.png") +
      R"qv(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></nav>)qv"
      R"qv(<div class="flex items-center justify-end gap-2 md:gap-3">)qv"
      R"qv(<a href="/showcase/airbnb/qovi" class="hidden rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)] lg:block">Become a host</a>)qv"
      R"qv(<button class="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">)qv" +
      std::string(air::kAirGlobeIconSvg) +
      R"qv(</button>)qv"
      R"qv(<button class="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="17" height="17" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<line x1="4" y1="7" x2="20" y2="7"/><line x1="4" y1="12" x2="20" y2="12"/>)qv"
      R"qv(<line x1="4" y1="17" x2="20" y2="17"/></svg>)qv"
      R"qv(<div class="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="15" height="15" viewBox="0 0 24 24" fill="currentColor">)qv"
      R"qv(<path d="M12 12c2.209 0 4-1.791 4-4S14.209 4 12 4s-4 1.791-4 4 1.791 4 4 4zm0 2c-2.673 0-8 1.327-8 3.963V20h16v-2.037C20 15.327 14.673 14 12 14z"/>)qv"
      R"qv(</svg></div></button></div></div><div class="mt-5 md:hidden">)qv"
      R"qv(<div class="flex items-center gap-4 overflow-x-auto pb-1">)qv"
      R"qv(<button class="home-mode-tab active" data-home-mode="homes" type="button">)qv"
      R"qv(<span class="home-mode-icon">)qv" +
      mode_icon("/images/airbnb/external/4aae4ed7-5939-4e76-b100-e69440ebeae4.png") +
      R"qv(</span><span>Homes</span></button>)qv"
      R"qv(<button class="home-mode-tab" data-home-mode="experiences" type="button">)qv"
      R"qv(<span class="home-mode-icon relative">)qv" +
      mode_icon("/images/airbnb/external/search-icon-1.png") +
      R"qv(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button>)qv"
      R"qv(<button class="home-mode-tab" data-home-mode="services" type="button">)qv"
      R"qv(<span class="home-mode-icon relative">)qv" +
      mode_icon("/images/airbnb/external/search-icon-2.png") +
      R"qv(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></div></div>)qv"
      R"qv(<div class="mt-6 flex justify-center"><div class="home-search-shell w-full max-w-[850px]">)qv"
      R"qv(<div class="home-search-bar">)qv"
      R"qv(<button class="home-search-segment active" data-search-field="where" data-default="Search destinations" type="button">)qv"
      R"qv(<span class="home-search-label">Where</span>)qv"
      R"qv(<span class="home-search-value">Search destinations</span></button>)qv"
      R"qv(<span class="home-search-divider"></span>)qv"
      R"qv(<button class="home-search-segment" data-search-field="when" data-default="Add dates" type="button">)qv"
      R"qv(<span class="home-search-label">When</span><span class="home-search-value">Add dates</span></button>)qv"
      R"qv(<span class="home-search-divider"></span>)qv"
      R"qv(<button class="home-search-segment" data-search-field="who" data-default="Add guests" type="button">)qv"
      R"qv(<span class="home-search-label">Who</span><span class="home-search-value">Add guests</span></button>)qv"
      R"qv(<button class="home-search-submit" data-home-search-submit="" type="button" aria-label="Search">)qv"
      R"qv(<svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" style="display:block;fill:none;height:16px;width:16px;stroke:currentColor;stroke-width:4;overflow:visible" aria-hidden="true" role="presentation" focusable="false">)qv"
      R"qv(<path d="m13 24c6.0751 0 11-4.9249 11-11 0-6.0751-4.9249-11-11-11-6.0751 0-11 4.9249-11 11 0 6.0751 4.9249 11 11 11zm8-3 10 10"/>)qv"
      R"qv(</svg></button></div><div class="home-search-popover" id="home-search-popover">)qv"
      R"qv(<div class="mb-3 flex items-center justify-between gap-3"><div>)qv"
      R"qv(<p class="text-sm font-semibold text-[#222]" data-popover-title="">Where do you want to go?</p>)qv"
      R"qv(<p class="text-sm text-[var(--air-muted)]" data-popover-subtitle="">Choose a preset to update the search bar.</p>)qv"
      R"qv(</div>)qv"
      R"qv(<button class="rounded-full px-3 py-1.5 text-sm font-medium hover:bg-[var(--air-soft)]" data-home-search-close="" type="button">Done</button>)qv"
      R"qv(</div><div class="flex flex-wrap gap-2" data-popover-options=""></div></div></div></div></div>)qv"
      R"qv(</header><main class="bg-white"><div class="home-mode-panel active" data-home-panel="homes">)qv"
      R"qv(<div class="air-shell py-10 md:py-12">)qv";
  EXPECT_EQ(html([](auto& cx) { return home::render_home_header(cx); }), expected);
}

TEST(AirbnbHome, HomesRailFrameAndCardMarkupAreExact) {
  // No indexes are given to the rail, so this is the frame alone. A homes rail puts its heading in
  // a row with an arrow icon, and this section has a subtitle, so the optional paragraph is part
  // of the expected text.
  const std::string frame = std::string(
      R"qv(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div>)qv"
      R"qv(<div class="flex items-center gap-2">)qv"
      R"qv(<h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">Featured hotels in Los Angeles</h2>)qv"
      R"qv(<span class="hidden md:inline-flex h-7 w-7 items-center justify-center rounded-full bg-[var(--air-soft)] text-[#222]">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<line x1="5" y1="12" x2="19" y2="12"/><line x1="12" y1="5" x2="19" y2="12"/>)qv"
      R"qv(<line x1="12" y1="19" x2="19" y2="12"/></svg></span></div>)qv"
      R"qv(<p class="mt-1 text-[15px] text-[var(--air-muted)]">A collection of independent and handpicked hotels</p>)qv"
      R"qv(</div><div class="hidden items-center gap-2 md:flex">)qv"
      R"qv(<button class="home-rail-arrow" data-rail-prev="homes-rail-1" type="button" aria-label="Scroll left">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<polyline points="15 18 9 12 15 6"/></svg></button>)qv"
      R"qv(<button class="home-rail-arrow" data-rail-next="homes-rail-1" type="button" aria-label="Scroll right">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<polyline points="9 18 15 12 9 6"/></svg></button></div></div>)qv"
      R"qv(<div class="home-rail" id="homes-rail-1"></div></section>)qv");
  HomeSection rail{home::HOMES_SECTIONS[1].title, home::HOMES_SECTIONS[1].subtitle, {}};
  EXPECT_EQ(html([&](auto& cx) {
              return home::render_homes_rail(rail, "homes-rail-1", std::span<const HomeListing>(home::HOME_LISTINGS), cx);
            }),
            frame);
  // Listing 0 costs 350 a night, hence $700. The total is passed as a ready number, so this checks
  // how the card is written and leaves the doubling to CardPricesFromNightlyPrices.
  const std::string card = rail_card({.href = "/showcase/airbnb/qovi/listing",
                                      .src = "/images/airbnb/bedroom.jpg",
                                      .alt = "Malibu Beach House",
                                      .badge = "Guest favorite",
                                      .title_line = "Malibu Beach House",
                                      .second_line = "Entire home",
                                      .price_line = "$700 for 2 nights",
                                      .rating = "4.92"});
  EXPECT_EQ(html([](auto& cx) { return home::render_home_card(home::HOME_LISTINGS[0], 700, cx); }), card);
}

TEST(AirbnbHome, ExperienceAndServiceMarkupIsExact) {
  // This frame differs from that of a homes rail: the heading stands alone, without the icon
  // beside it. The services frame is not spelled out again, as ExperienceRailFrameWithNoCards
  // compares the two byte for byte.
  const std::string frame = std::string(
      R"qv(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div>)qv"
      R"qv(<h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">Book experiences led by locals</h2>)qv"
      R"qv(<p class="mt-1 text-[15px] text-[var(--air-muted)]">Design-minded activities around Los Angeles</p>)qv"
      R"qv(</div><div class="hidden items-center gap-2 md:flex">)qv"
      R"qv(<button class="home-rail-arrow" data-rail-prev="experiences-rail-0" type="button" aria-label="Scroll left">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<polyline points="15 18 9 12 15 6"></svg></button>)qv"
      R"qv(<button class="home-rail-arrow" data-rail-next="experiences-rail-0" type="button" aria-label="Scroll right">)qv"
      R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)qv"
      R"qv(<polyline points="9 18 15 12 9 6"></svg></button></div></div>)qv"
      R"qv(<div class="home-rail" id="experiences-rail-0"></div></section>)qv");
  HomeSection rail{home::EXPERIENCES_SECTIONS[0].title, home::EXPERIENCES_SECTIONS[0].subtitle, {}};
  EXPECT_EQ(html([&](auto& cx) {
              return home::render_experience_rail(rail, "experiences-rail-0",
                                                  std::span<const HomeListing>(home::HOME_LISTINGS), cx);
            }),
            frame);
  // The alt text is the listing's title while the visible line names its location. Listing 1 costs
  // 185: half rounded down is 92, and 92 + 42 = 134. Badge, second line and rating are fixed
  // texts.
  const std::string experience = rail_card({.href = "/showcase/airbnb/qovi/search",
                                            .src = "/images/airbnb/deck-wine.jpg",
                                            .alt = "Santa Monica Studio",
                                            .badge = "Most loved",
                                            .title_line = "Design walk inspired by Santa Monica, California",
                                            .second_line = "Hosted experience",
                                            .price_line = "From $134 per guest",
                                            .rating = "4.95"});
  EXPECT_EQ(html([](auto& cx) { return home::render_experience_card(home::HOME_LISTINGS[1], cx); }), experience);
  // A service card uses the listing's title in both the alt text and the visible line. Listing 2
  // costs 520, so 260 + 65 = 325. The 5.0 is fixed; the listing's own rating is 4.95.
  const std::string service = rail_card({.href = "/showcase/airbnb/qovi/search",
                                         .src = "/images/airbnb/exterior.jpg",
                                         .alt = "Pacific Palisades Villa",
                                         .badge = "Top rated",
                                         .title_line = "Private service for Pacific Palisades Villa",
                                         .second_line = "Professional service",
                                         .price_line = "From $325 per visit",
                                         .rating = "5.0"});
  EXPECT_EQ(html([](auto& cx) { return home::render_service_card(home::HOME_LISTINGS[2], cx); }), service);
}

// --- Markdown twin --------------------------------------------------------------------

TEST(AirbnbHomeMarkdown, LineByLine) {
  // The text is compared as a list of lines, so a failure points to the line that differs. Unlike
  // the page, it does not repeat listings rail by rail: they follow once each, in table order.
  std::vector<std::string> expected = {
      "# Airbnb",
      "",
      "Search for vacation rentals, cabins, beach houses, experiences, and services.",
      "",
      "## Modes",
      "",
      "Homes | Experiences | Services",
      "",
      "## Featured Rails",
      "",
  };
  struct Entry {
    const char* title;
    const char* line;
  };
  // Prices here are per night, where the page's home cards show two nights, and the location is
  // given, which those cards leave out. Ratings are texts, so 4.80 keeps its final zero.
  const Entry entries[] = {
      {"Malibu Beach House", "Malibu, California · $350 per night · ★4.92"},
      {"Santa Monica Studio", "Santa Monica, California · $185 per night · ★4.87"},
      {"Pacific Palisades Villa", "Pacific Palisades, California · $520 per night · ★4.95"},
      {"Topanga Canyon Cabin", "Topanga, California · $210 per night · ★4.89"},
      {"Venice Beach Loft", "Venice, California · $275 per night · ★4.78"},
      {"Malibu Airstream Suite", "Malibu, California · $295 per night · ★4.80"},
  };
  // Each listing takes five lines: heading, blank, details, link, blank. The link does not depend
  // on the listing.
  for (const Entry& e : entries) {
    expected.push_back(std::string("### ") + e.title);
    expected.push_back("");
    expected.push_back(e.line);
    expected.push_back("[View listing](/showcase/airbnb/qovi/listing)");
    expected.push_back("");
  }
  expected.push_back("");  // the text ends with two line feeds
  EXPECT_EQ(lines_of(home::render_md().view()), expected);
}

}  // namespace airbnb_home_test
