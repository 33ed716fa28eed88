/*
 * Holds the home page's built-in content as compile-time tables: one list of listings, and for
 * each of three panels its rails, which name listings by position in that list. One function hands
 * the four tables out together. The rail renderer takes each index modulo the table's length, so
 * reordering the listings changes what the rails show without any error.
 */
#include "qovi_showcase/src/airbnb/home/home.hpp"

namespace qovi_showcase::airbnb::home {

namespace {
// Each rail names all six listings once, in its own order, and ends by repeating its first, so
// seven cards come from six entries: here 0 to 5, then 0 again.
constexpr std::uint64_t kHomesRail0[] = {0, 1, 2, 3, 4, 5, 0};
constexpr std::uint64_t kHomesRail1[] = {2, 4, 1, 5, 3, 0, 2};
constexpr std::uint64_t kHomesRail2[] = {5, 0, 1, 4, 2, 3, 5};
constexpr std::uint64_t kExperiencesRail0[] = {1, 3, 5, 0, 2, 4, 1};
constexpr std::uint64_t kExperiencesRail1[] = {4, 2, 0, 5, 1, 3, 4};
constexpr std::uint64_t kServicesRail0[] = {2, 5, 3, 1, 4, 0, 2};
constexpr std::uint64_t kServicesRail1[] = {3, 0, 4, 1, 5, 2, 3};
}  // namespace

constexpr std::array<HomeListing, 6> HOME_LISTINGS{{
    {"Malibu Beach House", "Malibu, California", 350, "4.92", "Entire home", "/images/airbnb/bedroom.jpg"},
    {"Santa Monica Studio", "Santa Monica, California", 185, "4.87", "Entire guest suite", "/images/airbnb/deck-wine.jpg"},
    {"Pacific Palisades Villa", "Pacific Palisades, California", 520, "4.95", "Entire villa",
     "/images/airbnb/exterior.jpg"},
    {"Topanga Canyon Cabin", "Topanga, California", 210, "4.89", "Entire cabin", "/images/airbnb/ocean-view.jpg"},
    {"Venice Beach Loft", "Venice, California", 275, "4.78", "Entire loft", "/images/airbnb/deck.jpg"},
    {"Malibu Airstream Suite", "Malibu, California", 295, "4.80", "Tiny home", "/images/airbnb/bedroom.jpg"},
}};

constexpr std::array<HomeSection, 3> HOMES_SECTIONS{{
    {"Popular homes in Los Angeles", "", kHomesRail0},
    {"Featured hotels in Los Angeles", "A collection of independent and handpicked hotels", kHomesRail1},
    {"Stay by the beach in Malibu", "Ocean-facing stays with relaxed design details", kHomesRail2},
}};

constexpr std::array<HomeSection, 2> EXPERIENCES_SECTIONS{{
    {"Book experiences led by locals", "Design-minded activities around Los Angeles", kExperiencesRail0},
    {"Food, movement, and culture", "Small-group experiences with polished presentation", kExperiencesRail1},
}};

constexpr std::array<HomeSection, 2> SERVICES_SECTIONS{{
    {"Services for your stay", "Private chefs, photography, and wellness add-ons", kServicesRail0},
    {"Top-rated service pros nearby", "Curated services that feel native to the Airbnb flow", kServicesRail1},
}};

BorrowedHome builtin_home() noexcept {
  // Experiences and services have the same array type, so swapping them here would still compile
  // and exchange the two panels' rails.
  return BorrowedHome{HOME_LISTINGS, HOMES_SECTIONS, EXPERIENCES_SECTIONS, SERVICES_SECTIONS};
}

}  // namespace qovi_showcase::airbnb::home
