// Per-category review scores of a listing: display texts, never parsed as numbers.
#pragma once

#include <string>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// Holds six texts and a schema that makes each key required, since no field is optional or given a
// default.
struct ReviewScoresOwned {
  Text cleanliness;
  Text accuracy;
  Text check_in;
  Text communication;
  Text location;
  Text value;

  static constexpr auto json_schema() {
    using R = ReviewScoresOwned;
    // The order here is also the element order of the array form, where a missing element is a
    // length error.
    return record("ReviewScoresOwned", field("cleanliness", &R::cleanliness), field("accuracy", &R::accuracy),
                  field("check_in", &R::check_in), field("communication", &R::communication),
                  field("location", &R::location), field("value", &R::value));
  }
  bool operator==(const ReviewScoresOwned&) const = default;
};

}  // namespace qovi_demo::json_types
