// The JSON page input records and their readers.
//
//   auto listing = qovi_demo::json_types::from_json<ListingDataOwned>(text);
//   if (!listing) report(listing.error().to_string());
#pragma once

#include "qovi_demo/src/json_types/booking_defaults.hpp"
#include "qovi_demo/src/json_types/home.hpp"
#include "qovi_demo/src/json_types/listing.hpp"
#include "qovi_demo/src/json_types/listing_parts.hpp"
#include "qovi_demo/src/json_types/nike_catalog.hpp"
#include "qovi_demo/src/json_types/nike_pdp.hpp"
#include "qovi_demo/src/json_types/read.hpp"
#include "qovi_demo/src/json_types/review_scores.hpp"
#include "qovi_demo/src/json_types/search.hpp"

namespace qovi_demo::json_types {

// The page records' readers are compiled once, in this library.
#define QOVI_JSON_TYPES_READERS(EXTERN, T) \
  EXTERN template ReadResult<T> read_value<T>(std::string_view, std::size_t&); \
  EXTERN template ReadResult<T> from_json<T>(std::string_view);

QOVI_JSON_TYPES_READERS(extern, ListingDataOwned)
QOVI_JSON_TYPES_READERS(extern, NikeCatalogDataOwned)
QOVI_JSON_TYPES_READERS(extern, NikePdpDataOwned)
QOVI_JSON_TYPES_READERS(extern, HomeDataOwned)
QOVI_JSON_TYPES_READERS(extern, SearchDataOwned)

}  // namespace qovi_demo::json_types
