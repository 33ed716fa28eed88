// Writes a catalog page to standard output by its slug, for inspection and for the
// browser-side checks: `catalog_page accordion`, `catalog_page /`, `catalog_page --list`.
#include <cstdio>
#include <string_view>

#include "qovi_catalog/src/pages/registry.hpp"

namespace pages = qovi_catalog::pages;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SLUG | --list\n", argv[0]);
    return 2;
  }
  const std::string_view arg = argv[1];
  if (arg == "--list") {
    for (const pages::PageEntry& entry : pages::page_entries())
      std::printf("%.*s\n", static_cast<int>(entry.slug.size()), entry.slug.data());
    return 0;
  }
  const pages::PageEntry* entry = pages::find_page(arg);
  if (entry == nullptr) {
    std::fprintf(stderr, "no catalog page with slug \"%s\" (see --list)\n", argv[1]);
    return 2;
  }
  const qovi_core::shared::ByteBuf page = entry->render();
  return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
