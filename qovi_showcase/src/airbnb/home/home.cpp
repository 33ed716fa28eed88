// The home page body, compiled once for the two writers. Sections in document order:
// header, the homes, experiences and services panels with their rails, then the footer.
#include "qovi_showcase/src/airbnb/home/home.hpp"

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/home/experience_card.hpp"
#include "qovi_showcase/src/airbnb/home/home_card.hpp"
#include "qovi_showcase/src/airbnb/home/rail_frame.hpp"
#include "qovi_showcase/src/airbnb/home/service_card.hpp"
#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_showcase::airbnb::home {

using qovi_core::shared::joined;
using qovi_core::shared::piece;
using qovi_core::web::WebContext;

namespace detail {

// The six mode icons of the header are fixed images: eager, low priority, no alt text.
inline constexpr std::string_view kModeIconClass = "home-mode-media";
// A named constant because kModeIcon passes it on as a template argument, where an inline empty
// view could not stand for an object with a lasting address.
inline constexpr std::string_view kNoAlt = {};
// The image markup is built at compile time, once per source constant. `Src` is a reference, so it
// binds only to a named object with static storage: a new icon needs its own path constant first,
// since a string literal cannot be given here directly.
template <const std::string_view& Src>
inline constexpr std::string_view kModeIcon =
    static_air_image<Src, kNoAlt, kModeIconClass, image::detail::kEager, image::detail::kLow>;
inline constexpr std::string_view kHomesIconSrc = "/images/airbnb/external/4aae4ed7-5939-4e76-b100-e69440ebeae4.png";
inline constexpr std::string_view kExperiencesIconSrc = "/images/airbnb/external/search-icon-1.png";
inline constexpr std::string_view kServicesIconSrc = "/images/airbnb/external/search-icon-2.png";
// Each icon's finished markup gets a name so that the header can splice it in with `piece<>`. The
// header uses each of them twice, in the wide tab bar and in the narrow one, so a change here
// shows in both.
inline constexpr std::string_view kHomesModeIcon = kModeIcon<kHomesIconSrc>;
inline constexpr std::string_view kExperiencesModeIcon = kModeIcon<kExperiencesIconSrc>;
inline constexpr std::string_view kServicesModeIcon = kModeIcon<kServicesIconSrc>;

// The scroll buttons of the homes rails.
inline constexpr RailControls kHomesRailControls{
    R"html(</div><div class="hidden items-center gap-2 md:flex"><button class="home-rail-arrow" data-rail-prev=")html",
    R"html(" type="button" aria-label="Scroll left">)html"
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)html"
    R"html(<polyline points="15 18 9 12 15 6"/></svg></button><button class="home-rail-arrow" data-rail-next=")html",
    R"html(" type="button" aria-label="Scroll right">)html"
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)html"
    R"html(<polyline points="9 18 15 12 9 6"/></svg></button></div></div><div class="home-rail" id=")html"};

// The scroll buttons of the experiences and services rails. Their chevrons' polyline
// elements are left unclosed on purpose: these rails have always been written so.
inline constexpr RailControls kCardRailControls{
    R"html(</p></div><div class="hidden items-center gap-2 md:flex"><button class="home-rail-arrow" data-rail-prev=")html",
    R"html(" type="button" aria-label="Scroll left">)html"
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)html"
    R"html(<polyline points="15 18 9 12 15 6"></svg></button><button class="home-rail-arrow" data-rail-next=")html",
    R"html(" type="button" aria-label="Scroll right">)html"
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)html"
    R"html(<polyline points="9 18 15 12 9 6"></svg></button></div></div><div class="home-rail" id=")html"};

}  // namespace detail

