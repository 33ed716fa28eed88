#include "qovi_demo/src/playground/render_buf.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "qovi_demo/src/playground/page_input.hpp"
#include "qovi_demo/src/playground/platform/memory.hpp"

namespace qovi_demo::playground {

namespace {

using Clock = std::chrono::steady_clock;

struct ThreadBuf {
  std::optional<qovi_core::shared::PageWriter> writer;
  bool lent = false;
};

thread_local ThreadBuf t_render_buf;

using Writer = qovi_core::shared::PageWriter;
// Room for any page up to the bound, whatever tails its block switches leave empty: a write
// that does not fit a block's rest starts the next block and stays whole in it, so any two
// blocks in a row hold more than one block's worth, and the full blocks of a writer that
// reached this bound hold more than the bound. A page is refused by its byte count
// (`written`), never by the room its blocks happened to leave.
constexpr std::size_t kMaxBlocks = 2 * (kMaxPageBytes / Writer::kBlockSize) + 2;
// What a writer keeps between leases: room for every page the default input makes (the
// largest is under 200 KB).
constexpr std::size_t kKeptBlocks = 4;

std::size_t blocks_held(const Writer& w) { return w.full_blocks().size() + w.spare_blocks().size() + 1; }

}  // namespace

double elapsed_us(Clock::time_point from, Clock::time_point to) {
  if (to < from) return 0.0;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count();
  const double secs = static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
  return secs * 1e6;
}

double thread_cpu_us() {
  static const Clock::time_point epoch = Clock::now();  // one-time guard of the first caller
  return elapsed_us(epoch, Clock::now());
}

RenderBufLease::RenderBufLease() {
  ThreadBuf& buf = t_render_buf;
  if (buf.lent) {
    std::fputs("qovi_playground: render buffer lent twice on one thread\n", stderr);
    std::abort();
  }
  if (!buf.writer) {
    buf.writer.emplace();
    buf.writer->set_block_limit(kMaxBlocks);
  }
  buf.lent = true;
  writer_ = &*buf.writer;
}

RenderBufLease::~RenderBufLease() {
  ThreadBuf& buf = t_render_buf;
  if (blocks_held(*buf.writer) > kKeptBlocks) {
    // A page within the current block stays as written (its bytes may still be on their
    // way out: `render_in_place_if_short`); only spare blocks go then.
    if (!buf.writer->full_blocks().empty()) buf.writer->reset();
    buf.writer->release_spares(kKeptBlocks);
    platform::hand_back_free_memory();  // the allocator keeps freed blocks otherwise: hand the pages back
  }
  buf.lent = false;
}

}  // namespace qovi_demo::playground
