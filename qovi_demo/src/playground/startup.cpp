/*
 * Starts the program's outside processes: two server-rendering children and a browser launcher.
 * Each one that starts gets a detached thread that blocks until it ends, so the caller goes on at
 * once. Those threads hold their own copies or shared ownership of what they use, because they can
 * outlive the call that made them. A child that can't be started costs a line on the log, and the
 * steps after it still run.
 */
#include "qovi_demo/src/playground/startup.hpp"

#include <thread>

#include "qovi_demo/src/playground/console.hpp"
#include "qovi_demo/src/playground/platform/files.hpp"

namespace qovi_demo::playground {
namespace {

using platform::ChildSpec;
using platform::SpawnResult;

// Goes by the error code alone and doesn't look at the type of what was found, so true doesn't
// promise a folder.
bool metadata_readable(const std::filesystem::path& path) {
  std::error_code ec;
  [[maybe_unused]] const auto status = std::filesystem::status(path, ec);
  return !ec;
}

}  // namespace

std::string quoted_path(const std::filesystem::path& path) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative, pass the test for control
  // characters and get escaped.
  for (unsigned char c : platform::path_to_utf8(path)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void watch_child(platform::Child child, std::shared_ptr<EngineStatus> engine) {
  std::thread([child, engine = std::move(engine)] {
    const std::string how = platform::wait_for_child(child).how;
    engine->ended(how);
    console_line("  " + engine->name() + " (pid " + std::to_string(child.pid) + ") stopped: " + how + "\n");
  }).detach();
}

void start_children(const std::filesystem::path& app_folder, const StartOptions& options,
                    const std::shared_ptr<Engines>& engines, std::FILE* log) {
  if (!metadata_readable(app_folder)) {
    std::fprintf(log, "  Hono app not found at %s, skipping\n", quoted_path(app_folder).c_str());
    return;
  }
  // React's production build: the development build renders several times slower, and
  // every comparison would measure that. The children listen where the server does:
  // loopback only unless --host says otherwise.
  ChildSpec node{"node",
                 {"--import", "tsx", "server.ts"},
                 app_folder,
                 {{"NODE_ENV", "production"}, {"HOST", options.host}}};
  if (options.node_port != 3100) node.env.emplace_back("PORT", std::to_string(options.node_port));
  std::fprintf(log, "  Starting Hono SSR server on port %d...\n", options.node_port);
  std::fflush(log);
  SpawnResult started = platform::spawn_child(node);
  if (started.child) {
    std::fprintf(log, "  Hono server starting (pid %d)\n", started.child->pid);
    std::fflush(log);  // before any line of its end
    // The pointer names one engine's status but shares ownership of the whole Engines object,
    // which therefore lives at least as long as the watching thread.
    watch_child(*started.child, {engines, &engines->node});
  } else {
    std::fprintf(log, "  Warning: Could not start Hono server: %s\n", started.error.c_str());
  }

  // Looks again because the folder may have gone while Node was starting. The first check has the
  // message; this one leaves silently.
  if (!metadata_readable(app_folder)) return;
  ChildSpec bun{"bun",
                {"run", "server.ts"},
                app_folder,
                {{"NODE_ENV", "production"}, {"PORT", std::to_string(options.bun_port)}, {"HOST", options.host}}};
  std::fprintf(log, "  Starting Bun SSR server on port %d...\n", options.bun_port);
  std::fflush(log);
  started = platform::spawn_child(bun);
  if (started.child) {
    std::fprintf(log, "  Bun server starting (pid %d)\n", started.child->pid);
    std::fflush(log);
    watch_child(*started.child, {engines, &engines->bun});
  } else {
    std::fprintf(log, "  Warning: Could not start Bun server: %s\n", started.error.c_str());
  }
  std::fflush(log);
}

void open_in_browser(const std::string& url, std::FILE* log) {
  // Captures by value because the waiting thread may call it after open_in_browser has returned.
  // The stream itself isn't copied and must stay open until then.
  auto no_browser = [url, log] {
    std::fprintf(log, "  No browser could be opened: visit %s\n", url.c_str());
    std::fflush(log);
  };
  const std::optional<ChildSpec> launcher = platform::browser_launcher(url);
  if (!launcher) return no_browser();
  const SpawnResult started = platform::spawn_child(*launcher);
  if (!started.child) return no_browser();
  // Some launchers stay until the browser closes: reap it aside, so serving starts now.
  std::thread([child = *started.child, no_browser] {
    const platform::ChildEnd end = platform::wait_for_child(child);
    // An end that isn't known prints nothing: only a known failure brings up the line with the
    // URL.
    if (end.known && !end.success) no_browser();
  }).detach();
}

}  // namespace qovi_demo::playground
