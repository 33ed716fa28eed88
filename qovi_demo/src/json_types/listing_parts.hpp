// Element records of the listing page input: host, co-host, photo, highlight, review.
#pragma once

#include <cstdint>
#include <string>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// Read as a nested record, so a fault in it carries the outer key as well: a bad `bio` has the
// path "host.bio".
struct HostInfoOwned {
  Text name;
  Text photo;
  // A separate number from the listing's own `review_count`; reading does not relate the two.
  std::uint32_t review_count = 0;
  std::uint32_t years_hosting = 0;
  Text response_rate;
  Text response_time;
  Text bio;

  static constexpr auto json_schema() {
    using R = HostInfoOwned;
    return record("HostInfoOwned", field("name", &R::name), field("photo", &R::photo),
                  field("review_count", &R::review_count), field("years_hosting", &R::years_hosting),
                  field("response_rate", &R::response_rate), field("response_time", &R::response_time),
                  field("bio", &R::bio));
  }
  bool operator==(const HostInfoOwned&) const = default;
};

// Both texts are required once a co-host is given: an object with only `name` is refused, not
// taken as no co-host.
struct CohostInfoOwned {
  Text name;
  Text photo;

  static constexpr auto json_schema() {
    using R = CohostInfoOwned;
    return record("CohostInfoOwned", field("name", &R::name), field("photo", &R::photo));
  }
  bool operator==(const CohostInfoOwned&) const = default;
};

struct ListingPhotoOwned {
  Text src;
  Text alt;

  static constexpr auto json_schema() {
    using R = ListingPhotoOwned;
    // With two texts side by side, array input relies on this order alone: element 0 is `src` and
    // element 1 is `alt`.
    return record("ListingPhotoOwned", field("src", &R::src), field("alt", &R::alt));
  }
  bool operator==(const ListingPhotoOwned&) const = default;
};

struct ListingHighlightOwned {
  Text title;
  Text description;

  static constexpr auto json_schema() {
    using R = ListingHighlightOwned;
    // The record name given here appears in messages: a number in place of a highlight is refused
    // as not being a "struct ListingHighlightOwned".
    return record("ListingHighlightOwned", field("title", &R::title), field("description", &R::description));
  }
  bool operator==(const ListingHighlightOwned&) const = default;
};

// One guest review. When a member has the wrong type, the path names its position too: a bad
// `avatar` in the third review gives "reviews.2.avatar".
struct ListingReviewOwned {
  Text name;
  Text location;
  // Kept as the text that was given; reading does not parse it or check its form.
  Text date;
  Text duration;
  Text body;
  Text avatar;

  static constexpr auto json_schema() {
    using R = ListingReviewOwned;
    return record("ListingReviewOwned", field("name", &R::name), field("location", &R::location), field("date", &R::date),
                  field("duration", &R::duration), field("body", &R::body), field("avatar", &R::avatar));
  }
  bool operator==(const ListingReviewOwned&) const = default;
};

}  // namespace qovi_demo::json_types
