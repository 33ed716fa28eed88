// The cards of the experiences panel, and the derived card they share with the services
// panel. The panels have no data of their own: each card is derived from a listing of the
// home table (a text of it as the title, half its nightly price plus a fixed amount, and a
// fixed badge, kind and rating).
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/home/rail_frame.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::home {

// A derived card: the search page link around the listing's photo, the `Badge`, the
// heart, the title line (`Lead` then `text` as element text), the `Kind` line, "From $"
// and the derived price, " per " `Unit`, the star and the `Rating`.
// With `Checked`, the listing's texts (`text` among them) are known to need no escaping.
template <qovi_core::shared::Piece Badge, qovi_core::shared::Piece Lead, qovi_core::shared::Piece Kind,
          qovi_core::shared::Piece Unit, qovi_core::shared::Piece Rating, bool Checked, class W>
void render_derived_card(const HomeListing& listing, std::string_view text, std::uint32_t price,
                         qovi_core::web::WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  qovi_core::web::Cursor cx(page);
  cx.chunk(joined<R"(<a href="/showcase/airbnb/qovi/search" class="home-rail-card group">)"
                  R"(<div class="air-card-image relative aspect-[1.03/1] bg-[var(--air-soft)]">)",
                  piece<kCardImageOpen>>);
  card_attr<Checked>(cx, listing.image);
  cx.chunk(kCardImageAlt);
  card_attr<Checked>(cx, listing.title);
  cx.chunk(joined<piece<kCardImageTail>, piece<kBadgeOpen>, Badge, "</span>", piece<kHeartButton>,
                  R"(</div><div class="mt-3"><p class="truncate text-[17px] font-medium leading-5 text-[#222]">)", Lead>);
  card_text<Checked>(cx, page, text);
  cx.chunk(joined<R"(</p><p class="mt-1 text-[15px] leading-5 text-[var(--air-muted)]">)", Kind,
                  R"(</p><p class="flex items-center gap-1 text-[15px] leading-5 text-[var(--air-muted)]">)"
                  R"(<span>From $)">);
  cx.num(price);
  cx.chunk(joined<" per ", Unit, "</span>", piece<kStarIcon12>, "<span>", Rating, "</span></p></div></a>">);
}

// From $ (nightly price / 2) + 42 per guest; cannot overflow 32 bits.
constexpr std::uint32_t experience_price(std::uint32_t price_per_night) noexcept { return price_per_night / 2 + 42; }

template <bool Checked = false, class W>
void render_experience_card(const HomeListing& listing, qovi_core::web::WebContext<W>& cx) {
  render_derived_card<"Most loved", "Design walk inspired by ", "Hosted experience", "guest", "4.95", Checked>(
      listing, listing.location, experience_price(listing.price_per_night), cx);
}

}  // namespace qovi_showcase::airbnb::home
