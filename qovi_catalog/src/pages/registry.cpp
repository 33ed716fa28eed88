#include "qovi_catalog/src/pages/registry.hpp"

#include <array>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"

// Each entry's render, declared here so that adding a page touches one line of entries.inc.
#define QOVI_CATALOG_ENTRY(module, slug) \
  namespace qovi_catalog::pages::module { \
  qovi_core::shared::ByteBuf render(); \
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

std::string_view page_path(std::string_view slug) {
  if (slug == "/") return "/";
  if (slug == "blog") return "/blog";
  for (auto nav_items : {layout::component_nav_items, layout::block_nav_items, layout::showcase_nav_items})
    for (const layout::NavItem& item : nav_items(slug))
      if (item.active) return item.href;  // the tables' hrefs are static texts
  return {};
}

}  // namespace qovi_catalog::pages
