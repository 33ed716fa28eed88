// The rental showcase's home page: a large header of its own (logo, mode tabs, host
// link, menu, a three-part search bar with its popover), then three mode panels of card
// rails (homes, experiences, services), of which the homes panel starts active. The rental
// page script switches modes, scrolls rails and runs the popover through the data hooks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/experience_card.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/home_card.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/home_data.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/image.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/rail_frame.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/service_card.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/shell.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

namespace home_detail {

using qovi_core::shared::static_join;

inline constexpr std::string_view kTitle = "Airbnb - Vacation Rentals, Cabins, Beach Houses";

inline constexpr std::string_view kHomesIcon = R"qv(/images/airbnb/external/4aae4ed7-5939-4e76-b100-e69440ebeae4.png)qv";
inline constexpr std::string_view kExperiencesIcon = R"qv(/images/airbnb/external/search-icon-1.png)qv";
inline constexpr std::string_view kServicesIcon = R"qv(/images/airbnb/external/search-icon-2.png)qv";

// Header pieces between the logo, the six mode icons and the globe.
inline constexpr std::string_view kHeaderOpen = R"qv(<header class="air-topbar"><div class="air-shell pt-5 pb-6 md:pt-6 md:pb-7"><div class="grid grid-cols-[auto_1fr_auto] items-center gap-4 md:gap-8"><a href="/showcase/airbnb/qovi" class="flex items-center gap-2.5 text-[#FF385C]">)qv";
inline constexpr std::string_view kDesktopTabsOpen = R"qv(<span class="text-[30px] font-semibold leading-none tracking-[-0.02em]">airbnb</span></a><nav class="hidden md:flex items-center justify-center gap-8 lg:gap-10" role="tablist" aria-label="Search modes"><button class="home-mode-tab active" data-home-mode="homes" role="tab" aria-selected="true" type="button"><span class="home-mode-icon">)qv";
inline constexpr std::string_view kDesktopAfterHomes = R"qv(</span><span>Homes</span></button><button class="home-mode-tab" data-home-mode="experiences" role="tab" aria-selected="false" type="button"><span class="home-mode-icon relative">)qv";
inline constexpr std::string_view kDesktopAfterExperiences = R"qv(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button><button class="home-mode-tab" data-home-mode="services" role="tab" aria-selected="false" type="button"><span class="home-mode-icon relative">)qv";
inline constexpr std::string_view kDesktopAfterServices = R"qv(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></nav><div class="flex items-center justify-end gap-2 md:gap-3"><a href="/showcase/airbnb/qovi" class="hidden rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)] lg:block">Become a host</a><button class="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">)qv";
inline constexpr std::string_view kMenuAndMobileTabsOpen = R"qv(</button><button class="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5">)qv" R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="17" height="17" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"><line x1="4" y1="7" x2="20" y2="7"/><line x1="4" y1="12" x2="20" y2="12"/><line x1="4" y1="17" x2="20" y2="17"/></svg>)qv" R"qv(<div class="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white">)qv" R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="15" height="15" viewBox="0 0 24 24" fill="currentColor"><path d="M12 12c2.209 0 4-1.791 4-4S14.209 4 12 4s-4 1.791-4 4 1.791 4 4 4zm0 2c-2.673 0-8 1.327-8 3.963V20h16v-2.037C20 15.327 14.673 14 12 14z"/></svg>)qv" R"qv(</div></button></div></div><div class="mt-5 md:hidden"><div class="flex items-center gap-4 overflow-x-auto pb-1"><button class="home-mode-tab active" data-home-mode="homes" type="button"><span class="home-mode-icon">)qv";
inline constexpr std::string_view kMobileAfterHomes = R"qv(</span><span>Homes</span></button><button class="home-mode-tab" data-home-mode="experiences" type="button"><span class="home-mode-icon relative">)qv";
inline constexpr std::string_view kMobileAfterExperiences = R"qv(<span class="home-mode-badge">NEW</span></span><span>Experiences</span></button><button class="home-mode-tab" data-home-mode="services" type="button"><span class="home-mode-icon relative">)qv";
// End of the mobile tabs, the search bar with its popover, and the homes panel's start.
inline constexpr std::string_view kMobileAfterServicesAndSearch = R"qv(<span class="home-mode-badge">NEW</span></span><span>Services</span></button></div></div>)qv" R"qv(<div class="mt-6 flex justify-center"><div class="home-search-shell w-full max-w-[850px]"><div class="home-search-bar"><button class="home-search-segment active" data-search-field="where" data-default="Search destinations" type="button"><span class="home-search-label">Where</span><span class="home-search-value">Search destinations</span></button><span class="home-search-divider"></span><button class="home-search-segment" data-search-field="when" data-default="Add dates" type="button"><span class="home-search-label">When</span><span class="home-search-value">Add dates</span></button><span class="home-search-divider"></span><button class="home-search-segment" data-search-field="who" data-default="Add guests" type="button"><span class="home-search-label">Who</span><span class="home-search-value">Add guests</span></button><button class="home-search-submit" data-home-search-submit="" type="button" aria-label="Search"><svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" style="display:block;fill:none;height:16px;width:16px;stroke:currentColor;stroke-width:4;overflow:visible" aria-hidden="true" role="presentation" focusable="false"><path d="m13 24c6.0751 0 11-4.9249 11-11 0-6.0751-4.9249-11-11-11-6.0751 0-11 4.9249-11 11 0 6.0751 4.9249 11 11 11zm8-3 10 10"/></svg></button></div><div class="home-search-popover" id="home-search-popover"><div class="mb-3 flex items-center justify-between gap-3"><div><p class="text-sm font-semibold text-[#222]" data-popover-title="">Where do you want to go?</p><p class="text-sm text-[var(--air-muted)]" data-popover-subtitle="">Choose a preset to update the search bar.</p></div><button class="rounded-full px-3 py-1.5 text-sm font-medium hover:bg-[var(--air-soft)]" data-home-search-close="" type="button">Done</button></div><div class="flex flex-wrap gap-2" data-popover-options=""></div></div></div></div></div></header><main class="bg-white"><div class="home-mode-panel active" data-home-panel="homes"><div class="air-shell py-10 md:py-12">)qv";

