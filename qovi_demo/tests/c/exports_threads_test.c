/* Eight threads rendering through the exports at once get the same bytes as one thread.
 * Usage: exports_threads_test path/to/libqovi_demo.so */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "exports_api.h"
#include "sample_pages.h"

/* Case numbers below PAGE_COUNT are the built-in pages and the rest are the JSON documents, so one
   index selects both a render and its expected bytes. */
enum { THREADS = 8, ROUNDS = 3, CASES = PAGE_COUNT + JSON_COUNT };

static struct qovi_api api;
static char listing_json[8192];
static const char* json_docs[JSON_COUNT];
static json_fn json_exports[JSON_COUNT];

struct page {
  uint8_t* ptr;
  uint64_t len;
};
/* Filled by main before a thread exists and only read by the workers, so it needs no lock. The
   same holds for the api table and the JSON arrays above. */
static struct page expected[CASES];

/* Case i: a built-in page (plain form), or a JSON page. */
static int render_case(int i, struct page* out) {
  if (i < PAGE_COUNT) return api.pages[i].plain(&out->ptr, &out->len);
  const int j = i - PAGE_COUNT;
  return json_exports[j]((const uint8_t*)json_docs[j], strlen(json_docs[j]), &out->ptr, &out->len);
}

static int same(struct page a, const uint8_t* bytes, uint64_t len) {
  return a.len == len && memcmp(a.ptr, bytes, len) == 0;
}

/* Renders the cases ROUNDS times, starting at the case numbered by its argument, and returns how
   many results differed. */
static void* worker(void* arg) {
  const int first = (int)(intptr_t)arg;
  intptr_t mismatches = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    for (int k = 0; k < CASES; ++k) {
      /* Thread 2 begins at case 2, runs to the last case and wraps round to cases 0 and 1. */
      const int i = (first + k) % CASES; /* threads start on different pages */
      struct page got = {NULL, 0};
      if (render_case(i, &got) != 0 || !same(expected[i], got.ptr, got.len)) ++mismatches;
      /* Reached after a failed render too, which is why got starts out as NULL and 0. */
      api.qovi_free(got.ptr, got.len);
      if (i < PAGE_COUNT) {
        /* The copying form gets a buffer of exactly the expected length, with no spare byte. */
        uint8_t* dst = malloc(expected[i].len);
        uint64_t len = 0;
        if (api.pages[i].into(dst, expected[i].len, &len) != 0 || !same(expected[i], dst, len)) ++mismatches;
        free(dst);
      }
    }
  }
  /* The count itself travels in the pointer value; main casts it back and has nothing to free. */
  return (void*)mismatches;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s path/to/libqovi_demo.so\n", argv[0]);
    return 2;
  }
  api = qovi_api_load(argv[1]);
  format_listing(listing_json, sizeof listing_json, "Sea & Sky", "75", kTwoPhotos);
  json_docs[0] = listing_json, json_exports[0] = api.listing_json;
  json_docs[1] = kCatalogJson, json_exports[1] = api.catalog_json;
  json_docs[2] = kPdpJson, json_exports[2] = api.pdp_json;

  /* These renders run before any thread starts and serve as the reference. */
  for (int i = 0; i < CASES; ++i) {
    if (render_case(i, &expected[i]) != 0) {
      fprintf(stderr, "case %d did not render\n", i);
      return 1;
    }
  }

  pthread_t threads[THREADS];
  for (int t = 0; t < THREADS; ++t) pthread_create(&threads[t], NULL, worker, (void*)(intptr_t)t);
  intptr_t mismatches = 0;
  for (int t = 0; t < THREADS; ++t) {
    void* result;
    pthread_join(threads[t], &result);
    mismatches += (intptr_t)result;
  }
  /* The expected pages can go only now, since the joins above ended the last reader. */
  for (int i = 0; i < CASES; ++i) api.qovi_free(expected[i].ptr, expected[i].len);
  if (mismatches) fprintf(stderr, "%ld renders differed from the single-threaded ones\n", (long)mismatches);
  return mismatches ? 1 : 0;
}
