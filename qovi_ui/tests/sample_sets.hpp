// Every component's sample list for one writer, without the components: each writer's list
// is compiled once (sample_sets_buf.cpp, sample_sets_page.cpp), and the sample tool and the
// samples test share it instead of each instantiating every sample.
#pragma once

#include <span>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples {

// kComponents<W> of all_samples.hpp.
template <class W>
std::span<const SampleSet<W>> all_components();

extern template std::span<const SampleSet<qovi_core::shared::ByteBuf>> all_components();
extern template std::span<const SampleSet<qovi_core::shared::PageWriter>> all_components();

}  // namespace qovi_ui::samples
