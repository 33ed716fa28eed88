// The rental showcase's search results page: the shared top bar, a summary of the search
// (line, heading, number of stays with dates and guests, filter pills), the result cards
// beside a decorative map with price pins, and the footer band. A card's `data-map-index`
// and its pin's `data-map-pin` carry the same position for the rental page script.
//
// The page's record is borrowed, so the built-in tables and a record read from JSON
// (strings and vectors of its own) are shown through the same view and the same code.
// The page body is compiled once, in search.cpp, for the two writers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb::search {

// One result of the search.
struct SearchListing {
  std::string_view title{};
  std::string_view location{};
  std::string_view rating{};  // as written, e.g. "4.92"
  std::string_view property_type{};
  std::string_view image{};
  std::uint32_t price_per_night = 0;  // whole dollars
  std::uint32_t reviews_count = 0;
  std::uint8_t beds = 0;
  std::uint8_t baths = 0;
};

struct SearchData {
  std::string_view title{};
  std::string_view subtitle{};
  std::string_view stay_info{};
  std::span<const std::string_view> filters{};
  std::span<const SearchListing> listings{};
};

// Built-in demo data.
extern const std::array<std::string_view, 5> SEARCH_FILTERS;
extern const std::array<SearchListing, 6> SEARCH_LISTINGS;

// The built-in tables as one record.
SearchData builtin_search() noexcept;

// The page's sections, in document order.

// The line above the heading, the heading, the number of stays with the dates and
// guests, and one pill per filter.
template <class W>
void render_search_summary(const SearchData& data, qovi_core::web::WebContext<W>& cx);

// The result cards, then the map with a pin for each slot whose result exists.
template <class W>
void render_search_results(const SearchData& data, qovi_core::web::WebContext<W>& cx);

// Writes the whole document for any search record, from the doctype to "</body></html>".
// Every text is escaped as HTML text.
template <class W>
void render_into(W& writer, const SearchData& data);

// The page for the built-in data, as one buffer.
qovi_core::shared::ByteBuf render();

// The Markdown twin of the built-in data: heading, summary line, a rule, then one block
// per result with its facts, price, rating and a listing link.
qovi_core::shared::ByteBuf render_md();

namespace detail {
// The Markdown twin of any search record (the public entry renders the built-in one).
qovi_core::shared::ByteBuf render_md(const SearchData& data);
}  // namespace detail

// Compiled once, in search.cpp, for the growable byte vector and the page writer.
#define QOVI_SEARCH_PAGE_INSTANCES(EXTERN, W) \
  EXTERN template void render_search_summary<W>(const SearchData&, qovi_core::web::WebContext<W>&); \
  EXTERN template void render_search_results<W>(const SearchData&, qovi_core::web::WebContext<W>&); \
  EXTERN template void render_into<W>(W&, const SearchData&);
QOVI_SEARCH_PAGE_INSTANCES(extern, qovi_core::shared::ByteBuf)
QOVI_SEARCH_PAGE_INSTANCES(extern, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::search
