// The home page's record: one table of listings and three lists of rails that name the
// listings they show by position. Everything is borrowed, so the built-in tables and a
// record read from JSON (strings and vectors of its own) are viewed the same way.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qovi_catalog::pages::showcase::airbnb::home {

struct HomeListing {
  std::string_view title;
  std::string_view location;
  std::uint32_t price_per_night = 0;  // whole dollars
  std::string_view rating;            // as written, e.g. "4.92"
  std::string_view property_type;
  std::string_view image;
};

// One rail: a heading, an optional line under it and the listings it shows. An index is
// a position in the listing table, taken modulo the table's length.
struct HomeSection {
  std::string_view title;
  std::string_view subtitle;  // may be empty
  std::span<const std::uint64_t> listing_indexes;
};

struct BorrowedHome {
  std::span<const HomeListing> listings;
  std::span<const HomeSection> homes_sections;
  std::span<const HomeSection> experiences_sections;
  std::span<const HomeSection> services_sections;
};

// Built-in demo data.
extern const std::array<HomeListing, 6> HOME_LISTINGS;
extern const std::array<HomeSection, 3> HOMES_SECTIONS;
extern const std::array<HomeSection, 2> EXPERIENCES_SECTIONS;
extern const std::array<HomeSection, 2> SERVICES_SECTIONS;

// The built-in tables as one record.
BorrowedHome builtin_home() noexcept;

}  // namespace qovi_catalog::pages::showcase::airbnb::home
