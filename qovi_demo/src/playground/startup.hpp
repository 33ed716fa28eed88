// The start-up steps of the playground: the outside server-rendering children and the
// browser. Console lines go to the stream the caller gives
// (standard error in the program).
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qovi_demo/src/playground/engine_status.hpp"
#include "qovi_demo/src/playground/platform/child_process.hpp"

namespace qovi_demo::playground {

struct StartOptions {
  std::string host = "127.0.0.1";  // "0.0.0.0" serves every interface
  int first_port = 3001;
  int last_port = 3010;
  int node_port = 3100;  // the app's own default: not passed to Node unless changed
  int bun_port = 3200;
  bool open_browser = true;
};

// Starts the Node and Bun children when the app folder exists, writing their lines. Both
// run with NODE_ENV=production on top of the inherited environment. Each child started is
// watched (`watch_child`) with its engine's status.
void start_children(const std::filesystem::path& app_folder, const StartOptions& options,
                    const std::shared_ptr<Engines>& engines, std::FILE* log);

// Waits for `child` on a thread of its own. When it ends it is reaped, `engine` records
// how, and one console line says so: "  Hono server (pid 4242) stopped: exit status 1".
void watch_child(platform::Child child, std::shared_ptr<EngineStatus> engine);

// The path in double quotes, backslash, quote and control characters escaped.
std::string quoted_path(const std::filesystem::path& path);

// Opens `url` with the platform's launcher (xdg-open; on Windows the command interpreter's
// "start"); serving does not wait for it. Without a graphical session, or when the
// launcher cannot start or fails, a line on `log` says so and gives the URL.
void open_in_browser(const std::string& url, std::FILE* log);

}  // namespace qovi_demo::playground
