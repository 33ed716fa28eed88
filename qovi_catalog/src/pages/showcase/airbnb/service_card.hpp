// The services panel's rails: the experiences rail frame around service cards, each
// derived from a listing of the home table ("Private service for" its title, half its
// nightly price plus a fixed amount per visit, fixed badge, kind and rating).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/experience_card.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

namespace service_card_detail {

// Ends with a trailing space so that the title can follow directly. The div closed after the heart
// button is the image box, which is opened outside these pieces.
inline constexpr std::string_view kAfterImage = R"qv(<span class="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">Top rated</span><button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/></svg></button></div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">Private service for )qv";
inline constexpr std::string_view kAfterTitle = R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Professional service</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]"><span>From $)qv";
// Closes the text block opened in kAfterImage, then the card's link, whose opening tag comes from
// render_derived_card and not from these pieces.
inline constexpr std::string_view kClose = R"qv( per visit</span><svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="#FF385C"><path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/></svg><span>5.0</span></p></div></a>)qv";

}  // namespace service_card_detail

// From $ (nightly price / 2) + 65 per visit; cannot overflow 32 bits.
constexpr std::uint32_t service_price(std::uint32_t price_per_night) noexcept {
  // Integer division drops the odd dollar: 181 gives 90 + 65 = 155, and 0 gives 65. Halving first
  // keeps even the largest input at 2147483647 + 65, which fits.
  return price_per_night / 2 + 65;
}

template <class W>
qovi_core::RenderResult render_service_card(const HomeListing& listing, qovi_core::web::WebContext<W>& cx) {
  namespace d = service_card_detail;
  // The three markup pieces are template arguments, so they must stay compile-time constants. The
  // title and the computed price are the run-time values that fill the gaps between them, in that
  // order.
  return render_derived_card<d::kAfterImage, d::kAfterTitle, d::kClose>(listing, listing.title,
                                                                        service_price(listing.price_per_night), cx);
}

template <class W>
qovi_core::RenderResult render_service_rail(const HomeSection& section, std::string_view rail_id,
                                            std::span<const HomeListing> listings,
                                            qovi_core::web::WebContext<W>& cx) {
  // The frame comes from render_card_rail, and the lambda supplies the card for one listing. It
  // captures nothing because the context arrives as its parameter, and it returns the card's
  // result so that a failure can reach the rail code.
  return render_card_rail(section, rail_id, listings, cx,
                          [](const HomeListing& l, qovi_core::web::WebContext<W>& c) {
                            return render_service_card(l, c);
                          });
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