// The header is all fixed markup (the mode icons included), so it is one append. It ends
// inside the homes panel.
template <class W>
void render_home_header(WebContext<W>& cx) {
  // The mode tabs are written twice: in the nav shown from the `md` width up and in the row below
  // it that `md:hidden` removes there. Keep the two in step. Their data-home-mode values (homes,
  // experiences, services) are the same words as the data-home-panel values, which ties a tab to
  // its panel. The last lines leave `<main>`, the homes panel and its `air-shell` div open;
  // render_content closes them, so it has to follow this call.
  cx.chunk(
      joined<
          R"html(<header class="air-topbar"><div class="air-shell pt-5 pb-6 md:pt-6 md:pb-7">)html"
          R"html(<div class="grid grid-cols-[auto_1fr_auto] items-center gap-4 md:gap-8">)html"
          R"html(<a href="/showcase/airbnb/qovi" class="flex items-center gap-2.5 text-[#FF385C]">)html",
          piece<kAirLogoMarkSvg>,
          R"html(<span class="text-[30px] font-semibold leading-none tracking-[-0.02em]">airbnb</span></a>)html"
          R"html(<nav class="hidden md:flex items-center justify-center gap-8 lg:gap-10" role="tablist" aria-label="Search modes">)html"
          R"html(<button class="home-mode-tab active" data-home-mode="homes" role="tab" aria-selected="true" type="button">)html"
          R"html(<span class="home-mode-icon">)html",
          piece<detail::kHomesModeIcon>,
          R"html(</span><span>Homes</span></button>)html"
          R"html(<button class="home-mode-tab" data-home-mode="experiences" role="tab" aria-selected="false" type="button">)html"
          R"html(<span class="home-mode-icon relative">)html",
          piece<detail::kExperiencesModeIcon>,
          R"html(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button>)html"
          R"html(<button class="home-mode-tab" data-home-mode="services" role="tab" aria-selected="false" type="button">)html"
          R"html(<span class="home-mode-icon relative">)html",
          piece<detail::kServicesModeIcon>,
          R"html(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></nav>)html"
          R"html(<div class="flex items-center justify-end gap-2 md:gap-3">)html"
          R"html(<a href="/showcase/airbnb/qovi" class="hidden rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)] lg:block">Become a host</a>)html"
          R"html(<button class="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">)html",
          piece<kAirGlobeIconSvg>,
          R"html(</button>)html"
          R"html(<button class="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5">)html"
          R"html(<svg xmlns="http://www.w3.org/2000/svg" width="17" height="17" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">)html"
          R"html(<line x1="4" y1="7" x2="20" y2="7"/><line x1="4" y1="12" x2="20" y2="12"/>)html"
          R"html(<line x1="4" y1="17" x2="20" y2="17"/></svg>)html"
          R"html(<div class="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white">)html"
          R"html(<svg xmlns="http://www.w3.org/2000/svg" width="15" height="15" viewBox="0 0 24 24" fill="currentColor">)html"
          R"html(<path d="M12 12c2.209 0 4-1.791 4-4S14.209 4 12 4s-4 1.791-4 4 1.791 4 4 4zm0 2c-2.673 0-8 1.327-8 3.963V20h16v-2.037C20 15.327 14.673 14 12 14z"/>)html"
          R"html(</svg></div></button></div></div><div class="mt-5 md:hidden">)html"
          R"html(<div class="flex items-center gap-4 overflow-x-auto pb-1">)html"
          R"html(<button class="home-mode-tab active" data-home-mode="homes" type="button"><span class="home-mode-icon">)html",
          piece<detail::kHomesModeIcon>,
          R"html(</span><span>Homes</span></button><button class="home-mode-tab" data-home-mode="experiences" type="button">)html"
          R"html(<span class="home-mode-icon relative">)html",
          piece<detail::kExperiencesModeIcon>,
          R"html(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button>)html"
          R"html(<button class="home-mode-tab" data-home-mode="services" type="button"><span class="home-mode-icon relative">)html",
          piece<detail::kServicesModeIcon>,
          R"html(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></div></div>)html"
          R"html(<div class="mt-6 flex justify-center"><div class="home-search-shell w-full max-w-[850px]">)html"
          R"html(<div class="home-search-bar">)html"
          R"html(<button class="home-search-segment active" data-search-field="where" data-default="Search destinations" type="button">)html"
          R"html(<span class="home-search-label">Where</span><span class="home-search-value">Search destinations</span>)html"
          R"html(</button><span class="home-search-divider"></span>)html"
          R"html(<button class="home-search-segment" data-search-field="when" data-default="Add dates" type="button">)html"
          R"html(<span class="home-search-label">When</span><span class="home-search-value">Add dates</span></button>)html"
          R"html(<span class="home-search-divider"></span>)html"
          R"html(<button class="home-search-segment" data-search-field="who" data-default="Add guests" type="button">)html"
          R"html(<span class="home-search-label">Who</span><span class="home-search-value">Add guests</span></button>)html"
          R"html(<button class="home-search-submit" data-home-search-submit="" type="button" aria-label="Search">)html"
          R"html(<svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" style="display:block;fill:none;height:16px;width:16px;stroke:currentColor;stroke-width:4;overflow:visible" aria-hidden="true" role="presentation" focusable="false">)html"
          R"html(<path d="m13 24c6.0751 0 11-4.9249 11-11 0-6.0751-4.9249-11-11-11-6.0751 0-11 4.9249-11 11 0 6.0751 4.9249 11 11 11zm8-3 10 10"/>)html"
          R"html(</svg></button></div><div class="home-search-popover" id="home-search-popover">)html"
          R"html(<div class="mb-3 flex items-center justify-between gap-3"><div>)html"
          R"html(<p class="text-sm font-semibold text-[#222]" data-popover-title="">Where do you want to go?</p>)html"
          R"html(<p class="text-sm text-[var(--air-muted)]" data-popover-subtitle="">Choose a preset to update the search bar.</p>)html"
          R"html(</div>)html"
          R"html(<button class="rounded-full px-3 py-1.5 text-sm font-medium hover:bg-[var(--air-soft)]" data-home-search-close="" type="button">Done</button>)html"
          R"html(</div><div class="flex flex-wrap gap-2" data-popover-options=""></div></div></div></div></div></header>)html"
          R"html(<main class="bg-white"><div class="home-mode-panel active" data-home-panel="homes">)html"
          R"html(<div class="air-shell py-10 md:py-12">)html">);
}

