// Components rendered in bulk into a reused writer, beside memcpy of the same output:
// 1,000 default buttons labelled "Save", rendered from one button value, and built anew
// for each render (the records' zero-filling shows in the second figure); and 1,000 with
// a caller's class, which is checked for bytes to escape on the way out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/memcpy_baseline.hpp"
#include "bench/support/ratio.hpp"
#include "bench/support/reused_context.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/button/button.hpp"

using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using qovi_ui::button::Button;

namespace {

// One iteration renders this many buttons, so a time per iteration in microseconds reads as
// nanoseconds per button.
constexpr int kButtons = 1000;

// The label is a view of a string literal, which lives as long as the program, so the constant can
// be rendered at any time.
const Button<std::string_view> kSave{.children = "Save"};
const Button<std::string_view> kSaveWide{.class_ = "w-full sm:w-auto", .children = "Save"};

// Appends the buttons back to back into the context's buffer and does not clear it. The button
// defaults to `kSave`, so callers measuring another one must pass it.
void render_buttons(WebContext<ByteBuf>& cx, const Button<std::string_view>& button = kSave) {
  for (int i = 0; i < kButtons; ++i) benchmark::DoNotOptimize(button.render(cx));
}

// The button is constructed inside the loop so that its initialisation is part of the measured
// time. The temporary lives until the full expression ends, which covers the render call.
void build_and_render_buttons(WebContext<ByteBuf>& cx) {
  for (int i = 0; i < kButtons; ++i) benchmark::DoNotOptimize(Button<std::string_view>{.children = "Save"}.render(cx));
}

// Goes through the same `render_buttons` as the timed runs, so the baseline copies what they
// write. The buffer is declared before the context that writes to it and so outlives it.
std::string output_of(const Button<std::string_view>& button) {
  ByteBuf b;
  WebContext<ByteBuf> cx(b);
  render_buttons(cx, button);
  return b.str();
}

// Built on first use and kept, so later calls cost no render.
const std::string& buttons_output() {
  static const std::string out = output_of(kSave);
  return out;
}

const std::string& wide_buttons_output() {
  static const std::string out = output_of(kSaveWide);
  return out;
}

// The output passed here must match the buttons that were rendered, because its size sets the
// reported throughput. Leaving it out means the `kSave` output, rendered on the spot if nothing
// has asked for it yet.
void set_bytes(benchmark::State& state, const std::string& output = buttons_output()) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * output.size()));
  state.counters["output_bytes"] = static_cast<double>(output.size());
}

void BM_Memcpy_ThousandButtonsOutput(benchmark::State& state) {
  qovi_bench::run_memcpy_baseline(state, buttons_output());
  set_bytes(state);
}

void BM_Memcpy_ThousandButtonsWithClassOutput(benchmark::State& state) {
  qovi_bench::run_memcpy_baseline(state, wide_buttons_output());
  set_bytes(state, wide_buttons_output());
}

void BM_ThousandDefaultButtons_ByteBuf(benchmark::State& state) {
  qovi_bench::render_reused_context<ByteBuf>(state, [](auto& cx) { render_buttons(cx); });
  set_bytes(state);
}

// Counts against the `kSave` output too, since a button built here has the same fields as that
// constant.
void BM_ThousandDefaultButtonsBuiltEachTime_ByteBuf(benchmark::State& state) {
  qovi_bench::render_reused_context<ByteBuf>(state, [](auto& cx) { build_and_render_buttons(cx); });
  set_bytes(state);
}

// Passes the wide output explicitly; the default would count the bytes of buttons without the
// class.
void BM_ThousandButtonsWithClass_ByteBuf(benchmark::State& state) {
  qovi_bench::render_reused_context<ByteBuf>(state, [](auto& cx) { render_buttons(cx, kSaveWide); });
  set_bytes(state, wide_buttons_output());
}

BENCHMARK(BM_Memcpy_ThousandButtonsOutput);
QOVI_BENCHMARK_BESIDE(BM_ThousandDefaultButtons_ByteBuf, BM_Memcpy_ThousandButtonsOutput);
QOVI_BENCHMARK_BESIDE(BM_ThousandDefaultButtonsBuiltEachTime_ByteBuf, BM_Memcpy_ThousandButtonsOutput);
// The buttons with a class get a baseline of their own, as their output is not the same as that of
// the default ones.
BENCHMARK(BM_Memcpy_ThousandButtonsWithClassOutput);
QOVI_BENCHMARK_BESIDE(BM_ThousandButtonsWithClass_ByteBuf, BM_Memcpy_ThousandButtonsWithClassOutput);

}  // namespace
