#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

namespace {

// The block this thread keeps for its next read, or null.
constinit thread_local TextBlock* t_kept = nullptr;

// When the thread ends: subtracts the references it set aside and frees the block it
// kept. From then on drops release at once and nothing is kept.
struct AtThreadEnd {
  ~AtThreadEnd() {
    detail::AsideReleases& aside = detail::t_aside;
    TextBlock* block = aside.block;
    const std::size_t n = aside.n;
    aside = detail::AsideReleases{nullptr, 0, true};
    if (block != nullptr) block->release(n);
    if (t_kept != nullptr) std::free(std::exchange(t_kept, nullptr));
  }
};

void register_thread_end() noexcept {
  static thread_local AtThreadEnd at_end;
  (void)&at_end;
}

}  // namespace

TextBlock* TextBlock::make_for_read(std::size_t bytes, std::size_t refs) {
  TextBlock* kept = t_kept;
  if (kept == nullptr || kept->capacity_ < bytes) return make(bytes, refs);
  t_kept = nullptr;
  kept->refs_.store(refs, std::memory_order_relaxed);
  return kept;
}

void TextBlock::destroy() noexcept {
  if (capacity_ <= kKeptBytes && !detail::t_aside.closed && (t_kept == nullptr || t_kept->capacity_ < capacity_)) {
    register_thread_end();
    if (t_kept != nullptr) std::free(t_kept);
    t_kept = this;
    return;
  }
  this->~TextBlock();
  std::free(this);
}

namespace detail {

void drop_text_switch(TextBlock* block) noexcept {
  AsideReleases& aside = t_aside;
  if (aside.block != nullptr) aside.block->release(aside.n);
  aside.block = nullptr;
  aside.n = 0;
  if (aside.closed) {
    block->release();
    return;
  }
  register_thread_end();  // with the thread's first drop
  if (block->count() == 1) {
    block->destroy();  // the only reference: nothing to set aside
    return;
  }
  aside.block = block;
  aside.n = 1;
}

}  // namespace detail

}  // namespace qovi_demo::json_types
