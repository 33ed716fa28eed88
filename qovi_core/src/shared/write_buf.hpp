// The byte writers that renders stream into.
//
//  - ByteBuf (byte_buf.hpp): the growable byte vector.
//  - ChainedBumpWriter<N>: fills fixed N-byte blocks and joins them once at the end, so
//    bytes already written are never moved while a page renders.
//  - ZeroCopyBuf: a list of segments, each a static slice or a range of its own buffer.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/alloc.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/copy_bytes.hpp"

namespace qovi_core::shared {

// The byte sink every render writes through.
template <class W>
concept WriteBuf = requires(W& w, const W& cw, std::string_view s, const char* p, std::size_t n, char c,
                            std::uint32_t u32, std::uint64_t u64) {
  w.extend(p, n);
  w.extend(s);
  w.extend_static(s);
  w.push(c);
  w.write_u32(u32);
  w.write_u64(u64);
  { cw.to_vec() } -> std::same_as<ByteBuf>;
};

[[noreturn]] inline void bounds_failure(const char* what) {
  std::fprintf(stderr, "qovi: bounds failure: %s\n", what);
  std::abort();
}

// One block of a chained writer: N owned bytes and how many of them are used.
template <std::size_t N, class Alloc = MallocBytes>
struct BumpWriter {
  char* block = nullptr;
  std::size_t used = 0;

  static BumpWriter fresh() { return BumpWriter{Alloc::allocate_zeroed(N), 0}; }

  BumpWriter() = default;
  BumpWriter(char* b, std::size_t u) : block(b), used(u) {}
  BumpWriter(const BumpWriter&) = delete;
  BumpWriter& operator=(const BumpWriter&) = delete;
  BumpWriter(BumpWriter&& o) noexcept : block(std::exchange(o.block, nullptr)), used(std::exchange(o.used, 0)) {}
  BumpWriter& operator=(BumpWriter&& o) noexcept {
    if (this != &o) {
      Alloc::release(block);
      block = std::exchange(o.block, nullptr);
      used = std::exchange(o.used, 0);
    }
    return *this;
  }
  ~BumpWriter() { Alloc::release(block); }

  std::string_view content() const noexcept { return {block, used}; }
};

template <std::size_t N, class Alloc = MallocBytes>
class ChainedBumpWriter {
 public:
  using Block = BumpWriter<N, Alloc>;
  static constexpr std::size_t kBlockSize = N;

  ChainedBumpWriter() : current_(Block::fresh()) {}
  ChainedBumpWriter(ChainedBumpWriter&&) noexcept = default;
  ChainedBumpWriter& operator=(ChainedBumpWriter&&) noexcept = default;

  // The fast path, inlined into every render: one comparison and one copy.
  inline void extend(const char* bytes, std::size_t n) {
    if (current_.used + n <= N) [[likely]] {
      if (n) copy_bytes(current_.block + current_.used, bytes, n);
      current_.used += n;
    } else {
      extend_slow(bytes, n);
    }
  }
  void extend(std::string_view bytes) { extend(bytes.data(), bytes.size()); }
  void extend_static(std::string_view chunk) { extend(chunk.data(), chunk.size()); }

  void push(char byte) {
    if (current_.used < N) [[likely]] {
      current_.block[current_.used++] = byte;
    } else {
      extend_slow(&byte, 1);
    }
  }

  void write_u32(std::uint32_t v) { write_digits<itoa_lut::kMaxDigitsU32>(v, itoa_lut::write_u32); }
  void write_u64(std::uint64_t v) { write_digits<itoa_lut::kMaxDigitsU64>(v, itoa_lut::write_u64); }

  // Lends `n` bytes of the current block, or nullptr when it has less room left;
  // `commit` keeps what was written there.
  char* direct_room(std::size_t n) noexcept {
    return current_.used + n <= N ? current_.block + current_.used : nullptr;
  }
  void commit(std::size_t n) noexcept { current_.used += n; }

