// Where the playground finds its files and the outside servers. The defaults are the
// program's fixed values; tests point them at folders and ports of their own.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "qovi_demo/src/playground/engine_status.hpp"

namespace qovi_demo::playground {

struct AppConfig {
  // The source folder of qovi_demo: it holds the server-rendering app ("hono-ssr"); its
  // parent holds the catalog's public files.
  std::filesystem::path demo_dir = QOVI_DEMO_DIR;
  std::string node_base = "http://127.0.0.1:3100";
  std::string bun_base = "http://127.0.0.1:3200";
  // The address this server is asked on by its own load test: the one it serves on, or
  // loopback when it serves every interface.
  std::string self_host = "127.0.0.1";
  // The port the server bound, stored once it is known (the router is built before): the
  // load test measures this server's render API there.
  std::shared_ptr<std::atomic<int>> served_port = std::make_shared<std::atomic<int>>(3001);
  // The processes of the outside servers, as the start-up watches them (the router is built
  // before they start): the proxies tell an ended one from one not yet listening.
  std::shared_ptr<Engines> engines = std::make_shared<Engines>();
};

// The catalog's public folder: the demo directory's parent, then qovi_catalog/public. A
// relative demo directory is taken from the working directory, and its links resolved, at
// the call (at start-up).
std::filesystem::path public_root(const AppConfig& config);
// The server-rendering app's folder: the demo directory, then hono-ssr.
std::filesystem::path app_folder(const AppConfig& config);

}  // namespace qovi_demo::playground
