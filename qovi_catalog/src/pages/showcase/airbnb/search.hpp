// The rental showcase's search results page: the shared top bar, a summary of the search
// (line, heading, number of stays with dates and guests, filter pills), the result cards
// beside a decorative map with price pins, and the footer band. A card's `data-map-index`
// and its pin's `data-map-pin` carry the same position for the rental page script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "qovi_catalog/src/pages/showcase/airbnb/search_card.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/search_data.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/shell.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::showcase::airbnb::search {

namespace search_detail {

inline constexpr std::string_view kTitleSuffix = " | Airbnb";
inline constexpr std::string_view kDocumentEnd = "</body></html>";

inline constexpr std::string_view kSummaryOpen = R"qv(<div class="air-shell pt-8 pb-5"><p class="mb-2 text-sm font-medium text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kAfterSubtitle = R"qv(</p><h1 class="mb-1 text-[32px] font-semibold tracking-[-0.04em] text-[#222]">)qv";
inline constexpr std::string_view kAfterTitle = R"qv(</h1><p class="mb-5 text-sm text-[var(--air-muted)]">)qv";
inline constexpr std::string_view kStays = R"qv( stays · )qv";
inline constexpr std::string_view kPillsOpen = R"qv(</p><div class="flex flex-wrap gap-2">)qv";
inline constexpr std::string_view kPillOpen = R"qv(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">)qv";
inline constexpr std::string_view kPillClose = R"qv(</button>)qv";
inline constexpr std::string_view kSummaryClose = R"qv(</div></div>)qv";

inline constexpr std::string_view kResultsOpen = R"qv(<div class="air-shell pb-8"><div class="grid grid-cols-1 gap-8 xl:grid-cols-[minmax(0,58%)_minmax(360px,42%)]"><div class="divide-y divide-[var(--air-line)]">)qv";
inline constexpr std::string_view kMap = R"qv(</div><div class="hidden xl:block"><div class="air-map sticky top-24 h-[calc(100vh-8rem)] overflow-hidden rounded-[24px] border border-[var(--air-line)]"><div class="absolute left-[18%] top-[18%] h-36 w-52 rounded-full bg-white/45 blur-3xl"></div><div class="absolute inset-0 opacity-40"><svg viewBox="0 0 600 900" class="h-full w-full" xmlns="http://www.w3.org/2000/svg" aria-hidden="true"><path d="M32 160C170 70 300 112 372 184c84 84 172 108 196 186 30 98-34 184-110 232-122 76-230 34-316 92-80 54-118 138-118 138" fill="none" stroke="#d7d2c7" stroke-width="20" stroke-linecap="round"/><path d="M110 94c56 46 116 66 166 62 74-6 98 18 158 74" fill="none" stroke="#cfd7cb" stroke-width="16" stroke-linecap="round"/><path d="M420 530c18 48 18 106-4 162" fill="none" stroke="#d7d2c7" stroke-width="14" stroke-linecap="round"/></svg></div>)qv";
inline constexpr std::string_view kResultsClose = R"qv(<div class="absolute bottom-5 left-5 rounded-full bg-[#222] px-5 py-3 text-sm font-semibold text-white shadow-lg">Show map</div></div></div></div></div>)qv";

// The badge by the parity of a result's position.
inline constexpr std::string_view kEvenBadgeClass = R"qv(absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm)qv";
inline constexpr std::string_view kEvenBadgeText = R"qv(Guest favorite)qv";
inline constexpr std::string_view kOddBadgeClass = R"qv(hidden)qv";

// The five price pins: the markup before the price and the result whose price it shows.
struct PinSlot {
  std::string_view open;
  std::size_t position;
};
inline constexpr PinSlot kPinSlots[] = {
    PinSlot{R"qv(<button class="air-price-pin left-[20%] top-[24%]" data-map-pin="0" type="button">$)qv", 0},
    PinSlot{R"qv(<button class="air-price-pin left-[58%] top-[19%]" data-map-pin="5" type="button">$)qv", 5},
    PinSlot{R"qv(<button class="air-price-pin left-[50%] top-[41%]" data-map-pin="1" type="button">$)qv", 1},
    PinSlot{R"qv(<button class="air-price-pin left-[26%] top-[56%]" data-map-pin="2" type="button">$)qv", 2},
    PinSlot{R"qv(<button class="air-price-pin left-[64%] top-[63%]" data-map-pin="4" type="button">$)qv", 4},
};
inline constexpr std::string_view kPinClose = "</button>";

}  // namespace search_detail

// The line above the heading, the heading, the number of stays with the dates and
// guests, and one pill per filter.
template <class W>
qovi_core::RenderResult render_search_summary(const SearchData& data, qovi_core::web::WebContext<W>& cx) {
  namespace d = search_detail;
  using qovi_core::render::write_text;
  W& w = cx.writer;
  w.extend_static(d::kSummaryOpen);
  write_text(cx, data.subtitle);
  w.extend_static(d::kAfterSubtitle);
  write_text(cx, data.title);
  w.extend_static(d::kAfterTitle);
  w.write_u64(data.listings.size());
  w.extend_static(d::kStays);
  write_text(cx, data.stay_info);
  w.extend_static(d::kPillsOpen);
  for (std::string_view filter : data.filters) {
    w.extend_static(d::kPillOpen);
    write_text(cx, filter);
    w.extend_static(d::kPillClose);
  }
  w.extend_static(d::kSummaryClose);
  return {};
}

// The result cards, then the map with a pin for each slot whose result exists.
template <class W>
qovi_core::RenderResult render_search_results(const SearchData& data, qovi_core::web::WebContext<W>& cx) {
  namespace d = search_detail;
  W& w = cx.writer;
  w.extend_static(d::kResultsOpen);
  for (std::size_t i = 0; i < data.listings.size(); ++i) {
    const bool even = i % 2 == 0;
    QOVI_TRY(render_search_result_card(i, data.listings[i], even ? d::kEvenBadgeClass : d::kOddBadgeClass,
                                       even ? d::kEvenBadgeText : std::string_view{}, cx));
  }
  w.extend_static(d::kMap);
  for (const d::PinSlot& slot : d::kPinSlots) {
    if (slot.position >= data.listings.size()) continue;
    w.extend_static(slot.open);
    w.write_u32(data.listings[slot.position].price_per_night);
    w.extend_static(d::kPinClose);
  }
  w.extend_static(d::kResultsClose);
  return {};
}

// Writes the whole document for any search record, from the doctype to "</body></html>".
// Every text is escaped as HTML text. The writers cannot fail, so nothing is reported.
template <class W>
void render_into(W& writer, const SearchData& data) {
  using qovi_core::web::EscapeContext;
  qovi_core::web::WebContext<W> cx(writer);
  cx.escape = EscapeContext::Text;
  (void)render_document_start_with_assets(writer, "/qovi.css", "/qovi.js", "/assets/airbnb-showcase.js",
                                          {data.title, search_detail::kTitleSuffix}, EscapeContext::Text);
  (void)render_header(writer);
  (void)render_search_summary(data, cx);
  (void)render_search_results(data, cx);
  (void)render_footer(writer);
  writer.extend_static(search_detail::kDocumentEnd);
}

// The page for the built-in data, as one buffer.
inline qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  render_into(writer, builtin_search());
  return std::move(writer).into_string();
}

}  // namespace qovi_catalog::pages::showcase::airbnb::search
