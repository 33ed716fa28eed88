// The baseline every benchmark figure stands beside: memcpy of the same bytes, in the
// same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qovi_bench {

// Copies `bytes` into a buffer of its own once per iteration.
inline void run_memcpy_baseline(benchmark::State& state, std::string_view bytes) {
  std::vector<char> out(bytes.size());
  for (auto _ : state) {
    std::memcpy(out.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace qovi_bench
