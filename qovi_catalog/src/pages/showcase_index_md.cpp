/*
 * Builds the showcase index as Markdown in one buffer, with separate links to the search and
 * listing pages where the HTML card links to the showcase's front page alone.
 */
#include "qovi_catalog/src/pages/md_blocks.hpp"
#include "qovi_catalog/src/pages/showcase_index.hpp"

namespace qovi_catalog::pages::showcase_index {

qovi_core::shared::ByteBuf render_md() {
  using namespace md_blocks;
  qovi_core::shared::ByteBuf out;
  // md appends to out, so out is declared first and must outlive it.
  MdContext md(out);
  md.heading(1, "Showcase");
  paragraph(md, "Standalone product recreations and design demos built on top of Qovi UI.");
  md.heading(2, "Airbnb");
  paragraph(md,
            "A multi-page Airbnb recreation with home, search, and listing flows, tuned for Turbo-powered navigation.");
  list_item(md, "Open showcase", "/showcase/airbnb");
  list_item(md, "Search page", "/showcase/airbnb/search");
  list_item(md, "Listing page", "/showcase/airbnb/listing");
  return out;
}

}  // namespace qovi_catalog::pages::showcase_index
