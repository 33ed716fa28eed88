// The rental listing page: the built-in page with its islands, the page without islands,
// the sections' fixed markup and byte counts, photo grids of every size, the description
// splitter, co-host variants, empty lists, hostile texts, both writers, the Markdown twin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/listing/pieces.hpp"
#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "airbnb_markup.hpp"
#include "listing_fixtures.hpp"
#include "qovi_showcase/tests/temp_files.hpp"
#include "page_text.hpp"

namespace airbnb_listing_test {

using namespace qovi_showcase_test;

namespace air = qovi_showcase::airbnb;
namespace listing = qovi_showcase::airbnb::listing;
using listing::BookingTotals;
using listing::ListingData;
using listing::ListingIslands;
using listing::ListingPhoto;
using listing::RatingCategory;
using airbnb_markup::footer_band;

// The body of `data` as the page writes it, rendered into both writers and across a block end.
std::string body(const ListingData& data, const ListingIslands* islands = nullptr) {
  // render_content takes categories and totals ready made, so they are derived from the same data
  // first. A null islands pointer selects the server-rendered dates section and booking card.
  const auto categories = listing::rating_categories(data.review_scores);
  const BookingTotals totals = listing::booking_totals(data);
  return html([&](auto& cx) { listing::render_content(data, islands, totals, categories, cx); });
}

// The overload without an island set writes the whole document, head and footer included, where
// body() gives only the content between them.
std::string page_without_islands(const ListingData& data) {
  ByteBuf out;
  listing::render_into(out, data);
  return out.str();
}

// The bytes between the end of `from` and the start of the next `to`.
std::string between(std::string_view text, std::string_view from, std::string_view to) {
  // Both marks are left out of the result. The search for the end starts right behind the first
  // mark, so two marks that touch give an empty string, which the photo test relies on for an
  // empty image slot.
  const std::size_t start = text.find(from);
  EXPECT_NE(start, std::string_view::npos) << from;
  const std::size_t end = text.find(to, start + from.size());
  EXPECT_NE(end, std::string_view::npos) << to;
  return std::string(text.substr(start + from.size(), end - start - from.size()));
}

// The bytes from the start of `from` up to the start of the next `to`.
std::string from_until(std::string_view text, std::string_view from, std::string_view to) {
  const std::size_t start = text.find(from);
  EXPECT_NE(start, std::string_view::npos) << from;
  // Unlike between(), the result includes the first mark, so its bytes count in the sizes checked
  // below. Searching from start + 1 lets the end mark be the same text as the first one, or
  // overlap it, without matching at the same place.
  const std::size_t end = text.find(to, start + 1);
  EXPECT_NE(end, std::string_view::npos) << to;
  return std::string(text.substr(start, end - start));
}

constexpr std::string_view kStar = air::kStarIcon14;
// With kShowAllPhotos this frames the expected photo grid: tiles go between them, and the closing
// div at the end of kShowAllPhotos ends the grid. Hidden entries for further photos come after
// that div.
constexpr std::string_view kGridOpen =
    R"qv(<div class="relative grid h-[31rem] grid-cols-4 grid-rows-2 gap-2 overflow-hidden rounded-[22px]">)qv";
constexpr std::string_view kShowAllPhotos =
    R"qv(<button class="absolute bottom-4 right-4 rounded-xl border border-[#222] bg-white px-4 py-2 text-sm font-medium text-[#222] shadow-sm hover:bg-[var(--air-soft)]" data-gallery-open="" data-gallery-index="0" type="button">Show all photos</button></div>)qv";
// This and kLocationOpen enclose the place of the dates section, as kAsideOpen and kAsideClose
// enclose that of the booking card. The marks are the same with and without islands, so one pair
// of cuts serves both kinds of page.
constexpr std::string_view kAmenitiesEnd = R"qv( amenities</button></section><hr class="air-divider">)qv";
constexpr std::string_view kLocationOpen = R"qv(<hr class="air-divider"><section id="location" class="py-8">)qv";
constexpr std::string_view kAsideOpen = R"qv(<aside class="lg:col-span-4 lg:col-start-9">)qv";
constexpr std::string_view kAsideClose = R"qv(</aside></div></div>)qv";

// --- data ----------------------------------------------------------------------------

TEST(ListingData, BuiltInListingAndItsDerivedValues) {
  const ListingData m = ListingData::malibu();
  EXPECT_EQ(m.photos.size(), 8u);
  EXPECT_EQ(m.photos[0].src, "/images/airbnb/external/8db0ac0c-2124-4588-8331-e3d7b619bc0d.jpeg");
  EXPECT_EQ(m.description.size(), 526u);
  // Two blank lines make three paragraphs; the section test further down counts those three in the
  // rendered page.
  EXPECT_EQ(count(m.description, "\n\n"), 2u);
  ASSERT_EQ(m.reviews.size(), 4u);
  for (const listing::ListingReview& r : m.reviews) {
    EXPECT_GE(r.body.size(), 191u);
    EXPECT_LE(r.body.size(), 308u);
  }
  EXPECT_EQ(m.host.name.size(), 5u);
  ASSERT_TRUE(m.cohost.has_value());
  EXPECT_EQ(m.cohost->name.size(), 4u);

  const BookingTotals totals = listing::booking_totals(m);
  // Seven nights at 1042 give 7294. The cleaning fee of 375 and the service fee of 545 are added
  // once, not per night, which gives 8214.
  EXPECT_EQ(totals.subtotal, 7294u);
  EXPECT_EQ(totals.total, 8214u);

  const auto categories = listing::rating_categories(m.review_scores);
  const std::vector<std::string_view> labels = {"Cleanliness",   "Accuracy", "Check-in",
                                                "Communication", "Location", "Value"};
  // Scores are compared as text, so a whole number keeps its decimal: 5.0, not 5.
  const std::vector<std::string_view> scores = {"4.9", "4.9", "5.0", "5.0", "4.9", "4.8"};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    EXPECT_EQ(categories[i].label, labels[i]);
    EXPECT_EQ(categories[i].score, scores[i]);
    EXPECT_THAT(categories[i].icon,
                StartsWith(R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" )qv"));
    EXPECT_EQ(count(categories[i].icon, "<path"), 1u);
  }
}

TEST(ListingData, TotalsAreComputedInSixtyFourBits) {
  struct Case {
    std::uint32_t nights, rate, cleaning, service;
    std::uint64_t subtotal, total;
  };
  // With no nights the subtotal is 0, yet the fees still count: 375 + 545 = 920. Two nights at
  // 3,000,000,000 already exceed 32 bits. In the last row every input is 2^32 - 1, called a: a * a
  // + 2 * a equals (a + 1)^2 - 1, which is 2^64 - 1. The largest possible inputs therefore just
  // fill 64 bits without wrapping, provided the operands are widened before the multiplication.
  const Case cases[] = {
      {0, 1042, 375, 545, 0, 920},
      {7, 1042, 375, 545, 7294, 8214},
      {2, 3'000'000'000u, 0, 0, 6'000'000'000ull, 6'000'000'000ull},
      {4294967295u, 4294967295u, 4294967295u, 4294967295u, 18446744065119617025ull, 18446744073709551615ull},
  };
  for (const Case& c : cases) {
    ListingData d;
    d.booking.nights = c.nights;
    d.nightly_rate = c.rate;
    d.cleaning_fee = c.cleaning;
    d.service_fee = c.service;
    const BookingTotals t = listing::booking_totals(d);
    EXPECT_EQ(t.subtotal, c.subtotal);
    EXPECT_EQ(t.total, c.total);
  }
}

// --- the built-in page ---------------------------------------------------------------

TEST(ListingPage, BuiltInPageWithItsIslands) {
  // The call without arguments takes the built-in listing and makes its own islands. The view
  // below points into this buffer, so the buffer has to stay alive until the last check.
  const ByteBuf page = listing::render();
  const std::string_view html_text = page.view();
  EXPECT_THAT(html_text, StartsWith("<!DOCTYPE html>"));
  EXPECT_THAT(html_text, HasSubstr("<title>Breathtaking Malibu Ocean View Sanctuary | Airbnb</title>"));
  EXPECT_EQ(count(html_text, "<header class=\"air-topbar\">"), 1u);
  // The capacity equals the writer's block size only if the page fits in one block and that block
  // itself becomes the result. A page that outgrows the block, or a copy trimmed to length, would
  // change this number.
  EXPECT_EQ(page.capacity(), PageWriter::kBlockSize) << "one block, handed over without a copy";

  // Footer, bootstrap module, end of the document.
  EXPECT_THAT(html_text, HasSubstr(footer_band() + "<script type=\"module\">import React from"));
  EXPECT_THAT(html_text, EndsWith("hydrateIslands();\n</script></body></html>"));
  EXPECT_EQ(footer_band().size(), 2022u);

  // The islands stand in the places of the dates section and the booking card.
  EXPECT_THAT(
      between(html_text, kAmenitiesEnd, kLocationOpen),
      StartsWith(
          R"qv(<div id="date-picker" data-island="DatePicker" data-props-id="date-picker__props" style="min-height:340px"></div><script type="application/json" id="date-picker__props">{)qv"));
  EXPECT_THAT(
      between(html_text, kAsideOpen, kAsideClose),
      StartsWith(
          R"qv(<div class="sticky top-28"><div id="booking-card" data-island="BookingCard" data-props-id="booking-card__props" style="min-height:500px"></div><script type="application/json" id="booking-card__props">{)qv"));
  // The body's markup: not the stylesheet, not the bootstrap module.
  const std::string markup = between(html_text, "<main", footer_band());
  // These five strings belong to the server-rendered dates and booking markup. Finding one would
  // mean that a section was written as well as the island that replaces it.
  EXPECT_THAT(markup, Not(HasSubstr("Select dates")));
  EXPECT_THAT(markup, Not(HasSubstr("data-airbnb-booking-root")));
  EXPECT_THAT(markup, Not(HasSubstr("data-calendar")));
  EXPECT_THAT(markup, Not(HasSubstr("data-error-")));
  EXPECT_THAT(markup, Not(HasSubstr("data-turbo-permanent")));
}

TEST(ListingPage, WithoutIslandsTheDatesAndTheBookingCardAreServerRendered) {
  const std::string page = page_without_islands(ListingData::malibu());
  // The footer is followed directly by the end of the body, which rules out a bootstrap script:
  // without islands there is nothing to hydrate.
  EXPECT_THAT(page, EndsWith(footer_band() + "</body></html>"));
  EXPECT_THAT(page, Not(HasSubstr("data-island")));
  EXPECT_THAT(page, Not(HasSubstr("<script type=\"module\">import React")));

  const std::string dates = between(page, kAmenitiesEnd, kLocationOpen);
  EXPECT_THAT(
      dates,
      StartsWith(
          R"qv(<section class="py-8"><div class="mb-6 flex items-end justify-between gap-4"><div><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Select dates</h2>)qv"));
  EXPECT_THAT(dates, EndsWith("</div></div></section>"));
  // Two months are shown here, and the booking card below has two calendars of its own, so each
  // count is taken inside its own cut and not over the page.
  EXPECT_EQ(count(dates, "data-airbnb-synced-calendar=\"\""), 2u);
  EXPECT_EQ(count(dates, " air-calendar\""), 2u);
  EXPECT_EQ(count(dates, "data-booking-clear-all=\"\" type=\"button\""), 1u);

  const std::string aside = between(page, kAsideOpen, kAsideClose);
  // The booking root carries the dates and the three prices as plain attributes, with no currency
  // sign, beside the formatted amounts that the next checks look for.
  EXPECT_THAT(
      aside,
      StartsWith(
          R"qv(<div class="sticky top-28" data-airbnb-booking-root="" data-initial-checkin="2026-03-18" data-initial-checkout="2026-03-25" data-nightly-rate="1042" data-cleaning-fee="375" data-service-fee="545"><div class="relative">)qv"));
  EXPECT_EQ(count(page, "data-airbnb-booking-root"), 1u);
  EXPECT_THAT(aside, HasSubstr(R"qv(tracking-[-0.04em] text-[#222]">$8214</span>)qv"));
  // The label shows the factors and the value shows their product, 1042 * 7 = 7294. Fees are left
  // out of this line and enter only the total of 8214.
  EXPECT_THAT(
      aside,
      HasSubstr(
          R"qv(<span data-booking-night-line-label="" class="text-[#222] underline">$1042 x 7 nights</span><span data-booking-night-line-value="" class="text-[#222]">$7294</span>)qv"));
  EXPECT_THAT(aside, HasSubstr(R"qv(<span data-booking-total-value="" class="text-[#222]">$8214</span>)qv"));
  EXPECT_THAT(
      aside,
      HasSubstr(
          R"qv(<h3 data-booking-nights="">7 nights</h3><p data-booking-range-label="">Mar 18, 2026 - Mar 25, 2026</p>)qv"));
  EXPECT_EQ(count(aside, " air-calendar\""), 2u);
  EXPECT_THAT(aside, EndsWith("Report this listing</button></div>"));
}

TEST(ListingPage, IslandSetIsPlacedUnchanged) {
  // The strings hold bare ampersands, tags and quotes on purpose. Island markup is already
  // finished HTML, so escaping it a second time would break the elements and their JSON.
  const ListingIslands islands{"<div id=\"dp\">D & <b></div><script>1<2</script>", "<i>\"B\"</i>",
                               "<script>boot</script>"};
  const std::string content = body(ListingData::malibu(), &islands);
  EXPECT_EQ(between(content, kAmenitiesEnd, kLocationOpen), islands.date_picker);
  // The booking card gets a sticky wrapper from the page, while the date picker is placed with
  // nothing around it.
  EXPECT_EQ(between(content, kAsideOpen, kAsideClose), "<div class=\"sticky top-28\">" + islands.booking_card + "</div>");
  EXPECT_THAT(content, Not(HasSubstr("<script>boot")));  // the page entry writes it after the footer

  ByteBuf page;
  listing::render_into(page, ListingData::malibu(), islands);
  // The bootstrap text comes after the footer and last in the body, so the elements it hydrates
  // stand before it in the document.
  EXPECT_THAT(page.str(), EndsWith(footer_band() + islands.bootstrap + "</body></html>"));
}

// --- fixed markup and its byte counts -----------------------------------------------

TEST(ListingPage, LiteralsHaveTheirByteCounts) {
  const std::string page = page_without_islands(ListingData::malibu());
  const std::string laurel = "<img data-air-image=\"\" src=\"/images/airbnb/external/laurel-left.png\"";
  struct Case {
    std::string_view from, to;
    std::size_t bytes;
  };
  // Each row runs from the start of its first mark to just before its second, so the first mark's
  // own bytes are counted. The second marks begin where the fixed run ends, for instance at the 75
  // of the review count, so that values from the listing stay out of the sizes. Changing a literal
  // means changing its number here too.
  const Case cases[] = {
      {"</aside></div></div><hr", laurel, 211},
      {"</div><div class=\"airbnb-guest-fav-title\">", "<h2 class=\"text-[24px]", 223 + 208},
      {" reviews</h2></div><div class=\"airbnb-ratings-row\">", "<div class=\"airbnb-rating-bar\">", 216},
      {"</div><div class=\"mt-12 grid", "<div data-review-card", 75},
      {"</div><div class=\"mt-10 flex", "75 reviews</button>", 187},
      {" reviews</button><button type=\"button\"", "Malibu</h2>", 328},
      {"</h2><div class=\"mt-6 grid gap-4", "<a href=\"#explore\"", 64},
      {"<a href=\"#explore\"", "Southern California", 162},
      {"</div></div></section></main>", "<img id=\"gallery-image\"", 2559},
  };
  for (const Case& c : cases) EXPECT_EQ(from_until(page, c.from, c.to).size(), c.bytes) << c.from;
  // The modal ends with one piece of 412 bytes after its image.
  const std::string modal_image_end = "Main living room with glass walls and ocean view\" class=\"gallery-image\"";
  // The tail begins inside the modal's image tag. The next quote followed by a bracket is the end
  // of that tag, because the placeholder in data-fallback-src contains neither character. What
  // remains up to the end of the body is the modal's last piece plus the footer, hence the
  // subtraction.
  const std::string tail = page.substr(page.find(modal_image_end));
  EXPECT_EQ(between(tail, "\">", "</body>").size() - footer_band().size(), 412u);
  // The reviews heading's star, rows 12 to 14: one piece of 208 bytes.
  EXPECT_EQ(kStar.size(), 208u);
}

TEST(ListingPage, BuiltInSectionsShowTheirValues) {
  const std::string content = body(ListingData::malibu());
  // Each part joins a value to the markup around it, so a correct value in the wrong element
  // fails. The rating bars come with min-width:2px, so a share of 0% is still drawn as a thin
  // sliver.
  const std::vector<std::string_view> parts = {
      R"qv(<main id="site-content" data-airbnb-listing-page=""><div class="air-shell pt-8"><section id="photos" class="pb-8">)qv",
      R"qv(md:text-[34px]">Breathtaking Malibu Ocean View Sanctuary</h1>)qv",
      R"qv(<span class="font-semibold">4.92</span><span>·</span><a href="#reviews" class="underline font-semibold">75 reviews</a><span>·</span><span class="font-semibold">Guest favorite</span><span>·</span><span class="underline">Malibu, California, United States</span>)qv",
      R"qv(<span>$1042</span><span class="font-normal text-[var(--air-muted)]"> night</span>)qv",
      R"qv(<span>4.92 · 75 reviews</span>)qv",
      R"qv(text-[#222]">Entire home in Malibu, California</h2><p class="mt-2 text-[16px] text-[#222]">6 guests · 3 bedrooms · 3 beds · 3.5 baths</p></div>)qv",
      R"qv(<div class="text-[30px] font-semibold tracking-[-0.04em] text-[#222]">4.92</div><div class="text-sm font-medium text-[#222]">75 reviews</div>)qv",
      R"qv(Hosted by Elena</h3><p class="mt-1 text-sm text-[var(--air-muted)]">Superhost · 7 years hosting</p>)qv",
      R"qv(<div class="text-lg font-semibold text-[#222]">76</div>)qv",
      R"qv(<div class="text-lg font-semibold text-[#222]">100%</div>)qv",
      R"qv(<div class="text-lg font-semibold text-[#222]">1 hr</div>)qv",
      R"qv(<p>Experience panoramic ocean and canyon views at this one-of-a-kind Malibu home, overlooking one of the most pristine canyons in Malibu.</p><p>)qv",
      R"qv(Preview of 46 amenities</span>)qv",
      R"qv(Show all 46 amenities</button>)qv",
      R"qv(<div class="air-price-pin left-[47%] top-[44%] bg-[#222] text-white shadow-lg">Malibu</div></div>)qv",
      R"qv(<div class="text-xl font-semibold text-[#222]">76</div><div class="text-xs text-[var(--air-muted)]">Reviews</div></div><div><div class="text-xl font-semibold text-[#222]">4.92</div>)qv",
      R"qv(<div class="text-xl font-semibold text-[#222]">7</div><div class="text-xs text-[var(--air-muted)]">Years hosting</div>)qv",
      R"qv(Response rate: 100% · Responds within 1 hr</div>)qv",
      R"qv(<p>Check-in after 4:00 PM</p><p>Checkout before 11:00 AM</p><p>6 guests maximum</p><p>No parties or events</p></div>)qv",
      R"qv(<span class="sr-only">Rated 4.92 out of 5 from 75 reviews.</span><div aria-hidden="true">4.92</div></div>)qv",
      R"qv(<div class="airbnb-rating-bar"><div class="airbnb-rating-bar-label">5</div><div class="airbnb-rating-bar-track"><div class="airbnb-rating-bar-fill" style="width:96%;min-width:2px"></div></div></div>)qv",
      R"qv(style="width:0%;min-width:2px")qv",
      R"qv(Show all 75 reviews</button>)qv",
      R"qv(Explore other options in and around Malibu</h2>)qv",
  };
  for (std::string_view part : parts) EXPECT_THAT(content, HasSubstr(std::string(part)));
  EXPECT_EQ(count(content, "<div class=\"flex gap-4\"><div class=\"flex h-10 w-10"), 3u);  // highlights
  // Ten amenities are listed although the texts say 46: that number comes from
  // total_amenity_count, not from the length of the list. In the same way four review cards stand
  // beside a count of 75.
  EXPECT_EQ(count(content, "<path d=\"M4 12h16\"/>"), 10u);                                // amenity rows
  EXPECT_EQ(count(between(content, "space-y-4 text-[16px] leading-7 text-[#222]\">", "</div>"), "<p>"), 3u);
  EXPECT_EQ(count(content, "<div class=\"airbnb-rating-bar\">"), 5u);
  // The closing quote in the search text matters: it leaves out the overall card, whose class text
  // goes on, so six is the number of category cards alone.
  EXPECT_EQ(count(content, "<div class=\"airbnb-ratings-card\">"), 6u);
  EXPECT_EQ(count(content, "<div data-review-card=\"\" data-expanded=\"false\""), 4u);
  EXPECT_EQ(count(content, "<a href=\"#explore\""), 8u);
  EXPECT_THAT(content, EndsWith("</svg></button></div></div></div></div>"));
  // The category cards follow the overall card in their order, the last one "Value".
  const std::string row = between(content, "airbnb-ratings-card-overall", "<div class=\"mt-12 grid");
  EXPECT_LT(row.find(">Cleanliness</div>"), row.find(">Accuracy</div>"));
  EXPECT_LT(row.find(">Communication</div>"), row.find(">Value</div>"));
}

// --- photo grid and gallery ------------------------------------------------------------

std::vector<ListingPhoto> photos(std::size_t n) {
  std::vector<ListingPhoto> list;
  static const std::array<std::string_view, 8> srcs = {"/0.jpg", "/1.jpg", "/2.jpg", "/3.jpg",
                                                       "/4.jpg", "/5.jpg", "/6.jpg", "/7.jpg"};
  for (std::size_t i = 0; i < n; ++i) list.push_back({srcs[i], "alt"});
  return list;
}

// Expected markup of one tile, left without its closing tag. Every tile after the first begins by
// closing the button before it, so the caller appends the last closing tag itself. For k = 2 the
// text starts with the end of button 1, then opens the button with index 2.
std::string grid_tile(std::size_t k, std::string_view src) {
  std::string open =
      k == 0
          ? R"qv(<button class="col-span-2 row-span-2 cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="0")qv"
          : R"qv(</button><button class="cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index=")qv" +
                std::to_string(k) + "\"";
  std::string img = airbnb_markup::air_image(src, "alt", "h-full w-full object-cover", k == 0 ? "eager" : "lazy");
  // The markup helper writes low priority, and only the large first tile is loaded with high. The
  // 19 is the length of the replaced text, from the f to its closing quote.
  if (k == 0) img.replace(img.find("fetchpriority=\"low\""), 19, "fetchpriority=\"high\"");
  return open + " data-gallery-src=\"" + std::string(src) + "\" data-gallery-alt=\"alt\" type=\"button\">" + img;
}

TEST(ListingPhotoGrid, OnlyTheTilesThatExistAndAHiddenEntryForEveryFurtherPhoto) {
  // The sizes cover no photo, a single one, a full grid of five, and three photos beyond the grid.
  for (std::size_t n : {0u, 1u, 5u, 8u}) {
    SCOPED_TRACE(n);
    const std::vector<ListingPhoto> list = photos(n);
    ListingData data = ListingData::malibu();
    data.photos = list;
    const std::string content = body(data);

    std::string grid(kGridOpen);
    // At most five tiles are visible. With n = 8 the tiles have indexes 0 to 4 and the hidden
    // spans 5 to 7, so the numbering runs on without a gap and the gallery can address each photo
    // by its place in the list.
    for (std::size_t k = 0; k < std::min<std::size_t>(n, 5); ++k) grid += grid_tile(k, list[k].src);
    // Without photos no button was opened, so there is none to close.
    if (n > 0) grid += "</button>";
    grid += kShowAllPhotos;
    for (std::size_t i = 5; i < n; ++i)
      grid += "<span class=\"hidden\" data-gallery-src=\"" + std::string(list[i].src) +
              "\" data-gallery-alt=\"alt\" data-gallery-index=\"" + std::to_string(i) + "\"></span>";
    // The markup that follows the grid is part of the match, so an extra tile or hidden entry at
    // the end would be noticed.
    EXPECT_THAT(content, HasSubstr(grid + "</section></div><div class=\"sticky top-[80px]"));
    // A photo has either a tile or a hidden entry, never both. The modal's image does not carry
    // this attribute, so it does not add to the count.
    EXPECT_EQ(count(content, "data-gallery-src=\""), n);

    // The modal shows the first photo, or an empty image slot.
    const std::string slot =
        between(content, "<div class=\"gallery-image-wrap\">", "</div><div class=\"gallery-nav-slot\">");
    if (n == 0)
      EXPECT_EQ(slot, "");
    else
      EXPECT_THAT(
          slot,
          StartsWith(
              R"qv(<img id="gallery-image" data-air-image="" src="/0.jpg" alt="alt" class="gallery-image" loading="eager" decoding="async" fetchpriority="auto" data-fallback-src=")qv"));
    // The counter counts the listing's photos.
    const std::string first = n == 0 ? "0" : "1";
    EXPECT_THAT(content, HasSubstr("Showing photo " + first + " of " + std::to_string(n) +
                                   "</span><span id=\"gallery-counter\" aria-hidden=\"true\">" + first + " / " +
                                   std::to_string(n) + "</span>"));
  }
}

// --- description, co-host, empty lists --------------------------------------------------

TEST(ListingDescription, ParagraphsAtEveryBlankLine) {
  struct Case {
    std::string_view description, paragraphs;
  };
  // The text is cut at each pair of line feeds, read from left to right without overlap. Three in
  // a row leave one at the start of the next paragraph; four enclose an empty paragraph, and a
  // pair at the end leaves an empty last one. An empty text still gives one paragraph. In CRLF
  // text a carriage return separates the line feeds, so nothing is cut. Spaces and tabs are kept,
  // and the pieces are escaped.
  const Case cases[] = {
      {"a\n\nb", "<p>a</p><p>b</p>"},
      {"a\n\n\nb", "<p>a</p><p>\nb</p>"},
      {"a\n\n\n\nb", "<p>a</p><p></p><p>b</p>"},
      {"a\n\n", "<p>a</p><p></p>"},
      {"", "<p></p>"},
      {"one line", "<p>one line</p>"},
      {"a\r\n\r\nb\nc", "<p>a\r\n\r\nb\nc</p>"},
      {" a \t\n\n& <b>", "<p> a \t</p><p>&amp; &lt;b&gt;</p>"},
  };
  for (const Case& c : cases) {
    ListingData data = ListingData::malibu();
    data.description = c.description;
    EXPECT_EQ(between(body(data), "<div class=\"space-y-4 text-[16px] leading-7 text-[#222]\">",
                      "</div><button class=\"mt-5"),
              c.paragraphs)
        << c.description;
  }
}

TEST(ListingHost, CohostVariants) {
  // Together with the text before it, this mark and row_open pin the end of the host paragraph and
  // the start of the row below, the two places where a co-host may change the page.
  const std::string paragraph_open = "leading-6 text-[var(--air-muted)]\">";
  const std::string row_open = "</p><div class=\"mt-6 flex flex-wrap items-center gap-6\">";
  const std::string response = "<div class=\"text-sm text-[var(--air-muted)]\">Response rate: ";
  const std::string bio =
      "Superhosts are experienced, highly rated hosts who are committed to providing great stays for guests.";
  struct Case {
    std::optional<listing::CohostInfo> cohost;
    std::string sentence_end, chip;
  };
  const std::string chip_image =
      airbnb_markup::air_image("/c.jpg", "Cohost portrait", "h-12 w-12 rounded-full object-cover", "lazy");
  // Presence decides, not content. Without a co-host the sentence ends in a full stop and the row
  // has no chip. A co-host with an empty name still gets the joining words, the portrait and an
  // empty name line. With a co-host the sentence closes without a full stop.
  const Case cases[] = {
      {std::nullopt, ".", ""},
      {listing::CohostInfo{"Noah & Co", "/c.jpg"}, " and cohosts with Noah &amp; Co",
       "<div class=\"flex items-center gap-3\">" + chip_image +
           "<div><div class=\"text-sm font-semibold text-[#222]\">Noah &amp; Co</div><div class=\"text-sm "
           "text-[var(--air-muted)]\">Co-host</div></div></div>"},
      {listing::CohostInfo{"", "/c.jpg"}, " and cohosts with ",
       "<div class=\"flex items-center gap-3\">" + chip_image +
           "<div><div class=\"text-sm font-semibold text-[#222]\"></div><div class=\"text-sm "
           "text-[var(--air-muted)]\">Co-host</div></div></div>"},
  };
  for (const Case& c : cases) {
    ListingData data = ListingData::malibu();
    data.cohost = c.cohost;
    const std::string content = body(data);
    EXPECT_THAT(content, HasSubstr(bio + " Elena lives in Malibu, California, United States" + c.sentence_end +
                                   row_open + c.chip + response));
    // Nothing else on the page changes.
    ListingData plain = ListingData::malibu();
    plain.cohost.reset();
    const std::string without = body(plain);
    // The page is compared in two parts with the variable stretch cut out: everything before the
    // host paragraph, and everything from the response rate onward. Both must equal the page
    // without a co-host, so the chip or the sentence cannot leak into another section.
    EXPECT_EQ(content.substr(0, content.find(bio)), without.substr(0, without.find(bio)));
    EXPECT_EQ(content.substr(content.find(response)), without.substr(without.find(response)));
  }
}

TEST(ListingPage, EmptyListsKeepTheMarkupAroundThem) {
  // Starts from the full listing so that single values remain and only the lists go. A section
  // without entries keeps its heading and its empty container, which keeps the surrounding layout
  // and the nesting of tags intact.
  ListingData data = ListingData::malibu();
  data.photos = {};
  data.highlights = {};
  data.amenities = {};
  data.review_distribution = {};
  data.reviews = {};
  data.house_rules = {};
  data.safety_items = {};
  data.cancellation_items = {};
  data.nearby_links = {};
  // The amenity total is a field of its own and does not follow from the emptied list, so it is
  // set to 0 separately. The review count is left alone, which is why the button still says 75.
  data.total_amenity_count = 0;
  const std::string content = body(data);
  const std::vector<std::string_view> parts = {
      R"qv(<section class="space-y-6 py-8"></section>)qv",
      R"qv(<span class="text-sm text-[var(--air-muted)]">Preview of 0 amenities</span></div><div class="grid grid-cols-1 gap-x-10 gap-y-5 sm:grid-cols-2"></div><button)qv",
      R"qv(Show all 0 amenities</button>)qv",
      R"qv(<h3 class="text-lg font-semibold text-[#222]">House rules</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]"></div>)qv",
      R"qv(<h3 class="text-lg font-semibold text-[#222]">Safety &amp; property</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]"></div>)qv",
      R"qv(<h3 class="text-lg font-semibold text-[#222]">Cancellation policy</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]"></div>)qv",
      R"qv(<div class="mt-4 airbnb-rating-bars"></div></div><div class="airbnb-ratings-card">)qv",
      R"qv(<div class="mt-12 grid grid-cols-1 gap-x-10 gap-y-12 md:grid-cols-2"></div><div class="mt-10 flex)qv",
      R"qv(Show all 75 reviews</button>)qv",
      R"qv(<div class="mt-6 grid gap-4 sm:grid-cols-2 lg:grid-cols-4"></div></div></section></main>)qv",
  };
  for (std::string_view part : parts) EXPECT_THAT(content, HasSubstr(std::string(part)));

  // No categories: the overall card is the row's only card.
  const std::string no_categories =
      html([&](auto& cx) { listing::render_content(data, nullptr, listing::booking_totals(data), {}, cx); });
  EXPECT_THAT(no_categories,
              HasSubstr(R"qv(<div class="mt-4 airbnb-rating-bars"></div></div></div><div class="mt-12 grid)qv"));
}

// --- hostile texts -----------------------------------------------------------------------

TEST(ListingPage, HostileTextsAreEscapedEverywhereAndNothingIsDropped) {
  const ListingData data = listing_fixtures::hostile();
  // No islands are passed, so the content has no script element of its own and the checks for raw
  // script tags further down can demand a count of zero.
  const std::string content = body(data);
  // Each escaped form, and how often the page writes that field.
  struct Case {
    std::string_view escaped;
    // An exact count catches both a field that was dropped and one that is written in an
    // additional place. A new place that shows a field needs its number raised here.
    std::size_t times;
  };
  // Two sets of rules show up side by side. Text between tags escapes &, < and > but keeps quotes,
  // as in the name O'Neil "Jr"; the same name inside alt has both kinds of quote escaped. A share
  // of 150% is written as given, without clamping. The NUL row is split into two literals because
  // a hex escape takes in every hex digit that follows, and the b of "byte" is one.
  const Case cases[] = {
      {R"qv(Tom &amp; "Jerry's" &lt;b&gt;Loft&lt;/b&gt;&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;)qv", 1},
      // title block, strip, host card, host figures, badge score, booking card, the category score
      {">&lt;4.9&gt;<", 7},
      {"&lt;4.9&gt; · 4294967295 reviews", 2},
      {"Malibu &lt;!-- &amp; --&gt; 'coast'", 3},  // title block, location line, host paragraph
      {"&lt;Malibu &amp; co&gt;", 2},
      {R"qv(A&amp;B "Q" &lt;/ScRiPt&gt;)qv", 4},  // host card, meet-your-host card line, heading, paragraph
      {"<p>Pets &amp; kids &lt;welcome&gt;</p><p>&lt;/p&gt;&lt;script&gt;x&lt;/script&gt;</p>", 3},
      {R"qv(data-initial-checkin="2026-03-18&quot;&gt;&lt;img src=x onerror=alert(1)&gt;")qv", 1},
      {R"qv(data-initial-checkout="2026-03-25&lt;/script &gt;")qv", 1},
      {"2 guests\u2028\u2029 &lt;&amp;&gt;", 1},
      {R"qv(Free cancellation before March 13 \ "quoted" '&lt;/script')qv", 1},
      {"nul\xEF\xBF\xBD"
       "byte",
       2},  // a NUL becomes U+FFFD: sentence and score box
      {R"qv(data-gallery-src="/p5.jpeg&quot; onload=&quot;x" data-gallery-alt="five &lt;five&gt;" data-gallery-index="5")qv",
       1},
      {R"qv(data-gallery-alt="Alt &quot;zero&quot; &lt;0&gt;")qv", 1},
      {R"qv(alt="O&#39;Neil &quot;Jr&quot;")qv", 1},
      {R"qv(>O'Neil "Jr"</p>)qv", 1},
      {"Line one\nline two &lt;/div&gt;</p>", 1},
      {">C&lt;o&gt;&amp;</div>", 1},
      {" and cohosts with C&lt;o&gt;&amp;</p>", 1},
      {"style=\"width:150%;min-width:2px\"", 1},
      {"<div class=\"airbnb-rating-bar-label\">&lt;5&gt;</div>", 1},
      {"$18446744073709551615</span>", 2},  // header total and total before taxes
      {"$18446744065119617025</span>", 1},  // subtotal
      {"$4294967295 x 4294967295 nights", 1},
      {"data-nightly-rate=\"4294967295\"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(count(content, c.escaped), c.times) << c.escaped;
  // No hostile markup survives as markup.
  for (std::string_view raw : {"<b>Loft", "<script>", "</script>", "onerror=alert(1)>", "<welcome>", "<Here>", "<!--",
                               "</ScRiPt>", "onload=\"x", "<h>"})
    EXPECT_EQ(count(content, raw), 0u) << raw;
}

TEST(ListingBookingCard, ScriptEscapeContextKeepsAttributesAttributeEscaped) {
  ListingData data = ListingData::malibu();
  data.booking.guests = "</script><b>";
  data.booking.check_in = "</script>\"";
  const std::string card = html(
      [&](auto& cx) {
        // The totals 1 and 2 are arbitrary, since only the guests text and the check-in attribute
        // are examined.
        listing::render_booking_card(data, {1, 2}, cx);
      },
      EscapeContext::Script);
  // In a script context text is not turned into entities; the slash of the closing tag gets a
  // backslash, so an HTML parser does not see the end of the script there. The attribute checked
  // next keeps its entities in spite of the context.
  EXPECT_THAT(card, HasSubstr(R"qv(<p class="mt-0.5 text-sm text-[#222]"><\/script>)qv"));
  EXPECT_THAT(card, HasSubstr(R"qv(data-initial-checkin="&lt;/script&gt;&quot;")qv"));
}

// --- pieces --------------------------------------------------------------------------------

TEST(ListingPieces, RatingCategoryCard) {
  // The label is escaped, but the icon is finished markup and goes in as it is, so its ampersand
  // stays bare. An empty score leaves its elements in place and two spaces in the sentence for
  // screen readers.
  const RatingCategory category{"Check & in", "", "<svg>&</svg>"};
  EXPECT_EQ(html([&](auto& cx) { listing::render_rating_category_card(category, cx); }),
            R"qv(<div class="airbnb-ratings-card"><span class="sr-only">Rated  out of 5 stars for Check &amp; in</span><div class="airbnb-ratings-card-label">Check &amp; in</div><div class="airbnb-ratings-card-score"></div><div class="airbnb-ratings-card-icon"><svg>&</svg></div></div>)qv");
}

TEST(ListingPieces, ReviewCard) {
  // The empty fourth and last fields give an empty span after the dot and an empty image source.
  // No element is left out for lack of a value.
  const listing::ListingReview review{"Ann", "Paris", "May 2025", "", "Hi", ""};
  const std::string star_span = "<span aria-hidden=\"true\">" + std::string(kStar) + "</span>";
  std::string stars;
  // The row has five stars although the review data here holds no number of stars. The toggle
  // button is also part of the card for a body as short as "Hi".
  for (int i = 0; i < 5; ++i) stars += star_span;
  EXPECT_EQ(
      html([&](auto& cx) { listing::render_listing_review_card(review, cx); }),
      R"qv(<div data-review-card="" data-expanded="false" class="airbnb-review-card"><div class="mb-4 flex items-start justify-between gap-4"><div><div class="flex items-center gap-3">)qv" +
          airbnb_markup::air_image("", "Ann", "airbnb-review-avatar", "lazy") +
          R"qv(<div><p class="font-medium text-sm text-[#222]">Ann</p><p class="text-xs text-[var(--air-muted)]">Paris</p></div></div><div class="mt-4 flex flex-wrap items-center gap-2 text-xs text-[var(--air-muted)]"><div class="airbnb-review-stars">)qv" +
          stars +
          R"qv(</div><span>May 2025</span><span>·</span><span></span></div></div></div><p data-review-body="" class="text-[15px] leading-6 text-[#222]">Hi</p><button data-review-toggle="" type="button" class="mt-3 text-sm font-semibold underline underline-offset-4 text-[#222]">Show more</button></div>)qv");
}

// --- writers ---------------------------------------------------------------------------

TEST(ListingPage, BothWritersGiveTheSameDocument) {
  for (const ListingData& data : {ListingData::malibu(), listing_fixtures::hostile()}) {
    ByteBuf vec;
    listing::render_into(vec, data);
    // The filler shifts the document against the block boundary, so the first block ends after 3
    // or after 100 bytes of it. A prefix of 0 is the ordinary case. Writing must continue in the
    // next block without losing or repeating bytes, even when a literal is split.
    for (std::size_t prefix : {std::size_t{0}, PageWriter::kBlockSize - 3, PageWriter::kBlockSize - 100}) {
      PageWriter page;
      for (std::size_t i = 0; i < prefix; ++i) page.push('#');
      listing::render_into(page, data);
      // The filler is cut off again, so what remains has to equal the document from the contiguous
      // buffer byte for byte.
      EXPECT_EQ(page.to_vec().str().substr(prefix), vec.str()) << prefix;
    }
  }
}

// --- islands ------------------------------------------------------------------------------

class ListingIslandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = qovi_showcase_tests::make_temp_folder("qovi-listing");
    std::filesystem::create_directories(root_ / "qovi_catalog" / "public" / "assets");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(ListingIslandsTest, ModulePathsAreVersionedByFileTime) {
  // The stream is a temporary and closes at the end of this statement, so the file and its time
  // are on disk before build_islands looks for it. Only this script is created; the booking card's
  // stays absent to cover the other branch.
  std::ofstream(root_ / "qovi_catalog" / "public" / "assets" / "DatePickerIsland.js") << "x";
  const ListingIslands islands = listing::build_islands(ListingData::malibu(), root_ / "qovi_catalog");
  const std::string date_picker =
      page_text::values_between(islands.bootstrap, "\"DatePicker\", { modulePath: \"", "\"").at(0);
  EXPECT_THAT(date_picker, StartsWith("/assets/DatePickerIsland.js?v="));
  EXPECT_GT(date_picker.size(), std::string_view("/assets/DatePickerIsland.js?v=").size());
  // The prefix "/assets/DatePickerIsland.js?v=" is 30 characters long, so the search covers the
  // version alone and accepts nothing but digits. The size check above makes sure that at least
  // one digit is there.
  EXPECT_EQ(date_picker.find_first_not_of("0123456789", 30), std::string::npos);
  // The booking card's script is missing: its plain path.
  EXPECT_THAT(
      islands.bootstrap,
      HasSubstr(
          R"qv(  ["BookingCard", { modulePath: "/assets/BookingCardIsland.js", exportName: null, strategy: { type: "immediate" } }],)qv"));
  EXPECT_THAT(islands.bootstrap,
              StartsWith(
                  "<script type=\"module\">import React from \"react\";\nimport { createRoot } from \"react-dom/client\";\n"));
  EXPECT_THAT(islands.bootstrap,
              EndsWith("window[\"__qoviHydrateIslands\"] = hydrateIslands;\nhydrateIslands();\n</script>"));
}

TEST_F(ListingIslandsTest, PropsOfBothIslands) {
  const ListingIslands islands = listing::build_islands(ListingData::malibu(), root_ / "qovi_catalog");
  // The key joins a fixed prefix, the title and both dates, and is identical in the two islands,
  // so both name the same booking. Check-in and checkout lie in March 2026, and the two months are
  // given as 3 and 4, each with its year.
  EXPECT_EQ(islands.date_picker,
            R"qv(<div id="date-picker" data-island="DatePicker" data-props-id="date-picker__props" style="min-height:340px"></div><script type="application/json" id="date-picker__props">{"bookingKey":"airbnb-listing:Breathtaking Malibu Ocean View Sanctuary:2026-03-18:2026-03-25","initialCheckIn":"2026-03-18","initialCheckOut":"2026-03-25","month1":3,"year1":2026,"month2":4,"year2":2026}</script>)qv");
  // The nightly rate and fees are passed as numbers, without subtotal or total. The rating stays a
  // string, so "4.92" keeps its written form, while the review count is a number.
  EXPECT_EQ(islands.booking_card,
            R"qv(<div id="booking-card" data-island="BookingCard" data-props-id="booking-card__props" style="min-height:500px"></div><script type="application/json" id="booking-card__props">{"bookingKey":"airbnb-listing:Breathtaking Malibu Ocean View Sanctuary:2026-03-18:2026-03-25","nightlyRate":1042,"cleaningFee":375,"serviceFee":545,"rating":"4.92","reviewCount":75,"guests":"2 guests","freeCancelDate":"March 13","initialCheckIn":"2026-03-18","initialCheckOut":"2026-03-25","month1":3,"year1":2026,"month2":4,"year2":2026}</script>)qv");
}

// --- Markdown ---------------------------------------------------------------------------------

TEST(ListingMarkdown, SmallListingLineByLine) {
  // The lists are named arrays declared before the listing, so they outlive it and a field that
  // only views them stays valid during the render.
  const std::array<listing::ListingHighlight, 1> highlights = {{{"Quiet_spot", "No [noise]"}}};
  const std::array<std::string_view, 2> amenities = {"-Wifi", "Pool|spa"};
  const std::array<std::string_view, 1> rules = {"No *parties*"};
  ListingData data;
  data.title = "Sea_side";
  data.property_line = "Entire home";
  data.rating = "4|9";
  data.review_count = 3;
  data.overview_summary = "2 guests";
  // The second paragraph starts with # so that it would become a heading if the line start were
  // not escaped.
  data.description = "First.\n\n#Second";
  data.highlights = highlights;
  data.amenities = amenities;
  data.house_rules = rules;
  // A rate of 0 is printed as $0 and not left out.
  data.nightly_rate = 0;
  data.booking.check_in_display = "3/18/2026";
  data.booking.checkout_display = "3/25/2026";
  data.booking.free_cancel_date = "March 13";
  // Fields that are not named keep their defaults. One year is chosen to show that the wording
  // does not change for the singular: it says "1 years hosting".
  data.host = {.name = "Al`x", .years_hosting = 1, .response_rate = "100%", .response_time = "1 hr"};
  // Characters with a meaning in Markdown get a backslash: underscore, bar, brackets, asterisk,
  // backtick, and # at the start of a paragraph. The hyphen of "-Wifi" stays bare because it
  // follows the list marker. The safety and cancellation lists are empty, yet their labels remain,
  // each followed by one blank line.
  const std::vector<std::string> expected = {
      "# Sea\\_side — Entire home",
      "",
      "4\\|9 · 3 reviews · Guest favorite",
      "2 guests",
      "",
      "## About this place",
      "",
      "First.",
      "",
      "\\#Second",
      "",
      "## Highlights",
      "",
      "- **Quiet\\_spot** — No \\[noise\\]",
      "",
      "## Amenities",
      "",
      "- -Wifi",
      "- Pool\\|spa",
      "",
      "## Booking snapshot",
      "",
      "- $0 per night",
      "- Check-in: 3/18/2026",
      "- Checkout: 3/25/2026",
      "- Free cancellation before March 13",
      "",
      "## Things to know",
      "",
      "House rules:",
      "- No \\*parties\\*",
      "",
      "Safety & property:",
      "",
      "Cancellation policy:",
      "",
      "## Host",
      "",
      "Hosted by Al\\`x — Superhost · 1 years hosting · Response rate 100% · Responds within 1 hr",
      "",
  };
  // Comparing a list of lines, not one long string, makes blank lines count as entries of their
  // own, so a missing or doubled one is noticed.
  EXPECT_EQ(page_text::lines_of(listing::render_md_with(data)), expected);
}

TEST(ListingMarkdown, BuiltInListing) {
  const std::string md = listing::render_md();
  EXPECT_THAT(md, StartsWith("# Breathtaking Malibu Ocean View Sanctuary — Entire home in Malibu, California\n\n"
                             "4.92 · 75 reviews · Guest favorite\n"));
  EXPECT_THAT(md, HasSubstr("- $1042 per night\n- Check-in: 3/18/2026\n- Checkout: 3/25/2026\n"
                            "- Free cancellation before March 13\n\n## Things to know"));
  // No highlights: three line feeds between the two headings.
  ListingData data = ListingData::malibu();
  data.highlights = {};
  // The heading brings its own blank line, and the list ends with another. With no items between
  // them the two meet, so two blank lines stand before the next heading.
  EXPECT_THAT(listing::render_md_with(data), HasSubstr("## Highlights\n\n\n## Amenities"));
}

}  // namespace airbnb_listing_test
