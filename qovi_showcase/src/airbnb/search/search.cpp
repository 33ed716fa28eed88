// The search page body, compiled once for the two writers. Sections in document order:
// the summary, then the results with the map.
#include "qovi_showcase/src/airbnb/search/search.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/search/search_card.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::airbnb::search {

using qovi_core::web::WebContext;

template <class W>
void render_search_summary(const SearchData& data, WebContext<W>& page) {
  qovi_core::web::Cursor cx(page);
  cx.chunk(R"html(<div class="air-shell pt-8 pb-5"><p class="mb-2 text-sm font-medium text-[var(--air-muted)]">)html");
  cx.text(data.subtitle);
  cx.chunk(R"html(</p><h1 class="mb-1 text-[32px] font-semibold tracking-[-0.04em] text-[#222]">)html");
  cx.text(data.title);
  cx.chunk(R"html(</h1><p class="mb-5 text-sm text-[var(--air-muted)]">)html");
  // The count is taken from the result list itself, so it agrees with the cards below; an empty
  // list shows "0 stays".
  cx.num(data.listings.size());
  cx.chunk(R"html( stays · )html");
  cx.text(data.stay_info);
  cx.chunk(R"html(</p><div class="flex flex-wrap gap-2">)html");
  for (std::string_view filter : data.filters) {
    cx.chunk(
        R"html(<button class="filter-pill rounded-full border border-[var(--air-line-strong)] bg-white px-4 py-2.5 text-sm text-[#222] transition-colors hover:border-[#222]">)html");
    cx.text(filter);
    cx.chunk(R"html(</button>)html");
  }
  cx.chunk(R"html(</div></div>)html");
}

namespace detail {

// The five price pins: the markup before the price and the result whose price it shows.
struct PinSlot {
  // Ends with the dollar sign, so the price digits must follow directly. Its data-map-pin is
  // literal text and has to be kept equal to `position` by hand, or the pin would show one
  // result's price under another's number.
  std::string_view open{};
  std::size_t position = 0;
};
// Listed in markup order, not by position: 0, 5, 1, 2, 4. The result at position 3 has no pin.
inline constexpr PinSlot kPinSlots[] = {
    {R"html(<button class="air-price-pin left-[20%] top-[24%]" data-map-pin="0" type="button">$)html", 0},
    {R"html(<button class="air-price-pin left-[58%] top-[19%]" data-map-pin="5" type="button">$)html", 5},
    {R"html(<button class="air-price-pin left-[50%] top-[41%]" data-map-pin="1" type="button">$)html", 1},
    {R"html(<button class="air-price-pin left-[26%] top-[56%]" data-map-pin="2" type="button">$)html", 2},
    {R"html(<button class="air-price-pin left-[64%] top-[63%]" data-map-pin="4" type="button">$)html", 4},
};

}  // namespace detail

template <class W>
void render_search_results(const SearchData& data, WebContext<W>& cx) {
  cx.chunk(
      R"html(<div class="air-shell pb-8"><div class="grid grid-cols-1 gap-8 xl:grid-cols-[minmax(0,58%)_minmax(360px,42%)]"><div class="divide-y divide-[var(--air-line)]">)html");
  // The index handed to each card is its position in the list, the same numbering the pin slots
  // use, so reordering the results also changes which prices the pins show.
  for (std::size_t i = 0; i < data.listings.size(); ++i) {
    // Even positions show the "Guest favorite" badge; odd ones an empty hidden badge.
    if (i % 2 == 0) {
      // The badge is a template argument and must be known at compile time, hence two calls
      // instead of one with a chosen value.
      render_search_result_card<detail::kFavoriteBadge>(i, data.listings[i], cx);
    } else {
      render_search_result_card<detail::kHiddenBadge>(i, data.listings[i], cx);
    }
  }
  // The cards are written through the context, so the cursor is opened only once they are done;
  // the rest of the section goes through the cursor.
  qovi_core::web::Cursor c(cx);
  c.chunk(
      R"html(</div><div class="hidden xl:block">)html"
      R"html(<div class="air-map sticky top-24 h-[calc(100vh-8rem)] overflow-hidden rounded-[24px] border border-[var(--air-line)]">)html"
      R"html(<div class="absolute left-[18%] top-[18%] h-36 w-52 rounded-full bg-white/45 blur-3xl"></div>)html"
      R"html(<div class="absolute inset-0 opacity-40">)html"
      R"html(<svg viewBox="0 0 600 900" class="h-full w-full" xmlns="http://www.w3.org/2000/svg" aria-hidden="true">)html"
      R"html(<path d="M32 160C170 70 300 112 372 184c84 84 172 108 196 186 30 98-34 184-110 232-122 76-230 34-316 92-80 54-118 138-118 138" fill="none" stroke="#d7d2c7" stroke-width="20" stroke-linecap="round"/>)html"
      R"html(<path d="M110 94c56 46 116 66 166 62 74-6 98 18 158 74" fill="none" stroke="#cfd7cb" stroke-width="16" stroke-linecap="round"/>)html"
      R"html(<path d="M420 530c18 48 18 106-4 162" fill="none" stroke="#d7d2c7" stroke-width="14" stroke-linecap="round"/>)html"
      R"html(</svg></div>)html");
  for (const detail::PinSlot& slot : detail::kPinSlots) {
    // Skips instead of stopping, because positions do not ascend. With three results, slot 5 comes
    // second and is passed over, yet 1 and 2 still get their pins; stopping there would lose them.
    if (slot.position >= data.listings.size()) continue;
    c.chunk(slot.open);
    c.num(data.listings[slot.position].price_per_night);
    c.chunk("</button>");
  }
  // After the "Show map" label, the four closing tags end the map, its column, the grid and the
  // outer shell opened before the cards.
  c.chunk(R"html(<div class="absolute bottom-5 left-5 rounded-full bg-[#222] px-5 py-3 text-sm font-semibold text-white shadow-lg">Show map</div>)html"
          R"html(</div></div></div></div>)html");
}

// One context carries every section to the writer in turn, so call order is document order. The
// closing body and html tags are written here, after the footer, so anything added to the page
// must come before them.
template <class W>
void render_into(W& writer, const SearchData& data) {
  WebContext<W> cx(writer);
  render_document_start_and_header(cx, {data.title, " | Airbnb"});
  render_search_summary(data, cx);
  render_search_results(data, cx);
  render_footer(cx);
  cx.chunk("</body></html>");
}

// The writer is moved from to hand over its finished content, so it must not be written to
// afterwards.
qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  render_into(writer, builtin_search());
  return std::move(writer).into_string();
}

// The empty first argument drops `extern`, turning the header's declarations into the actual
// instantiations. They must follow the template definitions above. Another writer type needs a
// line both here and in the header, since the bodies are visible only in this file and callers
// would otherwise fail to link.
QOVI_SEARCH_PAGE_INSTANCES(, qovi_core::shared::ByteBuf)
QOVI_SEARCH_PAGE_INSTANCES(, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::search
