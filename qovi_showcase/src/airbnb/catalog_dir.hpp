// The catalog folder that the asset URLs are versioned from, fixed when the program is built:
// its public/assets folder holds the listing page's island scripts, and its parent the UI
// runtime folder. A program links one of the two definitions (catalog_dir/): the source
// tree's, or the folder a library installed from the build puts those scripts in.
#pragma once

#include <filesystem>

namespace qovi_showcase::airbnb::shared {

std::filesystem::path built_catalog_dir();

}  // namespace qovi_showcase::airbnb::shared
