/* The library's C exports, called as a host program calls them: loaded with dlopen, every
 * status, the buffer rules of the plain and `_into` forms, the buffer functions, and the
 * JSON exports with good and rejected input. Usage: exports_test path/to/libqovi_demo.so */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "exports_api.h"
#include "sample_pages.h"

static int failures;

#define CHECK(cond) \
  do { \
    if (!(cond)) { \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures; \
    } \
  } while (0)

static struct qovi_api api;

struct bytes {
  uint8_t* ptr;
  uint64_t len;
};

/* The first occurrence of `needle` in `b`, or NULL (memmem is not everywhere). */
static const uint8_t* find_in(struct bytes b, const char* needle) {
  const size_t n = strlen(needle);
  for (size_t at = 0; n <= b.len && at <= b.len - n; ++at)
    if (memcmp(b.ptr + at, needle, n) == 0) return b.ptr + at;
  return NULL;
}

static int contains(struct bytes b, const char* needle) { return find_in(b, needle) != NULL; }

static int ends_with(struct bytes b, const char* tail) {
  const size_t n = strlen(tail);
  return b.len >= n && memcmp(b.ptr + b.len - n, tail, n) == 0;
}

static int same_bytes(struct bytes a, struct bytes b) { return a.len == b.len && memcmp(a.ptr, b.ptr, a.len) == 0; }

/* Offset of the first occurrence of `needle`, or -1. */
static long find_first(struct bytes b, const char* needle) {
  const uint8_t* at = find_in(b, needle);
  return at ? (long)(at - b.ptr) : -1;
}

/* Whether two pages hold the same bytes from the first `from` up to the first `to` after it
 * (an empty `from` starts at the beginning; an empty `to` runs to the end). */
static int same_between(struct bytes a, struct bytes b, const char* from, const char* to) {
  const long a_from = *from ? find_first(a, from) : 0, b_from = *from ? find_first(b, from) : 0;
  if (a_from < 0 || b_from < 0) return 0;
  const struct bytes a_rest = {a.ptr + a_from, a.len - (uint64_t)a_from};
  const struct bytes b_rest = {b.ptr + b_from, b.len - (uint64_t)b_from};
  const long a_to = *to ? find_first(a_rest, to) : (long)a_rest.len;
  const long b_to = *to ? find_first(b_rest, to) : (long)b_rest.len;
  return a_to >= 0 && a_to == b_to && memcmp(a_rest.ptr, b_rest.ptr, (size_t)a_to) == 0;
}

/* Whether two sportswear pages share their frame: everything outside the main element. */
static int same_frame(struct bytes a, struct bytes b) {
  return same_between(a, b, "", "<main") && same_between(a, b, "</main>", "");
}

static struct bytes built_in(int page) {
  struct bytes b = {NULL, 0};
  CHECK(api.pages[page].plain(&b.ptr, &b.len) == 0);
  return b;
}

static void release(struct bytes b) { api.qovi_free(b.ptr, b.len); }

static void test_built_in_pages(void) {
  for (int i = 0; i < PAGE_COUNT; ++i) {
    const struct page_exports* p = &api.pages[i];
    fprintf(stderr, "built-in page %s\n", p->name);
    const struct bytes page = built_in(i);
    CHECK(page.len > 0 && page.ptr != NULL && page.ptr != (uint8_t*)1);
    CHECK(page.len >= 15 && memcmp(page.ptr, "<!DOCTYPE html>", 15) == 0);
    CHECK(ends_with(page, "</body></html>"));

    /* Capacity 0 with no buffer at all: -1 and the length. */
    uint64_t got = 0;
    CHECK(p->into(NULL, 0, &got) == -1);
    CHECK(got == page.len);

    const size_t slack = 16;
    uint8_t* dst = malloc(page.len + slack);
    memset(dst, 0xA5, page.len + slack);

    /* One byte short: -1, the full length, nothing written. */
    got = 0;
    CHECK(p->into(dst, page.len - 1, &got) == -1);
    CHECK(got == page.len);
    int untouched = 1;
    for (size_t k = 0; k < page.len + slack; ++k) untouched &= dst[k] == 0xA5;
    CHECK(untouched);

    /* Exact capacity, then room to spare: the page, and nothing after it. */
    const uint64_t caps[2] = {page.len, page.len + slack};
    for (int c = 0; c < 2; ++c) {
      memset(dst, 0xA5, page.len + slack);
      got = 0;
      CHECK(p->into(dst, caps[c], &got) == 0);
      CHECK(got == page.len);
      CHECK(memcmp(dst, page.ptr, page.len) == 0);
      int tail_untouched = 1;
      for (size_t k = page.len; k < page.len + slack; ++k) tail_untouched &= dst[k] == 0xA5;
      CHECK(tail_untouched);
    }
    free(dst);
    release(page);
  }
}

