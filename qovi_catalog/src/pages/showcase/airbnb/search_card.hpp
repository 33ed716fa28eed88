// One result of the search page: a link to the listing page around the photo (with a
// badge and a heart button), the facts line, title, place, a fixed feature line, the
// rating with the number of reviews and the nightly price. `data-map-index` carries the
// result's position, the same number as its price pin on the map.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/card_image.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/search_data.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::search {

namespace search_card_detail {

// These constants are cut wherever a value goes in, so a piece may begin or end inside a tag. This
// one stops inside the open quote of data-map-index and kAfterIndex begins by closing it, so
// changing one piece alone can unbalance the markup.
inline constexpr std::string_view kOpen = R"qv(<a href="/showcase/airbnb/qovi/listing" class="search-result-card group grid grid-cols-1 gap-5 rounded-[20px] py-6 transition-colors md:grid-cols-[315px_minmax(0,1fr)]" data-map-index=")qv";
inline constexpr std::string_view kAfterIndex = R"qv("><div class="air-card-image relative md:h-[212px]">)qv";
inline constexpr std::string_view kBadgeOpen = R"qv(<span class=")qv";
inline constexpr std::string_view kBadgeMid = R"qv(">)qv";
// The qv delimiter is needed here: the drop-shadow style ends in a parenthesis followed by a
// double quote, which would end a raw string that had no delimiter.
inline constexpr std::string_view kAfterBadge = R"qv(</span><button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/></svg></button></div><div class="flex min-w-0 flex-col justify-between"><div><p class="text-sm text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kDot = R"qv( · )qv";
// The nouns carry their own leading space, since write_count puts nothing between the number and
// the noun.
inline constexpr std::string_view kBed = R"qv( bed)qv";
inline constexpr std::string_view kBath = R"qv( bath)qv";
inline constexpr std::string_view kAfterBaths = R"qv(</p><h3 class="mt-2 text-[22px] font-medium leading-7 tracking-[-0.02em] text-[#222]">)qv";
inline constexpr std::string_view kAfterTitle = R"qv(</h3><div class="my-4 h-px w-10 bg-[var(--air-line)]"></div><p class="text-[15px] leading-5 text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kAfterLocation = R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Free cancellation for 48 hours · Ocean-facing deck</p></div><div class="mt-6 flex items-end justify-between gap-4"><div class="flex items-center gap-1 text-sm text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="#FF385C"><path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/></svg><span>)qv";
inline constexpr std::string_view kAfterRating = R"qv(</span><span class="text-[var(--air-muted)]">()qv";
inline constexpr std::string_view kAfterReviews = R"qv( reviews)</span></div><p class="text-right text-[15px] leading-5 text-[#222]"><span class="font-semibold">$)qv";
inline constexpr std::string_view kClose = R"qv(</span> night<span class="block text-[var(--air-muted)]">7 nights total available</span></p></div></div></a>)qv";

// "3 beds", "1 bed": the plural for every count but 1.
template <class W>
inline void write_count(W& w, std::uint8_t n, std::string_view noun) {
  w.write_u32(n);
  w.extend_static(noun);
  // Zero takes the plural too: 0 gives "0 beds", 1 gives "1 bed" and 2 gives "2 beds".
  if (n != 1) w.push('s');
}

}  // namespace search_card_detail

// Writes the card strictly in document order, fixed markup alternating with the listing's values.
// The caller picks the badge. An empty badge_text still produces the span, so a card without a
// badge depends on a badge_class that hides it, such as the "hidden" passed for odd positions.
template <class W>
qovi_core::RenderResult render_search_result_card(std::uint64_t position, const SearchListing& listing,
                                                  std::string_view badge_class, std::string_view badge_text,
                                                  qovi_core::web::WebContext<W>& cx) {
  namespace d = search_card_detail;
  using qovi_core::render::write_text;
  W& w = cx.writer;
  w.extend_static(d::kOpen);
  w.write_u64(position);
  // The markup on either side of the photo goes in as template arguments, so kAfterIndex and
  // kBadgeOpen must not be written here as well. The title is passed along with the image and is
  // used again for the heading further down.
  CardImage<d::kAfterIndex, d::kBadgeOpen>::write(listing.image, listing.title, w);
  // The class lands between attribute quotes, so it gets the attribute escape, while the texts
  // below go through write_text with the escape mode held in cx.
  qovi_core::shared::escape_attr_value(badge_class, w);
  w.extend_static(d::kBadgeMid);
  write_text(cx, badge_text);
  w.extend_static(d::kAfterBadge);
  write_text(cx, listing.property_type);
  w.extend_static(d::kDot);
  d::write_count(w, listing.beds, d::kBed);
  w.extend_static(d::kDot);
  d::write_count(w, listing.baths, d::kBath);
  w.extend_static(d::kAfterBaths);
  write_text(cx, listing.title);
  w.extend_static(d::kAfterTitle);
  write_text(cx, listing.location);
  w.extend_static(d::kAfterLocation);
  // The rating is text already, so "4.92" appears as stored, without number formatting; the review
  // count and the price are integers.
  write_text(cx, listing.rating);
  w.extend_static(d::kAfterRating);
  w.write_u32(listing.reviews_count);
  w.extend_static(d::kAfterReviews);
  // The dollar sign is the last character of kAfterReviews, so the digits must follow it directly:
  // a price of 240 reads "$240 night".
  w.write_u32(listing.price_per_night);
  w.extend_static(d::kClose);
  return {};
}

}  // namespace qovi_catalog::pages::showcase::airbnb::search
