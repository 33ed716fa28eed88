// The static file routes over a public folder made for the test.
#include "qovi_demo/src/playground/static_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "qovi_demo/src/playground/routes.hpp"
#include "qovi_demo/tests/playground/support.hpp"

namespace qovi_demo::playground {
namespace static_files_test {

using namespace testing;
namespace fs = std::filesystem;

class StaticFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qovi-static-" + std::to_string(::getpid()));
    const fs::path pub = root_ / "qovi_catalog" / "public";
    write(pub / "fonts" / "inter.woff2", "FONT");
    write(pub / "assets" / "app.js", "js");
    write(pub / "assets" / "app.min.js", "min");
    write(pub / "assets" / "site.css", "css");
    write(pub / "assets" / "mod.mjs", "mjs");
    write(pub / "assets" / "UP.JS", "up");
    write(pub / "images" / "airbnb" / "bedroom.jpg", "JPG");
    write(pub / "images" / "airbnb" / "deck.jpeg", "JPEG");
    write(pub / "images" / "airbnb" / "a.webp", "WEBP");
    write(pub / "images" / "airbnb" / "b.PNG", "PNG!");
    write(pub / "images" / "airbnb" / ".png", "dot");
    write(pub / "images" / "airbnb" / "external" / "x.png", "EXT");
    write(pub / "images" / "nike" / "air+max+90.png", "NIKE");
    write(pub / "images" / "nike" / "sub" / "y.png", "SUB");
    write(root_ / "qovi_catalog" / "secret.txt", "SECRET");
    config_.demo_dir = root_ / "qovi_demo";
    router_ = build_router(config_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void write(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  fs::path root_;
  AppConfig config_;
  Router router_;
};

TEST_F(StaticFiles, FoundFilesWithTheirContentTypes) {
  struct Case {
    const char* target;
    const char* body;
    const char* type;
  } cases[] = {
      {"/fonts/inter.woff2", "FONT", "font/woff2"},
      {"/assets/app.js", "js", "application/javascript; charset=utf-8"},
      {"/assets/app.min.js", "min", "application/javascript; charset=utf-8"},
      {"/assets/site.css", "css", "text/css; charset=utf-8"},
      {"/assets/mod.mjs", "mjs", "application/octet-stream"},
      {"/assets/UP.JS", "up", "application/octet-stream"},
      {"/images/airbnb/bedroom.jpg", "JPG", "image/jpeg"},
      {"/images/airbnb/deck.jpeg", "JPEG", "image/jpeg"},
      {"/images/airbnb/a.webp", "WEBP", "image/webp"},
      {"/images/airbnb/b.PNG", "PNG!", "application/octet-stream"},
      {"/images/airbnb/.png", "dot", "application/octet-stream"},
      {"/images/airbnb/external/x.png", "EXT", "image/png"},
      {"/images/airbnb/a/../bedroom.jpg", "JPG", "image/jpeg"},
      {"/images/nike/air+max+90.png", "NIKE", "image/png"},
      {"/images/nike/sub%2Fy.png", "SUB", "image/png"},  // an encoded slash reaches a subfolder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Response r = get(router_, c.target);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.view(), c.body);
    EXPECT_EQ(content_type(r), c.type);
    EXPECT_EQ(r.headers.items().size(), 1u);
  }
}

TEST_F(StaticFiles, RefusedAndMissing) {
  struct Case {
    const char* target;
    int status;
  } cases[] = {
      {"/assets/../../secret.txt", 403},
      {"/assets/..%2F..%2Fsecret.txt", 403},
      {"/assets/%2e%2e/%2e%2e/secret.txt", 403},
      {"/fonts/..%2F..%2F..%2Fsecret.txt", 403},
      {"/images/airbnb/%2Fetc%2Fpasswd", 403},  // absolute
      {"/images/nike/..", 403},
      {"/assets/missing.js", 404},
      {"/fonts/missing.woff2", 404},
      {"/images/airbnb/missing.png", 404},
      {"/images/nike/missing.png", 404},
      {"/images/airbnb/.", 404},  // the folder itself cannot be read
      {"/images/airbnb/external", 404},
      {"/assets/app.js%00.png", 404},   // a NUL never names a file
      {"/images/nike/sub/y.png", 404},  // two segments do not match a one-segment route
      {"/assets/", 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Response r = get(router_, c.target);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 403) {
      EXPECT_EQ(r.body.view(), "Forbidden");
    }
    if (c.status == 404 && std::string_view(c.target) != "/assets/" &&
        std::string_view(c.target) != "/images/nike/sub/y.png") {
      EXPECT_EQ(r.body.view(), "Not found");
      EXPECT_EQ(content_type(r), "text/plain; charset=utf-8");
    }
  }
}

// The working directory, set for a test and put back after it.
class InWorkingDirectory {
 public:
  InWorkingDirectory() : saved_(fs::current_path()) {}
  ~InWorkingDirectory() { fs::current_path(saved_); }
  void enter(const fs::path& folder) const { fs::current_path(folder); }

 private:
  fs::path saved_;
};

// However the demo folder is named (by an absolute path or relative to the working
// directory, with trailing separators, "." and ".." segments, through a link), it is the
// same folder: its parent holds the public folder, whose files are served as for the plain
// absolute path.
TEST_F(StaticFiles, DemoFolderInAnyForm) {
  write(root_ / "qovi_demo" / "hono-ssr" / "server.ts", "");
  // b/link leads to sub, so b/link/.. is the test's folder; b has a public folder of other
  // files, which "b/link/../qovi_demo" taken by its name would reach. The Windows build
  // makes no links (and Windows resolves ".." on the name, before any link): there the
  // cases through the link are left out.
  for (const char* file : {"assets/app.js", "fonts/inter.woff2", "images/airbnb/bedroom.jpg", "images/nike/air+max+90.png"})
    write(root_ / "b" / "qovi_catalog" / "public" / file, "not this tree's");
  fs::create_directories(root_ / "sub");
  std::error_code no_links;
  fs::create_directory_symlink(root_ / "sub", root_ / "b" / "link", no_links);
  const std::vector<std::string> targets = {"/assets/app.js", "/fonts/inter.woff2", "/images/airbnb/bedroom.jpg",
                                            "/images/nike/air+max+90.png"};
  struct Case {
    const char* run_in;  // the working directory below the test's folder; null: `demo_dir` is below it
    const char* demo_dir;
    bool through_link = false;
  } cases[] = {
      {nullptr, "qovi_demo/"},
      {nullptr, "qovi_demo//"},
      {nullptr, "qovi_demo/."},
      {nullptr, "qovi_demo/./"},
      {nullptr, "qovi_demo/hono-ssr/.."},
      {nullptr, "qovi_catalog/../qovi_demo"},
      {"qovi_demo", "."},
      {"qovi_demo", "./"},
      {"qovi_demo", ".//"},
      {"qovi_demo", "hono-ssr/.."},
      {"qovi_demo/hono-ssr", ".."},
      {"qovi_demo/hono-ssr", "../"},
      {".", "qovi_demo"},
      {".", "qovi_demo/"},
      {".", "qovi_demo/."},
      {".", "./qovi_demo/./"},
      {".", "qovi_catalog/../qovi_demo"},
      {".", "qovi_demo/hono-ssr/../"},
      {"qovi_catalog", "../qovi_demo"},
      {nullptr, "b/link/../qovi_demo", true},
      {".", "b/link/../qovi_demo", true},
      {"b", "link/../qovi_demo/", true},
      {"b/link", "../qovi_demo", true},
  };
  const InWorkingDirectory working_dir;
  for (const Case& c : cases) {
    if (c.through_link && no_links) continue;
    SCOPED_TRACE(c.run_in ? std::string(c.demo_dir) + " in " + c.run_in : "<test folder>/" + std::string(c.demo_dir));
    AppConfig config;
    if (c.run_in) {
      working_dir.enter(root_ / c.run_in);
      config.demo_dir = c.demo_dir;
    } else {
      config.demo_dir = root_ / c.demo_dir;
    }
    const Router router = build_router(config);
    for (const std::string& target : targets) {
      SCOPED_TRACE(target);
      const Response r = get(router, target);
      const Response expected = get(router_, target);
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.body.view(), expected.body.view());
    }
  }
}

TEST(StaticFileRules, ContainmentResolvesLexically) {
  const fs::path folder = "/pub/assets";
  EXPECT_EQ(contained_path(folder, "a/./b//c"), fs::path("/pub/assets/a/b/c"));
  EXPECT_EQ(contained_path(folder, "a/../b"), fs::path("/pub/assets/b"));
  EXPECT_EQ(contained_path(folder, "."), folder);
  EXPECT_EQ(contained_path(folder, "a/../.."), std::nullopt);
  EXPECT_EQ(contained_path(folder, "/etc/passwd"), std::nullopt);
  EXPECT_EQ(image_content_type("name."), "application/octet-stream");
  EXPECT_EQ(image_content_type("x.jpg"), "image/jpeg");
}

}  // namespace static_files_test
}  // namespace qovi_demo::playground
