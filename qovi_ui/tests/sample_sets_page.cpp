/*
 * Instantiates the page writer's component list, which other sources only declare extern.
 */
#include "qovi_ui/tests/all_samples.hpp"

namespace qovi_ui::samples {

template std::span<const SampleSet<qovi_core::shared::PageWriter>> all_components();

}  // namespace qovi_ui::samples
