// The listing page body, section by section in document order, and the page entries.
#include "qovi_showcase/src/airbnb/listing/listing.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_showcase/src/airbnb/listing/pieces.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::listing {

using qovi_core::web::Cursor;
using qovi_core::web::WebContext;

namespace detail {

// The share and heart icons (and the gallery's icons) leave their path start tag open on
// purpose: "</svg>" closes it, as the page has always written them.
inline constexpr std::string_view kShareIcon =
    R"qv(<svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" aria-hidden="true" role="presentation" focusable="false" style="display:block;fill:none;height:16px;width:16px;stroke:currentcolor;stroke-width:2;overflow:visible"><path d="m27 18v9c0 1.1046-.8954 2-2 2h-18c-1.10457 0-2-.8954-2-2v-9m11-15v21m-10-11 9.2929-9.29289c.3905-.39053 1.0237-.39053 1.4142 0l9.2929 9.29289" fill="none"></svg>)qv";
inline constexpr std::string_view kHeartIcon =
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"></svg>)qv";

// The opening of each grid tile; from the second on, it closes the tile before it.
inline constexpr std::string_view kTileOpen[] = {
    R"qv(<button class="col-span-2 row-span-2 cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="0")qv",
    R"qv(</button><button class="cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="1")qv",
    R"qv(</button><button class="cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="2")qv",
    R"qv(</button><button class="cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="3")qv",
    R"qv(</button><button class="cursor-pointer overflow-hidden transition-opacity hover:opacity-95" data-gallery-open="" data-gallery-index="4")qv",
};
// Five, taken from the table, so the grid's limit and the start of the hidden entries in photos
// move together when a tile is added. The data-gallery-index inside each opening is typed by hand
// and must equal its position in the table.
inline constexpr std::size_t kGridTiles = std::size(kTileOpen);

// The grid's photos: the first, largest one loads first.
inline constexpr std::string_view kGridPhotoClass = "h-full w-full object-cover";
using FirstGridPhoto = FixedHintsImage<kGridPhotoClass, image::detail::kEager, image::detail::kHigh>;
using GridPhoto = FixedHintsImage<kGridPhotoClass>;

// The host's portraits: small in the summary, larger on the host card and in "Meet your host".
inline constexpr std::string_view kSummaryPortraitClass = "h-14 w-14 rounded-full object-cover";
inline constexpr std::string_view kHostCardPortraitClass = "h-16 w-16 rounded-full object-cover";
inline constexpr std::string_view kMeetHostPortraitClass = "h-20 w-20 rounded-full object-cover";
// Shared by all three portraits, which show the same host photo and differ only in their class.
inline constexpr std::string_view kHostPortraitAlt = "Host portrait";

// The two laurels around the guest-favourite score: fixed images, written as one chunk each.
inline constexpr std::string_view kLaurelLeftSrc = "/images/airbnb/external/laurel-left.png";
// The laurels' values are template arguments passed by reference, so each needs a named constant
// with static storage; a literal could not stand in its place.
inline constexpr std::string_view kLaurelRightSrc = "/images/airbnb/external/laurel-right.png";
inline constexpr std::string_view kLaurelLeftAlt = "Laurel left";
inline constexpr std::string_view kLaurelRightAlt = "Laurel right";
inline constexpr std::string_view kLaurelClass = "airbnb-guest-fav-laurel";
// Joined at compile time with the placeholder as fallback image. A source, alt text or class that
// would need escaping stops the build through the static_assert in StaticImage.
inline constexpr std::string_view kLaurelLeft =
    static_air_image<kLaurelLeftSrc, kLaurelLeftAlt, kLaurelClass, image::detail::kLazy, image::detail::kLow>;
inline constexpr std::string_view kLaurelRight =
    static_air_image<kLaurelRightSrc, kLaurelRightAlt, kLaurelClass, image::detail::kLazy, image::detail::kLow>;

