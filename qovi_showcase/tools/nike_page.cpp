// Writes a built-in sportswear page to standard output, for the HTML check:
// `nike_page catalog` or `nike_page product`.
#include <cstdio>
#include <cstring>

#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

namespace nike = qovi_showcase::nike;

int main(int argc, char** argv) {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s catalog|product\n", argv[0]);
    return 2;
  }
  qovi_core::shared::ByteBuf page;
  if (std::strcmp(argv[1], "catalog") == 0) {
    page = nike::catalog::render();
  } else if (std::strcmp(argv[1], "product") == 0) {
    page = nike::product::render();
  } else {
    std::fprintf(stderr, "unknown page: %s\n", argv[1]);
    return 2;
  }
  return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
