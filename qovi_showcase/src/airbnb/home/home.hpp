// The rental showcase's home page: a large header of its own (logo, mode tabs, host
// link, menu, a three-part search bar with its popover), then three mode panels of card
// rails (homes, experiences, services), of which the homes panel starts active. The rental
// page script switches modes, scrolls rails and runs the popover through the data hooks.
//
// The page's record is borrowed, so the built-in tables and a record read from JSON
// (strings and vectors of its own) are shown through the same view and the same code.
// The page body is compiled once, in home.cpp, for the two writers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb::home {

struct HomeListing {
  std::string_view title{};
  std::string_view location{};
  std::uint32_t price_per_night = 0;  // whole dollars
  std::string_view rating{};          // as written, e.g. "4.92"
  std::string_view property_type{};
  std::string_view image{};
};

// One rail: a heading, an optional line under it and the listings it shows. An index is
// a position in the listing table, taken modulo the table's length.
struct HomeSection {
  std::string_view title{};
  std::string_view subtitle{};  // may be empty
  std::span<const std::uint64_t> listing_indexes{};
};

struct BorrowedHome {
  std::span<const HomeListing> listings{};
  std::span<const HomeSection> homes_sections{};
  std::span<const HomeSection> experiences_sections{};
  std::span<const HomeSection> services_sections{};
};

// Built-in demo data.
extern const std::array<HomeListing, 6> HOME_LISTINGS;
extern const std::array<HomeSection, 3> HOMES_SECTIONS;
extern const std::array<HomeSection, 2> EXPERIENCES_SECTIONS;
extern const std::array<HomeSection, 2> SERVICES_SECTIONS;

// The built-in tables as one record.
BorrowedHome builtin_home() noexcept;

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

// The page's sections, in document order.

// The header; it ends inside the homes panel, which the rails fill.
template <class W>
void render_home_header(qovi_core::web::WebContext<W>& cx);

// One rail of each panel: heading, the scroll buttons and container bound to `rail_id`,
// and one card per listing index. Over an empty listing table no card is written.
template <class W>
void render_homes_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                       qovi_core::web::WebContext<W>& cx);
template <class W>
void render_experience_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                            qovi_core::web::WebContext<W>& cx);
template <class W>
void render_service_rail(const HomeSection& section, std::string_view rail_id, std::span<const HomeListing> listings,
                         qovi_core::web::WebContext<W>& cx);

// The page body between the header and the footer: the three panels with their rails.
template <class W>
void render_content(const BorrowedHome& data, qovi_core::web::WebContext<W>& cx);

// Writes the whole document for any home record, from the doctype to "</body></html>".
// The homes panel starts active; every text is escaped as HTML text.
template <class W>
void render_into(W& writer, const BorrowedHome& data);

// The page for the built-in data, as one buffer. It fits the writer's first block, which
// is handed over without a copy.
qovi_core::shared::ByteBuf render();

// The Markdown twin: title, description, the three modes and one entry per built-in
// listing with a link to the listing page.
qovi_core::shared::ByteBuf render_md();

// Compiled once, in home.cpp, for the growable byte vector and the page writer.
#define QOVI_HOME_PAGE_INSTANCES(EXTERN, W) \
  EXTERN template void render_home_header<W>(qovi_core::web::WebContext<W>&); \
  EXTERN template void render_homes_rail<W>(const HomeSection&, std::string_view, std::span<const HomeListing>, \
                                            qovi_core::web::WebContext<W>&); \
  EXTERN template void render_experience_rail<W>(const HomeSection&, std::string_view, std::span<const HomeListing>, \
                                                 qovi_core::web::WebContext<W>&); \
  EXTERN template void render_service_rail<W>(const HomeSection&, std::string_view, std::span<const HomeListing>, \
                                              qovi_core::web::WebContext<W>&); \
  EXTERN template void render_content<W>(const BorrowedHome&, qovi_core::web::WebContext<W>&); \
  EXTERN template void render_into<W>(W&, const BorrowedHome&);
QOVI_HOME_PAGE_INSTANCES(extern, qovi_core::shared::ByteBuf)
QOVI_HOME_PAGE_INSTANCES(extern, qovi_core::shared::PageWriter)

}  // namespace qovi_showcase::airbnb::home
