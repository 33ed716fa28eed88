// The baseline every benchmark figure stands beside: memcpy of the same bytes, in the
// same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qovi_bench {

// Room for a copy of `n` bytes from `src`, whose start lies at the same offset within a
// 4 KiB page as `src`. On AMD processors memcpy runs many times slower when its
// destination lies 1 to 63 bytes past its source modulo 4 KiB (every load waits for a
// store just issued to the same page offset), and two heap buffers land there by chance:
// a baseline placed there would flatter every figure beside it. At the same offset the
// copy runs as fast as memcpy can, on every processor.
class CopyDestination {
 public:
  static constexpr std::uintptr_t kPage = 4096;

  CopyDestination(const char* src, std::size_t n) : room_(n + kPage) {
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(room_.data());
    const std::uintptr_t want = reinterpret_cast<std::uintptr_t>(src);
    dst_ = room_.data() + (want - base) % kPage;
  }
  char* data() noexcept { return dst_; }

 private:
  std::vector<char> room_;
  char* dst_;
};

// Copies `bytes` into a destination of its own once per iteration.
inline void run_memcpy_baseline(benchmark::State& state, std::string_view bytes) {
  CopyDestination out(bytes.data(), bytes.size());
  for (auto _ : state) {
    std::memcpy(out.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace qovi_bench
