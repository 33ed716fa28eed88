// The part of a rail after its heading, the same in all three panels: the two scroll
// buttons and the scroll container, each bound to the rail id, then one card per listing
// index and the end of the section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb::home {

// The fixed markup before each of the rail id's three uses; the panels draw their scroll
// buttons differently.
struct RailControls {
  std::string_view before_prev_id{};
  std::string_view before_next_id{};
  std::string_view before_container_id{};
};

// The listing a rail index shows: indexes past the end wrap around. The table must not
// be empty (rails check that once and then write no cards).
inline const HomeListing& listing_at(std::span<const HomeListing> listings, std::uint64_t index) noexcept {
  return listings[static_cast<std::size_t>(index % listings.size())];
}

// Writes the controls with the attribute-escaped rail id, `card(listing, cx)` for each
// index and the section's end. Over an empty listing table no card is written.
template <class W, class Card>
void render_rail_controls_and_cards(const RailControls& controls, std::string_view rail_id,
                                    std::span<const std::uint64_t> listing_indexes,
                                    std::span<const HomeListing> listings, qovi_core::web::WebContext<W>& cx,
                                    Card&& card) {
  cx.chunk(controls.before_prev_id);
  cx.attr(rail_id);
  cx.chunk(controls.before_next_id);
  cx.attr(rail_id);
  cx.chunk(controls.before_container_id);
  cx.attr(rail_id);
  cx.chunk(R"(">)");
  if (!listings.empty()) {
    for (std::uint64_t index : listing_indexes) card(listing_at(listings, index), cx);
  }
  cx.chunk("</div></section>");
}

}  // namespace qovi_showcase::airbnb::home
