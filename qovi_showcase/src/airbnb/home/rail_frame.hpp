// The part of a rail after its heading, the same in all three panels: the two scroll
// buttons and the scroll container, each bound to the rail id, then one card per listing
// index and the end of the section.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::home {

// The fixed markup before each of the rail id's three uses; the panels draw their scroll
// buttons differently.
struct RailControls {
  std::string_view before_prev_id{};
  std::string_view before_next_id{};
  std::string_view before_container_id{};
};

// Which listings of the table have only texts that need no escaping, found once per page:
// the rails show every listing many times, and the cards of such a listing copy its texts
// as they stand instead of checking them again in every card. Only the first `kListings`
// listings are remembered; the cards of the others check their texts as they write them.
class CheckedListings {
 public:
  static constexpr std::size_t kListings = 32;

  // True when every text of the listing escapes to itself, as text and as attribute value.
  bool clean(std::size_t position, const HomeListing& listing) noexcept {
    if (position >= kListings) return false;
    State& state = states_[position];
    if (state == State::Unknown) state = texts_escape_to_themselves(listing) ? State::Clean : State::Marked;
    return state == State::Clean;
  }

 private:
  enum class State : std::uint8_t { Unknown, Clean, Marked };

  static bool escapes_to_itself(std::string_view s) noexcept {
    const char* const end = s.data() + s.size();
    return qovi_core::shared::detail::find_special<true>(s.data(), end) == end;
  }
  static bool texts_escape_to_themselves(const HomeListing& l) noexcept {
    return escapes_to_itself(l.title) && escapes_to_itself(l.location) && escapes_to_itself(l.rating) &&
           escapes_to_itself(l.property_type) && escapes_to_itself(l.image);
  }

  std::array<State, kListings> states_{};
};

// A listing's text in a card: checked by the page (`Checked`, the context escaping HTML
// text), copied as it stands; otherwise escaped as text or as attribute value.
template <bool Checked, class W>
[[gnu::always_inline]] inline void card_text(qovi_core::web::Cursor<W>& cx, const qovi_core::web::WebContext<W>& page,
                                             std::string_view s) {
  if (Checked && page.escape == qovi_core::web::EscapeContext::Text) {
    cx.verbatim(s);
  } else {
    cx.text(s);
  }
}
template <bool Checked, class W>
[[gnu::always_inline]] inline void card_attr(qovi_core::web::Cursor<W>& cx, std::string_view s) {
  if constexpr (Checked) {
    cx.verbatim(s);
  } else {
    cx.attr(s);
  }
}

// Writes the controls with the attribute-escaped rail id, `card.operator()<Checked>(listing,
// cx)` for each index (indexes past the end of the table wrap around; `Checked` as
// `checked` finds the listing) and the section's end. Over an empty listing table no card
// is written.
template <class W, class Card>
void render_rail_controls_and_cards(const RailControls& controls, std::string_view rail_id,
                                    std::span<const std::uint64_t> listing_indexes, std::span<const HomeListing> listings,
                                    qovi_core::web::WebContext<W>& cx, CheckedListings& checked, Card&& card) {
  {
    qovi_core::web::Cursor c(cx);
    c.chunk(controls.before_prev_id);
    c.attr(rail_id);
    c.chunk(controls.before_next_id);
    c.attr(rail_id);
    c.chunk(controls.before_container_id);
    c.attr(rail_id);
    c.chunk(R"(">)");
  }
  if (!listings.empty()) {
    for (std::uint64_t index : listing_indexes) {
      const std::size_t position = static_cast<std::size_t>(index % listings.size());
      const HomeListing& listing = listings[position];
      if (checked.clean(position, listing)) {
        card.template operator()<true>(listing, cx);
      } else {
        card.template operator()<false>(listing, cx);
      }
    }
  }
  cx.chunk("</div></section>");
}

}  // namespace qovi_showcase::airbnb::home
