// What the Windows build takes from its system: which accept errors end one connection
// only, and names in which a backslash separates segments and a drive prefix leads out.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include "qovi_demo/src/playground/platform/accept_errors.hpp"
#include "qovi_demo/src/playground/static_files.hpp"

namespace qovi_demo::playground {
namespace system_rules_test {

namespace fs = std::filesystem;

TEST(AcceptErrors, OneConnectionGoneOrTheServerShort) {
  // As a completion of the accept (Wine gives ERROR_UNEXP_NET_ERR for a connection reset
  // in the queue), and as Winsock's own codes.
  const int go_on[] = {ERROR_UNEXP_NET_ERR,      ERROR_NETNAME_DELETED, ERROR_SEM_TIMEOUT, ERROR_CONNECTION_REFUSED,
                       ERROR_CONNECTION_ABORTED, WSAECONNRESET,         WSAECONNABORTED,   WSAECONNREFUSED,
                       WSAENETRESET,             WSAETIMEDOUT};
  for (int code : go_on) EXPECT_TRUE(platform::ends_one_connection(code)) << code;
  // Out of sockets or memory, a network that is down, or a listener closed or unusable.
  const int wait[] = {WSAEMFILE,   WSAENOBUFS,  ERROR_NOT_ENOUGH_MEMORY, ERROR_NO_SYSTEM_RESOURCES, WSAENETDOWN,
                      ERROR_OPERATION_ABORTED, WSAENOTSOCK, WSAEINVAL, 0};
  for (int code : wait) EXPECT_FALSE(platform::ends_one_connection(code)) << code;
}

TEST(StaticFileNames, BackslashSeparatesAndDrivePrefixesLeadOut) {
  const fs::path folder = L"Z:\\pub\\assets";
  EXPECT_EQ(contained_path(folder, "a\\b"), folder / L"a" / L"b");
  EXPECT_EQ(contained_path(folder, "a\\..\\b/.\\c"), folder / L"b" / L"c");
  for (const char* name : {"..\\..\\secret.txt", "a\\..\\..", "\\..\\x", "\\\\?\\C:\\x", "\\\\host\\share\\x",
                           "C:\\windows\\win.ini", "C:/windows/win.ini", "C:win.ini", "c:", "a/C:x",
                           "\xC3\xA9:x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(contained_path(folder, name), std::nullopt);
  }
  // A colon after the first letter is no drive: the system takes it for a stream's name.
  EXPECT_EQ(contained_path(folder, "app.js:x"), folder / L"app.js:x");
}

}  // namespace system_rules_test
}  // namespace qovi_demo::playground
