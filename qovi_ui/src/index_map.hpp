// A map of at most N entries keyed by text, kept in insertion order: inserting an existing
// key replaces its value in place; inserting a new key into a full map fails. The recipe
// and slot builders keep their variants, conditions and defaults in it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace qovi_ui::index_map {

template <class V, std::size_t N = 8>
class IndexMap {
 public:
  using Entry = std::pair<std::string_view, V>;

  // Inserts or replaces; returns false, changing nothing, when the key is new and the
  // map is full.
  bool insert(std::string_view key, V value) {
    if (V* existing = find(key)) {
      *existing = std::move(value);
      return true;
    }
    if (count_ == N) return false;
    entries_[count_++] = Entry{key, std::move(value)};
    return true;
  }

  V* find(std::string_view key) {
    for (std::size_t i = 0; i < count_; ++i)
      if (entries_[i].first == key) return &entries_[i].second;
    return nullptr;
  }
  const V* find(std::string_view key) const { return const_cast<IndexMap*>(this)->find(key); }

  std::size_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  static constexpr std::size_t capacity() noexcept { return N; }
  const Entry& operator[](std::size_t i) const noexcept { return entries_[i]; }
  const Entry* begin() const noexcept { return entries_.data(); }
  const Entry* end() const noexcept { return entries_.data() + count_; }

 private:
  std::array<Entry, N> entries_{};
  std::size_t count_ = 0;
};

}  // namespace qovi_ui::index_map
