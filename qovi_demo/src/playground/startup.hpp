// The start-up steps of the playground: the outside server-rendering children, the port
// search, the banner and the browser. Console lines go to the stream the caller gives
// (standard error in the program).
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qovi_demo/src/playground/engine_status.hpp"

namespace qovi_demo::playground {

struct StartOptions {
  std::string host = "127.0.0.1";  // "0.0.0.0" serves every interface
  int first_port = 3001;
  int last_port = 3010;
  int node_port = 3100;  // the app's own default: not passed to Node unless changed
  int bun_port = 3200;
  bool open_browser = true;
};

struct ChildSpec {
  std::string program;  // looked up through PATH
  std::vector<std::string> args;
  std::filesystem::path working_dir;
  std::vector<std::pair<std::string, std::string>> env;  // added to the inherited environment
};

// Starts `spec` with standard output and error on the null device and standard input
// inherited. The child receives SIGTERM when the thread that started it ends, so a killed
// server leaves no server-rendering process behind. Returns the pid, or the system's
// error text.
struct SpawnResult {
  std::optional<pid_t> pid;
  std::string error;
};
SpawnResult spawn_child(const ChildSpec& spec);

// Starts the Node and Bun children when the app folder exists, writing their lines. Both
// run with NODE_ENV=production on top of the inherited environment. Each child started is
// watched (`watch_child`) with its engine's status.
void start_children(const std::filesystem::path& app_folder, const StartOptions& options,
                    const std::shared_ptr<Engines>& engines, std::FILE* log);

// Waits for the child `pid` on a thread of its own. When it ends it is reaped, `engine`
// records how, and one console line says so: "  Hono server (pid 4242) stopped: exit
// status 1".
void watch_child(pid_t pid, std::shared_ptr<EngineStatus> engine);

// A child's wait status in words: "exit status 3", "killed by signal 9 (SIGKILL)".
std::string exit_description(int wait_status);

// A bound, listening socket on the first free port of the range, and that port.
struct Listener {
  int fd = -1;
  int port = 0;
};
std::optional<Listener> bind_first_free_port(const std::string& host, int first_port, int last_port);

// The path in double quotes, backslash, quote and control characters escaped.
std::string quoted_path(const std::filesystem::path& path);

// Opens `url` with xdg-open; serving does not wait for it. Without a graphical session, or
// when the launcher cannot start or fails, a line on `log` says so and gives the URL.
void open_in_browser(const std::string& url, std::FILE* log);

}  // namespace qovi_demo::playground
