// The showcase pages' built-in demo data as JSON input records: what a page shows when no
// input is given, in the form a caller would send it.
#pragma once

#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo::builtin_records {

json_types::HomeDataOwned owned_home();
json_types::SearchDataOwned owned_search();
json_types::ListingDataOwned owned_listing(const qovi_showcase::airbnb::listing::ListingData& listing);
json_types::ListingDataOwned owned_listing();  // the built-in listing
json_types::NikeCatalogDataOwned owned_catalog();
json_types::NikePdpDataOwned owned_pdp();

}  // namespace qovi_demo::builtin_records
