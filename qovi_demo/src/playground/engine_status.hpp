// What the playground knows of an outside server it started: whether its process still
// runs, and how it ended. The proxies ask it when the server does not answer, so that an
// engine whose process has ended is reported as not running rather than as not ready.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace qovi_demo::playground {

class EngineStatus {
 public:
  // `name` as the console calls the server ("Hono server", "Bun server").
  explicit EngineStatus(std::string name) : name_(std::move(name)) {}

  const std::string& name() const noexcept { return name_; }

  // The process has ended; `how` is its exit status in words ("exit status 1").
  void ended(std::string how);
  // How the process ended, or nothing while it runs or when none was started.
  std::optional<std::string> ended_how() const;

 private:
  const std::string name_;
  mutable std::mutex mutex_;
  std::optional<std::string> ended_how_;
};

// The two outside servers.
struct Engines {
  EngineStatus node{"Hono server"};
  EngineStatus bun{"Bun server"};
};

}  // namespace qovi_demo::playground
