/*
 * Checks that versioned_asset_path appends ?v= and the file's modification time in milliseconds
 * when a known path has a file behind it, and otherwise returns the path as it came. The fixture
 * gives its tests a fresh workspace in which paths under /assets/ belong to the catalog's public
 * folder, while /qovi.js and /qovi.css belong to qovi_ui/runtime, a sibling of the catalog. Files
 * get fixed times, so the expected versions are exact. The last two tests use no fixture and cover
 * absent folders and the default tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "qovi_showcase/src/airbnb/assets.hpp"
#include "qovi_showcase/tests/temp_files.hpp"

namespace airbnb_assets_test {

namespace fs = std::filesystem;
using qovi_showcase::airbnb::shared::versioned_asset_path;

// A throwaway workspace: <root>/qovi_catalog/public/assets and <root>/qovi_ui/runtime.
class AssetTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = qovi_showcase_tests::make_temp_folder("qovi-assets");
    catalog_ = root_ / "qovi_catalog";
    fs::create_directories(catalog_ / "public" / "assets");
    fs::create_directories(root_ / "qovi_ui" / "runtime");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates a file with the given modification time (seconds and nanoseconds since 1970).
  void touch(const fs::path& file, long long sec, long nsec) { qovi_showcase_tests::write_with_time(file, sec, nsec); }

  fs::path root_, catalog_;
};

TEST_F(AssetTree, PresentFilesGetTheirModificationTimeInMilliseconds) {
  // 987654321 ns holds 987 whole milliseconds, so the version ends in 987: the rest is cut off,
  // not rounded to 988.
  touch(catalog_ / "public" / "assets" / "DatePickerIsland.js", 1767225600, 987654321);
  touch(root_ / "qovi_ui" / "runtime" / "qovi.js", 1700000000, 5'000'000);
  // Less than one millisecond gives version 0, which is still written, so zero does not stand for
  // a missing file.
  touch(root_ / "qovi_ui" / "runtime" / "qovi.css", 0, 999'999);

  EXPECT_EQ(versioned_asset_path("/assets/DatePickerIsland.js", catalog_), "/assets/DatePickerIsland.js?v=1767225600987");
  EXPECT_EQ(versioned_asset_path("/qovi.js", catalog_), "/qovi.js?v=1700000000005");
  EXPECT_EQ(versioned_asset_path("/qovi.css", catalog_), "/qovi.css?v=0");
}

TEST_F(AssetTree, NestedAssetsAndLinksAreFollowed) {
  fs::create_directories(catalog_ / "public" / "assets" / "islands");
  touch(catalog_ / "public" / "assets" / "islands" / "a.js", 1600000000, 0);
  EXPECT_EQ(versioned_asset_path("/assets/islands/a.js", catalog_), "/assets/islands/a.js?v=1600000000000");
  std::error_code error;
  fs::create_symlink(catalog_ / "public" / "assets" / "islands" / "a.js", catalog_ / "public" / "assets" / "link.js",
                     error);
  if (error) GTEST_SKIP() << "no symbolic links here (Windows without the right to make them): " << error.message();
  EXPECT_EQ(versioned_asset_path("/assets/islands/a.js", catalog_), "/assets/islands/a.js?v=1600000000000");
  EXPECT_EQ(versioned_asset_path("/assets/link.js", catalog_), "/assets/link.js?v=1600000000000");
}

TEST_F(AssetTree, ANewModificationTimeGivesANewVersion) {
  const fs::path file = catalog_ / "public" / "assets" / "BookingCardIsland.js";
  touch(file, 1700000000, 0);
  EXPECT_EQ(versioned_asset_path("/assets/BookingCardIsland.js", catalog_),
            "/assets/BookingCardIsland.js?v=1700000000000");
  // The same path is asked for before and after this change, so a time remembered per path would
  // fail: 1700000001 s and 250 ms give 1700000001250.
  touch(file, 1700000001, 250'000'000);
  EXPECT_EQ(versioned_asset_path("/assets/BookingCardIsland.js", catalog_),
            "/assets/BookingCardIsland.js?v=1700000001250");
}

TEST_F(AssetTree, CatalogDirectoryWithATrailingSlashFindsTheSameFiles) {
  touch(catalog_ / "public" / "assets" / "a.js", 1700000000, 0);
  touch(root_ / "qovi_ui" / "runtime" / "qovi.css", 1700000002, 0);
  // parent_path() of a path ending in a slash only drops the slash, so finding the sibling qovi_ui
  // folder from this form needs care that /assets/ lookups do not.
  const fs::path slashed = catalog_.string() + "/";
  EXPECT_EQ(versioned_asset_path("/assets/a.js", slashed), "/assets/a.js?v=1700000000000");
  EXPECT_EQ(versioned_asset_path("/qovi.css", slashed), "/qovi.css?v=1700000002000");
}

TEST_F(AssetTree, UnknownOrMissingPathsComeBackUnchanged) {
  // Both files exist so that near misses such as /Assets/present.js and //qovi.js fail on their
  // spelling, not on an absent file.
  touch(root_ / "qovi_ui" / "runtime" / "qovi.js", 1700000000, 0);
  touch(catalog_ / "public" / "assets" / "present.js", 1700000000, 0);
  for (const char* path : {"/assets/missing.js", "/assets/nope/missing.js", "/images/airbnb/bedroom.jpg",
                           "/qovi.js.map", "/QOVI.JS", "/Assets/present.js", "qovi.js", "/qovi.jsx", "", "//qovi.js"}) {
    EXPECT_EQ(versioned_asset_path(path, catalog_), path) << path;
  }
}

TEST_F(AssetTree, TimesBefore1970AreNotUsed) {
  touch(catalog_ / "public" / "assets" / "old.js", -10, 0);
  EXPECT_EQ(versioned_asset_path("/assets/old.js", catalog_), "/assets/old.js");
}

TEST_F(AssetTree, AnAbsoluteRestStaysUnderTheAssetsFolder) {
  // "/assets//<abs>" must not look up <abs> itself.
  touch(root_ / "outside.js", 1700000000, 0);
  // Joining a std::filesystem path with an absolute right side discards the left side on POSIX,
  // which would reach the existing outside.js and give it a version.
  const std::string path = "/assets/" + (root_ / "outside.js").string();
  EXPECT_EQ(versioned_asset_path(path, catalog_), path);
}

TEST(AssetVersioning, MissingTreeOrNoWorkspaceRootLeavesThePathAlone) {
  EXPECT_EQ(versioned_asset_path("/qovi.js", "/nonexistent/qovi_catalog"), "/qovi.js");
  // The root folder has no parent above it, and a bare relative name has an empty parent_path().
  EXPECT_EQ(versioned_asset_path("/qovi.js", "/"), "/qovi.js");
  EXPECT_EQ(versioned_asset_path("/qovi.css", "qovi_catalog"), "/qovi.css");
}

TEST(AssetVersioning, BuiltInTreeIsUsedByDefault) {
  // Paths outside the two known forms never touch the file system.
  EXPECT_EQ(versioned_asset_path("/images/airbnb/bedroom.jpg"), "/images/airbnb/bedroom.jpg");
  // A known form gets either its version or comes back unchanged, depending on the tree.
  std::string v = versioned_asset_path("/assets/DatePickerIsland.js");
  EXPECT_TRUE(v == "/assets/DatePickerIsland.js" || v.starts_with("/assets/DatePickerIsland.js?v=")) << v;
}

}  // namespace airbnb_assets_test
