/* Writes every page the library's exports render into a folder that exists, one file a
 * page: the built-in pages and the JSON exports' pages of the sample documents. The Windows
 * build's pages are compared with the Linux build's, byte for byte.
 * Usage: exports_pages --out DIR path/to/libqovi_demo.so */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "exports_api.h"
#include "sample_pages.h"

static int write_page(const char* dir, const char* name, int32_t status, uint8_t* ptr, uint64_t len,
                      const struct qovi_api* api) {
  if (status != 0) {
    fprintf(stderr, "%s: status %d\n", name, (int)status);
    return 1;
  }
  char path[4096];
  snprintf(path, sizeof path, "%s/%s.html", dir, name);
  FILE* f = fopen(path, "wb");
  const int ok = f != NULL && fwrite(ptr, 1, (size_t)len, f) == len;
  if (f != NULL && fclose(f) != 0) return 1;
  api->qovi_free(ptr, len);
  if (!ok) fprintf(stderr, "cannot write %s\n", path);
  return ok ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc != 4 || strcmp(argv[1], "--out") != 0) {
    fprintf(stderr, "usage: %s --out DIR path/to/libqovi_demo.so\n", argv[0]);
    return 2;
  }
  const char* dir = argv[2];
  const struct qovi_api api = qovi_api_load(argv[3]);
  int failed = 0;
  for (int i = 0; i < PAGE_COUNT; ++i) {
    uint8_t* ptr = NULL;
    uint64_t len = 0;
    const int32_t status = api.pages[i].plain(&ptr, &len);
    failed |= write_page(dir, api.pages[i].name, status, ptr, len, &api);
  }
  static char listing[8192];
  format_listing(listing, sizeof listing, "Sea & Sky <Villa>", "75", kTwoPhotos);
  const struct {
    const char* name;
    json_fn fn;
    const char* json;
  } json_pages[] = {
      {"render_airbnb_listing_json", api.listing_json, listing},
      {"render_nike_catalog_json", api.catalog_json, kCatalogJson},
      {"render_nike_catalog_json_empty", api.catalog_json, kEmptyCatalogJson},
      {"render_nike_pdp_json", api.pdp_json, kPdpJson},
  };
  for (size_t i = 0; i < sizeof json_pages / sizeof json_pages[0]; ++i) {
    uint8_t* ptr = NULL;
    uint64_t len = 0;
    const int32_t status = json_pages[i].fn((const uint8_t*)json_pages[i].json, strlen(json_pages[i].json), &ptr, &len);
    failed |= write_page(dir, json_pages[i].name, status, ptr, len, &api);
  }
  return failed;
}