namespace detail {

// Writes the heading block itself and leaves the scroll buttons, the container and the cards to
// render_rail_controls_and_cards. `checked` comes from the caller, so that several rails can share
// what is known about the listings' texts; the function of the same name outside `detail` supplies
// one for a single rail.
template <class W>
void render_homes_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                       WebContext<W>& page, CheckedListings& checked) {
  {
    // The cursor lives only in this block, so it is gone before `page` is handed to the function
    // that writes the rest of the rail.
    qovi_core::web::Cursor cx(page);
    cx.chunk(
        R"html(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div><div class="flex items-center gap-2"><h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">)html");
    // The title comes from the record, so it goes through text() and not through chunk(), which is
    // used for fixed markup. `CheckedListings` is about listings, so a section's own texts do not
    // take the `Checked` shortcut.
    cx.text(section.title);
    // Closes the row of heading and arrow but leaves the div around it open, since the optional
    // line below belongs inside it.
    cx.chunk(
        R"html(</h2><span class="hidden md:inline-flex h-7 w-7 items-center justify-center rounded-full bg-[var(--air-soft)] text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"><line x1="5" y1="12" x2="19" y2="12"/><line x1="12" y1="5" x2="19" y2="12"/><line x1="12" y1="19" x2="19" y2="12"/></svg></span></div>)html");
    if (!section.subtitle.empty()) {  // the line under the heading only when there is one
      cx.chunk(R"html(<p class="mt-1 text-[15px] text-[var(--air-muted)]">)html");
      cx.text(section.subtitle);
      // The paragraph must be closed here, because it may not have been written at all:
      // kHomesRailControls starts with `</div>`, which closes the heading column in both cases.
      cx.chunk(R"html(</p>)html");
    }
  }
  // The indexes go on as they are, with the whole table beside them; nothing here checks their
  // range. The lambda is a template on `Checked` so that the callee can choose between the card
  // that escapes the listing's texts and the one that copies them.
  render_rail_controls_and_cards(kHomesRailControls, rail_id, section.listing_indexes, listings, page, checked,
                                 []<bool Checked>(const HomeListing& listing, WebContext<W>& c) {
                                   // The card prints the total it is given and does no arithmetic,
                                   // so the doubling happens here: a nightly price of 150 is
                                   // passed as 300 and shown as "$300 for 2 nights".
                                   render_home_card<Checked>(listing, two_night_total(listing.price_per_night), c);
                                 });
}

