// The listing's Markdown rendition: title, rating line, summary and description,
// highlights, amenities, a booking snapshot, things to know and the host line. Every
// value from the listing is Markdown-escaped; numbers are plain decimal.
#include <span>
#include <string>
#include <string_view>

#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_core/src/md/context.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_showcase::airbnb::listing {

namespace {

using qovi_core::md::MdContext;
using qovi_core::shared::ByteBuf;

// Chained builder over a single buffer: each call appends and returns the writer, so the document
// reads in call order. Fixed Markdown syntax goes through raw; listing values must go through
// text, or a `*` or `#` in a title would act as markup.
class MdWriter {
 public:
  MdWriter() : out_(128) {}

  MdWriter& raw(std::string_view s) {
    out_.extend(s);
    return *this;
  }
  MdWriter& text(std::string_view s) {
    MdContext::escape_md(s, out_);
    return *this;
  }
  MdWriter& num(std::uint32_t n) {
    out_.write_u32(n);
    return *this;
  }
  // One "- item" line per entry.
  MdWriter& items(std::span<const std::string_view> list) {
    // Each entry ends its own line, so the section after a list needs one leading newline for its
    // blank line. An empty list writes nothing and leaves the heading standing alone.
    for (std::string_view item : list) raw("- ").text(item).raw("\n");
    return *this;
  }
  std::string take() { return out_.str(); }

 private:
  ByteBuf out_;
};

}  // namespace

std::string render_md_with(const ListingData& listing) {
  MdWriter md;
  md.raw("# ").text(listing.title).raw(" — ").text(listing.property_line).raw("\n\n");
  md.text(listing.rating).raw(" · ").num(listing.review_count).raw(" reviews · Guest favorite\n");
  md.text(listing.overview_summary).raw("\n\n## About this place\n\n").text(listing.description);
  // Two newlines here because the description is written without a line end; the Amenities heading
  // needs one, as each highlight already closes its line.
  md.raw("\n\n## Highlights\n\n");
  for (const ListingHighlight& h : listing.highlights)
    md.raw("- **").text(h.title).raw("** — ").text(h.description).raw("\n");
  md.raw("\n## Amenities\n\n").items(listing.amenities);
  const BookingDefaults& booking = listing.booking;
  // The nightly rate is the sole price given; fees, totals and the number of nights stay out of
  // this rendition.
  md.raw("\n## Booking snapshot\n\n- $").num(listing.nightly_rate).raw(" per night\n");
  md.raw("- Check-in: ").text(booking.check_in_display).raw("\n");
  md.raw("- Checkout: ").text(booking.checkout_display).raw("\n");
  md.raw("- Free cancellation before ").text(booking.free_cancel_date);
  md.raw("\n\n## Things to know\n\nHouse rules:\n").items(listing.house_rules);
  md.raw("\nSafety & property:\n").items(listing.safety_items);
  md.raw("\nCancellation policy:\n").items(listing.cancellation_items);
  const HostInfo& host = listing.host;
  // "Superhost", like "Guest favorite" above, is fixed text written for any listing, not read from
  // the record.
  md.raw("\n## Host\n\nHosted by ").text(host.name).raw(" — Superhost · ").num(host.years_hosting);
  md.raw(" years hosting · Response rate ").text(host.response_rate);
  md.raw(" · Responds within ").text(host.response_time).raw("\n");
  return md.take();
}

std::string render_md() { return render_md_with(ListingData::malibu()); }

}  // namespace qovi_showcase::airbnb::listing
