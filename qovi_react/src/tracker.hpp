// Which island names were rendered on the current thread: a page opens a scope, renders,
// and learns the names it must register with the bootstrap module. The scope also holds
// the identifiers its islands took, so that no two of them share one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qovi_react::tracker {

// The distinct island names recorded on one thread.
class IslandTracker {
 public:
  void record(std::string_view name) {
    if (names_.find(name) == names_.end()) names_.emplace(name);
  }
  std::vector<std::string> take_names() {
    std::vector<std::string> out;
    out.reserve(names_.size());
    while (!names_.empty()) out.push_back(std::move(names_.extract(names_.begin()).value()));
    return out;
  }
  // Takes the identifier for an island; false when an island of the scope holds it.
  bool claim_id(std::string_view id) { return ids_.emplace(id).second; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> names_;
  std::unordered_set<std::string, Hash, std::equal_to<>> ids_;
};

// The calling thread's tracker; absent while the thread is not tracking.
extern thread_local std::optional<IslandTracker> ISLAND_TRACKER;

// Whether the calling thread is tracking.
bool is_tracking() noexcept;

// Adds the name to the calling thread's tracker, when there is one.
void record_island(std::string_view name);

// Takes the island identifier in the calling thread's tracker; false when an island
// rendered in the open scope already holds it. Always true while not tracking.
bool claim_island_id(std::string_view id);

// Opens tracking on the calling thread; closing it (finish or end of life) ends it.
// Scopes do not nest: opening one discards what was recorded, and the first to close
// ends tracking for all.
class TrackingScope {
 public:
  TrackingScope();
  ~TrackingScope();
  TrackingScope(const TrackingScope&) = delete;
  TrackingScope& operator=(const TrackingScope&) = delete;

  // Ends tracking and returns the names recorded, each once, in no defined order.
  std::vector<std::string> finish() &&;

 private:
  bool open_ = true;
};

}  // namespace qovi_react::tracker
