#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types::detail {

namespace {

// Subtracts the references this thread set aside when the thread ends.
struct AsideAtThreadEnd {
  ~AsideAtThreadEnd() {
    AsideReleases& aside = t_aside;
    if (aside.block != nullptr) aside.block->release(aside.n);
    aside = AsideReleases{nullptr, 0, true};
  }
};

}  // namespace

void drop_text_switch(TextBlock* block) noexcept {
  AsideReleases& aside = t_aside;
  if (aside.block != nullptr) aside.block->release(aside.n);
  aside.block = nullptr;
  aside.n = 0;
  if (aside.closed) {
    block->release();
    return;
  }
  static thread_local AsideAtThreadEnd at_end;  // registered with the thread's first drop
  (void)&at_end;
  if (block->count() == 1) {
    block->destroy();  // the only reference: nothing to set aside
    return;
  }
  aside.block = block;
  aside.n = 1;
}

}  // namespace qovi_demo::json_types::detail
