// The cards of the services panel: the derived card with "Private service for" the
// listing's title, half its nightly price plus a fixed amount per visit, fixed badge,
// kind and rating.
#pragma once

#include <cstdint>

#include "qovi_showcase/src/airbnb/home/experience_card.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb::home {

// From $ (nightly price / 2) + 65 per visit; cannot overflow 32 bits.
constexpr std::uint32_t service_price(std::uint32_t price_per_night) noexcept { return price_per_night / 2 + 65; }

template <bool Checked = false, class W>
void render_service_card(const HomeListing& listing, qovi_core::web::WebContext<W>& cx) {
  render_derived_card<"Top rated", "Private service for ", "Professional service", "visit", "5.0", Checked>(
      listing, listing.title, service_price(listing.price_per_night), cx);
}

}  // namespace qovi_showcase::airbnb::home
