/*
 * Holds the per-thread tracker that a TrackingScope creates and clears, and that the free
 * functions consult if present.
 */
#include "qovi_react/src/tracker.hpp"

namespace qovi_react::tracker {

thread_local std::optional<IslandTracker> ISLAND_TRACKER;

bool is_tracking() noexcept { return ISLAND_TRACKER.has_value(); }

void record_island(std::string_view name) {
  if (ISLAND_TRACKER) ISLAND_TRACKER->record(name);
}

bool claim_island_id(std::string_view id) { return !ISLAND_TRACKER || ISLAND_TRACKER->claim_id(id); }

TrackingScope::TrackingScope() { ISLAND_TRACKER.emplace(); }

TrackingScope::~TrackingScope() {
  if (open_) ISLAND_TRACKER.reset();
}

std::vector<std::string> TrackingScope::finish() && {
  // Cleared so that the destructor does not reset a tracker opened on this thread after finish.
  open_ = false;
  std::vector<std::string> names;
  if (ISLAND_TRACKER) names = ISLAND_TRACKER->take_names();
  ISLAND_TRACKER.reset();
  return names;
}

}  // namespace qovi_react::tracker