static void test_buffer_functions(void) {
  uint8_t* const empty = (uint8_t*)1;
  CHECK(api.wasm_alloc(0) == empty);
  api.wasm_dealloc(empty, 0);
  api.qovi_free(empty, 0);
  api.qovi_free(NULL, 0);
  api.qovi_free(NULL, 42);

  uint8_t* block = api.wasm_alloc(4096);
  CHECK(block != NULL && block != empty);
  memset(block, 0x5A, 4096); /* the whole block is writable */
  api.wasm_dealloc(block, 4096);
  block = api.wasm_alloc(1);
  block[0] = 1;
  api.qovi_free(block, 1);
}

/* Pages written into buffers that earlier releases left behind: released pages of every size,
 * blocks from wasm_alloc (one byte, one far larger than any page) and pages still held while
 * others render. Every page keeps the bytes of its first rendering, and a held page is never
 * written over. */
static void test_released_buffers_reused(void) {
  fprintf(stderr, "pages in released buffers\n");
  struct bytes first[PAGE_COUNT];
  for (int i = 0; i < PAGE_COUNT; ++i) {
    const struct bytes page = built_in(i);
    first[i].len = page.len;
    first[i].ptr = malloc(page.len);
    memcpy(first[i].ptr, page.ptr, page.len);
    release(page);
  }
  /* Orders that make a page land in a smaller buffer, a larger one, or a fresh one. */
  static const int orders[][PAGE_COUNT] = {{1, 0, 4, 3, 2}, {2, 3, 0, 4, 1}, {0, 0, 1, 1, 3}, {4, 2, 2, 0, 3}};
  for (size_t o = 0; o < sizeof orders / sizeof orders[0]; ++o) {
    uint8_t* tiny = api.wasm_alloc(1);
    tiny[0] = 7;
    api.qovi_free(tiny, 1);
    uint8_t* huge = api.wasm_alloc(8u << 20);
    memset(huge, 0x5A, 8u << 20);
    api.wasm_dealloc(huge, 8u << 20);

    struct bytes held[PAGE_COUNT];
    for (int k = 0; k < PAGE_COUNT; ++k) {
      held[k] = built_in(orders[o][k]);
      CHECK(same_bytes(held[k], first[orders[o][k]]));
      if (k == 2) { /* release one in the middle: the next pages may take its buffer */
        release(held[0]);
        held[0].ptr = NULL;
      }
    }
    for (int k = 1; k < PAGE_COUNT; ++k) CHECK(same_bytes(held[k], first[orders[o][k]]));

    /* The copying form between releases, into a buffer with room to spare. */
    for (int k = PAGE_COUNT - 1; k >= 1; --k) {
      release(held[k]);
      const int page = orders[o][(k + 1) % PAGE_COUNT];
      uint8_t* dst = malloc(first[page].len + 1);
      uint64_t got = 0;
      CHECK(api.pages[page].into(dst, first[page].len + 1, &got) == 0);
      const struct bytes copied = {dst, got};
      CHECK(same_bytes(copied, first[page]));
      free(dst);
    }
  }
  for (int i = 0; i < PAGE_COUNT; ++i) free(first[i].ptr);
}

