// The built-in demo data of the listing and sportswear pages as JSON input records, and a
// writer that turns any record back into its JSON object form, so that a test can feed a
// page's own data through the JSON path.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "qovi_catalog/src/pages/showcase/airbnb/listing/listing_data.hpp"
#include "qovi_catalog/src/pages/showcase/nike/catalog/catalog.hpp"
#include "qovi_catalog/src/pages/showcase/nike/product/product.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo::test_records {

namespace json = qovi_demo::json_types;
namespace listing = qovi_catalog::pages::showcase::airbnb::listing;
namespace catalog = qovi_catalog::pages::showcase::nike::catalog;
namespace product = qovi_catalog::pages::showcase::nike::product;

template <class T>
std::vector<std::string> strings(const T& views) {
  return std::vector<std::string>(views.begin(), views.end());
}

// ---- Any record as a JSON object, keys in declaration order ----------------------------

template <class V>
nlohmann::ordered_json to_json(const V& value);

template <class>
inline constexpr bool is_vector_v = false;
template <class E>
inline constexpr bool is_vector_v<std::vector<E>> = true;
template <class>
inline constexpr bool is_pair_v = false;
template <class A, class B>
inline constexpr bool is_pair_v<std::pair<A, B>> = true;
template <class>
inline constexpr bool is_optional_v = false;
template <class R>
inline constexpr bool is_optional_v<std::optional<R>> = true;

template <class V>
nlohmann::ordered_json to_json(const V& value) {
  if constexpr (json::JsonRecord<V>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply([&](const auto&... field) { ((object[std::string(field.key)] = to_json(value.*(field.member))), ...); },
               V::json_schema().fields);
    return object;
  } else if constexpr (is_vector_v<V>) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(to_json(element));
    return array;
  } else if constexpr (is_pair_v<V>) {
    return nlohmann::ordered_json::array({to_json(value.first), to_json(value.second)});
  } else if constexpr (is_optional_v<V>) {
    return value ? to_json(*value) : nlohmann::ordered_json(nullptr);
  } else {
    return nlohmann::ordered_json(value);
  }
}

// ---- Records holding the built-in values ------------------------------------------------

inline json::NikeCatalogDataOwned owned_catalog() {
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

inline json::NikePdpDataOwned owned_pdp() {
  const product::NikePdpData d = product::builtin_pdp();
  json::NikePdpDataOwned r{};
  r.title = d.title, r.subtitle = d.subtitle, r.current_price = d.current_price, r.original_price = d.original_price;
  r.discount_pct = d.discount_pct, r.color_name = d.color_name, r.style_code = d.style_code;
  r.description = d.description, r.reason_to_buy = d.reason_to_buy, r.weight = d.weight, r.drop = d.drop;
  r.avg_rating = d.avg_rating, r.review_count = d.review_count;
  for (const auto& b : d.benefits) r.benefits.push_back({std::string(b.title), std::string(b.description)});
  r.whats_new = strings(d.whats_new);
  for (const auto& s : d.sizes) r.sizes.push_back({std::string(s.label), s.available});
  for (const auto& c : d.colorways) r.colorways.push_back({std::string(c.image), c.selected});
  for (const auto& v : d.reviews)
    r.reviews.push_back({std::string(v.author), std::string(v.date), std::string(v.title), std::string(v.body), v.rating});
  for (const auto& p : d.recommended)
    r.recommended.push_back({std::string(p.title), std::string(p.subtitle), std::string(p.price), std::string(p.image)});
  return r;
}

inline json::ListingDataOwned owned_listing(const listing::ListingData& d) {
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
  r.host = {std::string(h.name),          std::string(h.photo),         h.review_count, h.years_hosting,
            std::string(h.response_rate), std::string(h.response_time), std::string(h.bio)};
  if (d.cohost) r.cohost = json::CohostInfoOwned{std::string(d.cohost->name), std::string(d.cohost->photo)};
  const auto& b = d.booking;
  r.booking = {std::string(b.check_in),    std::string(b.checkout), std::string(b.check_in_display),
               std::string(b.checkout_display), std::string(b.range_label), std::string(b.guests),
               std::string(b.free_cancel_date), b.nights};
  return r;
}

}  // namespace qovi_demo::test_records
