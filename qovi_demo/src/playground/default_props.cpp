#include "qovi_demo/src/playground/default_props.hpp"

#include <nlohmann/json.hpp>

#include <iterator>

#include "qovi_demo/src/builtin_records.hpp"
#include "qovi_demo/src/json_types/to_json.hpp"

namespace qovi_demo::playground {

namespace {

namespace json = json_types;

// The listing as the playground offers it: the built-in listing with a shorter gallery,
// two reviews and the first of its notes and links.
json::ListingDataOwned default_listing() {
  json::ListingDataOwned r = builtin_records::owned_listing();
  r.photos = {
      {"/images/airbnb/external/8db0ac0c-2124-4588-8331-e3d7b619bc0d.jpeg",
       "Main living room with glass walls and ocean view"},
      {"/images/airbnb/external/10e86c22-a721-4299-82fd-b1787f71ea22.jpeg", "Terrace overlooking canyon and ocean"},
      {"/images/airbnb/external/cd18a7b0-de22-453b-a61a-0a641a44833f.jpeg", "Warm-toned sitting area with canyon light"},
      {"/images/airbnb/external/52635eec-5de9-443c-acf9-04a4177061b0.jpeg", "Bedroom with sliding doors to the deck"},
      {"/images/airbnb/external/d09a38d0-28a7-4c4f-a142-55c93a0047ee.jpeg",
       "Kitchen and dining area framed by large windows"},
  };
  r.reviews = {
      {"Megan", "San Francisco, California", "October 2025", "Stayed a few nights",
       "The views from the terrace are even better than the photos. The house was spotless and every question was "
       "answered within minutes.",
       "/images/airbnb/external/avatar-megan-4f2a9c.jpeg"},
      {"Priya", "Seattle, Washington", "September 2025", "Stayed about a week",
       "Perfect for our family of five, quiet, private and beautifully kept.",
       "/images/airbnb/external/avatar-priya-c3d950.jpeg"},
  };
  r.safety_items = {"Exterior security cameras on property", "Smoke alarm", "Carbon monoxide alarm"};
  r.cancellation_items = {"Free cancellation before March 13.",
                          "Cancel before check-in on March 18 for a partial refund."};
  r.nearby_links = {"Southern California vacation rentals", "Los Angeles vacation rentals", "Malibu monthly stays"};
  return r;
}

// The product as the playground offers it: the built-in product with its own list of
// what is new, reviews of this season (one of them a 3) and sizes from M 4 to M 13 in
// half steps, then M 14 and M 15, the six smallest sold out.
json::NikePdpDataOwned default_pdp() {
  json::NikePdpDataOwned r = builtin_records::owned_pdp();
  r.whats_new = {"Lightest Alphafly ever",
                 "Updated Atomknit upper is lighter and more breathable",
                 "Wider forefoot platform increases stability at speed",
                 "Refined ZoomX foam geometry for smoother transitions",
                 "New outsole rubber compound improves wet-surface traction",
                 "Integrated knit tongue with lofted padding helps alleviate lace pressure"};
  constexpr const char* kReviewDates[] = {"Mar 6, 2026",  "Feb 27, 2026", "Feb 20, 2026", "Feb 13, 2026",
                                          "Feb 6, 2026",  "Jan 30, 2026", "Jan 27, 2026", "Jan 20, 2026",
                                          "Jan 13, 2026", "Jan 6, 2026"};
  r.reviews.resize(std::size(kReviewDates));
  for (std::size_t i = 0; i < r.reviews.size(); ++i) {
    r.reviews[i].date = kReviewDates[i];
    r.reviews[i].rating = r.reviews[i].rating == 3 ? 3 : 5;
  }
  r.sizes.clear();
  for (int half = 8; half <= 26; ++half)
    r.sizes.push_back({"M " + std::to_string(half / 2) + (half % 2 ? ".5" : ""), r.sizes.size() >= 6});
  r.sizes.push_back({"M 14", true});
  r.sizes.push_back({"M 15", true});
  return r;
}

std::string build_document() {
  using json_types::to_json;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["home"] = to_json(builtin_records::owned_home());
  doc["search"] = to_json(builtin_records::owned_search());
  doc["listing"] = to_json(default_listing());
  doc["nike-catalog"] = to_json(builtin_records::owned_catalog());  // the grid's own product table
  doc["nike-pdp"] = to_json(default_pdp());
  return doc.dump(2);
}

// The generic value keeps object members sorted by name, so each member's text comes out
// with sorted members at every depth.
DefaultPropsMap build_map() {
  const nlohmann::json doc = nlohmann::json::parse(default_props_json());
  DefaultPropsMap map;
  for (const auto& [name, value] : doc.items()) map.emplace(name, value.dump());
  return map;
}

}  // namespace

std::string_view default_props_json() {
  static const std::string document = build_document();
  return document;
}

const DefaultPropsMap& default_props_raw() {
  static const DefaultPropsMap map = build_map();
  return map;
}

std::optional<std::string_view> default_props_view(std::string_view page) {
  const DefaultPropsMap& map = default_props_raw();
  const auto it = map.find(page);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> default_props_for(std::string_view page) {
  const std::optional<std::string_view> text = default_props_view(page);
  if (!text) return std::nullopt;
  return std::string(*text);
}

}  // namespace qovi_demo::playground