/* Calls a JSON export; on -2 the outputs must keep what the caller put there. */
static int32_t call_json(json_fn fn, const void* json, uint64_t len, struct bytes* out) {
  uint8_t* const sentinel_ptr = (uint8_t*)&failures;
  const uint64_t sentinel_len = 0xDEADBEEF;
  uint8_t* ptr = sentinel_ptr;
  uint64_t out_len = sentinel_len;
  const int32_t status = fn((const uint8_t*)json, len, &ptr, &out_len);
  if (status != 0) {
    CHECK(ptr == sentinel_ptr);
    CHECK(out_len == sentinel_len);
    out->ptr = NULL, out->len = 0;
  } else {
    out->ptr = ptr, out->len = out_len;
  }
  return status;
}

static int32_t json_status(json_fn fn, const void* json, uint64_t len) {
  struct bytes out;
  const int32_t status = call_json(fn, json, len, &out);
  if (status == 0) release(out);
  return status;
}

/* Text of `n` bytes built from up to three pieces. */
static char* joined(const char* a, const char* b, const char* c, size_t* n) {
  *n = strlen(a) + strlen(b) + strlen(c);
  char* s = malloc(*n + 1);
  snprintf(s, *n + 1, "%s%s%s", a, b, c);
  return s;
}

/* What every JSON export accepts and refuses around a valid document. */
static void test_json_input_rules(json_fn fn, const char* valid, const char* record_error) {
  struct bytes page;
  CHECK(call_json(fn, valid, strlen(valid), &page) == 0);
  CHECK(page.len > 0 && ends_with(page, "</body></html>"));

  /* Whitespace after the value is allowed and changes nothing. */
  static const char* const whitespace[] = {"\n", "   ", "\r\n", "\t \n"};
  for (size_t i = 0; i < sizeof whitespace / sizeof *whitespace; ++i) {
    size_t n;
    char* doc = joined(valid, whitespace[i], "", &n);
    struct bytes again;
    CHECK(call_json(fn, doc, n, &again) == 0);
    CHECK(same_bytes(page, again));
    release(again);
    free(doc);
  }

  /* Anything else around the value is refused. */
  static const char* const before_after[][2] = {
      {"\xEF\xBB\xBF", ""}, /* byte-order mark */
      {"", ","},            /* trailing comma */
      {"", " x"},           /* trailing text */
      {"", "{}"},           /* a second value */
      {"", " // note"},     /* a comment */
      {"", "\n\x01"},       /* a stray byte */
  };
  for (size_t i = 0; i < sizeof before_after / sizeof *before_after; ++i) {
    size_t n;
    char* doc = joined(before_after[i][0], valid, before_after[i][1], &n);
    CHECK(json_status(fn, doc, n) == -2);
    free(doc);
  }

  /* Not UTF-8 inside the first key; and the bytes cut short inside a character. */
  size_t n = strlen(valid);
  char* doc = malloc(n);
  memcpy(doc, valid, n);
  doc[2] = (char)0xFF;
  CHECK(json_status(fn, doc, n) == -2);
  doc[2] = (char)0xC3; /* a lead byte followed by an ASCII letter */
  CHECK(json_status(fn, doc, n) == -2);
  /* A stray continuation byte in place of every ASCII byte, in runs of ASCII and between
   * characters; and a lead byte as the very last byte. */
  memcpy(doc, valid, n);
  int all_rejected = 1;
  for (size_t k = 0; k < n; ++k) {
    const char kept = doc[k];
    if ((unsigned char)kept >= 0x80) continue;
    doc[k] = (char)0x80;
    all_rejected &= json_status(fn, doc, n) == -2;
    doc[k] = kept;
  }
  CHECK(all_rejected);
  doc[n - 1] = (char)0xE2;
  CHECK(json_status(fn, doc, n) == -2);
  free(doc);

  CHECK(json_status(fn, record_error, strlen(record_error)) == -2);
  CHECK(json_status(fn, "", 0) == -2);
  CHECK(json_status(fn, " \n\t\r ", 5) == -2);
  CHECK(json_status(fn, valid, strlen(valid) - 1) == -2); /* cut short */
  CHECK(json_status(fn, NULL, 0) == -2);
  CHECK(json_status(fn, NULL, 100) == -2); /* never read */
  release(page);
}

