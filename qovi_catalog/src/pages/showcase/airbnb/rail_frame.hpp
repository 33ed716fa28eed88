// The part of a rail after its heading, the same in all three panels: the two scroll
// buttons and the scroll container, each bound to the rail id, then one card per listing
// index and the end of the section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

// The fixed markup before each of the rail id's three uses; the panels draw their scroll
// buttons differently.
struct RailControls {
  std::string_view before_prev_id;
  std::string_view before_next_id;
  std::string_view before_container_id;
};

namespace rail_frame_detail {

inline constexpr std::string_view kIdClose = R"qv(">)qv";
inline constexpr std::string_view kClose = R"qv(</div></section>)qv";

}  // namespace rail_frame_detail

// The listing a rail index shows: indexes past the end wrap around. The table must not
// be empty (rails check that once and then write no cards).
inline const HomeListing& listing_at(std::span<const HomeListing> listings, std::uint64_t index) noexcept {
  return listings[static_cast<std::size_t>(index % listings.size())];
}

// Writes the controls with the attribute-escaped rail id, `card(listing, cx)` for each
// index and the section's end. Over an empty listing table no card is written.
template <class W, class Card>
qovi_core::RenderResult render_rail_controls_and_cards(const RailControls& controls, std::string_view rail_id,
                                                       std::span<const std::uint64_t> listing_indexes,
                                                       std::span<const HomeListing> listings,
                                                       qovi_core::web::WebContext<W>& cx, Card&& card) {
  using qovi_core::shared::escape_attr_value;
  W& w = cx.writer;
  w.extend_static(controls.before_prev_id);
  escape_attr_value(rail_id, w);
  w.extend_static(controls.before_next_id);
  escape_attr_value(rail_id, w);
  w.extend_static(controls.before_container_id);
  escape_attr_value(rail_id, w);
  w.extend_static(rail_frame_detail::kIdClose);
  if (!listings.empty()) {
    for (std::uint64_t index : listing_indexes) QOVI_TRY(card(listing_at(listings, index), cx));
  }
  w.extend_static(rail_frame_detail::kClose);
  return {};
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
