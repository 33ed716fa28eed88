// ByteBuf: the one owning byte buffer of the system (pointer, length, capacity, from
// malloc). It is the growable byte vector that renders write into, the text that
// `ChainedBumpWriter::into_string` hands over without a copy, and the buffer that the
// library's C exports give to callers (shrunk in place, released with free()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/alloc.hpp"
#include "qovi_core/src/shared/copy_bytes.hpp"

namespace qovi_core::shared {

class ByteBuf {
 public:
  ByteBuf() noexcept = default;
  // Room for exactly `capacity` bytes (the exact joins of the writers rely on it).
  explicit ByteBuf(std::size_t capacity) {
    if (capacity == 0) return;
    data_ = MallocBytes::allocate(capacity);
    cap_ = capacity;
  }
  explicit ByteBuf(std::string_view bytes) { extend(bytes); }

  // Takes ownership of a malloc'd block holding `len` bytes in `cap` bytes of room.
  static ByteBuf adopt(char* data, std::size_t len, std::size_t cap) noexcept {
    ByteBuf b;
    b.data_ = data;
    b.len_ = len;
    b.cap_ = cap;
    return b;
  }

  ByteBuf(const ByteBuf&) = delete;
  ByteBuf& operator=(const ByteBuf&) = delete;
  ByteBuf(ByteBuf&& o) noexcept
      : data_(std::exchange(o.data_, nullptr)),
        len_(std::exchange(o.len_, 0)),
        cap_(std::exchange(o.cap_, 0)) {}
  ByteBuf& operator=(ByteBuf&& o) noexcept {
    if (this != &o) {
      MallocBytes::release(data_);
      data_ = std::exchange(o.data_, nullptr);
      len_ = std::exchange(o.len_, 0);
      cap_ = std::exchange(o.cap_, 0);
    }
    return *this;
  }
  ~ByteBuf() { MallocBytes::release(data_); }

  const char* data() const noexcept { return data_; }
  char* data() noexcept { return data_; }
  std::size_t size() const noexcept { return len_; }
  std::size_t capacity() const noexcept { return cap_; }
  bool empty() const noexcept { return len_ == 0; }
  std::string_view view() const noexcept { return {data_, len_}; }
  std::string str() const { return std::string(data_ ? data_ : "", len_); }
  explicit operator std::string_view() const noexcept { return view(); }

  void clear() noexcept { len_ = 0; }

  // Shortens the content; `n` must not exceed the current length.
  void truncate(std::size_t n) noexcept {
    if (n < len_) len_ = n;
  }

  void reserve(std::size_t extra) {
    if (cap_ - len_ < extra) grow(extra);
  }

  // Gives the unused room back to the allocator, so that capacity equals length.
  void shrink_to_fit() {
    if (cap_ == len_) return;
    if (len_ == 0) {
      MallocBytes::release(data_);
      data_ = nullptr;
      cap_ = 0;
      return;
    }
    data_ = MallocBytes::reallocate(data_, len_);
    cap_ = len_;
  }

  // Hands the block to the caller, who releases it with free(); the buffer is left empty.
  char* release() noexcept {
    len_ = cap_ = 0;
    return std::exchange(data_, nullptr);
  }

  // --- writer operations -------------------------------------------------------------

  void extend(const char* bytes, std::size_t n) {
    if (n == 0) return;
    reserve(n);
    copy_bytes(data_ + len_, bytes, n);
    len_ += n;
  }
  void extend(std::string_view bytes) { extend(bytes.data(), bytes.size()); }
  void extend_static(std::string_view chunk) { extend(chunk.data(), chunk.size()); }

  void push(char byte) {
    if (len_ == cap_) grow(1);
    data_[len_++] = byte;
  }

  void write_u32(std::uint32_t v) {
    reserve(itoa_lut::kMaxDigitsU32);
    len_ += itoa_lut::write_u32(v, data_ + len_);
  }
  void write_u64(std::uint64_t v) {
    reserve(itoa_lut::kMaxDigitsU64);
    len_ += itoa_lut::write_u64(v, data_ + len_);
  }

  // Lends `n` bytes of room after the content; `commit` keeps what was written there.
  char* direct_room(std::size_t n) {
    reserve(n);
    return data_ + len_;
  }
  void commit(std::size_t n) noexcept { len_ += n; }

  // All the unused room after the content, for a render that writes through a local
  // position (`web::Cursor`); `commit_to` keeps what was written there up to `end`.
  std::span<char> spare() noexcept { return {data_ + len_, cap_ - len_}; }
  void commit_to(char* end) noexcept { len_ = static_cast<std::size_t>(end - data_); }

  ByteBuf to_vec() const { return ByteBuf(view()); }

  friend bool operator==(const ByteBuf& a, std::string_view b) noexcept { return a.view() == b; }

 private:
  void grow(std::size_t extra) {
    std::size_t need = len_ + extra;
    if (need < len_) allocation_failed(SIZE_MAX);  // size overflow
    std::size_t next = cap_ < 64 ? 64 : cap_ * 2;
    if (next < need) next = need;
    data_ = MallocBytes::reallocate(data_, next);
    cap_ = next;
  }

  char* data_ = nullptr;
  std::size_t len_ = 0;
  std::size_t cap_ = 0;
};

}  // namespace qovi_core::shared
