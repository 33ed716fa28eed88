// One card of a homes rail: the listing's photo with a badge and a heart button, its
// title, kind of stay, the price of two nights and its rating. Every card links to the
// one listing page.
#pragma once

#include <cstdint>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/home/rail_frame.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::home {

// Two nights at the nightly price, in 64 bits so that no price is shown wrapped.
constexpr std::uint64_t two_night_total(std::uint32_t price_per_night) noexcept {
  return std::uint64_t{price_per_night} * 2;
}

// With `Checked`, the listing's texts are known to need no escaping (`CheckedListings`) and
// are copied as they stand.
template <bool Checked = false, class W>
void render_home_card(const HomeListing& listing, std::uint64_t two_nights_price, qovi_core::web::WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  qovi_core::web::Cursor cx(page);
  cx.chunk(joined<R"(<a href="/showcase/airbnb/qovi/listing" class="home-rail-card group">)"
                  R"(<div class="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">)",
                  piece<kCardImageOpen>>);
  card_attr<Checked>(cx, listing.image);
  cx.chunk(kCardImageAlt);
  card_attr<Checked>(cx, listing.title);
  cx.chunk(joined<piece<kCardImageTail>, piece<kBadgeOpen>, "Guest favorite</span>", piece<kHeartButton>,
                  R"(</div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">)">);
  card_text<Checked>(cx, page, listing.title);
  cx.chunk(R"(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">)");
  card_text<Checked>(cx, page, listing.property_type);
  cx.chunk(R"(</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]"><span>$)");
  cx.num(two_nights_price);
  cx.chunk(joined<" for 2 nights</span>", piece<kStarIcon12>, "<span>">);
  card_text<Checked>(cx, page, listing.rating);
  cx.chunk("</span></p></div></a>");
}

}  // namespace qovi_showcase::airbnb::home
