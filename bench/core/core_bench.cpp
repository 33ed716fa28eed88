// Core throughput, each figure beside memcpy of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/copy_bytes.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

using namespace qovi_core::shared;

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string plain_text() {
  std::string s;
  const char* words = "the quick brown fox jumps over the lazy dog ";
  while (s.size() < kMiB) s += words;
  s.resize(kMiB);
  return s;
}

std::string one_in_ten_special() {
  std::string s = plain_text();
  const char specials[] = {'<', '&', '>'};
  for (std::size_t i = 5; i < s.size(); i += 10) s[i] = specials[(i / 10) % 3];
  return s;
}

// One byte in ten on average, at positions a fixed pseudo-random sequence picks: the gaps
// between special bytes vary as in real text.
std::string one_in_ten_at_random() {
  std::string s = plain_text();
  const char specials[] = {'<', '&', '>'};
  std::uint32_t x = 1;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    if ((x >> 16) % 10 == 0) c = specials[(x >> 8) % 3];
  }
  return s;
}

template <void (*Escape)(std::string_view, ByteBuf&) = escape_text<ByteBuf>>
void escape_into_buf(benchmark::State& state, const std::string& in) {
  ByteBuf out(in.size() * 2);
  for (auto _ : state) {
    out.clear();
    Escape(in, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_Memcpy_1MiB(benchmark::State& s) { qovi_bench::run_memcpy_baseline(s, plain_text()); }

// The UTF-8 check of a page's bytes: all ASCII, and ASCII with a two-byte character about
// every 80 bytes (the middle dots and dashes of the showcase pages).
std::string text_with_middle_dots() {
  std::string s = plain_text();
  for (std::size_t i = 40; i + 1 < s.size(); i += 80) {
    s[i] = '\xC2';
    s[i + 1] = '\xB7';
  }
  return s;
}

template <const auto& Make>
void utf8_check(benchmark::State& state) {
  const std::string in = Make();
  for (auto _ : state) {
    bool ok = is_valid_utf8(in);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
constexpr auto& kPlainText = plain_text;
constexpr auto& kTextWithMiddleDots = text_with_middle_dots;
void BM_Utf8Check_Ascii_1MiB(benchmark::State& s) { utf8_check<kPlainText>(s); }
void BM_Utf8Check_MiddleDots_1MiB(benchmark::State& s) { utf8_check<kTextWithMiddleDots>(s); }
void BM_EscapeText_Plain_1MiB(benchmark::State& s) { escape_into_buf(s, plain_text()); }
void BM_EscapeText_OneInTen_1MiB(benchmark::State& s) { escape_into_buf(s, one_in_ten_special()); }
void BM_EscapeText_OneInTenAtRandom_1MiB(benchmark::State& s) { escape_into_buf(s, one_in_ten_at_random()); }
BENCHMARK(BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_Utf8Check_Ascii_1MiB, BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_Utf8Check_MiddleDots_1MiB, BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_EscapeText_Plain_1MiB, BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_EscapeText_OneInTen_1MiB, BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_EscapeText_OneInTenAtRandom_1MiB, BM_Memcpy_1MiB);

// Script contents: only "<" stops the copy, and only a closing tag or comment opener
// after it is rewritten.
void BM_EscapeScript_Plain_1MiB(benchmark::State& s) { escape_into_buf<escape_script<ByteBuf>>(s, plain_text()); }
void BM_EscapeScript_OneInTen_1MiB(benchmark::State& s) {
  escape_into_buf<escape_script<ByteBuf>>(s, one_in_ten_special());
}
QOVI_BENCHMARK_BESIDE(BM_EscapeScript_Plain_1MiB, BM_Memcpy_1MiB);
QOVI_BENCHMARK_BESIDE(BM_EscapeScript_OneInTen_1MiB, BM_Memcpy_1MiB);

// A page's copy with its destination 16 bytes past its source modulo 4 KiB (the alias
// band): memcpy there, and the copy that the whole-page copies go through (a page joined
// from its writer's blocks, copied into a caller's buffer, or kept for a slow reader),
// each beside memcpy between buffers at the same page offset.
constexpr std::size_t kPageCopy = 64 * 1024;
std::string page_to_copy() { return plain_text().substr(0, kPageCopy); }
template <bool kWithoutAliasing>
void copy_in_alias_band(benchmark::State& state) {
  const std::string page = page_to_copy();
  qovi_bench::CopyDestination at_page_offset(page.data(), page.size() + 16);
  char* dst = at_page_offset.data() + 16;
  for (auto _ : state) {
    if constexpr (kWithoutAliasing)
      copy_without_aliasing(dst, page.data(), page.size());
    else
      std::memcpy(dst, page.data(), page.size());
    benchmark::DoNotOptimize(dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
void BM_Memcpy_Page(benchmark::State& s) { qovi_bench::run_memcpy_baseline(s, page_to_copy()); }
void BM_Memcpy_PageInAliasBand(benchmark::State& s) { copy_in_alias_band<false>(s); }
void BM_CopyWithoutAliasing_PageInAliasBand(benchmark::State& s) { copy_in_alias_band<true>(s); }
BENCHMARK(BM_Memcpy_Page);
QOVI_BENCHMARK_BESIDE(BM_Memcpy_PageInAliasBand, BM_Memcpy_Page);
QOVI_BENCHMARK_BESIDE(BM_CopyWithoutAliasing_PageInAliasBand, BM_Memcpy_Page);

// 16-byte appends into the chained writer vs memcpy of the same 16-byte pieces.
constexpr std::size_t kAppends = 16384;
void BM_Memcpy_16ByteAppends(benchmark::State& state) {
  std::vector<char> out(kAppends * 16);
  const char piece[17] = "0123456789abcdef";
  for (auto _ : state) {
    char* p = out.data();
    for (std::size_t i = 0; i < kAppends; ++i, p += 16) std::memcpy(p, piece, 16);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kAppends * 16));
}
void BM_ChainedBumpWriter_16ByteAppends(benchmark::State& state) {
  ChainedBumpWriter<262144> w;
  const char piece[17] = "0123456789abcdef";
  for (auto _ : state) {
    w.reset();
    for (std::size_t i = 0; i < kAppends; ++i) w.extend(piece, 16);
    benchmark::DoNotOptimize(w.current_block().block);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kAppends * 16));
}
BENCHMARK(BM_Memcpy_16ByteAppends);
QOVI_BENCHMARK_BESIDE(BM_ChainedBumpWriter_16ByteAppends, BM_Memcpy_16ByteAppends);

// Integer formatting over a spread of magnitudes, beside memcpy of the digits it writes.
std::vector<std::uint64_t> spread_values() {
  std::vector<std::uint64_t> v;
  std::uint64_t x = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 4096; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    v.push_back(x >> (i % 64));
  }
  return v;
}
void BM_WriteU32(benchmark::State& state) {
  auto vals = spread_values();
  char buf[16];
  for (auto _ : state)
    for (auto v : vals) {
      benchmark::DoNotOptimize(itoa_lut::write_u32(static_cast<std::uint32_t>(v), buf));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * vals.size()));
}
void BM_WriteU64(benchmark::State& state) {
  auto vals = spread_values();
  char buf[24];
  for (auto _ : state)
    for (auto v : vals) {
      benchmark::DoNotOptimize(itoa_lut::write_u64(v, buf));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * vals.size()));
}
void BM_Memcpy_DigitsOfU64(benchmark::State& state) {
  auto vals = spread_values();
  std::vector<std::string> digits;
  for (auto v : vals) digits.push_back(std::to_string(v));
  char buf[24];
  for (auto _ : state)
    for (const auto& d : digits) {
      std::memcpy(buf, d.data(), d.size());
      benchmark::DoNotOptimize(buf);
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * vals.size()));
}
BENCHMARK(BM_Memcpy_DigitsOfU64);
QOVI_BENCHMARK_BESIDE(BM_WriteU32, BM_Memcpy_DigitsOfU64);
QOVI_BENCHMARK_BESIDE(BM_WriteU64, BM_Memcpy_DigitsOfU64);

}  // namespace
