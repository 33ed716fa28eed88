// Prints the listing page for the browser-side checks:
//   listing_page_tool page        the built-in page with its islands
//   listing_page_tool server      the built-in listing without islands (dates and booking card server-rendered)
//   listing_page_tool hostile     a listing of hostile texts, with islands
//   listing_page_tool props       {"expected": <the hostile listing's island values>, "html": <its page>}
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/tests/listing_fixtures.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

namespace {

namespace listing = qovi_showcase::airbnb::listing;
using qovi_core::shared::ByteBuf;

void print(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

std::string page_with_islands(const listing::ListingData& data) {
  ByteBuf out;
  listing::render_into(out, data, listing::build_islands(data));
  return out.str();
}

// The values each island must hand its component, as the record holds them.
nlohmann::json expected_props(const listing::ListingData& data) {
  const std::string key = "airbnb-listing:" + std::string(data.title) + ":" + std::string(data.booking.check_in) + ":" +
                          std::string(data.booking.checkout);
  nlohmann::json dates = {{"bookingKey", key},
                          {"initialCheckIn", data.booking.check_in},
                          {"initialCheckOut", data.booking.checkout},
                          {"month1", 3},
                          {"year1", 2026},
                          {"month2", 4},
                          {"year2", 2026}};
  nlohmann::json booking = dates;
  booking.update({{"nightlyRate", data.nightly_rate},
                  {"cleaningFee", data.cleaning_fee},
                  {"serviceFee", data.service_fee},
                  {"rating", data.rating},
                  {"reviewCount", data.review_count},
                  {"guests", data.booking.guests},
                  {"freeCancelDate", data.booking.free_cancel_date}});
  return {{"date-picker", dates}, {"booking-card", booking}};
}

}  // namespace

int main(int argc, char** argv) {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  const std::string_view mode = argc > 1 ? argv[1] : "page";
  const listing::ListingData malibu = listing::ListingData::malibu();
  if (mode == "page") {
    print(listing::render().view());
  } else if (mode == "server") {
    ByteBuf out;
    listing::render_into(out, malibu);
    print(out.view());
  } else if (mode == "hostile") {
    print(page_with_islands(listing_fixtures::hostile()));
  } else if (mode == "props") {
    const listing::ListingData data = listing_fixtures::hostile();
    print(nlohmann::json{{"expected", expected_props(data)}, {"html", page_with_islands(data)}}.dump());
  } else {
    std::fprintf(stderr, "usage: listing_page_tool page|server|hostile|props\n");
    return 2;
  }
  return 0;
}
