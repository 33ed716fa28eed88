// Child processes of the server: started with their output on the null device, waited
// for on a thread of their own, and never left running once the server has gone, however
// it ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qovi_demo::playground::platform {

struct ChildSpec {
  std::string program;  // looked up through PATH
  std::vector<std::string> args;
  std::filesystem::path working_dir;
  std::vector<std::pair<std::string, std::string>> env;  // added to the inherited environment
  // A launcher rather than a server: standard input on the null device too, and no
  // console window of its own.
  bool launcher = false;
};

// A started child. `handle` is the system's own reference to it where one is needed to
// wait for it (the process handle on Windows); the pid is for the console lines.
struct Child {
  int pid = 0;
  std::intptr_t handle = 0;
};

struct SpawnResult {
  std::optional<Child> child;
  std::string error;  // the system's error text when the child could not start
};

// Starts `spec` with standard output and error on the null device and standard input
// inherited (unless it is a launcher). The child ends with the server: it is stopped when
// the server process ends for whatever reason.
SpawnResult spawn_child(const ChildSpec& spec);

// How a child ended: whether in success, and in words ("exit status 3", "killed by
// signal 9 (SIGKILL)").
struct ChildEnd {
  bool known = true;  // false when the system could not say
  bool success = false;
  std::string how;
};

// Waits for `child` to end and reaps it.
ChildEnd wait_for_child(const Child& child);

// The platform's launcher that opens `url` in the user's browser, or nothing when there is
// no graphical session to open it in.
std::optional<ChildSpec> browser_launcher(const std::string& url);

// The system's error text for a code: "No such file or directory (os error 2)".
std::string os_error_text(int code);

}  // namespace qovi_demo::playground::platform
