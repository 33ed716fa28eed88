// The render API's page table: a page name selects the input record that props are read
// into, the view built over it and the page that is written from the view.
//
//   PageInput page(*page_kind("home"));
//   if (!page.read(props, error)) return fail(error);
//   page.build_view();
//   page.render_into(writer);   // as often as wanted
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_demo/src/borrowed.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo::playground {

enum class PageKind : unsigned char { Home, Search, Listing, NikeCatalog, NikePdp };

// The page of an exact name ("home", "search", "listing", "nike-catalog", "nike-pdp"):
// letter case counts and nothing is trimmed.
std::optional<PageKind> page_kind(std::string_view name) noexcept;

// The refusal of a name that is none of the five.
inline constexpr std::string_view kUnknownPage = "unknown page";

// Pages are written whole into memory, ten times per request, so input that would make a
// page without bound is refused before anything is written: at most this many cards and
// list entries in all, and, on the home page, where every card repeats its listing's
// texts, at most this many bytes of repeated text.
inline constexpr std::size_t kMaxPageItems = 10'000;
inline constexpr std::size_t kMaxCardTextBytes = 8 * 1024 * 1024;
// Whatever the input, no page larger than this is written out: its texts are counted as
// they are written, escaped (a quotation mark takes six bytes), not as they were sent.
inline constexpr std::size_t kMaxPageBytes = 16 * 1024 * 1024;

// The refusal of a page that came out larger than `kMaxPageBytes`.
std::string page_too_large(std::size_t written_bytes);

// One page's record and the view over it. The view points into the record, so the
// object stays where it was made.
class PageInput {
 public:
  explicit PageInput(PageKind kind);
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  PageKind kind() const noexcept { return static_cast<PageKind>(slots_.index()); }

  // Reads one JSON value (and nothing but whitespace after it) into the record. On
  // failure `error` is the reader's message with its position and the record is empty.
  bool read(std::string_view props, std::string& error);

  // Why the record's page would be too large to write, or nothing when it is not.
  std::optional<std::string> oversize() const;

  // Builds the view over the record; once, after a successful read.
  void build_view();

  // Appends the whole page document to the writer.
  void render_into(qovi_core::shared::PageWriter& writer) const;

 private:
  template <class Record, class View>
  struct Slot {
    Record record;
    std::optional<View> view;
  };

  std::variant<Slot<json_types::HomeDataOwned, BorrowedHome>, Slot<json_types::SearchDataOwned, BorrowedSearch>,
               Slot<json_types::ListingDataOwned, BorrowedListing>,
               Slot<json_types::NikeCatalogDataOwned, BorrowedNikeCatalog>, Slot<json_types::NikePdpDataOwned, BorrowedNikePdp>>
      slots_;
};

}  // namespace qovi_demo::playground
