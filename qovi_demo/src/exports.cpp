// Every C export of the library. The built-in pages come from one list, expanded into a
// plain export (the rendered buffer handed out, shrunk to its length) and an `_into` export
// (one copy into the caller's buffer) over two shared helpers. Nothing unwinds across the
// boundary: a fault or a failed allocation ends the process with a message.
#include "qovi_demo/include/qovi_demo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/home/home.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/listing/listing.hpp"
#include "qovi_catalog/src/pages/showcase/airbnb/search/search.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_demo/src/borrowed.hpp"

namespace {

using qovi_core::shared::ByteBuf;
namespace airbnb = qovi_catalog::pages::showcase::airbnb;
namespace json = qovi_demo::json_types;

constexpr int32_t kOk = 0;
constexpr int32_t kTooSmall = -1;
constexpr int32_t kRejected = -2;

// The empty buffer: a non-null pointer that owns nothing.
uint8_t* const kEmpty = reinterpret_cast<uint8_t*>(std::uintptr_t{1});

[[noreturn]] void fatal(const char* what) noexcept {
  std::fprintf(stderr, "qovi_demo: %s\n", what);
  std::abort();
}

// Runs the body of an export; whatever it throws ends the process here.
template <class Fn>
auto guarded(Fn body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qovi_demo: internal fault: %s\n", e.what());
    std::abort();
  } catch (...) {
    fatal("internal fault");
  }
}

// Gives the buffer to the caller with a capacity equal to its length.
void hand_out(ByteBuf& page, uint8_t** out_ptr, uint64_t* out_len) {
  page.shrink_to_fit();
  const std::size_t len = page.size();
  char* bytes = page.release();
  *out_ptr = len == 0 ? kEmpty : reinterpret_cast<uint8_t*>(bytes);
  *out_len = len;
}

int32_t render_plain(ByteBuf (*render)(), uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return guarded([&] {
    ByteBuf page = render();
    hand_out(page, out_ptr, out_len);
    return kOk;
  });
}

int32_t render_copy(ByteBuf (*render)(), uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) noexcept {
  return guarded([&] {
    const ByteBuf page = render();
    *out_len = page.size();
    if (page.size() > dst_cap) return kTooSmall;
    if (!page.empty()) std::memcpy(dst, page.data(), page.size());
    return kOk;
  });
}

// Reads the record, builds its view and writes the page; -2 for any rejected input, with
// nothing stored through the out pointers.
template <class Record, class View, class RenderInto>
int32_t render_json(const uint8_t* json_bytes, uint64_t json_len, uint8_t** out_ptr, uint64_t* out_len,
                    RenderInto render_into) noexcept {
  return guarded([&] {
    if (json_bytes == nullptr) return kRejected;
    const std::string_view text(reinterpret_cast<const char*>(json_bytes), json_len);
    if (!qovi_core::shared::is_valid_utf8(text)) return kRejected;
    const json::ReadResult<Record> record = json::from_json<Record>(text);
    if (!record) return kRejected;
    ByteBuf page;
    {
      const View view(record.value());
      render_into(page, view.data);
    }
    // Every value is escaped on the way in, so the page is UTF-8 whenever the input is;
    // anything else is a fault of the library, not an answer for the caller.
    if (!qovi_core::shared::is_valid_utf8(page.view())) fatal("internal fault: rendered page is not UTF-8");
    hand_out(page, out_ptr, out_len);
    return kOk;
  });
}

}  // namespace

// The built-in pages: export name, page function.
#define QOVI_DEMO_PAGES(X)                                   \
  X(render_airbnb_home, airbnb::home::render)               \
  X(render_airbnb_search, airbnb::search::render)           \
  X(render_airbnb_listing, airbnb::listing::render)         \
  X(render_nike_catalog, qovi_demo::nike_catalog::render)   \
  X(render_nike_pdp, qovi_demo::nike_product::render)

#define QOVI_DEMO_PAGE_EXPORTS(name, page)                                                   \
  int32_t name(uint8_t** out_ptr, uint64_t* out_len) noexcept {                             \
    return render_plain(&page, out_ptr, out_len);                                           \
  }                                                                                          \
  int32_t name##_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) noexcept {         \
    return render_copy(&page, dst, dst_cap, out_len);                                       \
  }

extern "C" {

QOVI_DEMO_PAGES(QOVI_DEMO_PAGE_EXPORTS)

int32_t render_airbnb_listing_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr,
                                   uint64_t* out_len) noexcept {
  return render_json<json::ListingDataOwned, qovi_demo::BorrowedListing>(
      json, json_len, out_ptr, out_len,
      [](ByteBuf& out, const auto& data) { airbnb::listing::render_into(out, data); });  // no islands
}

int32_t render_nike_catalog_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr,
                                 uint64_t* out_len) noexcept {
  return render_json<json::NikeCatalogDataOwned, qovi_demo::BorrowedNikeCatalog>(
      json, json_len, out_ptr, out_len,
      [](ByteBuf& out, const auto& data) { qovi_demo::nike_catalog::render_into(out, data); });
}

int32_t render_nike_pdp_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return render_json<json::NikePdpDataOwned, qovi_demo::BorrowedNikePdp>(
      json, json_len, out_ptr, out_len,
      [](ByteBuf& out, const auto& data) { qovi_demo::nike_product::render_into(out, data); });
}

void qovi_free(uint8_t* ptr, uint64_t len) noexcept {
  if (ptr != nullptr && len != 0) std::free(ptr);
}

uint8_t* wasm_alloc(uint64_t len) noexcept {
  if (len == 0) return kEmpty;
  if (len > static_cast<uint64_t>(INT64_MAX)) fatal("capacity overflow");
  void* p = std::malloc(len);
  if (p == nullptr) fatal("allocation failed");
  return static_cast<uint8_t*>(p);
}

void wasm_dealloc(uint8_t* ptr, uint64_t len) noexcept { qovi_free(ptr, len); }

}  // extern "C"
