// Input record of the rental search results page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// Models a search page as a header, filter labels and listings, each record pairing its members
// with a schema that binds them to JSON keys. Non-empty texts read in one pass share one counted
// block, so a single surviving title keeps that whole block alive.
struct SearchListingOwned {
  Text title;
  Text location;
  std::uint32_t price_per_night = 0;
  Text rating;
  std::uint32_t reviews_count = 0;
  Text property_type;
  // Eight bits hold at most 255, so a count of 256 has no representation here.
  std::uint8_t beds = 0;
  std::uint8_t baths = 0;
  Text image;

  static constexpr auto json_schema() {
    using R = SearchListingOwned;
    return record("SearchListingOwned", field("title", &R::title), field("location", &R::location),
                  field("price_per_night", &R::price_per_night), field("rating", &R::rating),
                  field("reviews_count", &R::reviews_count), field("property_type", &R::property_type),
                  field("beds", &R::beds), field("baths", &R::baths), field("image", &R::image));
  }
  bool operator==(const SearchListingOwned&) const = default;
};

struct SearchDataOwned {
  Text title;
  Text subtitle;
  Text stay_info;
  std::vector<Text> filters;
  std::vector<SearchListingOwned> listings;

  static constexpr auto json_schema() {
    using R = SearchDataOwned;
    // Without or_empty(), an absent "filters" or "listings" key is a missing-field error, not an
    // empty list.
    return record("SearchDataOwned", field("title", &R::title), field("subtitle", &R::subtitle),
                  field("stay_info", &R::stay_info), field("filters", &R::filters), field("listings", &R::listings));
  }
  bool operator==(const SearchDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