// Title block, share and save buttons, the photo grid and a hidden gallery entry for
// every photo after the grid's five. A listing with fewer photos gets only the tiles it
// has photos for. The section is closed by the section bar.
template <class W>
void photos(const ListingData& listing, WebContext<W>& page) {
  // From here on the section writes only through this cursor and leaves `page` alone. The other
  // sections built on a cursor keep the same rule, and helpers that need a context get one from
  // with_context.
  Cursor cx(page);
  // Opens three elements that outlive this function: section_bar closes the section and the shell
  // div, while the main element stays open until the end of reviews_and_explore.
  cx.chunk(
      R"qv(<main id="site-content" data-airbnb-listing-page=""><div class="air-shell pt-8"><section id="photos" class="pb-8"><div class="mb-4 flex flex-col gap-3 md:flex-row md:items-end md:justify-between"><div><h1 class="text-[30px] font-semibold leading-[1.15] tracking-[-0.045em] text-[#222] md:text-[34px]">)qv");
  // Listing values go through text, which escapes them under the setting made in `page`, whereas
  // chunk writes fixed markup as it is. Passing listing data to chunk would let its characters act
  // as HTML.
  cx.text(listing.title);
  cx.chunk(R"qv(</h1><div class="mt-3 flex flex-wrap items-center gap-x-2 gap-y-1 text-sm text-[#222]">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(R"qv(<span class="font-semibold">)qv");
  cx.text(listing.rating);
  cx.chunk(R"qv(</span><span>·</span><a href="#reviews" class="underline font-semibold">)qv");
  cx.num(listing.review_count);
  cx.chunk(
      R"qv( reviews</a><span>·</span><span class="font-semibold">Guest favorite</span><span>·</span><span class="underline">)qv");
  cx.text(listing.location);
  cx.chunk(
      R"qv(</span></div></div><div class="flex items-center gap-2 self-start text-sm font-medium md:self-auto"><button data-action="share" class="flex items-center gap-2 rounded-lg px-3 py-2 underline-offset-2 hover:bg-[var(--air-soft)] hover:underline">)qv");
  cx.chunk(kShareIcon);
  cx.chunk(
      R"qv(Share</button><button class="heart-btn flex items-center gap-2 rounded-lg px-3 py-2 underline-offset-2 hover:bg-[var(--air-soft)] hover:underline">)qv");
  cx.chunk(kHeartIcon);
  cx.chunk(
      R"qv(Save</button></div></div><div class="relative grid h-[31rem] grid-cols-4 grid-rows-2 gap-2 overflow-hidden rounded-[22px]">)qv");

  // Limits the loop to photos that exist and tiles that have an opening. With 3 photos it gives 3
  // tiles and no hidden entries; with 12 it gives 5 tiles, and the other 7 photos follow as hidden
  // entries.
  const std::size_t tiles = std::min(listing.photos.size(), kGridTiles);
  for (std::size_t k = 0; k < tiles; ++k) {
    const ListingPhoto& photo = listing.photos[k];
    // The opening stops before its closing bracket so that the photo's own attributes can follow.
    // From the second tile on it also ends the button before it: with 3 tiles, openings 1 and 2
    // close tiles 0 and 1, and the last tile is closed after the loop.
    cx.chunk(kTileOpen[k]);
    cx.chunk(R"qv( data-gallery-src=")qv");
    // Source and alt text are written twice per tile: here as data attributes on the button, in
    // the same form as on the hidden entries, and below as the visible image.
    cx.attr(photo.src);
    cx.chunk(R"qv(" data-gallery-alt=")qv");
    cx.attr(photo.alt);
    cx.chunk(R"qv(" type="button">)qv");
    // The choice is made per tile because the loading hints are part of the image type, fixed at
    // compile time; only the tile that spans two rows and two columns gets the eager,
    // high-priority one.
    if (k == 0)
      FirstGridPhoto::render(photo.src, photo.alt, cx);
    else
      GridPhoto::render(photo.src, photo.alt, cx);
  }
  // Without photos no tile was opened, and an unconditional closing tag here would be a stray one.
  if (tiles > 0) cx.chunk("</button>");
  // Written whatever the number of photos, and last inside the grid, whose div it closes. It
  // carries index 0, like the first tile.
  cx.chunk(
      R"qv(<button class="absolute bottom-4 right-4 rounded-xl border border-[#222] bg-white px-4 py-2 text-sm font-medium text-[#222] shadow-sm hover:bg-[var(--air-soft)]" data-gallery-open="" data-gallery-index="0" type="button">Show all photos</button></div>)qv");

  // Starts at the grid's capacity, not at `tiles`. For five photos or fewer the two meet or the
  // start lies past the end, so the loop does not run.
  for (std::size_t i = kGridTiles; i < listing.photos.size(); ++i) {
    cx.chunk(R"qv(<span class="hidden" data-gallery-src=")qv");
    cx.attr(listing.photos[i].src);
    cx.chunk(R"qv(" data-gallery-alt=")qv");
    cx.attr(listing.photos[i].alt);
    cx.chunk(R"qv(" data-gallery-index=")qv");
    // The position in the whole photo list, so hidden entries carry on the tiles' numbering: with
    // 12 photos the tiles have 0 to 4 and these spans 5 to 11, without gaps or repeats.
    cx.num(i);
    cx.chunk(R"qv("></span>)qv");
  }
}

// The sticky bar: links to four sections, the nightly price, the rating and "Reserve".
// It also opens the two-column body and its left column.
template <class W>
void section_bar(const ListingData& listing, WebContext<W>& page) {
  Cursor cx(page);
  // Begins with the two closing tags that photos left over, so it must come directly after it. The
  // four links rely on the ids photos, amenities, reviews and location, which are written by four
  // different functions; renaming an id there breaks its link here.
  cx.chunk(
      R"qv(</section></div><div class="sticky top-[80px] z-30 hidden border-y border-[var(--air-line)] bg-white/95 backdrop-blur lg:block"><div class="air-shell flex items-center justify-between gap-8 py-4"><nav class="flex items-center gap-6 text-sm font-semibold text-[#222]"><a href="#photos" class="air-link">Photos</a><a href="#amenities" class="air-link">Amenities</a><a href="#reviews" class="air-link">Reviews</a><a href="#location" class="air-link">Location</a></nav><div class="flex items-center gap-5"><div class="text-right"><div class="text-sm font-semibold text-[#222]"><span>$)qv");
  cx.num(listing.nightly_rate);
  cx.chunk(
      R"qv(</span><span class="font-normal text-[var(--air-muted)]"> night</span></div><div class="flex items-center justify-end gap-1 text-xs text-[#222]">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(R"qv(<span>)qv");
  cx.text(listing.rating);
  cx.chunk(" · ");
  cx.num(listing.review_count);
  // Ends the bar and leaves three divs open: the shell, the grid and the left column.
  // things_to_know closes the column, and reviews_header closes the other two after the aside.
  cx.chunk(
      R"qv( reviews</span></div></div><button class="rounded-xl bg-gradient-to-r from-[#E61E4D] via-[#E31C5F] to-[#D70466] px-5 py-3 text-sm font-semibold text-white">Reserve</button></div></div></div><div class="air-shell py-10"><div class="grid grid-cols-1 gap-y-12 lg:grid-cols-12 lg:gap-x-16"><div class="lg:col-span-7">)qv");
}

// The summary with the host's small portrait, the guest-favourite strip and the host card.
// Opens the highlights section.
template <class W>
void summary_and_host_card(const ListingData& listing, WebContext<W>& page) {
  const HostInfo& host = listing.host;
  Cursor cx(page);
  cx.chunk(
      R"qv(<section class="pb-8"><div class="flex items-start justify-between gap-4"><div><h2 class="text-[26px] font-semibold tracking-[-0.03em] text-[#222]">)qv");
  cx.text(listing.property_line);
  cx.chunk(R"qv(</h2><p class="mt-2 text-[16px] text-[#222]">)qv");
  cx.text(listing.overview_summary);
  cx.chunk(R"qv(</p></div>)qv");
  // The portrait stands beside the text inside the flex row, so it has to be written before the
  // next chunk closes that row.
  FixedHintsImage<kSummaryPortraitClass>::render(host.photo, kHostPortraitAlt, cx);
  cx.chunk(
      R"qv(</div></section><hr class="air-divider"><section class="py-8"><div class="airbnb-favorite-strip"><div class="airbnb-favorite-badge"><div class="text-[#222]">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(
      R"qv(</div><div><div class="text-base font-semibold text-[#222]">Guest favorite</div><div class="text-sm text-[var(--air-muted)]">Highly rated for reliability</div></div></div><div class="airbnb-favorite-copy">One of the most loved homes on Airbnb, according to guests</div><div class="airbnb-favorite-score"><div class="text-[30px] font-semibold tracking-[-0.04em] text-[#222]">)qv");
  cx.text(listing.rating);
  cx.chunk(R"qv(</div><div class="text-sm font-medium text-[#222]">)qv");
  cx.num(listing.review_count);
  cx.chunk(
      R"qv( reviews</div></div></div></section><hr class="air-divider"><section class="py-8"><div class="flex items-start gap-5">)qv");
  FixedHintsImage<kHostCardPortraitClass>::render(host.photo, kHostPortraitAlt, cx);
  cx.chunk(R"qv(<div><h3 class="text-[22px] font-semibold tracking-[-0.03em] text-[#222]">Hosted by )qv");
  cx.text(host.name);
  cx.chunk(R"qv(</h3><p class="mt-1 text-sm text-[var(--air-muted)]">Superhost · )qv");
  cx.num(host.years_hosting);
  cx.chunk(
      R"qv( years hosting</p><div class="mt-4 grid grid-cols-2 gap-4 sm:grid-cols-4"><div><div class="text-lg font-semibold text-[#222]">)qv");
  // This is the host's own review count, a different field from the listing's count in the strip
  // above, so the two numbers may differ.
  cx.num(host.review_count);
  cx.chunk(
      R"qv(</div><div class="text-sm text-[var(--air-muted)]">Reviews</div></div><div><div class="text-lg font-semibold text-[#222]">)qv");
  // The rating beside the host's figures is taken from the listing, not from `host`; meet_host
  // does the same.
  cx.text(listing.rating);
  cx.chunk(
      R"qv(</div><div class="text-sm text-[var(--air-muted)]">Rating</div></div><div><div class="text-lg font-semibold text-[#222]">)qv");
  cx.text(host.response_rate);
  cx.chunk(
      R"qv(</div><div class="text-sm text-[var(--air-muted)]">Response rate</div></div><div><div class="text-lg font-semibold text-[#222]">)qv");
  cx.text(host.response_time);
  // The section opened at the end stays open while render_content writes the highlight rows into
  // it, and description_and_amenities closes it. It is written even when there are no highlights,
  // so that the closing tag always has its partner.
  cx.chunk(
      R"qv(</div><div class="text-sm text-[var(--air-muted)]">Response time</div></div></div></div></div></section><hr class="air-divider"><section class="space-y-6 py-8">)qv");
}

// One highlight: the plus icon tile, the title and its explanation.
template <class W>
void render_highlight_row(const ListingHighlight& highlight, WebContext<W>& page) {
  // A row closes everything it opens, so any number of rows, also none, keeps the surrounding
  // section balanced. Each call makes a cursor of its own because render_content hands over the
  // context.
  Cursor cx(page);
  cx.chunk(
      R"qv(<div class="flex gap-4"><div class="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-[var(--air-soft)] text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"><path d="M5 12h14"/><path d="M12 5v14"/></svg></div><div><p class="font-medium text-[#222]">)qv");
  cx.text(highlight.title);
  cx.chunk(R"qv(</p><p class="mt-1 text-[15px] leading-6 text-[var(--air-muted)]">)qv");
  cx.text(highlight.description);
  cx.chunk(R"qv(</p></div></div>)qv");
}

// "About this place", one paragraph per piece of the description between blank lines
// ("\n\n", found left to right; pieces are written as they are, empty ones included),
// then "What this place offers" with the amenity preview.
template <class W>
void description_and_amenities(const ListingData& listing, WebContext<W>& page) {
  Cursor cx(page);
  // The first tag ends the highlights section opened in summary_and_host_card. Calling this
  // function without that one before it would unbalance the page.
  cx.chunk(
      R"qv(</section><hr class="air-divider"><section class="py-8"><h2 class="mb-5 text-[24px] font-semibold tracking-[-0.03em] text-[#222]">About this place</h2><div class="space-y-4 text-[16px] leading-7 text-[#222]">)qv");
  // A view that shrinks from the front, so the description is split without copying. "A\n\nB"
  // gives the paragraphs A and B; "A\n\n\n\nB" gives A, an empty one and B; an empty description
  // still gives one empty paragraph.
  std::string_view rest = listing.description;
  for (;;) {
    const std::size_t separator = rest.find("\n\n");
    cx.chunk("<p>");
    // When no separator is left, the length is npos and substr takes the whole remainder, so the
    // last paragraph needs no case of its own.
    cx.text(rest.substr(0, separator));
    cx.chunk("</p>");
    // Must stand before the prefix is removed: npos + 2 wraps round to 1, which would cut a
    // character off the last paragraph and go on instead of ending the loop.
    if (separator == std::string_view::npos) break;
    rest.remove_prefix(separator + 2);
  }
  cx.chunk(
      R"qv(</div><button class="mt-5 inline-flex items-center gap-2 rounded-lg px-1 py-1 text-sm font-semibold underline underline-offset-4">Show more</button></section><hr class="air-divider"><section id="amenities" class="py-8"><div class="mb-6 flex items-end justify-between gap-4"><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">What this place offers</h2><span class="text-sm text-[var(--air-muted)]">Preview of )qv");
  // The total is a field of its own, not the length of the amenity list, so it can exceed the
  // number of entries shown. The button below uses the same field, which keeps both texts in
  // agreement.
  cx.num(listing.total_amenity_count);
  cx.chunk(R"qv( amenities</span></div><div class="grid grid-cols-1 gap-x-10 gap-y-5 sm:grid-cols-2">)qv");
  // Writes the whole amenity list without a limit; how long the preview is gets decided by the
  // listing data.
  for (std::string_view amenity : listing.amenities) {
    cx.chunk(
        R"qv(<div class="flex items-center gap-4 border-b border-[var(--air-line)] pb-4 text-[#222]"><div class="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-[var(--air-soft)]"><svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><path d="M4 12h16"/><path d="M12 4v16"/></svg></div><span class="text-[15px]">)qv");
    cx.text(amenity);
    cx.chunk(R"qv(</span></div>)qv");
  }
  cx.chunk(
      R"qv(</div><button class="mt-8 rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">Show all )qv");
  cx.num(listing.total_amenity_count);
  // This divider stands above the dates, and location begins with another, so whichever form of
  // the dates render_content puts between them needs no divider from this file.
  cx.chunk(R"qv( amenities</button></section><hr class="air-divider">)qv");
}

// "Where you'll be": the location line and a decorative map whose marker shows the short place name.
template <class W>
void location(const ListingData& listing, WebContext<W>& page) {
  Cursor cx(page);
  // The id is the target of the bar's Location link.
  cx.chunk(
      R"qv(<hr class="air-divider"><section id="location" class="py-8"><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Where you'll be</h2><p class="mt-2 text-[15px] text-[var(--air-muted)]">)qv");
  cx.text(listing.location);
  // The pin sits at fixed percentages of the box, as do the blurred circles, so the drawing is the
  // same for each listing and only the pin's text changes.
  cx.chunk(
      R"qv(</p><div class="air-map relative mt-6 h-[360px] overflow-hidden rounded-[26px] border border-[var(--air-line)]"><div class="absolute inset-0 bg-[linear-gradient(135deg,rgba(255,255,255,0.24),transparent_42%)]"></div><div class="absolute left-[18%] top-[24%] h-28 w-28 rounded-full border border-white/60 bg-white/35 blur-[2px]"></div><div class="absolute right-[14%] top-[18%] h-20 w-20 rounded-full border border-white/60 bg-white/30 blur-[2px]"></div><div class="absolute bottom-[18%] left-[52%] h-24 w-24 rounded-full border border-white/60 bg-white/35 blur-[2px]"></div><div class="air-price-pin left-[47%] top-[44%] bg-[#222] text-white shadow-lg">)qv");
  cx.text(listing.location_short);
  cx.chunk(
      R"qv(</div></div><p class="mt-5 max-w-2xl text-[15px] leading-6 text-[var(--air-muted)]">This listing's location is verified and the exact location will be provided after booking. Expect quick access to the coast with a quieter canyon setting than many central Malibu homes.</p></section>)qv");
}

// "Meet your host": the profile card with three figures, and the host's paragraph, which
// names the co-host when there is one, with the co-host's chip before the response line.
template <class W>
void meet_host(const ListingData& listing, WebContext<W>& page) {
  const HostInfo& host = listing.host;
  Cursor cx(page);
  cx.chunk(
      R"qv(<hr class="air-divider"><section class="py-8"><div class="grid gap-8 lg:grid-cols-[320px_1fr]"><div class="rounded-[26px] bg-[var(--air-soft)] p-6"><div class="flex items-center gap-4">)qv");
  FixedHintsImage<kMeetHostPortraitClass>::render(host.photo, kHostPortraitAlt, cx);
  cx.chunk(
      R"qv(<div><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Meet your host</h2><p class="mt-1 text-sm text-[var(--air-muted)]">)qv");
  cx.text(host.name);
  cx.chunk(
      R"qv( · Superhost</p></div></div><div class="mt-6 grid grid-cols-3 gap-4 border-t border-[var(--air-line)] pt-5 text-center"><div><div class="text-xl font-semibold text-[#222]">)qv");
  cx.num(host.review_count);
  cx.chunk(
      R"qv(</div><div class="text-xs text-[var(--air-muted)]">Reviews</div></div><div><div class="text-xl font-semibold text-[#222]">)qv");
  // Of the card's three figures this one belongs to the listing; the reviews and the years come
  // from the host.
  cx.text(listing.rating);
  cx.chunk(
      R"qv(</div><div class="text-xs text-[var(--air-muted)]">Rating</div></div><div><div class="text-xl font-semibold text-[#222]">)qv");
  cx.num(host.years_hosting);
  cx.chunk(
      R"qv(</div><div class="text-xs text-[var(--air-muted)]">Years hosting</div></div></div></div><div><h3 class="text-[22px] font-semibold tracking-[-0.03em] text-[#222]">)qv");
  cx.text(host.name);
  cx.chunk(R"qv( is a Superhost</h3><p class="mt-3 max-w-2xl text-[15px] leading-6 text-[var(--air-muted)]">)qv");
  // Builds one running text: the bio, a space, then "{name} lives in {location}" with its end
  // still missing. The bio should therefore finish its own sentence, since only a space follows
  // it.
  cx.text(host.bio);
  cx.chunk(" ");
  cx.text(host.name);
  cx.chunk(" lives in ");
  cx.text(listing.location);
  // Exactly one branch runs and finishes the sentence begun above, so the full stop must not be
  // written with the location. The co-host is dereferenced only after the test.
  if (listing.cohost)
    render_cohost_suffix(*listing.cohost, cx);
  else
    render_sentence_end(cx);
  cx.chunk(R"qv(</p><div class="mt-6 flex flex-wrap items-center gap-6">)qv");
  // Tested a second time because the chip belongs in the row below, after the paragraph has been
  // closed. Without a co-host the row starts directly with the response line.
  if (listing.cohost) render_cohost_entry(*listing.cohost, cx);
  cx.chunk(R"qv(<div class="text-sm text-[var(--air-muted)]">Response rate: )qv");
  cx.text(host.response_rate);
  // The response time completes this phrase, yet summary_and_host_card shows the same field alone
  // above its label, so its wording has to read well in both places.
  cx.chunk(" · Responds within ");
  cx.text(host.response_time);
  cx.chunk(
      R"qv(</div></div><div class="mt-6 rounded-[20px] border border-[var(--air-line)] p-5 text-[15px] leading-6 text-[var(--air-muted)]">To help protect your payment, always use Airbnb to send money and communicate with hosts.</div><button class="mt-6 rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">Message host</button></div></div></section>)qv");
}

// Uses only chunk and text, which is why a context and a cursor both fit. An empty list writes
// nothing, and an empty item still gives an empty paragraph.
template <class Cx>  // a context or a cursor
void paragraphs(std::span<const std::string_view> items, Cx& cx) {
  for (std::string_view item : items) {
    cx.chunk("<p>");
    cx.text(item);
    cx.chunk("</p>");
  }
}

// "Things to know": house rules, safety and property, cancellation policy. Closes the
// left column and opens the booking aside.
template <class W>
void things_to_know(const ListingData& listing, WebContext<W>& page) {
  Cursor cx(page);
  cx.chunk(
      R"qv(<hr class="air-divider"><section class="py-8"><h2 class="mb-6 text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Things to know</h2><div class="grid gap-6 md:grid-cols-3"><div class="rounded-[22px] border border-[var(--air-line)] p-6"><div class="mb-4 text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><path d="M9 11l3 3L22 4"/><path d="M21 12v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h11"/></svg></div><h3 class="text-lg font-semibold text-[#222]">House rules</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]">)qv");
  // The three cards differ in icon, heading and list, and each list is written between the chunk
  // that opens its text box and the one that closes it. A card with an empty list keeps its
  // heading.
  paragraphs(listing.house_rules, cx);
  cx.chunk(
      R"qv(</div></div><div class="rounded-[22px] border border-[var(--air-line)] p-6"><div class="mb-4 text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><path d="M12 3l7 4v5c0 5-3.5 7.5-7 9-3.5-1.5-7-4-7-9V7l7-4z"/><path d="M12 8v4"/><path d="M12 16h.01"/></svg></div><h3 class="text-lg font-semibold text-[#222]">Safety &amp; property</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]">)qv");
  paragraphs(listing.safety_items, cx);
  cx.chunk(
      R"qv(</div></div><div class="rounded-[22px] border border-[var(--air-line)] p-6"><div class="mb-4 text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"><rect x="3" y="4" width="18" height="18" rx="2"/><path d="M16 2v4"/><path d="M8 2v4"/><path d="M3 10h18"/><path d="M10 15l2 2 4-4"/></svg></div><h3 class="text-lg font-semibold text-[#222]">Cancellation policy</h3><div class="mt-4 space-y-3 text-sm text-[var(--air-muted)]">)qv");
  paragraphs(listing.cancellation_items, cx);
  // After the card, grid and section, the last closing div ends the left column begun in
  // section_bar. The aside stays open for the booking card or its island, and reviews_header
  // closes it.
  cx.chunk(R"qv(</div></div></div></section></div><aside class="lg:col-span-4 lg:col-start-9">)qv");
}

// One bar of the overall rating: its label and a fill of its share (at least 2 px wide).
template <class Cx>  // a context or a cursor
void rating_bar(const ReviewDistRow& row, Cx& cx) {
  cx.chunk(R"qv(<div class="airbnb-rating-bar"><div class="airbnb-rating-bar-label">)qv");
  cx.text(row.label);
  cx.chunk(R"qv(</div><div class="airbnb-rating-bar-track"><div class="airbnb-rating-bar-fill" style="width:)qv");
  // The number goes into the style as given, without a limit, so the data should hold a percentage
  // from 0 to 100: 85 becomes "width:85%;min-width:2px". At 0 the minimum width still leaves a
  // thin mark.
  cx.num(row.percent);
  cx.chunk(R"qv(%;min-width:2px"></div></div></div>)qv");
}

// Closes the aside and the body, then opens the reviews: the guest-favourite badge, the
// heading, the overall card with its bars and one card per rating category. The ratings
// row is left open for the review grid.
template <class W>
void reviews_header(const ListingData& listing, std::span<const RatingCategory> categories, WebContext<W>& page) {
  Cursor cx(page);
  // Ends the aside, the grid and the shell, in that order, before the reviews start at full page
  // width. The booking part must therefore be complete and must leave nothing open.
  cx.chunk(
      R"qv(</aside></div></div><hr class="air-divider mx-auto" style="max-width:var(--air-shell-max)"><section id="reviews" class="air-shell py-10"><div class="airbnb-guest-fav-badge"><div class="airbnb-guest-fav-laurels">)qv");
  cx.chunk(kLaurelLeft);
  // Screen readers get this full sentence, while the visible number after it is marked
  // aria-hidden, so the score is not read out twice.
  cx.chunk(R"qv(<div class="airbnb-guest-fav-score"><span class="sr-only">Rated )qv");
  cx.text(listing.rating);
  cx.chunk(" out of 5 from ");
  cx.num(listing.review_count);
  cx.chunk(R"qv( reviews.</span><div aria-hidden="true">)qv");
  cx.text(listing.rating);
  cx.chunk("</div></div>");
  cx.chunk(kLaurelRight);
  cx.chunk(
      R"qv(</div><div class="airbnb-guest-fav-title">Guest favorite</div><div class="airbnb-guest-fav-desc">This home is a guest favorite based on ratings, reviews, and reliability</div></div><div class="mb-8 flex items-center gap-2">)qv");
  cx.chunk(kStarIcon14);
  cx.chunk(R"qv(<h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">)qv");
  cx.text(listing.rating);
  cx.chunk(" · ");
  cx.num(listing.review_count);
  cx.chunk(
      R"qv( reviews</h2></div><div class="airbnb-ratings-row"><div class="airbnb-ratings-card airbnb-ratings-card-overall"><h3 class="text-base font-semibold text-[#222]">Overall rating</h3><div class="mt-4 airbnb-rating-bars">)qv");
  for (const ReviewDistRow& row : listing.review_distribution) rating_bar(row, cx);
  // Closes the bars and the overall card but not the ratings row, so that the category cards
  // become its neighbours. reviews_and_explore closes the row with its first tag.
  cx.chunk("</div></div>");
  // The category card takes a context, not a cursor, so the cursor lends one for the whole loop.
  // Inside the callback only `inner` is written to; using `cx` or `page` there would break the
  // single path of output.
  cx.with_context([&](WebContext<W>& inner) {
    for (const RatingCategory& category : categories) render_rating_category_card(category, inner);
  });
}

// The review cards with "Show all" and "How reviews work", then the explore links; ends "</main>".
template <class W>
void reviews_and_explore(const ListingData& listing, WebContext<W>& page) {
  Cursor cx(page);
  // The first closing tag ends the ratings row from reviews_header, which is why this function has
  // to follow it directly.
  cx.chunk(R"qv(</div><div class="mt-12 grid grid-cols-1 gap-x-10 gap-y-12 md:grid-cols-2">)qv");
  // One borrowed context serves all review cards, as for the category cards; without reviews the
  // grid simply stays empty.
  cx.with_context([&](WebContext<W>& inner) {
    for (const ListingReview& review : listing.reviews) render_listing_review_card(review, inner);
  });
  cx.chunk(
      R"qv(</div><div class="mt-10 flex flex-wrap items-center gap-4"><button class="rounded-xl border border-[#222] px-6 py-3 text-sm font-semibold text-[#222] hover:bg-[var(--air-soft)]">Show all )qv");
  // The listing's full review count, not the number of cards above, which depends on how many
  // reviews the listing carries.
  cx.num(listing.review_count);
  cx.chunk(
      R"qv( reviews</button><button type="button" class="text-sm font-semibold underline underline-offset-4 text-[#222]">How reviews work</button></div></section><section class="mt-8 bg-[var(--air-soft)] py-12"><div class="air-shell"><h2 class="text-[24px] font-semibold tracking-[-0.03em] text-[#222]">Explore other options in and around )qv");
  cx.text(listing.location_short);
  cx.chunk(R"qv(</h2><div class="mt-6 grid gap-4 sm:grid-cols-2 lg:grid-cols-4">)qv");
  for (std::string_view link : listing.nearby_links) {
    // Every link points at "#explore", which names no element of the page.
    cx.chunk(
        R"qv(<a href="#explore" class="rounded-[20px] border border-[var(--air-line)] bg-white px-5 py-4 text-sm font-medium text-[#222] transition-colors hover:bg-[#fcfcfc]">)qv");
    cx.text(link);
    cx.chunk("</a>");
  }
  // Ends the main element opened in photos, so whatever render_content writes afterwards, namely
  // the gallery dialog, lies outside it.
  cx.chunk(R"qv(</div></div></section></main>)qv");
}

// The photo gallery dialog, hidden until the page script opens it. Its counter shows the
// first photo of the listing's count ("1 / 12"; "0 / 0" without photos); the image slot
// shows the first photo and stays empty for a listing without photos.
template <class W>
void gallery_modal(const ListingData& listing, WebContext<W>& cx) {
  // Writes through the context itself instead of a cursor, because AirImage::render, used further
  // down, takes a context.
  cx.chunk(
      R"qv(<div class="gallery-modal hidden" id="gallery-modal"><div class="gallery-dialog" role="dialog" aria-modal="true" aria-label="Photo gallery"><div class="gallery-header"><div class="gallery-header-left"><button class="gallery-header-btn" data-gallery-close="" type="button"><span class="gallery-header-btn-icon"><svg viewBox="0 0 12 12" aria-hidden="true" focusable="false" style="display:block;fill:currentcolor;height:12px;width:12px"><path d="M1.47 1.47a.75.75 0 0 1 1.06 0L6 4.9l3.47-3.43a.75.75 0 1 1 1.06 1.06L7.1 6l3.43 3.47a.75.75 0 1 1-1.06 1.06L6 7.1l-3.47 3.43a.75.75 0 0 1-1.06-1.06L4.9 6 1.47 2.53a.75.75 0 0 1 0-1.06z" fill-rule="evenodd"></svg></span><span>Close</span></button></div><div class="gallery-counter"><span class="sr-only" id="gallery-counter-sr" aria-live="polite" aria-atomic="true">Showing photo )qv");
  // The counter starts from 1 for people, while the gallery indexes start from 0. Without photos
  // it must be 0, or the text would claim photo 1 of 0.
  const std::size_t shown = listing.photos.empty() ? 0 : 1;
  cx.num(shown);
  cx.chunk(" of ");
  cx.num(listing.photos.size());
  cx.chunk(R"qv(</span><span id="gallery-counter" aria-hidden="true">)qv");
  // The same pair once more for the eye: the first copy is a live region for screen readers, and
  // this one is hidden from them. A change to the starting numbers has to reach both.
  cx.num(shown);
  cx.chunk(" / ");
  cx.num(listing.photos.size());
  // The Previous button is written disabled because the dialog starts at the first photo.
  cx.chunk(
      R"qv(</span></div><div class="gallery-header-right"><button class="gallery-icon-btn" type="button" aria-label="Share"><svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" aria-hidden="true" focusable="false" style="display:block;fill:none;height:16px;width:16px;stroke:currentcolor;stroke-width:2;overflow:visible"><path d="m27 18v9c0 1.1046-.8954 2-2 2h-18c-1.10457 0-2-.8954-2-2v-9m11-15v21m-10-11 9.2929-9.29289c.3905-.39053 1.0237-.39053 1.4142 0l9.2929 9.29289"></svg></button><button class="gallery-icon-btn" type="button" aria-label="Save"><svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" aria-hidden="true" focusable="false" style="display:block;fill:none;height:16px;width:16px;stroke:currentcolor;stroke-width:2;overflow:visible"><path d="M16 28.719531c-.327615 0-.655249-.08461-.94775-.25389C9.40952 25.22146 2.66675 19.64683 2.66675 12.66678c0-4.05029 3.28317-7.33349 7.33333-7.33342 2.38693 0 4.50828 1.14054 5.84276 2.90722l.15736.20824.15733-.20823c1.33458-1.76673 3.45582-2.90727 5.84279-2.90725 4.05020 0 7.33332 3.28328 7.33338 7.33344 0 6.98011-6.74289 12.55477-12.38561 15.79906-.29259.16923-.62019.25389-.94773.25387z"></svg></button></div></div><div class="gallery-stage"><div class="gallery-nav-slot"><button class="gallery-nav-btn" data-gallery-prev="" type="button" aria-label="Previous" disabled=""><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" aria-hidden="true" focusable="false" style="display:block;fill:none;height:12px;width:12px;stroke:currentcolor;stroke-width:4;overflow:visible"><path d="M20 28 8.7 16.7a1 1 0 0 1 0-1.4L20 4"></svg></button></div><div class="gallery-image-wrap">)qv");
  // The test protects front(), which must not be called on an empty list, and avoids an image
  // element with an empty source.
  if (!listing.photos.empty()) {
    const ListingPhoto& first = listing.photos.front();
    (void)AirImage{.id = "gallery-image",
                   .src = first.src,
                   .alt = first.alt,
                   .class_name = "gallery-image",
                   .loading = AirLoading::Eager,
                   .fetch_priority = AirFetchPriority::Auto}
        .render(cx);
  }
  cx.chunk(
      R"qv(</div><div class="gallery-nav-slot"><button class="gallery-nav-btn" data-gallery-next="" type="button" aria-label="Next"><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" aria-hidden="true" focusable="false" style="display:block;fill:none;height:12px;width:12px;stroke:currentcolor;stroke-width:4;overflow:visible"><path d="m12 4 11.3 11.3a1 1 0 0 1 0 1.4L12 28"></svg></button></div></div></div></div>)qv");
}

}  // namespace detail

// The order of the calls is part of the markup: several sections end with elements still open that
// a later one closes, so moving or dropping one unbalances the page. `islands` may be null; the
// dates and the booking card are then rendered here on the server. The same pointer decides both
// places, so the two forms are never mixed. `totals` is read only in the form without islands.
template <class W>
void render_content(const ListingData& listing, const ListingIslands* islands, const BookingTotals& totals,
                    std::span<const RatingCategory> categories, WebContext<W>& cx) {
  detail::photos(listing, cx);
  detail::section_bar(listing, cx);
  detail::summary_and_host_card(listing, cx);
  // The rows must come between these two calls, since the first opens their section and the second
  // closes it.
  for (const ListingHighlight& highlight : listing.highlights) detail::render_highlight_row(highlight, cx);
  detail::description_and_amenities(listing, cx);
  // The island string is finished HTML with its props script, so it goes out raw; text would
  // escape its tags and show them as words.
  if (islands)
    cx.raw(islands->date_picker);  // island markup, unescaped
  else
    render_dates_section(cx);
  detail::location(listing, cx);
  detail::meet_host(listing, cx);
  detail::things_to_know(listing, cx);
  // Either branch fills the aside that things_to_know has just opened, which is why the booking
  // part comes this late although it appears beside the left column.
  if (islands)
    render_booking_island_wrapper(*islands, cx);
  else
    render_booking_card(listing, totals, cx);
  detail::reviews_header(listing, categories, cx);
  detail::reviews_and_explore(listing, cx);
  detail::gallery_modal(listing, cx);
}

namespace detail {

// Handed over next to the listing title for the start of the document; the leading space separates
// the two.
inline constexpr std::string_view kTitleSuffix = " | Airbnb";

// The document around the body; the bootstrap module, when there is one, follows the footer.
template <class W>
void page(W& writer, const ListingData& listing, const ListingIslands* islands) {
  WebContext<W> cx(writer);
  // Has to be set before anything is written, because text consults the context's setting and all
  // sections share this context.
  cx.escape = qovi_core::web::EscapeContext::Text;
  render_document_start_and_header(cx, {listing.title, kTitleSuffix});
  const auto categories = rating_categories(listing.review_scores);
  // The totals are a temporary that lives until the call returns, and the categories are a local,
  // so the views taken inside stay valid. The totals are computed even when islands are given.
  render_content(listing, islands, booking_totals(listing), categories, cx);
  render_footer(cx);
  // Goes straight to the writer beneath `cx`, so it is not escaped. At this place the island
  // placeholders already precede the script in the document, ready to be found when it runs.
  if (islands) writer.extend(islands->bootstrap);  // the module script, written as built
  cx.chunk("</body></html>");
}

}  // namespace detail

template <class W>
void render_into(W& writer, const ListingData& listing) {
  // The null pointer selects the page without islands: server-rendered dates and booking card, and
  // no bootstrap script.
  detail::page(writer, listing, nullptr);
}

template <class W>
void render_into(W& writer, const ListingData& listing, const ListingIslands& islands) {
  // Passes the address only for the length of the call; the caller keeps ownership of the island
  // strings.
  detail::page(writer, listing, &islands);
}

qovi_core::shared::ByteBuf render() {
  // The listing and the islands are locals that live until the page has been written. The islands
  // are built anew on each call, through the overload that names no catalog directory.
  const ListingData listing = ListingData::malibu();
  const ListingIslands islands = build_islands(listing);
  qovi_core::shared::PageWriter writer;
  render_into(writer, listing, islands);
  // Taking the text consumes the writer, so this has to be its last use.
  return std::move(writer).into_string();
}

// The templates are defined in this source file, so code that includes only the header can link
// just for the writer types named here. Another writer type needs a line of its own.
QOVI_LISTING_PAGE_INSTANCES(, qovi_core::shared::ByteBuf)
QOVI_LISTING_PAGE_INSTANCES(, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::listing
