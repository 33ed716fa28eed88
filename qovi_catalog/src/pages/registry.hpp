// The catalog pages by slug, for the page program and the tests that check every page.
#pragma once

#include <span>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog::pages {

struct PageEntry {
  std::string_view slug;  // "accordion", "blocks/login", "/" ...
  qovi_core::shared::ByteBuf (*render)();
};

// Every built page, in the order of the site's tables.
std::span<const PageEntry> page_entries() noexcept;

// The entry for `slug`, or null.
const PageEntry* find_page(std::string_view slug) noexcept;

// The path the site's own links give the page of `slug`: the href of the navigation item
// that the page marks active ("/components/accordion", "/blocks"), or the header's link for
// the two pages that mark none ("/" for the overview, "/blog"). Empty for an unknown slug.
std::string_view page_path(std::string_view slug);

}  // namespace qovi_catalog::pages
