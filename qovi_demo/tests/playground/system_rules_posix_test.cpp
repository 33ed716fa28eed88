// What the POSIX build takes from its system: which accept errors end one connection only,
// and names in which a backslash and a colon are plain characters.
#include <gtest/gtest.h>

#include <cerrno>

#include "qovi_demo/src/playground/platform/accept_errors.hpp"
#include "qovi_demo/src/playground/static_files.hpp"

namespace qovi_demo::playground {
namespace system_rules_test {

namespace fs = std::filesystem;

TEST(AcceptErrors, OneConnectionGoneOrTheServerShort) {
  for (int code : {ECONNABORTED, ECONNREFUSED, ECONNRESET}) EXPECT_TRUE(platform::ends_one_connection(code)) << code;
  // Out of descriptors or memory, or a listener that is no more: the loop waits.
  for (int code : {EMFILE, ENFILE, ENOBUFS, ENOMEM, EBADF, EINVAL, 0})
    EXPECT_FALSE(platform::ends_one_connection(code)) << code;
}

TEST(StaticFileNames, BackslashesAndColonsAreNameCharacters) {
  const fs::path folder = "/pub/assets";
  for (const char* name : {"..\\..\\secret.txt", "\\..\\x", "C:win.ini", "C:\\windows\\win.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(contained_path(folder, name), folder / name);
  }
  EXPECT_EQ(contained_path(folder, "C:/windows"), folder / "C:" / "windows");
}

}  // namespace system_rules_test
}  // namespace qovi_demo::playground
