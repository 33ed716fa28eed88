/*
 * Supplies the non-template steps around a page's body: the sidebar label and navigation table
 * chosen before rendering, and the tools script and check applied afterwards. The UTF-8 scan runs
 * after the script is appended, so it covers the whole buffer. An invalid page aborts the process
 * and is never returned.
 */
#include "qovi_catalog/src/pages/page.hpp"

#include <cstdio>
#include <cstdlib>

#include "qovi_core/src/shared/utf8.hpp"

namespace qovi_catalog::pages {

namespace {

// Offset of the first byte that does not start a valid UTF-8 sequence, or the size.
std::size_t first_invalid_utf8(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size()) {
    // ASCII bytes skip the decoder. A length of 0 counts as invalid and has to end the scan, since
    // i would otherwise stop advancing.
    const std::size_t n = static_cast<unsigned char>(s[i]) < 0x80 ? 1 : qovi_core::shared::decode_utf8(s, i).length;
    if (n == 0) return i;
    i += n;
  }
  return i;
}

}  // namespace

std::string_view section_label(SectionKind section) noexcept {
  switch (section) {
    case SectionKind::Blocks: return "Blocks";
    case SectionKind::Showcase: return "Showcase";
    case SectionKind::Components: break;
  }
  return "Components";
}

std::vector<layout::NavItem> section_nav_items(SectionKind section, std::string_view current_slug) {
  switch (section) {
    case SectionKind::Blocks: return layout::block_nav_items(current_slug);
    case SectionKind::Showcase: return layout::showcase_nav_items(current_slug);
    case SectionKind::Components: break;
  }
  return layout::component_nav_items(current_slug);
}

qovi_core::shared::ByteBuf finish_page(qovi_core::shared::ByteBuf page) {
  page.extend_static(kToolsScript);
  const std::size_t bad = first_invalid_utf8(page.view());
  if (bad != page.size()) {
    std::fprintf(stderr, "catalog page is not valid UTF-8 at byte %zu\n", bad);
    std::abort();
  }
  return page;
}

}  // namespace qovi_catalog::pages
