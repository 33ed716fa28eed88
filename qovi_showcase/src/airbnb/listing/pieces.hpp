// The pieces the listing body hands parts of its markup to: the server-rendered dates
// section and booking card (written when the page has no islands), the booking island's
// wrapper, the co-host sentence and chip, and the rating and review cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_showcase/src/airbnb/listing/islands.hpp"
#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"

namespace qovi_showcase::airbnb::listing {

namespace detail {

using qovi_ui::calendar::Calendar;
using qovi_ui::calendar::CalendarMode;
using qovi_ui::calendar::CalendarWeekStart;

// An image whose class and loading hints are fixed, as most of the listing's are: the
// source and the alternative text are attribute-escaped, everything after them is one
// chunk joined at compile time. The same bytes as `AirImage::render` with these values.
template <const std::string_view& ClassName, const std::string_view& LoadingWord = image::detail::kLazy,
          const std::string_view& FetchPriorityWord = image::detail::kLow>
struct FixedHintsImage {
  static_assert(qovi_core::shared::escapes_to_itself(ClassName), "a fixed class would need escaping");
  static constexpr std::string_view kTail =
      qovi_core::shared::static_join<image::detail::kClassOpen, ClassName, image::detail::kLoadingOpen, LoadingWord,
                                     image::detail::kFetchPriorityOpen, FetchPriorityWord, image::detail::kFallbackOpen,
                                     AIR_IMAGE_PLACEHOLDER, image::detail::kImgClose>;

  template <class Cx>  // a context or a cursor
  static void render(std::string_view src, std::string_view alt, Cx& cx) {
    cx.chunk(image::detail::kImgOpen);
    cx.attr(src);
    cx.chunk(image::detail::kAltOpen);
    cx.attr(alt);
    cx.chunk(kTail);
  }
};

inline constexpr std::string_view kCohostPortraitClass = "h-12 w-12 rounded-full object-cover";
inline constexpr std::string_view kReviewAvatarClass = "airbnb-review-avatar";

// A month of 2026 as the server-rendered calendars show it: range mode, weeks from Sunday,
// previous and next buttons, the stay's days marked when given.
constexpr Calendar calendar_2026(std::uint8_t month, std::optional<std::uint8_t> range_start = {},
                                 std::optional<std::uint8_t> range_end = {}) {
  return Calendar{.class_ = "air-calendar",
                  .year = 2026,
                  .month = month,
                  .selected = {},
                  .today = {},
                  .disabled_before = {},
                  .range_start = range_start,
                  .range_end = range_end,
                  .mode = CalendarMode::Range,
                  .week_start = CalendarWeekStart::Sunday,
                  .show_dropdowns = false};
}

// The two months every calendar pair shows, whatever the booking dates: March 2026 with
// the stay of the 18th to the 25th, and April 2026.
inline constexpr Calendar kMarchCalendar = calendar_2026(3, 18, 25);
inline constexpr Calendar kAprilCalendar = calendar_2026(4);

// A calendar that never changes, rendered once on first use and then written as one chunk.
template <const Calendar& C>
std::string_view precomposed_calendar() {
  static const std::string markup = [] {
    qovi_core::shared::ByteBuf out;
    qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
    (void)C.render(cx);
    return out.str();
  }();
  return markup;
}

inline constexpr std::string_view kStarSpanOpen = R"qv(<span aria-hidden="true">)qv";
inline constexpr std::string_view kSpanClose = "</span>";
// A review's five stars, one chunk.
inline constexpr std::string_view kFiveStars =
    qovi_core::shared::static_join<kStarSpanOpen, kStarIcon14, kSpanClose, kStarSpanOpen, kStarIcon14, kSpanClose,
                                   kStarSpanOpen, kStarIcon14, kSpanClose, kStarSpanOpen, kStarIcon14, kSpanClose,
                                   kStarSpanOpen, kStarIcon14, kSpanClose>;

inline constexpr std::string_view kClearIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="12" height="12" aria-hidden="true"><path d="m6 6 20 20M26 6 6 26" fill="none" stroke="currentColor" stroke-width="4"/></svg>)qv";
inline constexpr std::string_view kWarningIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"><path d="M12 9v4"/><path d="M12 17h.01"/><path d="M10.29 3.86 1.82 18a2 2 0 0 0 1.71 3h16.94a2 2 0 0 0 1.71-3L13.71 3.86a2 2 0 0 0-3.42 0z"/></svg>)qv";

}  // namespace detail

