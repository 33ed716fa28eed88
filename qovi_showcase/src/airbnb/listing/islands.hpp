// The listing page's two React islands (the date picker and the booking card) and the
// bootstrap module that mounts them, prepared as markup before the page is written.
#pragma once

#include <filesystem>
#include <string>

#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"

namespace qovi_showcase::airbnb::listing {

struct ListingIslands {
  std::string date_picker;   // placeholder and props script of the "DatePicker" island
  std::string booking_card;  // placeholder and props script of the "BookingCard" island
  std::string bootstrap;     // the module script that loads and mounts both
};

// The islands of `listing`; the module paths carry the island scripts' modification times.
ListingIslands build_islands(const ListingData& listing);

// The same, looking the island scripts up under `catalog_dir` (see `versioned_asset_path`).
ListingIslands build_islands(const ListingData& listing, const std::filesystem::path& catalog_dir);

}  // namespace qovi_showcase::airbnb::listing
