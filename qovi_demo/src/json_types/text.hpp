// Text: an owned, immutable UTF-8 text, the kind of every text field of the page input
// records. The texts read from one document share one block of storage (its size is the
// document's, which no decoded text outgrows) and keep it alive by reference count: a
// record's texts cost one allocation, not one each, and the reader counts the references
// it hands out once, at its end. A text made from a C++ string owns a
// block of its own. Either way a text's bytes are exactly its length, and nothing refers
// back into the document it was read from.
//
// Dropping a text does not touch the shared count each time: a thread sets the texts it
// drops from one block aside as one number, and subtracts that number from the count in a
// single step when it next drops a text of another block, or when the thread ends. A block
// is freed as soon as every reference left to it is one that this thread set aside, so a
// record destroyed on the thread that holds its last texts frees its block at once; at most
// one block per thread waits for the thread's next drop otherwise.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace qovi_demo::json_types {

// Storage that texts share, released with the last reference to it. One allocation: the
// count and size, then the bytes.
class TextBlock {
 public:
  // A block of `bytes` bytes that starts with `refs` references.
  static TextBlock* make(std::size_t bytes, std::size_t refs) {
    void* p = std::malloc(sizeof(TextBlock) + bytes);
    if (p == nullptr) throw std::bad_alloc();
    return new (p) TextBlock(refs, bytes);
  }
  // The same for the texts of one read: the block that this thread kept from its last
  // read serves again when it is large enough (see destroy).
  static TextBlock* make_for_read(std::size_t bytes, std::size_t refs);
  char* bytes() noexcept { return reinterpret_cast<char*>(this + 1); }
  std::size_t capacity() const noexcept { return capacity_; }
  void retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  // Drops `n` references at once; the last one frees the block.
  void release(std::size_t n = 1) noexcept {
    if (refs_.fetch_sub(n, std::memory_order_acq_rel) == n) destroy();
  }
  // Drops `n` references of which this thread has set `aside` more aside (see drop_text):
  // true when the block was freed.
  bool release_with_aside(std::size_t n, std::size_t aside) noexcept {
    if (refs_.fetch_sub(n, std::memory_order_acq_rel) - n != aside) return false;
    destroy();
    return true;
  }
  // References not yet released, as seen after every release of other threads that
  // brought the count here.
  std::size_t count() const noexcept { return refs_.load(std::memory_order_acquire); }
  // Frees the block. A thread keeps one block of up to kKeptBytes for its next read (the
  // larger, when it already keeps one), so that a read and its record's end cost no trip
  // to the allocator for the texts.
  void destroy() noexcept;
  static constexpr std::size_t kKeptBytes = std::size_t{64} << 10;

 private:
  TextBlock(std::size_t refs, std::size_t capacity) noexcept : refs_(refs), capacity_(capacity) {}
  std::atomic<std::size_t> refs_;
  std::size_t capacity_;
};
static_assert(alignof(TextBlock) <= alignof(std::max_align_t));

namespace detail {

// The references to one block that this thread has dropped and not yet subtracted from
// its count. `closed` once the thread is ending: drops then release at once.
struct AsideReleases {
  TextBlock* block;
  std::size_t n;
  bool closed;
};
// The default TLS model: the shared library is loaded with dlopen, where initial-exec TLS can
// fail to load ("cannot allocate memory in static TLS block") once other libraries took the room.
inline constinit thread_local AsideReleases t_aside{nullptr, 0, false};

// Subtracts what is set aside from its block (freeing it when that was the last) and
// starts setting aside for `block` (out of line: the drop of a text from another block).
void drop_text_switch(TextBlock* block) noexcept;

// Drops one reference to `block`.
[[gnu::always_inline]] inline void drop_text(TextBlock* block) noexcept {
  AsideReleases& aside = t_aside;
  if (aside.block == block) [[likely]] {
    // Every reference left is set aside here: no other holder can copy or drop one.
    if (++aside.n == block->count()) {
      aside.block = nullptr;
      aside.n = 0;
      block->destroy();
    }
    return;
  }
  drop_text_switch(block);
}

// Drops `n` references to `block` at once, counting those set aside here.
inline void drop_texts(TextBlock* block, std::size_t n) noexcept {
  AsideReleases& aside = t_aside;
  if (aside.block == block) {
    if (block->release_with_aside(n, aside.n)) {
      aside.block = nullptr;
      aside.n = 0;
    }
    return;
  }
  block->release(n);
}

}  // namespace detail

class Text {
 public:
  Text() noexcept = default;
  Text(std::string_view s) { assign_copy(s); }               // NOLINT: implicit, as a string is
  Text(const char* s) : Text(std::string_view(s)) {}         // NOLINT
  Text(const std::string& s) : Text(std::string_view(s)) {}  // NOLINT

  // A text of `bytes`, which lie inside `block`, holding one reference that the caller
  // has already counted in the block.
  static Text adopt(TextBlock* block, std::string_view bytes) noexcept {
    Text t;
    t.block_ = block;
    t.data_ = bytes.data();
    t.size_ = bytes.size();
    return t;
  }

  // The same, in place of this text's current value.
  [[gnu::always_inline]] void adopt_in_place(TextBlock* block, std::string_view bytes) noexcept {
    if (block_) [[unlikely]]
      detail::drop_text(block_);
    block_ = block;
    data_ = bytes.data();
    size_ = bytes.size();
  }

  Text(const Text& o) noexcept : block_(o.block_), data_(o.data_), size_(o.size_) {
    if (block_) block_->retain();
  }
  Text(Text&& o) noexcept
      : block_(std::exchange(o.block_, nullptr)),
        data_(std::exchange(o.data_, "")),
        size_(std::exchange(o.size_, 0)) {}
  Text& operator=(const Text& o) noexcept {
    if (this != &o) *this = Text(o);
    return *this;
  }
  Text& operator=(Text&& o) noexcept {
    if (this != &o) {
      drop();
      block_ = std::exchange(o.block_, nullptr);
      data_ = std::exchange(o.data_, "");
      size_ = std::exchange(o.size_, 0);
    }
    return *this;
  }
  ~Text() { drop(); }

  Text& operator=(std::string_view s) {
    assign_copy(s);
    return *this;
  }
  Text& operator=(const char* s) { return *this = std::string_view(s); }
  Text& operator=(const std::string& s) { return *this = std::string_view(s); }

  const char* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::string_view view() const noexcept { return {data_, size_}; }
  operator std::string_view() const noexcept { return view(); }  // NOLINT: implicit by design
  std::string str() const { return std::string(data_, size_); }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == std::string_view(b); }
  friend bool operator==(const Text& a, const std::string& b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept { return a.view() <=> b.view(); }
  friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

 private:
  [[gnu::always_inline]] void drop() noexcept {
    if (block_) detail::drop_text(block_);
    block_ = nullptr;
  }
  void assign_copy(std::string_view s) {
    TextBlock* block = s.empty() ? nullptr : TextBlock::make(s.size(), 1);
    if (block) std::memcpy(block->bytes(), s.data(), s.size());
    drop();
    block_ = block;
    data_ = block ? block->bytes() : "";
    size_ = s.size();
  }

  TextBlock* block_ = nullptr;
  const char* data_ = "";
  std::size_t size_ = 0;
};

inline std::string operator+(const std::string& a, const Text& b) { return a + std::string(b.view()); }
inline std::string operator+(const Text& a, const std::string& b) { return std::string(a.view()) + b; }

}  // namespace qovi_demo::json_types
