// Input record of the rental home page: listing cards and the rails that show them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// One listing card. None of its fields declares a default, so an object that leaves one out is
// refused rather than shown with a blank.
struct HomeListingOwned {
  Text title;
  Text location;
  std::uint32_t price_per_night = 0;
  Text rating;
  Text property_type;
  Text image;

  static constexpr auto json_schema() {
    using R = HomeListingOwned;
    // The order here is the array form's order: element 0 is the title and element 2 the price.
    // Swapping two `Text` fields would still compile, but array input would then fill the wrong
    // members.
    return record("HomeListingOwned", field("title", &R::title), field("location", &R::location),
                  field("price_per_night", &R::price_per_night), field("rating", &R::rating),
                  field("property_type", &R::property_type), field("image", &R::image));
  }
  bool operator==(const HomeListingOwned&) const = default;
};

struct HomeSectionOwned {
  Text title;
  Text subtitle;
  // Reading checks only that each entry is an unsigned 64-bit integer, not that it is below
  // `listings.size()`; code that looks a listing up has to compare first.
  std::vector<std::uint64_t> listing_indexes;  // positions in the home record's listings

  static constexpr auto json_schema() {
    using R = HomeSectionOwned;
    // In array form a section is its two texts and then a nested list, as in ["Stays", "Near you",
    // [0, 2]].
    return record("HomeSectionOwned", field("title", &R::title), field("subtitle", &R::subtitle),
                  field("listing_indexes", &R::listing_indexes));
  }
  bool operator==(const HomeSectionOwned&) const = default;
};

struct HomeDataOwned {
  std::vector<HomeListingOwned> listings;
  std::vector<HomeSectionOwned> homes_sections;
  std::vector<HomeSectionOwned> experiences_sections;
  std::vector<HomeSectionOwned> services_sections;

  static constexpr auto json_schema() {
    using R = HomeDataOwned;
    // Absent keys are examined in this order, so input that lacks both `listings` and
    // `services_sections` is reported for `listings`.
    return record("HomeDataOwned", field("listings", &R::listings), field("homes_sections", &R::homes_sections),
                  field("experiences_sections", &R::experiences_sections),
                  field("services_sections", &R::services_sections));
  }
  bool operator==(const HomeDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