inline constexpr std::string_view kExperiencesPanel = R"qv(</div></div><div class="home-mode-panel" data-home-panel="experiences"><div class="air-shell py-10 md:py-12">)qv";
inline constexpr std::string_view kServicesPanel = R"qv(</div></div><div class="home-mode-panel" data-home-panel="services"><div class="air-shell py-10 md:py-12">)qv";
inline constexpr std::string_view kPanelsClose = R"qv(</div></div></main>)qv";
inline constexpr std::string_view kDocumentEnd = "</body></html>";

// Homes rail frame.
inline constexpr std::string_view kRailOpen = R"qv(<section class="home-rail-section"><div class="mb-4 flex items-center justify-between gap-4"><div><div class="flex items-center gap-2"><h2 class="text-[28px] font-semibold tracking-[-0.03em] text-[#222]">)qv";
inline constexpr std::string_view kRailAfterTitle = R"qv(</h2><span class="hidden md:inline-flex h-7 w-7 items-center justify-center rounded-full bg-[var(--air-soft)] text-[#222]"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"><line x1="5" y1="12" x2="19" y2="12"/><line x1="12" y1="5" x2="19" y2="12"/><line x1="12" y1="19" x2="19" y2="12"/></svg></span></div>)qv";
inline constexpr std::string_view kRailSubtitleOpen = R"qv(<p class="mt-1 text-[15px] text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kRailSubtitleClose = R"qv(</p>)qv";
inline constexpr std::string_view kRailPrevOpen = R"qv(</div><div class="hidden items-center gap-2 md:flex"><button class="home-rail-arrow" data-rail-prev=")qv";
inline constexpr std::string_view kRailBetweenIds = R"qv(" type="button" aria-label="Scroll left"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"><polyline points="15 18 9 12 15 6"/></svg></button><button class="home-rail-arrow" data-rail-next=")qv";
inline constexpr std::string_view kRailBeforeId = R"qv(" type="button" aria-label="Scroll right"><svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"><polyline points="9 18 15 12 9 6"/></svg></button></div></div><div class="home-rail" id=")qv";
inline constexpr RailControls kRailControls{kRailPrevOpen, kRailBetweenIds, kRailBeforeId};

// The six mode icons are fixed images, so the whole header is one static chunk.
inline constexpr std::string_view kModeIconClass = "home-mode-media";
inline constexpr std::string_view kNoAlt = {};
template <const std::string_view& Src>
inline constexpr std::string_view kModeIcon =
    static_air_image<Src, kNoAlt, kModeIconClass, image::image_detail::kEager, image::image_detail::kLow>;

inline constexpr std::string_view kHeader =
    static_join<kHeaderOpen, kAirLogoMarkSvg, kDesktopTabsOpen, kModeIcon<kHomesIcon>, kDesktopAfterHomes,
                kModeIcon<kExperiencesIcon>, kDesktopAfterExperiences, kModeIcon<kServicesIcon>,
                kDesktopAfterServices, kAirGlobeIconSvg, kMenuAndMobileTabsOpen, kModeIcon<kHomesIcon>,
                kMobileAfterHomes, kModeIcon<kExperiencesIcon>, kMobileAfterExperiences, kModeIcon<kServicesIcon>,
                kMobileAfterServicesAndSearch>;

}  // namespace home_detail

// The element id of a rail: the panel's prefix and the rail's position ("homes-rail-0").
// Formed for any position, so a record with more rails than the built-in data still gets
// distinct ids. Prefixes are the panels' own (a longer one is cut at 24 bytes).
class RailId {
 public:
  RailId(std::string_view prefix, std::uint64_t position) noexcept {
    if (prefix.size() > kMaxPrefix) prefix = prefix.substr(0, kMaxPrefix);
    for (char c : prefix) buf_[len_++] = c;
    len_ += itoa_lut::write_u64(position, buf_ + len_);
  }
  std::string_view view() const noexcept { return {buf_, len_}; }

