// The rental showcase's listing page: title block and photo grid, section bar with the
// price, summary and host card, highlights, description and amenities, the dates, the
// location, meet-your-host, things to know beside the booking card, the reviews, explore
// links and the gallery modal. From the built-in data it is written with two React
// islands (date picker and booking card); without islands the dates and the booking card
// are rendered on the server.
#pragma once

#include <span>
#include <string>

#include "qovi_showcase/src/airbnb/listing/islands.hpp"
#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb::listing {

// The page body, from "<main" to the end of the gallery modal. With `islands`, the
// date-picker island stands where the dates section would, and the booking-card island
// in the booking aside; without, both are rendered on the server.
template <class W>
void render_content(const ListingData& listing, const ListingIslands* islands, const BookingTotals& totals,
                    std::span<const RatingCategory> categories, qovi_core::web::WebContext<W>& cx);

// The whole document for any listing, from the doctype to "</body></html>", with the
// server-rendered dates and booking card (the form of a listing read from JSON).
template <class W>
void render_into(W& writer, const ListingData& listing);

// The same with the island set: the islands in the body, the bootstrap module after the footer.
template <class W>
void render_into(W& writer, const ListingData& listing, const ListingIslands& islands);

// The built-in listing with its islands, as one buffer.
qovi_core::shared::ByteBuf render();

// The Markdown rendition of a listing, and of the built-in one.
std::string render_md_with(const ListingData& listing);
std::string render_md();

// Compiled once, in listing.cpp, for the growable byte vector and the page writer.
#define QOVI_LISTING_PAGE_INSTANCES(EXTERN, W) \
  EXTERN template void render_content<W>(const ListingData&, const ListingIslands*, const BookingTotals&, \
                                         std::span<const RatingCategory>, qovi_core::web::WebContext<W>&); \
  EXTERN template void render_into<W>(W&, const ListingData&); \
  EXTERN template void render_into<W>(W&, const ListingData&, const ListingIslands&);
QOVI_LISTING_PAGE_INSTANCES(extern, qovi_core::shared::ByteBuf)
QOVI_LISTING_PAGE_INSTANCES(extern, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::listing
