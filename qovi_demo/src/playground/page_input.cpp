/*
 * Takes one showcase page from JSON props to HTML. The page kind picks one alternative of a
 * variant, which holds the record read from the props and the view built from it; each later step
 * visits that alternative, and its type selects the matching size check and page writer. The order
 * of calls is read, then build_view, then render_into. The size check needs only the record, so it
 * can refuse a page before a view is built.
 */
#include "qovi_demo/src/playground/page_input.hpp"

#include <array>
#include <utility>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"

namespace qovi_demo::playground {

namespace {

namespace json = json_types;
using qovi_core::shared::PageWriter;

// page_kind casts a position in this list to PageKind, so the names must stay in the order of the
// enumerators.
constexpr std::array<std::string_view, 5> kPageNames = {"home", "search", "listing", "nike-catalog", "nike-pdp"};

template <std::size_t I, class Variant>
void emplace_at(Variant& v) {
  v.template emplace<I>();
}

// ---- page size --------------------------------------------------------------------

std::optional<std::string> too_many_items(std::size_t items) {
  if (items <= kMaxPageItems) return std::nullopt;
  return "page too large: " + std::to_string(items) + " cards and list entries, at most " + std::to_string(kMaxPageItems);
}

// The fold starts from a size_t zero, which also makes the sum of no lists 0.
template <class... Lists>
std::size_t total_size(const Lists&... lists) {
  return (std::size_t{0} + ... + lists.size());
}

std::size_t card_text_bytes(const json::HomeListingOwned& l) {
  return l.title.size() + l.location.size() + l.rating.size() + l.property_type.size() + l.image.size();
}

// Every index of a rail writes one card of listing (index mod listings); over no listings
// a rail writes none.
std::optional<std::string> home_oversize(const json::HomeDataOwned& r) {
  const std::size_t n = r.listings.size();
  std::size_t cards = 0;
  std::size_t text = 0;
  for (const auto* panel : {&r.homes_sections, &r.experiences_sections, &r.services_sections}) {
    for (const json::HomeSectionOwned& s : *panel) {
      // Also keeps the index from being reduced modulo zero below.
      if (n == 0) continue;
      cards += s.listing_indexes.size();
      // Once the cards alone are over the limit the refusal is certain, so the texts of an
      // overlong rail are not walked. This bounds the work however many indexes the props hold.
      if (cards > kMaxPageItems) break;
      // A listing counts each time a rail names it, because its text is written each time. With 3
      // listings, index 7 adds the text of listing 1.
      for (std::uint64_t i : s.listing_indexes) text += card_text_bytes(r.listings[i % n]);
    }
  }
  // Listings count even when no rail shows them, and sections even when they are empty.
  const std::size_t items =
      cards + n + r.homes_sections.size() + r.experiences_sections.size() + r.services_sections.size();
  // Must come before the text check: after the early break above, `text` is only a partial sum.
  if (auto refusal = too_many_items(items)) return refusal;
  // Few listings can still make a large page: one with 1,000 bytes of text, named by 500 indexes,
  // adds 500,000 bytes.
  if (text > kMaxCardTextBytes)
    return "page too large: " + std::to_string(text) + " bytes of card text, at most " +
           std::to_string(kMaxCardTextBytes);
  return std::nullopt;
}

std::optional<std::string> oversize_of(const json::HomeDataOwned& r) { return home_oversize(r); }

std::optional<std::string> oversize_of(const json::SearchDataOwned& r) {
  return too_many_items(total_size(r.filters, r.listings));
}

std::optional<std::string> oversize_of(const json::ListingDataOwned& r) {
  return too_many_items(total_size(r.photos, r.highlights, r.amenities, r.review_distribution, r.reviews, r.house_rules,
                                   r.safety_items, r.cancellation_items, r.nearby_links));
}

// A product counts once for itself and once per colour: 3 products of 4 colours each make 15
// items.
std::optional<std::string> oversize_of(const json::NikeCatalogDataOwned& r) {
  std::size_t items = r.products.size();
  for (const auto& p : r.products) items += p.colors.size();
  return too_many_items(items);
}

std::optional<std::string> oversize_of(const json::NikePdpDataOwned& r) {
  return too_many_items(total_size(r.benefits, r.whats_new, r.sizes, r.colorways, r.reviews, r.recommended));
}

// ---- writing ------------------------------------------------------------------------

void write_page(PageWriter& w, const BorrowedHome& v) { qovi_showcase::airbnb::home::render_into(w, v.data); }
void write_page(PageWriter& w, const BorrowedSearch& v) { qovi_showcase::airbnb::search::render_into(w, v.data); }
// A listing read from JSON is written without islands: dates and booking card on the server.
void write_page(PageWriter& w, const BorrowedListing& v) { qovi_showcase::airbnb::listing::render_into(w, v.data); }
void write_page(PageWriter& w, const BorrowedNikeCatalog& v) { qovi_showcase::nike::catalog::render_into(w, v.data); }
void write_page(PageWriter& w, const BorrowedNikePdp& v) { qovi_showcase::nike::product::render_into(w, v.data); }

}  // namespace

std::string page_too_large(std::size_t written_bytes) {
  return "page too large: " + std::to_string(written_bytes) + " bytes of HTML, at most " + std::to_string(kMaxPageBytes);
}

// The match is exact, including case: "search" is found at position 1, "Search" gives nothing.
std::optional<PageKind> page_kind(std::string_view name) noexcept {
  for (std::size_t i = 0; i < kPageNames.size(); ++i)
    if (kPageNames[i] == name) return static_cast<PageKind>(i);
  return std::nullopt;
}

// The index given for each kind must be that of its slot in the variant, as everything after this
// goes by the type held.
PageInput::PageInput(PageKind kind) {
  switch (kind) {
    case PageKind::Home: emplace_at<0>(slots_); break;
    case PageKind::Search: emplace_at<1>(slots_); break;
    case PageKind::Listing: emplace_at<2>(slots_); break;
    case PageKind::NikeCatalog: emplace_at<3>(slots_); break;
    case PageKind::NikePdp: emplace_at<4>(slots_); break;
  }
}

bool PageInput::read(std::string_view props, std::string& error) {
  return std::visit(
      [&](auto& slot) {
        using Record = decltype(slot.record);
        // The view was built from the record about to be replaced, so it goes first; build_view
        // has to run again after every read.
        slot.view.reset();
        auto result = json::from_json<Record>(props);
        if (!result) {
          error = result.error().to_string();
          // A failed read leaves an empty record, not the one from an earlier read.
          slot.record = Record{};
          return false;
        }
        slot.record = std::move(result).value();
        return true;
      },
      slots_);
}

std::optional<std::string> PageInput::oversize() const {
  return std::visit([](const auto& slot) { return oversize_of(slot.record); }, slots_);
}

void PageInput::build_view() {
  std::visit([](auto& slot) { slot.view.emplace(slot.record); }, slots_);
}

// Dereferences the view without a check, so build_view must have run since the last read.
void PageInput::render_into(PageWriter& writer) const {
  std::visit([&](const auto& slot) { write_page(writer, *slot.view); }, slots_);
}

}  // namespace qovi_demo::playground
