/* Writes the built-in listing page of a libqovi_demo.so, loaded with dlopen, to standard
 * output: the page carries the island scripts' URLs as that library versions them.
 * Usage: listing_page path/to/libqovi_demo.so */
#include <stdint.h>
#include <stdio.h>

#include "exports_api.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s path/to/libqovi_demo.so\n", argv[0]);
    return 2;
  }
  const struct qovi_api api = qovi_api_load(argv[1]);
  uint8_t* page = NULL;
  uint64_t len = 0;
  if (api.pages[2].plain(&page, &len) != 0) {
    fprintf(stderr, "render_airbnb_listing failed\n");
    return 1;
  }
  const int written = fwrite(page, 1, len, stdout) == len;
  api.qovi_free(page, len);
  return written ? 0 : 1;
}
