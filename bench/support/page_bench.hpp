// Page benchmarks: a page rendered into one reused page writer, and the memcpy of its
// finished bytes beside it, both reporting the page size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "bench/support/memcpy_baseline.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

namespace qovi_bench {

inline void set_page_bytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["page_bytes"] = static_cast<double>(bytes);
}

// The baseline: copying the finished page once per iteration.
inline void memcpy_page(benchmark::State& state, std::string_view page) {
  run_memcpy_baseline(state, page);
  set_page_bytes(state, page.size());
}

// Renders into one writer that is reset before each page.
template <class RenderInto>
void render_reused_writer(benchmark::State& state, RenderInto render_into) {
  qovi_core::shared::PageWriter writer;
  for (auto _ : state) {
    writer.reset();
    render_into(writer);
    benchmark::ClobberMemory();
  }
  set_page_bytes(state, writer.size());
}

}  // namespace qovi_bench