static void test_listing_json(void) {
  fprintf(stderr, "listing from JSON\n");
  static char valid[8192], no_photos[8192], negative_count[8192], too_large_count[8192], not_utf8[8192];
  format_listing(valid, sizeof valid, "Sea & Sky <Villa>", "75", kTwoPhotos);
  format_listing(no_photos, sizeof no_photos, "Bare Walls", "75", "[]");
  format_listing(negative_count, sizeof negative_count, "Sea", "-1", kTwoPhotos);
  format_listing(too_large_count, sizeof too_large_count, "Sea", "4294967296", kTwoPhotos);
  format_listing(not_utf8, sizeof not_utf8, "Caf\xE9", "75", kTwoPhotos); /* Latin-1, inside a string */

  test_json_input_rules(api.listing_json, valid, negative_count);
  CHECK(json_status(api.listing_json, too_large_count, strlen(too_large_count)) == -2);
  CHECK(json_status(api.listing_json, not_utf8, strlen(not_utf8)) == -2);

  struct bytes page;
  CHECK(call_json(api.listing_json, valid, strlen(valid), &page) == 0);
  CHECK(contains(page, "<title>Sea &amp; Sky &lt;Villa&gt; | Airbnb</title>"));
  CHECK(contains(page, "Lovely stay."));
  CHECK(contains(page, "/images/p2.jpg"));
  CHECK(contains(page, "$700")); /* 7 nights at 100 */
  CHECK(contains(page, "$770")); /* with fees of 50 and 20 */
  /* No islands: the footer is followed by the closing tags alone. */
  CHECK(ends_with(page, "</footer></body></html>"));
  CHECK(!contains(page, "date-picker__props") && !contains(page, "booking-card__props"));

  /* The same frame as the built-in listing: the head but for the title, the top bar and
   * the footer; the built-in one writes its island bootstrap after the footer. */
  const struct bytes built = built_in(2);
  CHECK(same_between(page, built, "", "<title>"));
  CHECK(same_between(page, built, "</title>", "<main"));
  CHECK(same_between(page, built, "<footer", "</footer>"));
  CHECK(contains(built, "booking-card__props") && !ends_with(built, "</footer></body></html>"));
  release(built);
  release(page);

  CHECK(call_json(api.listing_json, no_photos, strlen(no_photos), &page) == 0);
  CHECK(contains(page, "Bare Walls"));
  CHECK(!contains(page, "/images/p1.jpg"));
  release(page);
}

static void test_catalog_json(void) {
  fprintf(stderr, "product grid from JSON\n");
  test_json_input_rules(api.catalog_json, kCatalogJson, kCatalogRecordError);

  const struct bytes built = built_in(3);
  struct bytes page;
  CHECK(call_json(api.catalog_json, kCatalogJson, strlen(kCatalogJson), &page) == 0);
  CHECK(contains(page, "Trail Runners"));
  CHECK(contains(page, "Wildhorse"));
  CHECK(contains(page, "3 Results"));
  CHECK(same_frame(page, built));
  release(page);

  CHECK(call_json(api.catalog_json, kEmptyCatalogJson, strlen(kEmptyCatalogJson), &page) == 0);
  CHECK(contains(page, "Nothing Yet"));
  CHECK(!contains(page, "/images/nike/Zegama.png"));
  CHECK(same_frame(page, built));
  release(page);
  release(built);
}

static void test_pdp_json(void) {
  fprintf(stderr, "product detail from JSON\n");
  test_json_input_rules(api.pdp_json, kPdpJson, kPdpRecordError);

  const struct bytes built = built_in(4);
  struct bytes page;
  CHECK(call_json(api.pdp_json, kPdpJson, strlen(kPdpJson), &page) == 0);
  CHECK(contains(page, "Tempo Racer"));
  CHECK(contains(page, "Built for the marathon."));
  CHECK(same_frame(page, built));
  release(page);
  release(built);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s path/to/libqovi_demo.so\n", argv[0]);
    return 2;
  }
  api = qovi_api_load(argv[1]);
  test_built_in_pages();
  test_buffer_functions();
  test_released_buffers_reused();
  test_listing_json();
  test_catalog_json();
  test_pdp_json();
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}
