// The stay a listing page shows as already chosen: dates, their display texts, guests,
// nights and the free-cancellation date. Texts reach the page unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

struct BookingDefaultsOwned {
  Text check_in;
  Text checkout;
  Text check_in_display;
  Text checkout_display;
  Text range_label;
  Text guests;
  Text free_cancel_date;
  std::uint32_t nights = 0;

  static constexpr auto json_schema() {
    using R = BookingDefaultsOwned;
    return record("BookingDefaultsOwned", field("check_in", &R::check_in), field("checkout", &R::checkout),
                  field("check_in_display", &R::check_in_display), field("checkout_display", &R::checkout_display),
                  field("range_label", &R::range_label), field("guests", &R::guests),
                  field("free_cancel_date", &R::free_cancel_date), field("nights", &R::nights));
  }
  bool operator==(const BookingDefaultsOwned&) const = default;
};

}  // namespace qovi_demo::json_types