// "Select dates" with the two synced calendars; reads no listing data.
template <class W>
void render_dates_section(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"qv(<section class="py-8"><div class="mb-6 flex items-end justify-between gap-4"><div><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Select dates</h2><p class="mt-2 text-[15px] text-[var(--air-muted)]">Add your travel dates for exact pricing</p></div><button data-booking-clear-all="" type="button" class="text-sm font-semibold underline underline-offset-4">Clear dates</button></div><div class="grid gap-5 md:grid-cols-2"><div data-airbnb-synced-calendar="" class="rounded-[22px] border border-[var(--air-line)] p-5">)qv");
  cx.chunk(detail::precomposed_calendar<detail::kMarchCalendar>());
  cx.chunk(R"qv(</div><div data-airbnb-synced-calendar="" class="rounded-[22px] border border-[var(--air-line)] p-5">)qv");
  cx.chunk(detail::precomposed_calendar<detail::kAprilCalendar>());
  cx.chunk(R"qv(</div></div></section>)qv");
}

// Continues the host sentence with the co-host; the sentence ends without a full stop.
template <class Cx>
void render_cohost_suffix(const CohostInfo& cohost, Cx& cx) {
  cx.chunk(" and cohosts with ");
  cx.text(cohost.name);
}

// Ends the host sentence of a listing without a co-host.
template <class Cx>
void render_sentence_end(Cx& cx) {
  cx.chunk(".");
}

