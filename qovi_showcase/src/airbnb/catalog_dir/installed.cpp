// The catalog folder of an installed library (QOVI_INSTALLED_CATALOG_DIR, under the install
// prefix's data folder): the install puts the island scripts in its public/assets, so the
// library holds no path of the tree it was built from.
#include "qovi_showcase/src/airbnb/catalog_dir.hpp"

namespace qovi_showcase::airbnb::shared {

namespace {

// Kept whole in the binary's read-only data, not folded into the code in pieces, so that the
// binary's strings show the folder it names (the install test looks for it there).
[[gnu::used]] constexpr char kCatalogDir[] = QOVI_INSTALLED_CATALOG_DIR;

}  // namespace

std::filesystem::path built_catalog_dir() { return kCatalogDir; }

}  // namespace qovi_showcase::airbnb::shared
