// Writes the text of the built-in listing page's island bootstrap module (the module script
// that loads and mounts its two islands) for the React comparison app, whose listing route
// ends its page with the same script. The module paths are written plain, without the
// version that a page takes from the island files where they exist. The text is kept in
// qovi_demo/hono-ssr/data/listing-bootstrap.js; a test checks that it is current.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "qovi_showcase/src/airbnb/listing/islands.hpp"
#include "qovi_showcase/src/airbnb/listing/listing_data.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

int main() {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  namespace listing = qovi_showcase::airbnb::listing;
  // No island file lies under this folder, so no module path gets a version.
  const listing::ListingIslands islands =
      listing::build_islands(listing::ListingData::malibu(), std::filesystem::path("/dev/null"));
  constexpr std::string_view kOpen = "<script type=\"module\">";
  constexpr std::string_view kClose = "</script>";
  std::string_view text = islands.bootstrap;
  if (!text.starts_with(kOpen) || !text.ends_with(kClose)) {
    std::fputs("listing_bootstrap_js: the bootstrap is not one module script\n", stderr);
    return 1;
  }
  text = text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
