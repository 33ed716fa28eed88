// One result of the search page: a link to the listing page around the photo (with a
// badge and a heart button), the facts line, title, place, a fixed feature line, the
// rating with the number of reviews and the nightly price. `data-map-index` carries the
// result's position, the same number as its price pin on the map.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::search {

namespace detail {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

// "3 beds", "1 bed": the plural for every count but 1. Inlined into the card, so that
// the card's cursor stays in registers.
template <class Cx>
[[gnu::always_inline]] inline void write_count(std::uint8_t n, std::string_view noun, Cx& cx) {
  cx.num(n);
  cx.chunk(noun);
  if (n != 1) cx.chunk("s");
}

// The card up to the photo's alt text.
template <class W>
[[gnu::always_inline]] inline void write_card_start(std::uint64_t position, const SearchListing& listing,
                                                    qovi_core::web::Cursor<W>& cx) {
  cx.chunk(
      R"html(<a href="/showcase/airbnb/qovi/listing" class="search-result-card group grid grid-cols-1 gap-5 rounded-[20px] py-6 transition-colors md:grid-cols-[315px_minmax(0,1fr)]" data-map-index=")html");
  cx.num(position);
  cx.chunk(joined<R"html("><div class="air-card-image relative md:h-[212px]">)html", piece<kCardImageOpen>>);
  cx.attr(listing.image);
  cx.chunk(kCardImageAlt);
  cx.attr(listing.title);
}

// After the badge's text: the heart and the opening of the facts line.
inline constexpr std::string_view kAfterBadge =
    joined<"</span>", piece<kHeartButton>,
           R"html(</div><div class="flex min-w-0 flex-col justify-between"><div><p class="text-sm text-[var(--air-muted)]">)html">;

// The two badges of the results (even positions show the first), as
// `render_search_result_card` writes them from their class and text.
inline constexpr qovi_core::shared::Piece kFavoriteBadge =
    qovi_core::shared::Piece<kBadgeOpen.size() + sizeof("Guest favorite")>(joined<piece<kBadgeOpen>, "Guest favorite">);
inline constexpr qovi_core::shared::Piece kHiddenBadge = R"html(<span class="hidden">)html";

// The card from the facts line's values to its end.
template <class W>
[[gnu::always_inline]] inline void write_card_rest(const SearchListing& listing, qovi_core::web::Cursor<W>& cx) {
  cx.text(listing.property_type);
  cx.chunk(" · ");
  write_count(listing.beds, " bed", cx);
  cx.chunk(" · ");
  write_count(listing.baths, " bath", cx);
  cx.chunk(R"html(</p><h3 class="mt-2 text-[22px] font-medium leading-7 tracking-[-0.02em] text-[#222]">)html");
  cx.text(listing.title);
  cx.chunk(
      R"html(</h3><div class="my-4 h-px w-10 bg-[var(--air-line)]"></div><p class="text-[15px] leading-5 text-[var(--air-muted)]">)html");
  cx.text(listing.location);
  cx.chunk(joined<R"html(</p>)html"
                  R"html(<p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Free cancellation for 48 hours · Ocean-facing deck</p>)html"
                  R"html(</div><div class="mt-6 flex items-end justify-between gap-4">)html"
                  R"html(<div class="flex items-center gap-1 text-sm text-[#222]">)html",
                  piece<kStarIcon14>, "<span>">);
  cx.text(listing.rating);
  cx.chunk(R"html(</span><span class="text-[var(--air-muted)]">()html");
  cx.num(listing.reviews_count);
  cx.chunk(
      R"html( reviews)</span></div><p class="text-right text-[15px] leading-5 text-[#222]"><span class="font-semibold">$)html");
  cx.num(listing.price_per_night);
  cx.chunk(
      R"html(</span> night<span class="block text-[var(--air-muted)]">7 nights total available</span></p></div></div></a>)html");
}

}  // namespace detail

// The badge is written as given: its class attribute-escaped, its text as element text.
template <class W>
void render_search_result_card(std::uint64_t position, const SearchListing& listing, std::string_view badge_class,
                               std::string_view badge_text, qovi_core::web::WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  qovi_core::web::Cursor cx(page);
  detail::write_card_start(position, listing, cx);
  cx.chunk(joined<piece<kCardImageTail>, R"html(<span class=")html">);
  cx.attr(badge_class);
  cx.chunk(R"html(">)html");
  cx.text(badge_text);
  cx.chunk(detail::kAfterBadge);
  detail::write_card_rest(listing, cx);
}

// The same card with a badge fixed in the page: `BadgeOpen` is the badge's opening tag and
// text as they are written (nothing in them needs escaping).
template <qovi_core::shared::Piece BadgeOpen, class W>
void render_search_result_card(std::uint64_t position, const SearchListing& listing, qovi_core::web::WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  qovi_core::web::Cursor cx(page);
  detail::write_card_start(position, listing, cx);
  cx.chunk(joined<piece<kCardImageTail>, BadgeOpen, piece<detail::kAfterBadge>>);
  detail::write_card_rest(listing, cx);
}

}  // namespace qovi_showcase::airbnb::search
