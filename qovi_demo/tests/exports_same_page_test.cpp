// The JSON exports fed a page's own built-in data give that page: the sportswear pages
// byte for byte, the listing as its page without islands. And the listing's stay totals
// are shown in full whatever the nightly rate and stay length.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_demo/include/qovi_demo.h"
#include "qovi_demo/tests/builtin_records.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

namespace {

namespace records = qovi_demo::test_records;
namespace listing = qovi_showcase::airbnb::listing;
using ::testing::HasSubstr;

using PlainExport = int32_t (*)(uint8_t**, uint64_t*) noexcept;
using JsonExport = int32_t (*)(const uint8_t*, uint64_t, uint8_t**, uint64_t*) noexcept;

// The page an export hands out, copied into a string and released.
std::string take(uint8_t* ptr, uint64_t len) {
  std::string page(reinterpret_cast<const char*>(ptr), len);
  qovi_free(ptr, len);
  return page;
}

std::string plain_page(PlainExport render) {
  uint8_t* ptr = nullptr;
  uint64_t len = 0;
  EXPECT_EQ(render(&ptr, &len), 0);
  return take(ptr, len);
}

std::string json_page(JsonExport render, const std::string& json) {
  uint8_t* ptr = nullptr;
  uint64_t len = 0;
  EXPECT_EQ(render(reinterpret_cast<const uint8_t*>(json.data()), json.size(), &ptr, &len), 0);
  return take(ptr, len);
}

TEST(JsonExports, BuiltInSportswearDataGivesTheBuiltInPages) {
  EXPECT_EQ(json_page(render_nike_catalog_json, records::to_json(records::owned_catalog()).dump()),
            plain_page(render_nike_catalog));
  EXPECT_EQ(json_page(render_nike_pdp_json, records::to_json(records::owned_pdp()).dump(2)), plain_page(render_nike_pdp));
}

TEST(JsonExports, BuiltInListingDataGivesTheListingPageWithoutIslands) {
  const listing::ListingData built_in = listing::ListingData::malibu();
  qovi_core::shared::ByteBuf expected;
  listing::render_into(expected, built_in);
  const std::string page =
      json_page(render_airbnb_listing_json, records::to_json(records::owned_listing(built_in)).dump());
  EXPECT_EQ(page, expected.str());
  EXPECT_THAT(page, HasSubstr("</footer></body></html>"));
}

TEST(JsonExports, ListingTotalsAreShownInFull) {
  struct Case {
    std::uint32_t nights, nightly_rate, cleaning_fee, service_fee;
    std::string subtotal, total;
  };
  const Case cases[] = {
      {7, 100, 50, 20, "$700", "$770"},
      {0, 100, 50, 20, "$0", "$70"},
      // Past 32 bits: shown as the true amount, never wrapped.
      {3, 4294967295u, 50, 20, "$12884901885", "$12884901955"},
  };
  for (const Case& c : cases) {
    auto doc = nlohmann::ordered_json::parse(qovi_demo::json_types::samples::kListingJson);
    doc["booking"]["nights"] = c.nights;
    doc["nightly_rate"] = c.nightly_rate;
    doc["cleaning_fee"] = c.cleaning_fee;
    doc["service_fee"] = c.service_fee;
    const std::string page = json_page(render_airbnb_listing_json, doc.dump());
    EXPECT_THAT(page, HasSubstr("data-booking-night-line-value=\"\" class=\"text-[#222]\">" + c.subtotal + "<"))
        << c.nights;
    EXPECT_THAT(page, HasSubstr("data-booking-total-value=\"\" class=\"text-[#222]\">" + c.total + "<")) << c.nights;
  }
}

}  // namespace
