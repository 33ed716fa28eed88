/*
 * Builds the Markdown page in one pass over a single buffer: headings and links go through the
 * Markdown context, other text is appended directly, so call order is page order.
 */
#include "qovi_catalog/src/pages/showcase/airbnb/home_md.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_core/src/md/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

namespace {

constexpr std::string_view kTitle = R"qv(Airbnb)qv";
// The line breaks inside the raw string are output; the blank line ends the paragraph before the
// next heading.
constexpr std::string_view kIntro = R"qv(Search for vacation rentals, cabins, beach houses, experiences, and services.

)qv";
constexpr std::string_view kModes = R"qv(Modes)qv";
constexpr std::string_view kModeLine = R"qv(Homes | Experiences | Services

)qv";
constexpr std::string_view kRails = R"qv(Featured Rails)qv";
constexpr std::string_view kPricePrefix = R"qv( · $)qv";
constexpr std::string_view kPriceSuffix = R"qv( per night · ★)qv";
constexpr std::string_view kViewListing = R"qv(View listing)qv";
constexpr std::string_view kListingUrl = R"qv(/showcase/airbnb/qovi/listing)qv";

}  // namespace

qovi_core::shared::ByteBuf render_md() {
  qovi_core::shared::ByteBuf out;
  qovi_core::md::MdContext md(out);
  md.heading(1, kTitle);
  out.extend_static(kIntro);
  md.heading(2, kModes);
  out.extend_static(kModeLine);
  md.heading(2, kRails);
  // Listing texts are written as they are: the twin mirrors the data, not Markdown syntax.
  for (const HomeListing& listing : HOME_LISTINGS) {
    md.heading(3, listing.title);
    out.extend(listing.location);
    out.extend_static(kPricePrefix);
    // The stored nightly price, not the two-night total of the home cards: 120 rated 4.92 gives
    // "$120 per night · ★4.92".
    out.write_u32(listing.price_per_night);
    out.extend_static(kPriceSuffix);
    out.extend(listing.rating);
    // One newline keeps the link in the price line's paragraph; the blank line after the link ends
    // the entry.
    out.push('\n');
    md.link(kViewListing, kListingUrl);
    out.extend_static("\n\n");
  }
  return out;
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
