// The source tree's catalog folder: beside the demo directory (QOVI_DEMO_DIR).
#include "qovi_showcase/src/airbnb/catalog_dir.hpp"

namespace qovi_showcase::airbnb::shared {

namespace {

// Kept whole in the binary's read-only data, not folded into the code in pieces, so that the
// binary's strings show the folder it names (the install test looks for it there).
[[gnu::used]] constexpr char kDemoDir[] = QOVI_DEMO_DIR;

}  // namespace

std::filesystem::path built_catalog_dir() {
  std::filesystem::path demo(kDemoDir);
  if (!demo.has_filename()) demo = demo.parent_path();  // written with a trailing slash
  return demo.parent_path() / "qovi_catalog";
}

}  // namespace qovi_showcase::airbnb::shared