// The rail frame of the experiences and services panels around one card per index.
template <class W, class Card>
void render_card_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                      WebContext<W>& page, CheckedListings& checked, Card&& card) {
  {
    // As in the homes rail, the cursor ends with this block, before `page` is passed on.
    qovi_core::web::Cursor cx(page);
    cx.chunk(
        R"html(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div><h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">)html");
    cx.text(section.title);
    // Unlike in the homes rail, this paragraph is opened without a test, so an empty subtitle
    // gives an empty `<p>`.
    cx.chunk(R"html(</h2><p class="mt-1 text-[15px] text-[var(--air-muted)]">)html");
    // The paragraph stays open here. kCardRailControls starts with `</p></div>` and closes it
    // together with the heading column, so the two sets of controls cannot be swapped: the homes
    // set would leave the `<p>` open.
    cx.text(section.subtitle);
  }
  render_rail_controls_and_cards(kCardRailControls, rail_id, section.listing_indexes, listings, page, checked,
                                 std::forward<Card>(card));
}

template <class W>
void render_experience_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                            WebContext<W>& cx, CheckedListings& checked) {
  // The card takes only the photo, title, location and price from the listing; its rating is the
  // fixed "4.95". The price is halved in whole dollars before the fixed amount is added: 151 a
  // night gives 75 + 42, shown as "From $117 per guest".
  render_card_rail(section, rail_id, listings, cx, checked,
                   []<bool Checked>(const HomeListing& l, WebContext<W>& c) { render_experience_card<Checked>(l, c); });
}

template <class W>
void render_service_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                         WebContext<W>& cx, CheckedListings& checked) {
  // Differs from the experiences rail only in the card it draws; heading, buttons and container
  // come from the same frame.
  render_card_rail(section, rail_id, listings, cx, checked,
                   []<bool Checked>(const HomeListing& l, WebContext<W>& c) { render_service_card<Checked>(l, c); });
}

}  // namespace detail

// A rail on its own checks the listings it shows for itself.
template <class W>
void render_homes_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                       WebContext<W>& cx) {
  // Local to this call, so nothing learned about one table can be applied to another table in a
  // later call.
  CheckedListings checked;
  // The `detail::` is needed: the function of this name outside that namespace takes no
  // `CheckedListings`.
  detail::render_homes_rail(section, rail_id, listings, cx, checked);
}

template <class W>
void render_experience_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                            WebContext<W>& cx) {
  // A fresh one per call, as for the homes rail; a caller that draws several rails over one table
  // can share one through the `detail` version, as render_content does.
  CheckedListings checked;
  detail::render_experience_rail(section, rail_id, listings, cx, checked);
}

template <class W>
void render_service_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                         WebContext<W>& cx) {
  CheckedListings checked;
  detail::render_service_rail(section, rail_id, listings, cx, checked);
}

