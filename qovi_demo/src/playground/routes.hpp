// The playground's route table, in registration order, over the handlers of each area.
#pragma once

#include "qovi_demo/src/playground/config.hpp"
#include "qovi_demo/src/playground/router.hpp"

namespace qovi_demo::playground {

Router build_router(const AppConfig& config);

}  // namespace qovi_demo::playground
