// The Markdown rendition of the search page for the built-in data: heading, summary line,
// a rule, then one block per result with its facts, price, rating and a listing link.
#pragma once

#include "qovi_catalog/src/pages/showcase/airbnb/search_data.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog::pages::showcase::airbnb::search {

qovi_core::shared::ByteBuf render_md();

namespace search_md_detail {
// The rendition of any search record (the public entry renders the built-in one).
qovi_core::shared::ByteBuf render_md(const SearchData& data);
}  // namespace search_md_detail

}  // namespace qovi_catalog::pages::showcase::airbnb::search
