// The search page's record. Everything is borrowed, so the built-in tables and a record
// read from JSON (strings and vectors of its own) are viewed the same way.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qovi_catalog::pages::showcase::airbnb::search {

// One result of the search.
struct SearchListing {
  std::string_view title;
  std::string_view location;
  std::string_view rating;  // as written, e.g. "4.92"
  std::string_view property_type;
  std::string_view image;
  std::uint32_t price_per_night = 0;  // whole dollars
  std::uint32_t reviews_count = 0;
  std::uint8_t beds = 0;
  std::uint8_t baths = 0;
};

struct SearchData {
  std::string_view title;
  std::string_view subtitle;
  std::string_view stay_info;
  std::span<const std::string_view> filters;
  std::span<const SearchListing> listings;
};

// Built-in demo data.
extern const std::array<std::string_view, 5> SEARCH_FILTERS;
extern const std::array<SearchListing, 6> SEARCH_LISTINGS;

// The built-in tables as one record.
SearchData builtin_search() noexcept;

}  // namespace qovi_catalog::pages::showcase::airbnb::search