namespace detail {

// The rails of one panel, each with the id of its position.
template <class W, class Rail>
void render_panel_rails(std::span<const HomeSection> sections, std::string_view id_prefix,
                        std::span<const HomeListing> listings, WebContext<W>& cx, Rail rail) {
  // Positions start again at 0 in each panel, so the prefix is what keeps ids apart across the
  // page: homes-rail-0 and experiences-rail-0. With no sections nothing is written, and the
  // panel's own divs, which the caller writes, stay balanced.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // The id's characters are stored inside this object and view() points into them, so the view
    // is good for this pass of the loop only; `rail` must not keep it. The longest prefix in use,
    // "experiences-rail-", has 17 bytes and so stays under the limit of 24 at which RailId cuts.
    const RailId id(id_prefix, i);
    // Each rail gets the full listing table, not a slice, because a section's indexes are
    // positions in that table.
    rail(sections[i], id.view(), listings, cx);
  }
}

}  // namespace detail

// Call it after render_home_header, whose open elements it continues and closes. The three panels
// are written one after the other from the same listing table, each with its own list of sections.
template <class W>
void render_content(const BorrowedHome& data, WebContext<W>& cx) {
  using Listings = std::span<const HomeListing>;
  CheckedListings checked;  // the listings' texts are checked once for the whole page
  // No opening tag is written for this panel, because the header has already opened it.
  detail::render_panel_rails(data.homes_sections, "homes-rail-", data.listings, cx,
                             [&](const HomeSection& s, std::string_view id, Listings l, WebContext<W>& c) {
                               // `checked` is captured by reference here and in the two lambdas
                               // below; a copy would cut the later panels off from what this one
                               // has found out.
                               detail::render_homes_rail(s, id, l, c, checked);
                             });
  // The first two closing tags end the `air-shell` div and the homes panel from the header. The
  // new panel has no `active` class, as only one panel starts active.
  cx.chunk(
      R"html(</div></div><div class="home-mode-panel" data-home-panel="experiences"><div class="air-shell py-10 md:py-12">)html");
  detail::render_panel_rails(data.experiences_sections, "experiences-rail-", data.listings, cx,
                             [&](const HomeSection& s, std::string_view id, Listings l, WebContext<W>& c) {
                               detail::render_experience_rail(s, id, l, c, checked);
                             });
  cx.chunk(
      R"html(</div></div><div class="home-mode-panel" data-home-panel="services"><div class="air-shell py-10 md:py-12">)html");
  detail::render_panel_rails(data.services_sections, "services-rail-", data.listings, cx,
                             [&](const HomeSection& s, std::string_view id, Listings l, WebContext<W>& c) {
                               detail::render_service_rail(s, id, l, c, checked);
                             });
  // Closes the services panel's two divs, then the `<main>` that the header opened.
  cx.chunk(R"html(</div></div></main>)html");
}

// The calls below have to keep this order, since elements opened in one are closed in a later one.
// The record's views are only borrowed, so the strings and arrays behind `data` must outlive the
// call.
template <class W>
void render_into(W& writer, const BorrowedHome& data) {
  WebContext<W> cx(writer);
  render_document_start(cx, {"Airbnb - Vacation Rentals, Cabins, Beach Houses"});
  render_home_header(cx);
  render_content(data, cx);
  render_footer(cx);
  // Ends the document after the footer; nothing may be written to `cx` after this.
  cx.chunk("</body></html>");
}

qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  // The context that wraps the writer is local to render_into, so it is gone by the time the
  // writer is moved from below.
  render_into(writer, builtin_home());
  // The move gives up the writer's contents to the result, so `writer` must not be used after this
  // line.
  return std::move(writer).into_string();
}

// The empty first argument makes `EXTERN` vanish, which turns the header's `extern template`
// declarations into the definitions themselves. These lines must stay below the template bodies.
// Another writer type needs a line here and one in the header, or its users in other source files
// will not link; a changed signature must be changed in the macro too.
QOVI_HOME_PAGE_INSTANCES(, qovi_core::shared::ByteBuf)
QOVI_HOME_PAGE_INSTANCES(, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::home
