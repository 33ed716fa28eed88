// Listings for the listing page tests and the page tool: one whose every text is hostile
// (markup, quotes, script ends, comment openers, line separators, a NUL) and lists of
// its own.
#pragma once

#include <array>
#include <string_view>

#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"

namespace listing_fixtures {

namespace listing = qovi_showcase::airbnb::listing;
using namespace std::string_view_literals;

// Each holds a character that changes markup, an attribute or a script when left raw.
inline constexpr std::string_view kTitle = R"qv(Tom & "Jerry's" <b>Loft</b></script><script>alert(1)</script>)qv";
// Angle brackets in a value that normally reads as a number, so a page that writes ratings without
// escaping them shows up.
inline constexpr std::string_view kRating = "<4.9>";
inline constexpr std::string_view kLocation = "Malibu <!-- & --> 'coast'";
// HTML matches tag names without regard to case, so this spelling ends a script element just as
// the lower-case one does.
inline constexpr std::string_view kName = "A&B \"Q\" </ScRiPt>";
inline constexpr std::string_view kCheckIn = "2026-03-18\"><img src=x onerror=alert(1)>";
// The space before the bracket does not disarm the tag: an HTML parser ends the tag name at white
// space, so a search for the exact closing tag would miss it.
inline constexpr std::string_view kCheckout = "2026-03-25</script >";
inline constexpr std::string_view kGuests = "2 guests\u2028\u2029 <&>";
inline constexpr std::string_view kCancel = "March 13 \\ \"quoted\" '</script'";
// The sv suffix passes the literal's length along, giving 8 bytes. Built from a plain char
// pointer, the view would stop at the NUL and hold only "nul".
inline constexpr std::string_view kNul = "nul\0byte"sv;

inline constexpr std::array<listing::ListingPhoto, 6> kPhotos = {{
    {"/p0.jpeg?a=1&b=\"2\"", "Alt \"zero\" <0>"},
    {"/p1.jpeg", "it's one"},
    {"/p2.jpeg", "two & two"},
    {"/p3.jpeg", "three"},
    {"/p4.jpeg", "four"},
    {"/p5.jpeg\" onload=\"x", "five <five>"},
}};
inline constexpr std::array<listing::ListingHighlight, 1> kHighlights = {{{"<h>", "&amp; stays \"raw\""}}};
// Fills five of the lists in hostile(), so an edit here changes all five at once.
inline constexpr std::array<std::string_view, 2> kTexts = {"Pets & kids <welcome>", "</p><script>x</script>"};
inline constexpr std::array<listing::ReviewDistRow, 2> kDist = {{{"<5>", 150}, {"1", 0}}};
inline constexpr std::array<listing::ListingReview, 1> kReviews = {
    {{"O'Neil \"Jr\"", "<Here>", "Oct & Nov", "Stayed <a> while", "Line one\nline two </div>", "/a.jpeg\"x"}}};

// Texts and lists come from literals or constants at namespace scope, so views of them stay valid
// after the return. The amounts are the largest 32-bit unsigned value: the nightly rate and two
// fees already add up to 12884901885, which 32 bits cannot hold. The amenity total is 0 although
// two amenities are listed.
inline listing::ListingData hostile() {
  return listing::ListingData{
      .title = kTitle,
      .location = kLocation,
      .location_short = "<Malibu & co>",
      .property_line = "Entire <home>",
      .rating = kRating,
      .review_count = 4294967295u,
      .overview_summary = "6 guests · <3>",
      .description = "a & b\n\n<c>\r\n\r\nd",
      .nightly_rate = 4294967295u,
      .cleaning_fee = 4294967295u,
      .service_fee = 4294967295u,
      .total_amenity_count = 0,
      .photos = kPhotos,
      .highlights = kHighlights,
      .amenities = kTexts,
      .review_distribution = kDist,
      .review_scores = {"<4.9>", "&", "", "5.0", "4.90", kNul},
      .reviews = kReviews,
      .house_rules = kTexts,
      .safety_items = kTexts,
      .cancellation_items = kTexts,
      .nearby_links = kTexts,
      .host = {kName, "/h.jpeg?x=\"1\"", 0, 1, "100\"%", "<1 hr>", "bio & <bio>"},
      .cohost = listing::CohostInfo{"C<o>&", "/c.jpeg'"},
      .booking = {kCheckIn, kCheckout, "3/18<", "3/25&", "Mar <18>", kGuests, kCancel, 4294967295u},
  };
}

}  // namespace listing_fixtures
