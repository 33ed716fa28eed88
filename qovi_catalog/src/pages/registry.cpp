#include "qovi_catalog/src/pages/registry.hpp"

#include <array>

// Each entry's render, declared here so that adding a page touches one line of entries.inc.
#define QOVI_CATALOG_ENTRY(module, slug) \
  namespace qovi_catalog::pages::module { \
  qovi_core::shared::ByteBuf render();    \
  }
#include "qovi_catalog/src/pages/entries.inc"
#undef QOVI_CATALOG_ENTRY

namespace qovi_catalog::pages {

namespace {

constexpr PageEntry kEntries[] = {
#define QOVI_CATALOG_ENTRY(module, slug) {slug, &module::render},
#include "qovi_catalog/src/pages/entries.inc"
#undef QOVI_CATALOG_ENTRY
};

}  // namespace

std::span<const PageEntry> page_entries() noexcept { return kEntries; }

const PageEntry* find_page(std::string_view slug) noexcept {
  for (const PageEntry& entry : kEntries)
    if (entry.slug == slug) return &entry;
  return nullptr;
}

}  // namespace qovi_catalog::pages
