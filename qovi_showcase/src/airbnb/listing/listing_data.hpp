// The listing page's record. Everything is borrowed (texts as string views, lists as
// spans), so the built-in tables and a record read from JSON are shown through the same
// view and rendered by the same code; the owner keeps the storage alive while it renders.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qovi_showcase::airbnb::listing {

struct ListingPhoto {
  std::string_view src{};
  std::string_view alt{};
};

struct ListingHighlight {
  std::string_view title{};
  std::string_view description{};
};

// One bar of the rating distribution: the star count as text and its share in percent.
struct ReviewDistRow {
  std::string_view label{};
  std::uint8_t percent = 0;
};

// Category scores as shown ("4.9"); never parsed.
struct ReviewScores {
  std::string_view cleanliness{};
  std::string_view accuracy{};
  std::string_view check_in{};
  std::string_view communication{};
  std::string_view location{};
  std::string_view value{};
};

struct ListingReview {
  std::string_view name{};
  std::string_view location{};
  std::string_view date{};
  std::string_view duration{};
  std::string_view body{};
  std::string_view avatar{};
};

struct HostInfo {
  std::string_view name{};
  std::string_view photo{};
  std::uint32_t review_count = 0;  // the host's own reviews, apart from the listing's
  std::uint32_t years_hosting = 0;
  std::string_view response_rate{};
  std::string_view response_time{};
  std::string_view bio{};
};

struct CohostInfo {
  std::string_view name{};
  std::string_view photo{};
};

// The preselected stay. Every text is shown as stored; `nights` is not derived from the dates.
struct BookingDefaults {
  std::string_view check_in{};          // ISO date, "2026-03-18"
  std::string_view checkout{};          // ISO date
  std::string_view check_in_display{};  // "3/18/2026"
  std::string_view checkout_display{};
  std::string_view range_label{};       // "Mar 18, 2026 - Mar 25, 2026"
  std::string_view guests{};            // "2 guests"
  std::string_view free_cancel_date{};  // "March 13"
  std::uint32_t nights = 0;
};

struct ListingData {
  std::string_view title{};
  std::string_view location{};
  std::string_view location_short{};
  std::string_view property_line{};
  std::string_view rating{};  // as shown, "4.92"
  std::uint32_t review_count = 0;
  std::string_view overview_summary{};
  std::string_view description{};  // paragraphs separated by a blank line
  std::uint32_t nightly_rate = 0;  // whole dollars
  std::uint32_t cleaning_fee = 0;
  std::uint32_t service_fee = 0;
  std::uint32_t total_amenity_count = 0;  // the whole catalogue; `amenities` is a preview
  std::span<const ListingPhoto> photos{};
  std::span<const ListingHighlight> highlights{};
  std::span<const std::string_view> amenities{};
  std::span<const ReviewDistRow> review_distribution{};
  ReviewScores review_scores{};
  std::span<const ListingReview> reviews{};
  std::span<const std::string_view> house_rules{};
  std::span<const std::string_view> safety_items{};
  std::span<const std::string_view> cancellation_items{};
  std::span<const std::string_view> nearby_links{};
  HostInfo host{};
  std::optional<CohostInfo> cohost{};
  BookingDefaults booking{};

  // The built-in demo listing: constant tables, nothing allocated.
  static ListingData malibu() noexcept;
};

// One card of the ratings row. `icon` is trusted inline SVG, written unescaped.
struct RatingCategory {
  std::string_view label{};
  std::string_view score{};
  std::string_view icon{};
};

// The stay's price in whole dollars. Computed in 64 bits, so no nightly rate, stay length
// or fee can make it wrap.
struct BookingTotals {
  std::uint64_t subtotal = 0;  // nights x nightly rate
  std::uint64_t total = 0;     // subtotal + cleaning fee + service fee
};

constexpr BookingTotals booking_totals(const ListingData& listing) noexcept {
  const std::uint64_t subtotal = std::uint64_t{listing.booking.nights} * listing.nightly_rate;
  return {subtotal, subtotal + listing.cleaning_fee + listing.service_fee};
}

// The six categories of the ratings row, always in this order: Cleanliness, Accuracy,
// Check-in, Communication, Location, Value, each with its score and icon.
std::array<RatingCategory, 6> rating_categories(const ReviewScores& scores) noexcept;

// The built-in tables behind `ListingData::malibu()`.
namespace malibu {
extern const std::array<ListingPhoto, 8> PHOTOS;
extern const std::array<ListingHighlight, 3> HIGHLIGHTS;
extern const std::array<std::string_view, 10> AMENITIES;
extern const std::array<ReviewDistRow, 5> REVIEW_DIST;
extern const std::array<ListingReview, 4> REVIEWS;
extern const std::array<std::string_view, 4> HOUSE_RULES;
extern const std::array<std::string_view, 4> SAFETY;
extern const std::array<std::string_view, 3> CANCEL;
extern const std::array<std::string_view, 8> NEARBY;
}  // namespace malibu

}  // namespace qovi_showcase::airbnb::listing