// The co-host's portrait and name, first in the row of the host's response line.
template <class Cx>
void render_cohost_entry(const CohostInfo& cohost, Cx& cx) {
  cx.chunk(R"qv(<div class="flex items-center gap-3">)qv");
  detail::FixedHintsImage<detail::kCohostPortraitClass>::render(cohost.photo, "Cohost portrait", cx);
  cx.chunk(R"qv(<div><div class="text-sm font-semibold text-[#222]">)qv");
  cx.text(cohost.name);
  cx.chunk(R"qv(</div><div class="text-sm text-[var(--air-muted)]">Co-host</div></div></div>)qv");
}

// The booking aside's content on a page with islands: the island markup, unescaped.
template <class W>
void render_booking_island_wrapper(const ListingIslands& islands, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"qv(<div class="sticky top-28">)qv");
  cx.raw(islands.booking_card);
  cx.chunk("</div>");
}

// The server-rendered booking card: price of the stay, rating, date and guest fields,
// the price lines and a closed date popover, with the hooks the rental page script reads.
template <class W>
void render_booking_card(const ListingData& listing, const BookingTotals& totals, qovi_core::web::WebContext<W>& cx) {
  const BookingDefaults& booking = listing.booking;
  cx.chunk(R"qv(<div class="sticky top-28" data-airbnb-booking-root="" data-initial-checkin=")qv");
  cx.attr(booking.check_in);
  cx.chunk(R"qv(" data-initial-checkout=")qv");
  cx.attr(booking.checkout);
  cx.chunk(R"qv(" data-nightly-rate=")qv");
  cx.num(listing.nightly_rate);
  cx.chunk(R"qv(" data-cleaning-fee=")qv");
  cx.num(listing.cleaning_fee);
  cx.chunk(R"qv(" data-service-fee=")qv");
  cx.num(listing.service_fee);
  cx.chunk(R"qv("><div class="relative"><div class="mb-4 flex justify-end"><div class="airbnb-booking-pill">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(
      R"qv(<span>Prices include all fees</span></div></div><div class="air-booking-card airbnb-booking-card p-6"><div class="mb-4"><div class="flex flex-wrap items-baseline gap-x-2 gap-y-1 text-[#222]"><span data-booking-header-total="" class="text-[32px] font-semibold tracking-[-0.04em] text-[#222]">$)qv");
  cx.num(totals.total);
  cx.chunk(R"qv(</span><span data-booking-header-context="" class="text-[15px] text-[var(--air-muted)]">for )qv");
  cx.num(booking.nights);
  cx.chunk(R"qv( nights</span></div><div class="mt-2 flex items-center gap-1 text-sm text-[#222]">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(R"qv(<span class="font-medium">)qv");
  cx.text(listing.rating);
  cx.chunk(R"qv(</span><span>·</span><a href="#reviews" class="underline">)qv");
  cx.num(listing.review_count);
  cx.chunk(
      R"qv( reviews</a></div></div><div class="mb-3 overflow-hidden rounded-2xl border border-[#B0B0B0]"><div class="grid grid-cols-2"><button data-booking-trigger="checkIn" type="button" class="airbnb-booking-trigger border-b border-r border-[#B0B0B0] px-3 py-2.5 text-left transition-colors hover:bg-[var(--air-soft)]"><span class="block text-[10px] font-bold tracking-wide uppercase text-[#222]">CHECK-IN</span><span data-booking-display="checkIn" class="airbnb-booking-display mt-0.5 block text-sm text-[#222]">)qv");
  cx.text(booking.check_in_display);
  cx.chunk(
      R"qv(</span></button><button data-booking-trigger="checkOut" type="button" class="airbnb-booking-trigger border-b border-[#B0B0B0] px-3 py-2.5 text-left transition-colors hover:bg-[var(--air-soft)]"><span class="block text-[10px] font-bold tracking-wide uppercase text-[#222]">CHECKOUT</span><span data-booking-display="checkOut" class="airbnb-booking-display mt-0.5 block text-sm text-[#222]">)qv");
  cx.text(booking.checkout_display);
  cx.chunk(
      R"qv(</span></button></div><div class="px-3 py-2.5"><label class="block text-[10px] font-bold tracking-wide uppercase text-[#222]">GUESTS</label><p class="mt-0.5 text-sm text-[#222]">)qv");
  cx.text(booking.guests);
  cx.chunk(
      R"qv(</p></div></div><div class="mb-4 rounded-xl bg-[var(--air-soft)] px-4 py-2.5 text-center text-xs font-medium text-[#222]">Free cancellation before )qv");
  cx.text(booking.free_cancel_date);
  cx.chunk(
      R"qv(</div><button class="mb-4 w-full rounded-xl bg-gradient-to-r from-[#E61E4D] via-[#E31C5F] to-[#D70466] py-3.5 font-semibold text-white transition-transform hover:scale-[1.01]">Reserve</button><p class="mb-5 text-center text-sm text-[var(--air-muted)]">You won't be charged yet</p><div class="space-y-4 text-sm"><div class="flex justify-between"><span data-booking-night-line-label="" class="text-[#222] underline">$)qv");
  cx.num(listing.nightly_rate);
  cx.chunk(" x ");
  cx.num(booking.nights);
  cx.chunk(R"qv( nights</span><span data-booking-night-line-value="" class="text-[#222]">$)qv");
  cx.num(totals.subtotal);
  cx.chunk(
      R"qv(</span></div><div class="flex justify-between"><span class="text-[#222] underline">Cleaning fee</span><span class="text-[#222]">$)qv");
  cx.num(listing.cleaning_fee);
  cx.chunk(
      R"qv(</span></div><div class="flex justify-between"><span class="text-[#222] underline">Airbnb service fee</span><span class="text-[#222]">$)qv");
  cx.num(listing.service_fee);
  cx.chunk(
      R"qv(</span></div><hr class="air-divider"><div class="flex justify-between font-semibold"><span class="text-[#222]">Total before taxes</span><span data-booking-total-value="" class="text-[#222]">$)qv");
  cx.num(totals.total);
  cx.chunk(
      R"qv(</span></div></div></div><div data-booking-popover="" aria-hidden="true" class="airbnb-booking-popover hidden"><div class="airbnb-popover-shell"><div class="airbnb-popover-header"><div class="airbnb-popover-summary"><h3 data-booking-nights="">)qv");
  cx.num(booking.nights);
  cx.chunk(R"qv( nights</h3><p data-booking-range-label="">)qv");
  cx.text(booking.range_label);
  cx.chunk(
      R"qv(</p></div><div class="airbnb-popover-fields"><div class="airbnb-popover-field"><button data-booking-trigger="checkIn" type="button" class="block w-full text-left"><span class="airbnb-popover-field-label">Check-in</span><span data-booking-popover-display="checkIn" class="airbnb-popover-field-value airbnb-popover-value">)qv");
  cx.text(booking.check_in_display);
  // The check-in field's clear button is labelled "Clear dates", the checkout one "Clear checkout date".
  cx.chunk(
      R"qv(</span></button><button data-booking-clear-field="checkIn" type="button" class="airbnb-popover-clear" aria-label="Clear dates">)qv");
  cx.chunk(detail::kClearIcon);
  cx.chunk(
      R"qv(</button></div><div class="airbnb-popover-field"><button data-booking-trigger="checkOut" type="button" class="block w-full text-left"><span class="airbnb-popover-field-label">Checkout</span><span data-booking-popover-display="checkOut" class="airbnb-popover-field-value airbnb-popover-value">)qv");
  cx.text(booking.checkout_display);
  cx.chunk(
      R"qv(</span></button><button data-booking-clear-field="checkOut" type="button" class="airbnb-popover-clear" aria-label="Clear checkout date">)qv");
  cx.chunk(detail::kClearIcon);
  cx.chunk(
      R"qv(</button></div></div></div><div class="airbnb-popover-calendars"><div data-airbnb-synced-calendar="" class="airbnb-popover-calendar">)qv");
  cx.chunk(detail::precomposed_calendar<detail::kMarchCalendar>());
  cx.chunk(R"qv(</div><div data-airbnb-synced-calendar="" class="airbnb-popover-calendar">)qv");
  cx.chunk(detail::precomposed_calendar<detail::kAprilCalendar>());
  cx.chunk(
      R"qv(</div></div><div class="airbnb-popover-footer"><button data-booking-clear-all="" type="button" class="airbnb-link-button">Clear dates</button><button data-booking-close="" type="button" class="airbnb-close-button">Close</button></div></div></div></div><button class="mt-6 inline-flex items-center gap-2 text-sm font-semibold text-[#222] underline underline-offset-4">)qv");
  cx.chunk(detail::kWarningIcon);
  cx.chunk(R"qv(Report this listing</button></div>)qv");
}

// One card of the ratings row: a sentence for screen readers, the label, the score and the icon.
template <class W>
void render_rating_category_card(const RatingCategory& category, qovi_core::web::WebContext<W>& page) {
  qovi_core::web::Cursor cx(page);
  cx.chunk(R"qv(<div class="airbnb-ratings-card"><span class="sr-only">Rated )qv");
  cx.text(category.score);
  cx.chunk(" out of 5 stars for ");
  cx.text(category.label);
  cx.chunk(R"qv(</span><div class="airbnb-ratings-card-label">)qv");
  cx.text(category.label);
  cx.chunk(R"qv(</div><div class="airbnb-ratings-card-score">)qv");
  cx.text(category.score);
  cx.chunk(R"qv(</div><div class="airbnb-ratings-card-icon">)qv");
  cx.with_context([&](qovi_core::web::WebContext<W>& inner) { inner.writer.extend(category.icon); });  // trusted markup
  cx.chunk("</div></div>");
}

// One guest review, collapsed to four lines until the page script sets data-expanded.
// Every card shows five stars: a review carries no rating of its own.
template <class W>
void render_listing_review_card(const ListingReview& review, qovi_core::web::WebContext<W>& page) {
  qovi_core::web::Cursor cx(page);
  cx.chunk(
      R"qv(<div data-review-card="" data-expanded="false" class="airbnb-review-card"><div class="mb-4 flex items-start justify-between gap-4"><div><div class="flex items-center gap-3">)qv");
  detail::FixedHintsImage<detail::kReviewAvatarClass>::render(review.avatar, review.name, cx);
  cx.chunk(R"qv(<div><p class="font-medium text-sm text-[#222]">)qv");
  cx.text(review.name);
  cx.chunk(R"qv(</p><p class="text-xs text-[var(--air-muted)]">)qv");
  cx.text(review.location);
  cx.chunk(
      R"qv(</p></div></div><div class="mt-4 flex flex-wrap items-center gap-2 text-xs text-[var(--air-muted)]"><div class="airbnb-review-stars">)qv");
  cx.chunk(detail::kFiveStars);
  cx.chunk(R"qv(</div><span>)qv");
  cx.text(review.date);
  cx.chunk(R"qv(</span><span>·</span><span>)qv");
  cx.text(review.duration);
  cx.chunk(R"qv(</span></div></div></div><p data-review-body="" class="text-[15px] leading-6 text-[#222]">)qv");
  cx.text(review.body);
  cx.chunk(
      R"qv(</p><button data-review-toggle="" type="button" class="mt-3 text-sm font-semibold underline underline-offset-4 text-[#222]">Show more</button></div>)qv");
}

}  // namespace qovi_showcase::airbnb::listing
