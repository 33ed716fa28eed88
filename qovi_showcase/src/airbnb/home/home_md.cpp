// The home page's Markdown twin.
#include <string_view>

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_core/src/md/context.hpp"

namespace qovi_showcase::airbnb::home {

qovi_core::shared::ByteBuf render_md() {
  qovi_core::shared::ByteBuf out;
  qovi_core::md::MdContext md(out);
  md.heading(1, "Airbnb");
  out.extend_static("Search for vacation rentals, cabins, beach houses, experiences, and services.\n\n");
  md.heading(2, "Modes");
  out.extend_static("Homes | Experiences | Services\n\n");
  md.heading(2, "Featured Rails");
  // Listing texts are written as they are: the twin mirrors the data, not Markdown syntax.
  for (const HomeListing& listing : HOME_LISTINGS) {
    md.heading(3, listing.title);
    out.extend(listing.location);
    out.extend_static(" · $");
    out.write_u32(listing.price_per_night);
    out.extend_static(" per night · ★");
    out.extend(listing.rating);
    out.push('\n');
    md.link("View listing", "/showcase/airbnb/qovi/listing");
    out.extend_static("\n\n");
  }
  return out;
}

}  // namespace qovi_showcase::airbnb::home
