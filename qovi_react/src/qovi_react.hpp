// React islands in one include.
#pragma once

#include "qovi_react/src/bootstrap.hpp"
#include "qovi_react/src/builder.hpp"
#include "qovi_react/src/children.hpp"
#include "qovi_react/src/island.hpp"
#include "qovi_react/src/js.hpp"
#include "qovi_react/src/tracker.hpp"

namespace qovi_react {

using bootstrap::IslandRegistration;
using bootstrap::react_bootstrap;
using bootstrap::ReactBootstrap;
using bootstrap::ReactBootstrapConfig;
using bootstrap::render_import_map_entries;
using bootstrap::render_react_bootstrap;
using bootstrap::render_react_import_map;
using builder::ErrorBoundary;
using builder::Island;
using builder::IslandStrategy;
using children::Children;
using island::generate_id;
using js::quote_js;
using tracker::is_tracking;
using tracker::IslandTracker;
using tracker::TrackingScope;

}  // namespace qovi_react
