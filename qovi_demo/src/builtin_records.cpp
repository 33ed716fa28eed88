/*
 * Copies the built-in views that the page renderers read into records that own their texts and
 * lists, the opposite direction to the views in borrowed.hpp. Each function takes one page's data,
 * copies its single fields and walks its lists in order, so the record stays usable after the view
 * is gone. The functions share no state and can be called in any order. Many nested records are
 * filled by position from brace lists, so this code relies on the field order of the json_types
 * structs.
 */
#include "qovi_demo/src/builtin_records.hpp"

#include <span>
#include <string>
#include <vector>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"

namespace qovi_demo::builtin_records {

namespace json = json_types;
namespace home = qovi_showcase::airbnb::home;
namespace search = qovi_showcase::airbnb::search;
namespace listing = qovi_showcase::airbnb::listing;
namespace catalog = qovi_showcase::nike::catalog;
namespace product = qovi_showcase::nike::product;

namespace {

// Builds the vector from the iterator range, so each Text is constructed directly from its view;
// an empty list gives an empty vector.
template <class T>
std::vector<json::Text> strings(const T& views) {
  return std::vector<json::Text>(views.begin(), views.end());
}

std::vector<json::HomeSectionOwned> owned_sections(std::span<const home::HomeSection> sections) {
  std::vector<json::HomeSectionOwned> out;
  // The indexes are copied as they stand, with no check against the number of listings, so they
  // fit only a record that keeps the listings in source order.
  for (const home::HomeSection& s : sections)
    out.push_back({std::string(s.title), std::string(s.subtitle),
                   std::vector<std::uint64_t>(s.listing_indexes.begin(), s.listing_indexes.end())});
  return out;
}

}  // namespace

json::HomeDataOwned owned_home() {
  const home::BorrowedHome d = home::builtin_home();
  json::HomeDataOwned r;
  // Adding the listings in source order, with none skipped, keeps the sections' listing_indexes
  // pointing at the same entries.
  for (const home::HomeListing& l : d.listings)
    r.listings.push_back({std::string(l.title), std::string(l.location), l.price_per_night, std::string(l.rating),
                          std::string(l.property_type), std::string(l.image)});
  r.homes_sections = owned_sections(d.homes_sections);
  r.experiences_sections = owned_sections(d.experiences_sections);
  r.services_sections = owned_sections(d.services_sections);
  return r;
}

json::SearchDataOwned owned_search() {
  const search::SearchData d = search::builtin_search();
  // Filled by position: three heading texts, the filters, then an empty listings vector that the
  // loop below fills.
  json::SearchDataOwned r{std::string(d.title), std::string(d.subtitle), std::string(d.stay_info), strings(d.filters), {}};
  for (const search::SearchListing& l : d.listings)
    r.listings.push_back({std::string(l.title), std::string(l.location), l.price_per_night, std::string(l.rating),
                          l.reviews_count, std::string(l.property_type), l.beds, l.baths, std::string(l.image)});
  return r;
}

json::NikeCatalogDataOwned owned_catalog() {
  // Designated initializers must follow declaration order, so reordering the record's fields stops
  // the build here instead of silently swapping two texts.
  json::NikeCatalogDataOwned record{.title = std::string(catalog::kDefaultTitle), .products = {}};
  for (const catalog::NikeProduct& p : catalog::DEFAULT_PRODUCTS)
    record.products.push_back({.title = std::string(p.title),
                               .subtitle = std::string(p.subtitle),
                               .price = std::string(p.price),
                               .messaging = std::string(p.messaging),
                               .image = std::string(p.image),
                               .colors = strings(p.colors),
                               .color_count = std::string(p.color_count)});
  return record;
}

json::NikePdpDataOwned owned_pdp() {
  const product::NikePdpData d = product::builtin_pdp();
  // The empty braces give every field a defined value first. A field added to the record but not
  // assigned below would keep that default without a compile error.
  json::NikePdpDataOwned r{};
  r.title = d.title, r.subtitle = d.subtitle, r.current_price = d.current_price, r.original_price = d.original_price;
  r.discount_pct = d.discount_pct, r.color_name = d.color_name, r.style_code = d.style_code;
  r.description = d.description, r.reason_to_buy = d.reason_to_buy, r.weight = d.weight, r.drop = d.drop;
  r.avg_rating = d.avg_rating, r.review_count = d.review_count;
  for (const auto& b : d.benefits) r.benefits.push_back({std::string(b.title), std::string(b.description)});
  r.whats_new = strings(d.whats_new);
  for (const auto& s : d.sizes) r.sizes.push_back({std::string(s.label), s.available});
  for (const auto& c : d.colorways) r.colorways.push_back({std::string(c.image), c.selected});
  // Four texts stand in a row before the rating, so two swapped arguments would still compile and
  // only show up on the page.
  for (const auto& v : d.reviews)
    r.reviews.push_back({std::string(v.author), std::string(v.date), std::string(v.title), std::string(v.body), v.rating});
  for (const auto& p : d.recommended)
    r.recommended.push_back({std::string(p.title), std::string(p.subtitle), std::string(p.price), std::string(p.image)});
  return r;
}

// Accepts any ListingData, not just the built-in one. total_amenity_count is copied rather than
// taken from the length of amenities, so the two may differ.
json::ListingDataOwned owned_listing(const listing::ListingData& d) {
  json::ListingDataOwned r{};
  r.title = d.title, r.location = d.location, r.location_short = d.location_short;
  r.property_line = d.property_line, r.rating = d.rating, r.review_count = d.review_count;
  r.overview_summary = d.overview_summary, r.description = d.description;
  r.nightly_rate = d.nightly_rate, r.cleaning_fee = d.cleaning_fee, r.service_fee = d.service_fee;
  r.total_amenity_count = d.total_amenity_count;
  for (const auto& p : d.photos) r.photos.push_back({std::string(p.src), std::string(p.alt)});
  for (const auto& h : d.highlights) r.highlights.push_back({std::string(h.title), std::string(h.description)});
  r.amenities = strings(d.amenities);
  for (const auto& row : d.review_distribution) r.review_distribution.emplace_back(std::string(row.label), row.percent);
  const auto& s = d.review_scores;
  r.review_scores = {std::string(s.cleanliness),   std::string(s.accuracy), std::string(s.check_in),
                     std::string(s.communication), std::string(s.location), std::string(s.value)};
  for (const auto& v : d.reviews)
    r.reviews.push_back({std::string(v.name), std::string(v.location), std::string(v.date), std::string(v.duration),
                         std::string(v.body), std::string(v.avatar)});
  r.house_rules = strings(d.house_rules);
  r.safety_items = strings(d.safety_items);
  r.cancellation_items = strings(d.cancellation_items);
  r.nearby_links = strings(d.nearby_links);
  const auto& h = d.host;
  r.host = {std::string(h.name),          std::string(h.photo),         h.review_count,    h.years_hosting,
            std::string(h.response_rate), std::string(h.response_time), std::string(h.bio)};
  // Without a cohost in the source, r.cohost stays as the empty braces above left it.
  if (d.cohost) r.cohost = json::CohostInfoOwned{std::string(d.cohost->name), std::string(d.cohost->photo)};
  const auto& b = d.booking;
  // The order is that of BookingDefaultsOwned: seven texts, then nights. A new text field there
  // needs its value at the same position here.
  r.booking = {std::string(b.check_in),         std::string(b.checkout),
               std::string(b.check_in_display), std::string(b.checkout_display),
               std::string(b.range_label),      std::string(b.guests),
               std::string(b.free_cancel_date), b.nights};
  return r;
}

// The temporary listing lives until the full expression ends, so the reference stays valid for the
// whole copy.
json::ListingDataOwned owned_listing() { return owned_listing(listing::ListingData::malibu()); }

}  // namespace qovi_demo::builtin_records
