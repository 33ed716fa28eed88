// Every C export of the library. The built-in pages come from one list, expanded into a
// plain export (the rendered buffer handed out, shrunk to its length) and an `_into` export
// (one copy into the caller's buffer) over two shared helpers. Nothing unwinds across the
// boundary: a fault or a failed allocation ends the process with a message.
//
// Pages are written into buffers that `qovi_free` kept on the same thread (see PageCache),
// so a host that renders and releases pages in turn writes each into memory already mapped.
#include "qovi_demo/include/qovi_demo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/copy_bytes.hpp"
#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_demo/src/borrowed.hpp"
#include "qovi_platform/src/block_size.hpp"

namespace {

using qovi_core::shared::ByteBuf;
namespace airbnb = qovi_showcase::airbnb;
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

// Page buffers released on this thread, kept for the next page written here: at most
// four, none over 1 MiB; the rest go back to the allocator, and so do these when the
// thread ends. A kept buffer holds whatever its last page left; only the bytes a render
// writes are ever handed out.
class PageCache {
 public:
  // Room for every built-in page, so that a first render on a thread allocates once.
  static constexpr std::size_t kFirstCapacity = 256 * 1024;
  static constexpr std::size_t kSlots = 4;
  static constexpr std::size_t kMaxKept = 1024 * 1024;

  PageCache() = default;
  PageCache(const PageCache&) = delete;
  PageCache& operator=(const PageCache&) = delete;
  ~PageCache() {
    for (std::size_t i = 0; i < count_; ++i) std::free(slots_[i].bytes);
    count_ = 0;
    closed_ = true;  // a release later in the thread's exit goes straight to the allocator
  }

  // The largest kept buffer, empty, or a new one.
  ByteBuf take() {
    if (count_ == 0) return ByteBuf(kFirstCapacity);
    std::size_t best = 0;
    for (std::size_t i = 1; i < count_; ++i)
      if (slots_[i].capacity > slots_[best].capacity) best = i;
    const Slot slot = slots_[best];
    slots_[best] = slots_[--count_];
    return ByteBuf::adopt(slot.bytes, 0, slot.capacity);
  }

  // Keeps a malloc'd block of `capacity` bytes, or releases it.
  void keep(char* bytes, std::size_t capacity) noexcept {
    if (bytes == nullptr) return;
    if (closed_ || count_ == kSlots || capacity > kMaxKept || capacity == 0) {
      std::free(bytes);
      return;
    }
    slots_[count_++] = Slot{bytes, capacity};
  }
  void keep(ByteBuf& page) noexcept {
    const std::size_t capacity = page.capacity();
    keep(page.release(), capacity);
  }

 private:
  struct Slot {
    char* bytes;
    std::size_t capacity;
  };
  Slot slots_[kSlots] = {};
  std::size_t count_ = 0;
  bool closed_ = false;
};

thread_local PageCache t_pages;

// Gives the buffer to the caller with a capacity equal to its length.
void hand_out(ByteBuf& page, uint8_t** out_ptr, uint64_t* out_len) {
  page.shrink_to_fit();
  const std::size_t len = page.size();
  char* bytes = page.release();
  *out_ptr = len == 0 ? kEmpty : reinterpret_cast<uint8_t*>(bytes);
  *out_len = len;
}

using RenderPage = void (*)(ByteBuf&);

int32_t render_plain(RenderPage render, uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return guarded([&] {
    ByteBuf page = t_pages.take();
    render(page);
    hand_out(page, out_ptr, out_len);
    return kOk;
  });
}

int32_t render_copy(RenderPage render, uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) noexcept {
  return guarded([&] {
    ByteBuf page = t_pages.take();
    render(page);
    *out_len = page.size();
    const bool fits = page.size() <= dst_cap;
    if (fits && !page.empty())
      qovi_core::shared::copy_without_aliasing(reinterpret_cast<char*>(dst), page.data(), page.size());
    t_pages.keep(page);
    return fits ? kOk : kTooSmall;
  });
}

// The built-in pages, each written as its page function writes it.
void home_page(ByteBuf& out) { airbnb::home::render_into(out, airbnb::home::builtin_home()); }
void search_page(ByteBuf& out) { airbnb::search::render_into(out, airbnb::search::builtin_search()); }
void listing_page(ByteBuf& out) {
  const airbnb::listing::ListingData listing = airbnb::listing::ListingData::malibu();
  airbnb::listing::render_into(out, listing, airbnb::listing::build_islands(listing));
}
void catalog_page(ByteBuf& out) {
  namespace catalog = qovi_showcase::nike::catalog;
  catalog::render_into(out,
                       catalog::NikeCatalogData{.title = catalog::kDefaultTitle, .products = catalog::DEFAULT_PRODUCTS});
}
void product_page(ByteBuf& out) {
  namespace product = qovi_showcase::nike::product;
  product::render_into(out, product::builtin_pdp());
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
    ByteBuf page = t_pages.take();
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
#define QOVI_DEMO_PAGES(X) \
  X(render_airbnb_home, home_page) \
  X(render_airbnb_search, search_page) \
  X(render_airbnb_listing, listing_page) \
  X(render_nike_catalog, catalog_page) \
  X(render_nike_pdp, product_page)

#define QOVI_DEMO_PAGE_EXPORTS(name, page) \
  int32_t name(uint8_t** out_ptr, uint64_t* out_len) noexcept { return render_plain(&page, out_ptr, out_len); } \
  int32_t name##_into(uint8_t* dst, uint64_t dst_cap, uint64_t* out_len) noexcept { \
    return render_copy(&page, dst, dst_cap, out_len); \
  }

extern "C" {

QOVI_DEMO_PAGES(QOVI_DEMO_PAGE_EXPORTS)

int32_t render_airbnb_listing_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return render_json<json::ListingDataOwned, qovi_demo::BorrowedListing>(json, json_len, out_ptr, out_len,
                                                                         [](ByteBuf& out, const auto& data) {
                                                                           airbnb::listing::render_into(out, data);
                                                                         });  // no islands
}

int32_t render_nike_catalog_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return render_json<json::NikeCatalogDataOwned, qovi_demo::BorrowedNikeCatalog>(
      json, json_len, out_ptr, out_len,
      [](ByteBuf& out, const auto& data) { qovi_demo::nike_catalog::render_into(out, data); });
}

int32_t render_nike_pdp_json(const uint8_t* json, uint64_t json_len, uint8_t** out_ptr, uint64_t* out_len) noexcept {
  return render_json<json::NikePdpDataOwned, qovi_demo::BorrowedNikePdp>(json, json_len, out_ptr, out_len,
                                                                         [](ByteBuf& out, const auto& data) {
                                                                           qovi_demo::nike_product::render_into(out,
                                                                                                                data);
                                                                         });
}

// The block is kept for the thread's next page with the room the allocator gave it (at
// least `len`), so a caller's length never decides how much is written there.
void qovi_free(uint8_t* ptr, uint64_t len) noexcept {
  if (ptr != nullptr && len != 0) t_pages.keep(reinterpret_cast<char*>(ptr), qovi_platform::block_size(ptr));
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
