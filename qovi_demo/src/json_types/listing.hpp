// Input record of the rental listing page. Every field is required except `cohost`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qovi_demo/src/json_types/booking_defaults.hpp"
#include "qovi_demo/src/json_types/listing_parts.hpp"
#include "qovi_demo/src/json_types/review_scores.hpp"
#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// A row of the rating distribution: star label and percentage, written ["5", 96].
using ReviewDistributionRow = std::pair<Text, std::uint8_t>;

// The member initialisers give a blank record to read into. They do not stand in for absent keys,
// which are refused for the required fields.
struct ListingDataOwned {
  Text title;
  Text location;
  Text location_short;
  Text property_line;
  Text rating;
  std::uint32_t review_count = 0;
  Text overview_summary;
  Text description;
  std::uint32_t nightly_rate = 0;
  std::uint32_t cleaning_fee = 0;
  std::uint32_t service_fee = 0;
  // Read on its own and not compared with `amenities.size()`, so the two may differ.
  std::uint32_t total_amenity_count = 0;
  std::vector<ListingPhotoOwned> photos;
  std::vector<ListingHighlightOwned> highlights;
  // The first 32 texts of a list are read into room on the stack; from the 33rd on, the reader
  // moves them to the thread's scratch list and continues there.
  std::vector<Text> amenities;
  // Each row must be an array of exactly two elements. The percentage is held in 8 bits, so 256 is
  // refused, while 101 to 255 pass: reading sets no limit at 100.
  std::vector<ReviewDistributionRow> review_distribution;
  ReviewScoresOwned review_scores;
  std::vector<ListingReviewOwned> reviews;
  std::vector<Text> house_rules;
  std::vector<Text> safety_items;
  std::vector<Text> cancellation_items;
  std::vector<Text> nearby_links;
  HostInfoOwned host;
  // Stays empty both when the key is absent and when its value is `null`; anything else is read as
  // a full co-host record, with its own required fields.
  std::optional<CohostInfoOwned> cohost;
  BookingDefaultsOwned booking;

  static constexpr auto json_schema() {
    using R = ListingDataOwned;
    // A member missing from this list is never filled, and its key in the input is skipped as
    // undeclared. In array form `cohost` is element 23 of 25 counted from 0, and it cannot be left
    // out there: `null` has to hold its place so that `booking` stays element 24.
    return record("ListingDataOwned", field("title", &R::title), field("location", &R::location),
                  field("location_short", &R::location_short), field("property_line", &R::property_line),
                  field("rating", &R::rating), field("review_count", &R::review_count),
                  field("overview_summary", &R::overview_summary), field("description", &R::description),
                  field("nightly_rate", &R::nightly_rate), field("cleaning_fee", &R::cleaning_fee),
                  field("service_fee", &R::service_fee), field("total_amenity_count", &R::total_amenity_count),
                  field("photos", &R::photos), field("highlights", &R::highlights), field("amenities", &R::amenities),
                  field("review_distribution", &R::review_distribution), field("review_scores", &R::review_scores),
                  field("reviews", &R::reviews), field("house_rules", &R::house_rules),
                  field("safety_items", &R::safety_items), field("cancellation_items", &R::cancellation_items),
                  field("nearby_links", &R::nearby_links), field("host", &R::host), field("cohost", &R::cohost),
                  field("booking", &R::booking));
  }
  bool operator==(const ListingDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
