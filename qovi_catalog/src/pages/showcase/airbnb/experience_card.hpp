// The experiences panel's rails. The panel has no data of its own: each card is derived
// from a listing of the home table (its location as the title, half its nightly price
// plus a fixed amount per guest, fixed badge, kind and rating). The rail frame written
// here is shared with the services panel.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "qovi_catalog/src/pages/showcase/airbnb/card_image.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/rail_frame.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

namespace card_rail_detail {

inline constexpr std::string_view kOpen = R"qv(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div><h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">)qv";
inline constexpr std::string_view kAfterTitle = R"qv(</h2><p class="mt-1 text-[15px] text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kPrevOpen = R"qv(</p></div><div class="hidden items-center gap-2 md:flex"><button class="home-rail-arrow" data-rail-prev=")qv";
inline constexpr std::string_view kBetweenIds = R"qv(" type="button" aria-label="Scroll left"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"><polyline points="15 18 9 12 15 6"></svg></button><button class="home-rail-arrow" data-rail-next=")qv";
inline constexpr std::string_view kBeforeId = R"qv(" type="button" aria-label="Scroll right"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"><polyline points="9 18 15 12 9 6"></svg></button></div></div><div class="home-rail" id=")qv";
inline constexpr RailControls kControls{kPrevOpen, kBetweenIds, kBeforeId};

}  // namespace card_rail_detail

namespace experience_card_detail {

inline constexpr std::string_view kOpen = R"qv(<a href="/showcase/airbnb/qovi/search" class="home-rail-card group"><div class="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">)qv";
inline constexpr std::string_view kAfterImage = R"qv(<span class="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">Most loved</span><button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/></svg></button></div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">Design walk inspired by )qv";
inline constexpr std::string_view kAfterLocation = R"qv(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">Hosted experience</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]"><span>From $)qv";
inline constexpr std::string_view kClose = R"qv( per guest</span><svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="#FF385C"><path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/></svg><span>4.95</span></p></div></a>)qv";

}  // namespace experience_card_detail

// The rail frame of the experiences and services panels around one card per index. The
// scroll buttons carry the rail id of the container they scroll. Over an empty listing
// table the frame is written with no cards.
template <class W, class Card>
qovi_core::RenderResult render_card_rail(const HomeSection& section, std::string_view rail_id,
                                         std::span<const HomeListing> listings,
                                         qovi_core::web::WebContext<W>& cx, Card&& card) {
  namespace d = card_rail_detail;
  using qovi_core::render::write_text;
  W& w = cx.writer;
  w.extend_static(d::kOpen);
  write_text(cx, section.title);
  w.extend_static(d::kAfterTitle);
  write_text(cx, section.subtitle);
  return render_rail_controls_and_cards(d::kControls, rail_id, section.listing_indexes, listings, cx,
                                        std::forward<Card>(card));
}

// From $ (nightly price / 2) + 42 per guest; cannot overflow 32 bits.
constexpr std::uint32_t experience_price(std::uint32_t price_per_night) noexcept {
  return price_per_night / 2 + 42;
}

// A card derived from a listing, as the experiences and services panels show it: the
// search page link around the listing's photo, `AfterImage` (badge, heart and the start of
// the title line), `text` as element text, `AfterText`, the derived price and `Close`.
template <const std::string_view& AfterImage, const std::string_view& AfterText, const std::string_view& Close,
          class W>
qovi_core::RenderResult render_derived_card(const HomeListing& listing, std::string_view text, std::uint32_t price,
                                            qovi_core::web::WebContext<W>& cx) {
  W& w = cx.writer;
  CardImage<experience_card_detail::kOpen, AfterImage>::write(listing.image, listing.title, w);
  qovi_core::render::write_text(cx, text);
  w.extend_static(AfterText);
  w.write_u32(price);
  w.extend_static(Close);
  return {};
}

template <class W>
qovi_core::RenderResult render_experience_card(const HomeListing& listing, qovi_core::web::WebContext<W>& cx) {
  namespace d = experience_card_detail;
  return render_derived_card<d::kAfterImage, d::kAfterLocation, d::kClose>(
      listing, listing.location, experience_price(listing.price_per_night), cx);
}

template <class W>
qovi_core::RenderResult render_experience_rail(const HomeSection& section, std::string_view rail_id,
                                               std::span<const HomeListing> listings,
                                               qovi_core::web::WebContext<W>& cx) {
  return render_card_rail(section, rail_id, listings, cx,
                          [](const HomeListing& l, qovi_core::web::WebContext<W>& c) {
                            return render_experience_card(l, c);
                          });
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
