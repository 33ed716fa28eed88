// Page views over the JSON input records. Every text of a view points into its record and
// every list is allocated once, with exactly the record's length; a view lives only while
// one page is written and must not outlive its record.
#pragma once

#include <vector>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo {

namespace home_page = qovi_showcase::airbnb::home;
namespace search_page = qovi_showcase::airbnb::search;
namespace listing_page = qovi_showcase::airbnb::listing;
namespace nike_catalog = qovi_showcase::nike::catalog;
namespace nike_product = qovi_showcase::nike::product;

// The home page view: one card view per listing and one rail view per section of each
// panel. A rail's indexes are the record's own list, not a copy.
struct BorrowedHome {
  std::vector<home_page::HomeListing> listings;
  std::vector<home_page::HomeSection> homes_sections;
  std::vector<home_page::HomeSection> experiences_sections;
  std::vector<home_page::HomeSection> services_sections;
  home_page::BorrowedHome data;

  explicit BorrowedHome(const json_types::HomeDataOwned& record);
  BorrowedHome(const BorrowedHome&) = delete;
  BorrowedHome& operator=(const BorrowedHome&) = delete;
};

// The search results view: the results and the filter labels; the heading texts come
// straight from the record.
struct BorrowedSearch {
  std::vector<search_page::SearchListing> listings;
  std::vector<std::string_view> filters;
  search_page::SearchData data;

  explicit BorrowedSearch(const json_types::SearchDataOwned& record);
  BorrowedSearch(const BorrowedSearch&) = delete;
  BorrowedSearch& operator=(const BorrowedSearch&) = delete;
};

// The listing page view. The page derives the stay's subtotal and total (in 64 bits) and
// the six category rows from it while it writes.
struct BorrowedListing {
  std::vector<listing_page::ListingPhoto> photos;
  std::vector<listing_page::ListingHighlight> highlights;
  std::vector<std::string_view> amenities;
  std::vector<listing_page::ReviewDistRow> review_distribution;
  std::vector<listing_page::ListingReview> reviews;
  std::vector<std::string_view> house_rules;
  std::vector<std::string_view> safety_items;
  std::vector<std::string_view> cancellation_items;
  std::vector<std::string_view> nearby_links;
  listing_page::ListingData data;

  explicit BorrowedListing(const json_types::ListingDataOwned& record);
  BorrowedListing(const BorrowedListing&) = delete;
  BorrowedListing& operator=(const BorrowedListing&) = delete;
};

// The product grid view: the heading and one product view per record product, each with
// its borrowed list of colours.
struct BorrowedNikeCatalog {
  std::vector<std::vector<std::string_view>> colors;
  std::vector<nike_catalog::NikeProduct> products;
  nike_catalog::NikeCatalogData data;

  explicit BorrowedNikeCatalog(const json_types::NikeCatalogDataOwned& record);
  BorrowedNikeCatalog(const BorrowedNikeCatalog&) = delete;
  BorrowedNikeCatalog& operator=(const BorrowedNikeCatalog&) = delete;
};

// The product detail view: the record's texts and its six lists.
struct BorrowedNikePdp {
  std::vector<nike_product::NikeBenefit> benefits;
  std::vector<std::string_view> whats_new;
  std::vector<nike_product::NikeSize> sizes;
  std::vector<nike_product::NikeColorway> colorways;
  std::vector<nike_product::NikeReview> reviews;
  std::vector<nike_product::NikeRecommended> recommended;
  nike_product::NikePdpData data;

  explicit BorrowedNikePdp(const json_types::NikePdpDataOwned& record);
  BorrowedNikePdp(const BorrowedNikePdp&) = delete;
  BorrowedNikePdp& operator=(const BorrowedNikePdp&) = delete;
};

}  // namespace qovi_demo
