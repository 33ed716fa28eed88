// Renders into one context over a writer kept from iteration to iteration: the page writer
// is reset and the byte buffer cleared (it keeps its capacity, as a reused page buffer
// would) before each render.
#pragma once

#include <benchmark/benchmark.h>

#include <type_traits>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_bench {

template <class W, class Render>
void render_reused_context(benchmark::State& state, Render render) {
  W w;
  qovi_core::web::WebContext<W> cx(w);
  for (auto _ : state) {
    if constexpr (std::is_same_v<W, qovi_core::shared::ByteBuf>)
      w.clear();
    else
      w.reset();
    render(cx);
    benchmark::ClobberMemory();
  }
}

}  // namespace qovi_bench
