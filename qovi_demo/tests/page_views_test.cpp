// The page views built over the JSON input records render through the same code as the
// built-in data: a record holding the built-in values gives the built-in page byte for
// byte, and a record read from JSON shows its own values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_demo/src/borrowed.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/tests/builtin_records.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

namespace {

namespace catalog = qovi_showcase::nike::catalog;
namespace product = qovi_showcase::nike::product;
namespace json = qovi_demo::json_types;
using qovi_core::shared::ByteBuf;
using ::testing::HasSubstr;
using qovi_demo::builtin_records::owned_home;
using qovi_demo::builtin_records::owned_search;
using qovi_demo::test_records::owned_catalog;
using qovi_demo::test_records::owned_pdp;
using CatalogView = qovi_demo::BorrowedNikeCatalog;
using PdpView = qovi_demo::BorrowedNikePdp;

// Collects a page in a fresh buffer and returns its bytes as a string. The renderer is a
// parameter, so function templates with the buffer type spelled out and lambdas both work.
template <class Data, class RenderInto>
std::string render_bytes(const Data& data, RenderInto render_into) {
  ByteBuf out;
  render_into(out, data);
  return out.str();
}

TEST(NikeViews, RecordOfTheBuiltInCatalogGivesTheBuiltInPage) {
  const json::NikeCatalogDataOwned record = owned_catalog();
  // The view under test is the program's own borrowing type, known here by a local alias. It
  // refers to the record, so the record is a named variable declared first.
  const CatalogView view(record);
  EXPECT_EQ(render_bytes(view.data, catalog::render_into<ByteBuf>), catalog::render().str());
}

TEST(NikeViews, RecordOfTheBuiltInProductGivesTheBuiltInPage) {
  const json::NikePdpDataOwned record = owned_pdp();
  const PdpView view(record);
  // The two sides differ in their source alone: a view over a copied record on the left, the
  // built-in product on the right.
  EXPECT_EQ(render_bytes(view.data, product::render_into<ByteBuf>), product::render().str());
}

TEST(NikeViews, RecordsReadFromJsonRender) {
  auto grid = json::from_json<json::NikeCatalogDataOwned>(json::samples::kNikeCatalogJson);
  ASSERT_TRUE(grid) << grid.error().to_string();
  // The view is a temporary, valid until the end of this statement, which is long enough for the
  // rendering. Its record stays in grid.
  const std::string grid_page = render_bytes(CatalogView(grid.value()).data, catalog::render_into<ByteBuf>);
  EXPECT_THAT(grid_page, HasSubstr(std::to_string(grid.value().products.size()) + " Results"));
  EXPECT_THAT(grid_page, HasSubstr(R"(<div class="nike-swatch" style="background-color:#E5E1D8"></div>)"));

  auto pdp = json::from_json<json::NikePdpDataOwned>(json::samples::kNikePdpJson);
  ASSERT_TRUE(pdp) << pdp.error().to_string();
  const std::string pdp_page = render_bytes(PdpView(pdp.value()).data, product::render_into<ByteBuf>);
  EXPECT_THAT(pdp_page, HasSubstr(R"(<img src="/images/nike/ALPHAFLY+3+WHITE.png" alt="Colorway")"));
  EXPECT_THAT(pdp_page, HasSubstr("Two Air Zoom units under the forefoot give a snappy, responsive feel."));
}

TEST(ListingView, RecordOfTheBuiltInListingGivesThePageWithoutIslands) {
  namespace listing = qovi_showcase::airbnb::listing;
  const listing::ListingData built_in = listing::ListingData::malibu();
  // The record is made from the same listing that is rendered below for comparison, so both sides
  // start from equal values.
  const json::ListingDataOwned record = qovi_demo::test_records::owned_listing(built_in);
  const qovi_demo::BorrowedListing view(record);
  // A capacity equal to the number of photos shows that the list was given its exact size and did
  // not grow step by step.
  EXPECT_EQ(view.photos.capacity(), record.photos.size());
  // The data refers to the list held in the view and has no second list of its own, so the view
  // must stay alive while data is in use.
  EXPECT_EQ(view.data.photos.data(), view.photos.data());
  EXPECT_EQ(view.data.title.data(), record.title.data());  // borrowed, not copied
  ByteBuf expected;
  // The expected page is written by the two-argument render_into, the same call the lambda below
  // makes, so the two pages differ in their data and not in the way they are rendered.
  listing::render_into(expected, built_in);
  EXPECT_EQ(render_bytes(view.data, [](ByteBuf& out, const listing::ListingData& d) { listing::render_into(out, d); }),
            expected.str());
}

TEST(RentalViews, HomeViewBorrowsEveryTextAndIndexList) {
  json::HomeDataOwned record = owned_home();
  // Shortening two lists makes their sizes differ from those of the untouched record, so the
  // checks below show that the view follows the record it was given.
  record.listings.resize(3);
  record.homes_sections.resize(2);
  const qovi_demo::BorrowedHome view(record);
  // The sizes are asserted first because the lines below index up to the last element of both
  // lists.
  ASSERT_EQ(view.data.listings.size(), 3u);
  ASSERT_EQ(view.data.homes_sections.size(), 2u);
  // This list was not resized, and its two sections must come through as they are.
  EXPECT_EQ(view.data.experiences_sections.size(), 2u);
  EXPECT_EQ(view.listings.capacity(), 3u);
  // Equal addresses prove that the text is shared; equal contents would also pass for a copy.
  EXPECT_EQ(view.data.listings[2].title.data(), record.listings[2].title.data());
  // The price is compared by value, unlike the texts, whose addresses are compared.
  EXPECT_EQ(view.data.listings[2].price_per_night, record.listings[2].price_per_night);
  EXPECT_EQ(view.data.homes_sections[1].subtitle.data(), record.homes_sections[1].subtitle.data());
  // The index list is shared with the record as well, so it is not rebuilt for each section.
  EXPECT_EQ(view.data.homes_sections[1].listing_indexes.data(), record.homes_sections[1].listing_indexes.data());
  const json::HomeDataOwned empty;
  const qovi_demo::BorrowedHome none(empty);
  EXPECT_EQ(none.listings.capacity(), 0u);  // an empty list allocates nothing
}

TEST(RentalViews, RecordsOfTheBuiltInDataGiveTheBuiltInPages) {
  namespace home = qovi_showcase::airbnb::home;
  namespace search = qovi_showcase::airbnb::search;
  const json::HomeDataOwned home_record = owned_home();
  // The temporary view lasts for the whole statement, and the record it borrows from is a separate
  // variable that outlives it.
  EXPECT_EQ(render_bytes(qovi_demo::BorrowedHome(home_record).data, home::render_into<ByteBuf>), home::render().str());
  const json::SearchDataOwned search_record = owned_search();
  // This view gets a name because it is inspected first and rendered afterwards.
  const qovi_demo::BorrowedSearch search_view(search_record);
  EXPECT_EQ(search_view.data.title.data(), search_record.title.data());
  // An element further down the list checks that the filters were matched up one to one, not just
  // the first.
  EXPECT_EQ(search_view.data.filters[4].data(), search_record.filters[4].data());
  EXPECT_EQ(search_view.data.listings[5].beds, search_record.listings[5].beds);
  EXPECT_EQ(render_bytes(search_view.data, search::render_into<ByteBuf>), search::render().str());
}

TEST(RentalViews, RailIndexesWrapAroundTheListings) {
  namespace home = qovi_showcase::airbnb::home;
  json::HomeDataOwned record = owned_home();
  // One rail asks for cards 0, 6 and 13. An index past the end wraps by the number of listings:
  // with six of them, 6 becomes 0 and 13 becomes 1.
  record.homes_sections = {{"Rail", "", {0, 6, 13}}};
  // The other sections are emptied so that their cards do not add to the titles counted below.
  record.experiences_sections.clear();
  record.services_sections.clear();
  const std::string page = render_bytes(qovi_demo::BorrowedHome(record).data, home::render_into<ByteBuf>);
  auto count = [&](std::string_view text) {
    std::size_t n = 0;
    // The search resumes one character after the last hit and ends when nothing more is found.
    for (auto at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) ++n;
    return n;
  };
  // Without this check the comparison below would also hold on a page with no cards, as twice zero
  // is zero.
  EXPECT_GT(count("Santa Monica Studio"), 0u);
  // A ratio is used because one card may write its title more than once.
  EXPECT_EQ(count("Malibu Beach House"), 2 * count("Santa Monica Studio"));  // cards 0, 0 and 1
  // The last mention of the first listing comes before the first mention of the second, so the
  // cards keep the order of the index list.
  EXPECT_LT(page.rfind("Malibu Beach House"), page.find("Santa Monica Studio"));
  // A listing that no index selects must not appear on the page.
  EXPECT_EQ(count("Pacific Palisades Villa"), 0u);
}

}  // namespace
