/*
 * Keeps how a process ended under a mutex; readers get a copy, never a reference into guarded
 * state.
 */
#include "qovi_demo/src/playground/engine_status.hpp"

namespace qovi_demo::playground {

void EngineStatus::ended(std::string how) {
  std::lock_guard lock(mutex_);
  ended_how_ = std::move(how);
}

std::optional<std::string> EngineStatus::ended_how() const {
  std::lock_guard lock(mutex_);
  return ended_how_;
}

}  // namespace qovi_demo::playground