  // The rest of the current block, for a render that writes through a local position
  // (`web::Cursor`); `commit_to` keeps what was written there up to `end`.
  std::span<char> spare() noexcept { return {current_.block + current_.used, N - current_.used}; }
  void commit_to(char* end) noexcept { current_.used = static_cast<std::size_t>(end - current_.block); }

  // Closes the current block and starts the last spare block, or a new one. Past the
  // block bound the current block is written over again and its bytes only counted.
  void rotate() {
    if (max_blocks_ != 0 && full_.size() + 1 >= max_blocks_) [[unlikely]] {
      overflowed_ = true;
      dropped_ += current_.used;
      current_.used = 0;
      return;
    }
    Block next;
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    } else {
      next = Block::fresh();
    }
    full_.push_back(std::move(current_));
    current_ = std::move(next);
  }

  // Called when the write does not fit the current block. A write of at most one block
  // goes whole into a new block; a larger one fills whole blocks and ends in a new one.
  [[gnu::noinline]] void extend_slow(const char* bytes, std::size_t n) {
    rotate();
    if (n <= N) {
      std::memcpy(current_.block, bytes, n);
      current_.used = n;
      return;
    }
    while (n > 0) {
      std::size_t piece = n < N ? n : N;
      if (current_.used + piece > N) rotate();
      std::memcpy(current_.block + current_.used, bytes, piece);
      current_.used += piece;
      bytes += piece;
      n -= piece;
    }
  }

  // Empties the writer but keeps every block: full blocks become spares (taken from the
  // end so that the first-filled block is reused first), the current block stays current.
  void reset() {
    while (!full_.empty()) {
      full_.back().used = 0;
      spare_.push_back(std::move(full_.back()));
      full_.pop_back();
    }
    current_.used = 0;
    overflowed_ = false;
    dropped_ = 0;
  }

  // Bounds the memory of one page: a page that needs more than `max_blocks` blocks goes on
  // being written, but only its size is kept (`overflowed`, `written`), never its bytes
  // beyond the bound. 0 lifts the bound.
  void set_block_limit(std::size_t max_blocks) noexcept { max_blocks_ = max_blocks; }
  // True when bytes were dropped since the last reset: the content is not the page.
  bool overflowed() const noexcept { return overflowed_; }
  // Every byte written since the last reset, dropped ones included.
  std::size_t written() const noexcept { return size() + dropped_; }

  // Frees spare blocks until the writer holds at most `max_blocks` blocks (the current one
  // and the full ones always stay). A reset writer thus gives back what a large page took.
  void release_spares(std::size_t max_blocks) {
    const std::size_t held = full_.size() + 1;
    const std::size_t keep = max_blocks > held ? max_blocks - held : 0;
    if (spare_.size() > keep) spare_.erase(spare_.begin(), spare_.end() - static_cast<std::ptrdiff_t>(keep));
  }

  std::size_t size() const noexcept {
    std::size_t total = current_.used;
    for (const Block& b : full_) total += b.used;
    return total;
  }

  // The page joined into one exact buffer, each block copied whole wherever the allocator
  // put it (`copy_without_aliasing`).
  ByteBuf to_vec() const {
    const std::size_t total = size();
    ByteBuf out(total);
    if (total == 0) return out;
    char* at = out.direct_room(total);
    for (const Block& b : full_) {
      copy_without_aliasing(at, b.block, b.used);
      at += b.used;
    }
    copy_without_aliasing(at, current_.block, current_.used);
    out.commit(total);
    return out;
  }

  // Consumes the writer. A page that fits its first block is handed over as that block
  // (capacity N) without a copy; otherwise the blocks are joined into an exact buffer.
  ByteBuf into_string() && {
    ChainedBumpWriter self = std::move(*this);
    if (self.full_.empty()) {
      std::size_t used = self.current_.used;
      char* block = std::exchange(self.current_.block, nullptr);
      return ByteBuf::adopt(block, used, N);
    }
    return self.to_vec();
  }

  // Introspection for tests and diagnostics.
  const std::vector<Block>& full_blocks() const noexcept { return full_; }
  const std::vector<Block>& spare_blocks() const noexcept { return spare_; }
  const Block& current_block() const noexcept { return current_; }

