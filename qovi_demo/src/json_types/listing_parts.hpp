// Element records of the listing page input: host, co-host, photo, highlight, review.
#pragma once

#include <cstdint>
#include <string>

#include "qovi_demo/src/json_types/schema.hpp"

namespace qovi_demo::json_types {

struct HostInfoOwned {
  std::string name;
  std::string photo;
  std::uint32_t review_count = 0;
  std::uint32_t years_hosting = 0;
  std::string response_rate;
  std::string response_time;
  std::string bio;

  static constexpr auto json_schema() {
    using R = HostInfoOwned;
    return record("HostInfoOwned",
                  field("name", &R::name),
                  field("photo", &R::photo),
                  field("review_count", &R::review_count),
                  field("years_hosting", &R::years_hosting),
                  field("response_rate", &R::response_rate),
                  field("response_time", &R::response_time),
                  field("bio", &R::bio));
  }
  bool operator==(const HostInfoOwned&) const = default;
};

struct CohostInfoOwned {
  std::string name;
  std::string photo;

  static constexpr auto json_schema() {
    using R = CohostInfoOwned;
    return record("CohostInfoOwned", field("name", &R::name), field("photo", &R::photo));
  }
  bool operator==(const CohostInfoOwned&) const = default;
};

struct ListingPhotoOwned {
  std::string src;
  std::string alt;

  static constexpr auto json_schema() {
    using R = ListingPhotoOwned;
    return record("ListingPhotoOwned", field("src", &R::src), field("alt", &R::alt));
  }
  bool operator==(const ListingPhotoOwned&) const = default;
};

struct ListingHighlightOwned {
  std::string title;
  std::string description;

  static constexpr auto json_schema() {
    using R = ListingHighlightOwned;
    return record("ListingHighlightOwned", field("title", &R::title), field("description", &R::description));
  }
  bool operator==(const ListingHighlightOwned&) const = default;
};

struct ListingReviewOwned {
  std::string name;
  std::string location;
  std::string date;
  std::string duration;
  std::string body;
  std::string avatar;

  static constexpr auto json_schema() {
    using R = ListingReviewOwned;
    return record("ListingReviewOwned",
                  field("name", &R::name),
                  field("location", &R::location),
                  field("date", &R::date),
                  field("duration", &R::duration),
                  field("body", &R::body),
                  field("avatar", &R::avatar));
  }
  bool operator==(const ListingReviewOwned&) const = default;
};

}  // namespace qovi_demo::json_types
