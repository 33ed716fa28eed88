// A component's named samples: each is one use of the component, written as a page would
// write it. A component's `<name>_samples.hpp` declares each sample as a render template
// over the writer (so its tests render it into every writer) and lists them, by name, in
// `kSamples`. The component's tests, the sample tool behind the HTML checks and the
// runtime's browser tests (qovi_ui/tests/samples_tool.cpp) and its catalog page render
// the same samples.
#pragma once

#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui {

// One named sample, rendered into a growable byte buffer.
struct Sample {
  std::string_view name;
  qovi_core::RenderResult (*render)(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
};

// A component's samples under the component's name (its folder's name).
struct SampleSet {
  std::string_view component;
  std::span<const Sample> samples;
};

}  // namespace qovi_ui