 private:
  template <std::size_t MaxDigits, class Fmt, class V>
  void write_digits(V v, Fmt fmt) {
    if (current_.used + MaxDigits <= N) [[likely]] {
      current_.used += fmt(v, current_.block + current_.used);
    } else {
      char tmp[MaxDigits] = {};
      extend(tmp, fmt(v, tmp));
    }
  }

  std::vector<Block> full_;
  std::vector<Block> spare_;
  Block current_;
  std::size_t max_blocks_ = 0;
  std::size_t dropped_ = 0;
  bool overflowed_ = false;
};

// A writer of 16-byte segments: static slices and ranges of its own byte buffer.
class ZeroCopyBuf {
 public:
  struct Segment {
    const char* ptr;  // static bytes, or nullptr for a range of the byte buffer
    union {
      std::uint64_t len;
      struct {
        std::uint32_t offset;
        std::uint32_t length;
      } range;
    };
  };
  static_assert(sizeof(Segment) == 16);

  static ZeroCopyBuf with_capacity(std::size_t segments, std::size_t bytes) {
    ZeroCopyBuf z;
    z.segments_.reserve(segments);
    z.bytes_.reserve(bytes);
    return z;
  }

  void extend_static(std::string_view chunk) {
    if (chunk.empty()) return;
    Segment s;
    s.ptr = chunk.data();
    s.len = chunk.size();
    segments_.push_back(s);
    total_ += chunk.size();
  }

  // Copies the bytes into the writer's own buffer and records them as a range.
  void extend(const char* bytes, std::size_t n) {
    if (n == 0) return;
    if (bytes_.size() + n > UINT32_MAX) bounds_failure("ZeroCopyBuf buffer exceeds 4 GiB");
    Segment s;
    s.ptr = nullptr;
    s.range.offset = static_cast<std::uint32_t>(bytes_.size());
    s.range.length = static_cast<std::uint32_t>(n);
    bytes_.extend(bytes, n);
    segments_.push_back(s);
    total_ += n;
  }
  void extend(std::string_view bytes) { extend(bytes.data(), bytes.size()); }
  void push(char byte) { extend(&byte, 1); }
  void write_u32(std::uint32_t v) {
    char tmp[itoa_lut::kMaxDigitsU32];
    extend(tmp, itoa_lut::write_u32(v, tmp));
  }
  void write_u64(std::uint64_t v) {
    char tmp[itoa_lut::kMaxDigitsU64];
    extend(tmp, itoa_lut::write_u64(v, tmp));
  }

  // Appends a range of bytes already in the buffer; the range must lie inside it.
  void push_range(std::uint32_t offset, std::uint32_t length) {
    if (std::uint64_t{offset} + length > bytes_.size()) bounds_failure("ZeroCopyBuf range past buffer end");
    Segment s;
    s.ptr = nullptr;
    s.range.offset = offset;
    s.range.length = length;
    segments_.push_back(s);
    total_ += length;
  }
  // Appends bytes to the buffer without a segment (for later ranges).
  void append_bytes(std::string_view bytes) { bytes_.extend(bytes); }

  std::size_t total() const noexcept { return total_; }

  ByteBuf to_vec() const {
    ByteBuf out(total_);
    for (const Segment& s : segments_) {
      if (s.ptr) {
        out.extend(s.ptr, s.len);
      } else {
        if (std::uint64_t{s.range.offset} + s.range.length > bytes_.size())
          bounds_failure("ZeroCopyBuf range past buffer end");
        out.extend(bytes_.data() + s.range.offset, s.range.length);
      }
    }
    return out;
  }

 private:
  std::vector<Segment> segments_;
  ByteBuf bytes_;
  std::size_t total_ = 0;
};

static_assert(WriteBuf<ByteBuf>);
static_assert(WriteBuf<ChainedBumpWriter<262144>>);
static_assert(WriteBuf<ZeroCopyBuf>);

// The writer the showcase pages and the server's per-thread buffer use.
using PageWriter = ChainedBumpWriter<262144>;

}  // namespace qovi_core::shared
