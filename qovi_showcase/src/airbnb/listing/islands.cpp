/*
 * Turns one listing into three ready strings: the markup of two React islands and the script that
 * mounts them. Both public entries only choose where the module files are looked up, then pass the
 * resulting paths to one shared builder. That builder gives both islands the same booking key and
 * calendar props, registers them under their component names and renders each part into a buffer
 * of its own, because the page writes the three at different places.
 */
#include "qovi_showcase/src/airbnb/listing/islands.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_showcase/src/airbnb/assets.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_react/src/qovi_react.hpp"

namespace qovi_showcase::airbnb::listing {

namespace {

using qovi_core::shared::ByteBuf;
using qovi_react::Island;

// Plain paths; the build_islands overloads pass them through versioned_asset_path first, and only
// the result goes into the registry.
constexpr std::string_view kDatePickerModule = "/assets/DatePickerIsland.js";
constexpr std::string_view kBookingCardModule = "/assets/BookingCardIsland.js";

// Both islands show March and April 2026, like the server-rendered calendars.
constexpr std::uint32_t kFirstMonth = 3;
constexpr std::uint32_t kSecondMonth = 4;
constexpr std::uint32_t kCalendarYear = 2026;

// React 19.0.0 on the ES-module CDN; the bootstrap module itself imports "react" and
// "react-dom/client" through the document's import map.
constexpr std::string_view kReactPath = "/react@19.0.0";
// Keep this version equal to the one in kReactPath: React requires react and react-dom to match.
constexpr std::string_view kReactDomPath = "/react-dom@19.0.0/client";
constexpr std::string_view kReactUrl = qovi_core::shared::static_join<qovi_core::shared::cdn::kEsModuleHost, kReactPath>;
constexpr std::string_view kReactDomUrl =
    qovi_core::shared::static_join<qovi_core::shared::cdn::kEsModuleHost, kReactDomPath>;

// Identifies the stay for the islands: "airbnb-listing:{title}:{check-in}:{checkout}".
std::string booking_key(const ListingData& listing) {
  // The parts are joined with ':' as they stand, without escaping, so a title that contains a
  // colon is kept whole and the key is meant for comparing, not for splitting.
  std::string key = "airbnb-listing:";
  key += listing.title;
  key += ':';
  key += listing.booking.check_in;
  key += ':';
  key += listing.booking.checkout;
  return key;
}

// Takes the island by value and hands it back, so callers must assign the result. The dates are
// copied into strings of their own, so these props do not borrow from the listing.
Island with_calendar_props(Island island, const ListingData& listing) {
  return std::move(island)
      .prop("initialCheckIn", std::string(listing.booking.check_in))
      .prop("initialCheckOut", std::string(listing.booking.checkout))
      .prop("month1", kFirstMonth)
      .prop("year1", kCalendarYear)
      .prop("month2", kSecondMonth)
      .prop("year2", kCalendarYear);
}

std::string rendered(Island island) {
  ByteBuf out;
  qovi_react::Island::Context cx(out);
  (void)std::move(island).render(cx);  // a byte vector cannot fail
  return out.str();
}

// The islands with the given (versioned) module paths.
ListingIslands islands_with_modules(const ListingData& listing, std::string_view date_picker_path,
                                    std::string_view booking_card_path) {
  const std::string key = booking_key(listing);

  Island date_picker = Island("DatePicker").id("date-picker").prop("bookingKey", key);
  date_picker = with_calendar_props(std::move(date_picker), listing).size_hint(340);

  Island booking_card = Island("BookingCard")
                            .id("booking-card")
                            .prop("bookingKey", key)
                            .prop("nightlyRate", listing.nightly_rate)
                            .prop("cleaningFee", listing.cleaning_fee)
                            .prop("serviceFee", listing.service_fee)
                            .prop("rating", std::string(listing.rating))
                            .prop("reviewCount", listing.review_count)
                            .prop("guests", std::string(listing.booking.guests))
                            .prop("freeCancelDate", std::string(listing.booking.free_cancel_date));
  booking_card = with_calendar_props(std::move(booking_card), listing).size_hint(500);

  // The names here must equal those given to the Island constructors above, since they tie a
  // module path to an island's markup. The paths are only viewed, which is enough because the
  // bootstrap is rendered before this function returns.
  const qovi_react::IslandRegistration registry[] = {
      {qovi_react::IslandStrategy::immediate(), "DatePicker", date_picker_path, std::nullopt},
      {qovi_react::IslandStrategy::immediate(), "BookingCard", booking_card_path, std::nullopt},
  };
  qovi_react::ReactBootstrapConfig config;
  config.global_name = "__qoviHydrateIslands";
  config.selector = "[data-island]";
  config.react_specifier = "react";
  config.react_dom_specifier = "react-dom/client";
  // React's createRoot renders afresh in the browser, so the placeholder need not match the
  // component's output, as hydrateRoot would demand.
  config.mount_function = "createRoot";
  config.react_url = kReactUrl;
  config.react_dom_url = kReactDomUrl;
  config.auto_hydrate = true;
  ByteBuf bootstrap;
  qovi_core::web::WebContext<ByteBuf> cx(bootstrap);
  (void)qovi_react::react_bootstrap(registry, config).render(cx);

  // Both islands are consumed here; the result owns its three strings and borrows nothing from the
  // listing.
  return ListingIslands{rendered(std::move(date_picker)), rendered(std::move(booking_card)), bootstrap.str()};
}

}  // namespace

ListingIslands build_islands(const ListingData& listing, const std::filesystem::path& catalog_dir) {
  // Temporaries made for these arguments live until the call has returned, so the builder may keep
  // views of them while it works.
  return islands_with_modules(listing, versioned_asset_path(kDatePickerModule, catalog_dir),
                              versioned_asset_path(kBookingCardModule, catalog_dir));
}

ListingIslands build_islands(const ListingData& listing) {
  return islands_with_modules(listing, versioned_asset_path(kDatePickerModule), versioned_asset_path(kBookingCardModule));
}

}  // namespace qovi_showcase::airbnb::listing
