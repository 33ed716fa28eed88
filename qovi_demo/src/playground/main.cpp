// qovi_playground: a local HTTP server of the showcase pages, with the React
// server-rendering app under Node and Bun beside it for comparison.
//
//   qovi_playground [--host ADDR] [--ports FIRST-LAST] [--demo-dir DIR]
//                   [--node-port N] [--bun-port N] [--no-browser]
//
// By default it serves the loopback interface only; --host 0.0.0.0 serves every interface
// (the server has no authentication: do that only on a trusted network).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "qovi_demo/src/playground/config.hpp"
#include "qovi_demo/src/playground/console.hpp"
#include "qovi_demo/src/playground/platform/arguments.hpp"
#include "qovi_demo/src/playground/platform/console_io.hpp"
#include "qovi_demo/src/playground/platform/files.hpp"
#include "qovi_demo/src/playground/platform/listen_socket.hpp"
#include "qovi_demo/src/playground/platform/memory.hpp"
#include "qovi_demo/src/playground/platform/resource_limits.hpp"
#include "qovi_demo/src/playground/routes.hpp"
#include "qovi_demo/src/playground/server.hpp"
#include "qovi_demo/src/playground/startup.hpp"

namespace {

using namespace qovi_demo::playground;

void usage(std::FILE* out) {
  std::fputs(
      "usage: qovi_playground [options]\n"
      "  --host ADDR         IPv4 address to serve on (default 127.0.0.1; 0.0.0.0 for all interfaces)\n"
      "  --ports FIRST-LAST  ports to try in order (default 3001-3010)\n"
      "  --demo-dir DIR      folder holding hono-ssr (default: the qovi_demo source folder)\n"
      "  --node-port N       port of the Node server (default 3100)\n"
      "  --bun-port N        port of the Bun server (default 3200)\n"
      "  --no-browser        do not open the browser\n",
      out);
}

bool parse_port(const char* text, int& port) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 1 || v > 65535) return false;
  port = static_cast<int>(v);
  return true;
}

bool parse_args(const std::vector<std::string>& args, StartOptions& opts, AppConfig& app) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--no-browser") {
      opts.open_browser = false;
    } else if (arg == "--host" && has_value) {
      opts.host = args[++i];
    } else if (arg == "--demo-dir" && has_value) {
      app.demo_dir = platform::path_from_utf8(args[++i]);
    } else if (arg == "--node-port" && has_value) {
      if (!parse_port(args[++i].c_str(), opts.node_port)) return false;
    } else if (arg == "--bun-port" && has_value) {
      if (!parse_port(args[++i].c_str(), opts.bun_port)) return false;
    } else if (arg == "--ports" && has_value) {
      std::string range = args[++i];
      const std::size_t dash = range.find('-');
      if (dash == std::string::npos) return false;
      range[dash] = '\0';
      if (!parse_port(range.c_str(), opts.first_port) || !parse_port(range.c_str() + dash + 1, opts.last_port) ||
          opts.first_port > opts.last_port)
        return false;
    } else {
      return false;
    }
  }
  // The children listen on the same address as this server (on every interface with
  // 0.0.0.0, where loopback reaches them too).
  app.self_host = opts.host == "0.0.0.0" ? "127.0.0.1" : opts.host;
  app.node_base = "http://" + app.self_host + ":" + std::to_string(opts.node_port);
  app.bun_base = "http://" + app.self_host + ":" + std::to_string(opts.bun_port);
  return true;
}

// Raises the limit of open files to the most allowed and caps the connections below it
// (where the system has such a limit),
// leaving room for the load test's own sockets (two per request of a batch), the upstream
// exchanges and the files being read.
ServerLimits connection_limits() {
  ServerLimits limits;
  const std::optional<std::size_t> files = platform::raise_open_file_limit();
  if (!files) return limits;
  constexpr std::size_t kReserved = 640;
  const std::size_t room = *files > kReserved + 64 ? *files - kReserved : 64;
  limits.max_connections = std::min<std::size_t>(limits.max_connections, room);
  return limits;
}

}  // namespace

int main(int argc, char** argv) {
  platform::use_binary_console();
  StartOptions opts;
  AppConfig app;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(stdout);
    return 0;
  }
  if (!parse_args(platform::utf8_arguments(argc, argv), opts, app)) {
    usage(stderr);
    return 2;
  }
  // An empty name would take the public files and the app from around the working
  // directory: never what was meant (an unset variable in a script, most likely).
  if (app.demo_dir.empty()) {
    std::fputs("Error: --demo-dir is empty: name the folder that holds hono-ssr\n", stderr);
    return 2;
  }
  // Buffers of a MiB and more (large pages and their copies) are mapped on their own and
  // handed back when freed; by default the allocator raises that bound to the largest
  // buffer freed so far and keeps later ones in its heap after use.
  platform::map_blocks_from(1 << 20);
  // The request path hands its console lines to a writer thread of their own.
  start_console_writer();
  Runtime runtime;
  const Router router = build_router(app);
  start_children(app_folder(app), opts, app.engines, stderr);
  const auto listener = platform::bind_first_free_port(opts.host, opts.first_port, opts.last_port);
  if (!listener) {
    std::fprintf(stderr, "Error: Could not bind to any port %d-%d\n", opts.first_port, opts.last_port);
    return 1;
  }
  app.served_port->store(listener->port);  // the router shares it: the load test measures this port
  const std::string url = "http://localhost:" + std::to_string(listener->port);
  std::fprintf(stderr, "\n  Qovi Playground running at %s\n\n", url.c_str());
  std::fflush(stderr);
  if (opts.open_browser) open_in_browser(url, stderr);
  runtime.serve(router, listener->socket, connection_limits());
  std::fprintf(stderr, "Error: serving stopped\n");
  return 1;
}
