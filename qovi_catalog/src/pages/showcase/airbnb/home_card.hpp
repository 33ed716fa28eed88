// One card of a homes rail: the listing's photo with a badge and a heart button, its
// title, kind of stay, the price of two nights and its rating. Every card links to the
// one listing page.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/card_image.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

namespace home_card_detail {

inline constexpr std::string_view kOpen = R"qv(<a href="/showcase/airbnb/qovi/listing" class="home-rail-card group"><div class="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">)qv";
inline constexpr std::string_view kAfterImage = R"qv(<span class="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">Guest favorite</span><button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/></svg></button></div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">)qv";
inline constexpr std::string_view kAfterTitle = R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kAfterType = R"qv(</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]"><span>$)qv";
inline constexpr std::string_view kAfterPrice = R"qv( for 2 nights</span><svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="#FF385C"><path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/></svg><span>)qv";
inline constexpr std::string_view kClose = R"qv(</span></p></div></a>)qv";

}  // namespace home_card_detail

// Two nights at the nightly price, in 64 bits so that no price is shown wrapped.
constexpr std::uint64_t two_night_total(std::uint32_t price_per_night) noexcept {
  return std::uint64_t{price_per_night} * 2;
}

template <class W>
qovi_core::RenderResult render_home_card(const HomeListing& listing, std::uint64_t two_nights_price,
                                         qovi_core::web::WebContext<W>& cx) {
  namespace d = home_card_detail;
  using qovi_core::render::write_text;
  W& w = cx.writer;
  CardImage<d::kOpen, d::kAfterImage>::write(listing.image, listing.title, w);
  write_text(cx, listing.title);
  w.extend_static(d::kAfterTitle);
  write_text(cx, listing.property_type);
  w.extend_static(d::kAfterType);
  w.write_u64(two_nights_price);
  w.extend_static(d::kAfterPrice);
  write_text(cx, listing.rating);
  w.extend_static(d::kClose);
  return {};
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