 private:
  static constexpr std::size_t kMaxPrefix = 24;
  char buf_[kMaxPrefix + itoa_lut::kMaxDigitsU64] = {};
  std::size_t len_ = 0;
};

inline constexpr std::string_view HOMES_RAIL_PREFIX = "homes-rail-";
inline constexpr std::string_view EXPERIENCES_RAIL_PREFIX = "experiences-rail-";
inline constexpr std::string_view SERVICES_RAIL_PREFIX = "services-rail-";

// The header of the home page; it ends inside the homes panel, which the rails fill.
template <class W>
qovi_core::RenderResult render_home_header(qovi_core::web::WebContext<W>& cx) {
  cx.writer.extend_static(home_detail::kHeader);
  return {};
}

// One rail of the homes panel: heading (with its subtitle line only when there is one),
// the two scroll buttons bound to the rail id, and one home card per listing index. Over
// an empty listing table the frame is written with no cards.
template <class W>
qovi_core::RenderResult render_homes_rail(const HomeSection& section, std::string_view rail_id,
                                          std::span<const HomeListing> listings,
                                          qovi_core::web::WebContext<W>& cx) {
  namespace d = home_detail;
  using qovi_core::render::write_text;
  W& w = cx.writer;
  w.extend_static(d::kRailOpen);
  write_text(cx, section.title);
  w.extend_static(d::kRailAfterTitle);
  if (!section.subtitle.empty()) {
    w.extend_static(d::kRailSubtitleOpen);
    write_text(cx, section.subtitle);
    w.extend_static(d::kRailSubtitleClose);
  }
  return render_rail_controls_and_cards(d::kRailControls, rail_id, section.listing_indexes, listings, cx,
                                        [](const HomeListing& listing, qovi_core::web::WebContext<W>& c) {
                                          return render_home_card(listing, two_night_total(listing.price_per_night),
                                                                  c);
                                        });
}

// The rails of one panel, each with the id of its position.
template <class W, class Rail>
qovi_core::RenderResult render_panel_rails(std::span<const HomeSection> sections, std::string_view id_prefix,
                                           std::span<const HomeListing> listings,
                                           qovi_core::web::WebContext<W>& cx, Rail rail) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    RailId id(id_prefix, i);
    QOVI_TRY(rail(sections[i], id.view(), listings, cx));
  }
  return {};
}

// The page body between the header and the footer: the three panels with their rails.
template <class W>
qovi_core::RenderResult render_content(const BorrowedHome& data, qovi_core::web::WebContext<W>& cx) {
  namespace d = home_detail;
  using Cx = qovi_core::web::WebContext<W>;
  using Listings = std::span<const HomeListing>;
  W& w = cx.writer;
  QOVI_TRY(render_panel_rails(data.homes_sections, HOMES_RAIL_PREFIX, data.listings, cx,
                              [](const HomeSection& s, std::string_view id, Listings l, Cx& c) {
                                return render_homes_rail(s, id, l, c);
                              }));
  w.extend_static(d::kExperiencesPanel);
  QOVI_TRY(render_panel_rails(data.experiences_sections, EXPERIENCES_RAIL_PREFIX, data.listings, cx,
                              [](const HomeSection& s, std::string_view id, Listings l, Cx& c) {
                                return render_experience_rail(s, id, l, c);
                              }));
  w.extend_static(d::kServicesPanel);
  QOVI_TRY(render_panel_rails(data.services_sections, SERVICES_RAIL_PREFIX, data.listings, cx,
                              [](const HomeSection& s, std::string_view id, Listings l, Cx& c) {
                                return render_service_rail(s, id, l, c);
                              }));
  w.extend_static(d::kPanelsClose);
  return {};
}

// Writes the whole document for any home record, from the doctype to "</body></html>".
// The homes panel starts active; every text is escaped as HTML text.
template <class W>
qovi_core::RenderResult render_into(W& writer, const BorrowedHome& data) {
  using qovi_core::web::EscapeContext;
  qovi_core::web::WebContext<W> cx(writer);
  cx.escape = EscapeContext::Text;
  QOVI_TRY(render_document_start_with_assets(writer, "/qovi.css", "/qovi.js", "/assets/airbnb-showcase.js",
                                             {home_detail::kTitle}, EscapeContext::Text));
  QOVI_TRY(render_home_header(cx));
  QOVI_TRY(render_content(data, cx));
  QOVI_TRY(render_footer(writer));
  writer.extend_static(home_detail::kDocumentEnd);
  return {};
}

// The page for the built-in data, as one buffer. It fits the writer's first block, which
// is handed over without a copy.
inline qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  (void)render_into(writer, builtin_home());  // the chained writer cannot fail
  return std::move(writer).into_string();
}

}  // namespace qovi_catalog::pages::showcase::airbnb::home
