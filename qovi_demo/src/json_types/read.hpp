// Typed reading: every field kind, records in object and array form, and the entry
// points that turn a JSON text into a record or one error value.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <new>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_demo/src/json_types/reader.hpp"
#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// The exact text of one JSON value of any shape, kept unread (a request member that is
// handed on to another reader).
struct RawJson {
  std::string json;
  bool operator==(const RawJson&) const = default;
};

template <class T>
concept JsonRecord = requires {
  T::json_schema();
};

// How a value of type V is read. Specialised per field kind below.
template <class V>
struct ValueKind;

template <>
struct ValueKind<std::string> {
  static bool read(Reader& r, std::string& out) { return r.read_text(out); }
};

template <>
struct ValueKind<Text> {
  QOVI_JSON_INLINE static bool read(Reader& r, Text& out) { return r.read_text(out); }
};

template <>
struct ValueKind<bool> {
  QOVI_JSON_INLINE static bool read(Reader& r, bool& out) { return r.read_bool(out); }
};

template <class U, std::uint64_t Max>
struct UnsignedKind {
  QOVI_JSON_INLINE static bool read(Reader& r, U& out, std::string_view expected) {
    std::uint64_t v;
    if (!r.read_unsigned(v, Max, expected)) return false;
    out = static_cast<U>(v);
    return true;
  }
};

template <>
struct ValueKind<std::uint8_t> {
  QOVI_JSON_INLINE static bool read(Reader& r, std::uint8_t& out) {
    return UnsignedKind<std::uint8_t, 0xff>::read(r, out, "u8");
  }
};

template <>
struct ValueKind<std::uint32_t> {
  QOVI_JSON_INLINE static bool read(Reader& r, std::uint32_t& out) {
    return UnsignedKind<std::uint32_t, 0xffffffffu>::read(r, out, "u32");
  }
};

// Positions and indexes: the full 64-bit range.
template <>
struct ValueKind<std::uint64_t> {
  QOVI_JSON_INLINE static bool read(Reader& r, std::uint64_t& out) {
    return UnsignedKind<std::uint64_t, ~std::uint64_t{0}>::read(r, out, "usize");
  }
};

template <>
struct ValueKind<RawJson> {
  static bool read(Reader& r, RawJson& out) {
    std::string_view raw;
    if (!r.skip_value(raw)) return false;
    out.json = std::string(raw.data(), raw.size());
    return true;
  }
};

// Lists being read on this thread, one per nesting level of lists of E: elements are read
// there, then moved into a list allocated once with their exact count. The levels keep
// their room for the next read, up to a bound.
template <class E>
class ListScratch {
 public:
  explicit ListScratch() : list_(level()) {}
  ListScratch(const ListScratch&) = delete;
  ListScratch& operator=(const ListScratch&) = delete;
  ~ListScratch() {
    if (list_.capacity() > kKeptElements) {
      std::vector<E>().swap(list_);
    } else {
      list_.clear();
    }
    --depth();
  }
  std::vector<E>& list() noexcept { return list_; }

 private:
  static constexpr std::size_t kKeptElements = 4096;
  static std::size_t& depth() noexcept {
    static thread_local std::size_t d = 0;
    return d;
  }
  // std::deque keeps each level in place while deeper levels are added.
  static std::vector<E>& level() {
    static thread_local std::deque<std::vector<E>> levels;
    if (depth() == levels.size()) levels.emplace_back();
    return levels[depth()++];
  }
  std::vector<E>& list_;
};

// Lists: the elements are read into the scratch list `elements`, then moved into `out`.
template <class E>
struct ListElements {
  static inline const E kBlank{};

  // Reads the elements that follow the `i` already in `elements`, up to and with the
  // closing bracket, and moves them all into `out`.
  static bool finish(Reader& __restrict r, std::vector<E>& elements, std::size_t i, std::vector<E>& out) {
    bool first = i == 0;
    for (;; ++i) {
      const Reader::Step step = r.next_element(first);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      // A copy of a blank element: value-initialising one in place clears it with a slow
      // string instruction before its members are set.
      if (!ValueKind<E>::read(r, elements.emplace_back(kBlank))) {
        r.push_index(i);
        return false;
      }
    }
    r.close();
    if (!r.end_seq()) return false;
    // One allocation of exactly their count (when `out` has less room), moved in one go.
    out.assign(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
    return true;
  }
};

// A list: a JSON array of any length, each element read by its own kind.
template <class E>
struct ValueKind<std::vector<E>> {
  static bool read(Reader& r, std::vector<E>& out) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c != '[') return r.fail_invalid_type("a sequence");
    if (!r.open()) return false;
    ListScratch<E> scratch;
    return ListElements<E>::finish(r, scratch.list(), 0, out);
  }
};

// A list of texts: up to kRoom are read into room on the stack (no scratch list, no blank
// copies); a longer list goes on the general way after them.
template <>
struct ValueKind<std::vector<Text>> {
  static constexpr std::size_t kRoom = 32;

  // The texts made in the room so far, dropped when the read ends.
  struct Room {
    alignas(Text) unsigned char bytes[kRoom * sizeof(Text)];
    std::size_t n = 0;
    Text* at(std::size_t i) noexcept { return std::launder(reinterpret_cast<Text*>(bytes) + i); }
    Text& add() noexcept { return *new (reinterpret_cast<Text*>(bytes) + n++) Text(); }
    ~Room() {
      for (std::size_t i = 0; i < n; ++i) at(i)->~Text();
    }
  };

  static bool read(Reader& __restrict r, std::vector<Text>& out) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c != '[') return r.fail_invalid_type("a sequence");
    if (!r.open()) return false;
    Room room;
    bool first = true;
    while (room.n < kRoom) {
      const Reader::Step step = r.next_element(first);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) {
        r.close();
        if (!r.end_seq()) return false;
        out.assign(std::make_move_iterator(room.at(0)), std::make_move_iterator(room.at(room.n)));
        return true;
      }
      if (!r.read_text(room.add())) {
        r.push_index(room.n - 1);
        return false;
      }
    }
    ListScratch<Text> scratch;
    std::vector<Text>& elements = scratch.list();
    elements.assign(std::make_move_iterator(room.at(0)), std::make_move_iterator(room.at(room.n)));
    return ListElements<Text>::finish(r, elements, room.n, out);
  }
};

// A list of unsigned integers. Compact lists of short ones are read into room on the
// stack; at anything else the general way takes over after the elements read so far.
template <class E>
requires std::same_as<E, std::uint8_t> || std::same_as<E, std::uint32_t> || std::same_as<E, std::uint64_t>
struct ValueKind<std::vector<E>> {
  static constexpr std::size_t kRoom = 64;

  static bool read(Reader& __restrict r, std::vector<E>& out) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c != '[') return r.fail_invalid_type("a sequence");
    if (!r.open()) return false;
    E room[kRoom];
    std::size_t n = 0;
    std::uint64_t v;
    if (r.take_list_unsigned(false, std::numeric_limits<E>::max(), v)) {
      do room[n++] = static_cast<E>(v);
      while (n < kRoom && r.take_list_unsigned(true, std::numeric_limits<E>::max(), v));
    }
    if (r.next_is(']')) {
      r.close();
      if (!r.end_seq()) return false;
      out.assign(room, room + n);
      return true;
    }
    ListScratch<E> scratch;
    std::vector<E>& elements = scratch.list();
    elements.assign(room, room + n);
    return ListElements<E>::finish(r, elements, n, out);
  }
};

// A pair: a JSON array of exactly two elements.
template <class A, class B>
struct ValueKind<std::pair<A, B>> {
  static constexpr std::string_view kExpected = "a tuple of size 2";

  template <class V>
  static bool element(Reader& r, bool& first, std::size_t i, V& out) {
    const Reader::Step step = r.next_element(first);
    if (step == Reader::Step::Fail) return false;
    if (step == Reader::Step::End) {
      r.consume_close();
      return r.fail_invalid_length(i, kExpected);
    }
    if (ValueKind<V>::read(r, out)) return true;
    r.push_index(i);
    return false;
  }

  static bool read(Reader& r, std::pair<A, B>& out) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c != '[') return r.fail_invalid_type(kExpected);
    if (!r.open()) return false;
    bool first = true;
    if (!element(r, first, 0, out.first) || !element(r, first, 1, out.second)) return false;
    r.close();
    return r.end_seq();
  }
};

// An optional nested record: `null` means none.
template <class R>
struct ValueKind<std::optional<R>> {
  static bool read(Reader& r, std::optional<R>& out) {
    bool is_null;
    if (!r.read_null_if_due(is_null)) return false;
    if (is_null) {
      out.reset();
      return true;
    }
    return ValueKind<R>::read(r, out.emplace());
  }
};

// A key's bytes as two words: for up to 16 bytes, together with the length, exactly the key.
// Keys of 8 bytes or more give their first and last eight bytes (overlapping when shorter
// than 16), keys of 4 to 7 their first and last four, shorter keys their bytes one by one.
// No byte outside the key is read.
struct KeyWords {
  std::uint64_t a = 0, b = 0;

  static constexpr std::uint64_t le(const char* p, std::size_t n) noexcept {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    return v;
  }
  [[gnu::always_inline]] static constexpr KeyWords of(const char* p, std::size_t n) noexcept {
    static_assert(std::endian::native == std::endian::little);
    if (std::is_constant_evaluated()) {
      if (n >= 8) return {le(p, 8), le(p + n - 8, 8)};
      if (n >= 4) return {le(p, 4), le(p + n - 4, 4)};
      return {n == 0 ? 0 : le(p, 1) | le(p + n / 2, 1) << 8 | le(p + n - 1, 1) << 16, 0};
    }
    if (n >= 8) {
      std::uint64_t x, y;
      std::memcpy(&x, p, 8);
      std::memcpy(&y, p + n - 8, 8);
      return {x, y};
    }
    if (n >= 4) {
      std::uint32_t x, y;
      std::memcpy(&x, p, 4);
      std::memcpy(&y, p + n - 4, 4);
      return {x, y};
    }
    if (n == 0) return {0, 0};
    auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    return {byte(p[0]) | byte(p[n / 2]) << 8 | byte(p[n - 1]) << 16, 0};
  }
};

// The declared keys of a record, found from a key read from the text with one table look-up
// and one comparison: a hash of the key's length and words, with multipliers chosen at
// compile time so that no two declared keys share a slot.
template <std::size_t N>
struct KeyIndex {
  static constexpr std::size_t kMaxKey = 63;
  static constexpr unsigned kMaxBits = 8;
  std::array<std::string_view, N> keys{};
  std::array<KeyWords, N> words{};
  std::uint64_t mul = 0;
  unsigned shift = 64;
  bool hashed = false;
  std::array<std::uint8_t, std::size_t{1} << kMaxBits> slot_field{};  // field position + 1, or 0

  static constexpr unsigned hash(const KeyWords& w, std::size_t n, std::uint64_t mul, unsigned shift) noexcept {
    return static_cast<unsigned>(((w.a ^ (w.b * 0x9e3779b97f4a7c15ull) ^ n) * mul) >> shift);
  }

  constexpr bool try_hash(std::uint64_t m, unsigned bits) {
    std::uint64_t used[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < N; ++i) {
      const unsigned h = hash(words[i], keys[i].size(), m, 64 - bits);
      const std::uint64_t bit = std::uint64_t{1} << (h & 63);
      if (used[h >> 6] & bit) return false;
      used[h >> 6] |= bit;
    }
    mul = m;
    shift = 64 - bits;
    for (std::size_t i = 0; i < N; ++i)
      slot_field[hash(words[i], keys[i].size(), mul, shift)] = static_cast<std::uint8_t>(i + 1);
    return true;
  }

  constexpr explicit KeyIndex(const std::array<std::string_view, N>& k) : keys(k) {
    for (std::size_t i = 0; i < N; ++i) words[i] = KeyWords::of(keys[i].data(), keys[i].size());
    // Four slots per key at least: a few tries find a multiplier that separates them.
    unsigned bits = 3;
    while ((std::size_t{1} << bits) < 4 * N && bits < kMaxBits) ++bits;
    std::uint64_t m = 0xff51afd7ed558ccdull;
    for (; bits <= kMaxBits && !hashed; ++bits)
      for (int tries = 0; tries < 256 && !hashed; ++tries, m = m * 6364136223846793005ull + 1442695040888963407ull)
        hashed = try_hash(m | 1, bits);
  }

  // Position of the field whose key is `key`, or -1.
  [[gnu::always_inline]] int find(std::string_view key) const noexcept {
    const std::size_t n = key.size();
    const KeyWords w = KeyWords::of(key.data(), n);
    if (hashed) {
      const int i = slot_field[hash(w, n, mul, shift)] - 1;
      if (i < 0 || !same(static_cast<std::size_t>(i), w, key)) return -1;
      return i;
    }
    for (std::size_t i = 0; i < N; ++i)
      if (same(i, w, key)) return static_cast<int>(i);
    return -1;
  }

 private:
  [[gnu::always_inline]] bool same(std::size_t i, const KeyWords& w, std::string_view key) const noexcept {
    if (keys[i].size() != key.size() || words[i].a != w.a || words[i].b != w.b) return false;
    // Beyond 16 bytes the words leave the middle out.
    return key.size() <= 16 || std::memcmp(keys[i].data() + 8, key.data() + 8, key.size() - 16) == 0;
  }
};

// The tables of a record type, built at compile time from its schema.
template <JsonRecord T>
struct RecordTables {
  static constexpr auto schema = T::json_schema();
  static constexpr std::size_t N = std::tuple_size_v<decltype(schema.fields)>;
  static_assert(N > 0 && N <= 64, "a record has 1 to 64 fields");

  using DefaultFn = void (*)(T&);

  template <std::size_t I>
  QOVI_JSON_INLINE static bool read_field(Reader& r, T& obj) {
    constexpr const auto& f = std::get<I>(schema.fields);
    using M = typename std::remove_cvref_t<decltype(f)>::Value;
    return ValueKind<M>::read(r, obj.*(f.member));
  }

  // Reads field i; each field's reader is inlined here, chosen by a switch rather than
  // called through a table.
  QOVI_JSON_INLINE static bool read_field_at(std::size_t i, Reader& r, T& obj) {
    return read_field_in(i, r, obj, std::make_index_sequence<N>{});
  }
  template <std::size_t... I>
  QOVI_JSON_INLINE static bool read_field_in(std::size_t i, Reader& r, T& obj, std::index_sequence<I...>) {
    bool ok = false;
    (void)((i == I && ((ok = read_field<I>(r, obj)), true)) || ...);
    return ok;
  }

  template <std::size_t I>
  static void apply_default(T& obj) {
    constexpr const auto& f = std::get<I>(schema.fields);
    using M = typename std::remove_cvref_t<decltype(f)>::Value;
    obj.*(f.member) = f.make_default != nullptr ? f.make_default() : M{};
  }

  template <std::size_t... I>
  static constexpr auto make(std::index_sequence<I...>) {
    struct Built {
      std::array<std::string_view, N> keys;
      std::array<Absent, N> absent;
      std::array<DefaultFn, N> defaults;
    };
    return Built{{std::get<I>(schema.fields).key...}, {std::get<I>(schema.fields).absent...}, {&apply_default<I>...}};
  }

  static constexpr auto built = make(std::make_index_sequence<N>{});
  static constexpr KeyIndex<N> index{built.keys};
  static constexpr std::array<KeyPattern, N> make_patterns() {
    std::array<KeyPattern, N> p{};
    for (std::size_t i = 0; i < N; ++i) p[i] = KeyPattern::of(built.keys[i]);
    return p;
  }
  static constexpr std::array<KeyPattern, N> patterns = make_patterns();
  static constexpr std::array<MemberPattern, N> make_members() {
    std::array<MemberPattern, N> m{};
    for (std::size_t i = 0; i < N; ++i) m[i] = MemberPattern::of(built.keys[i]);
    return m;
  }
  static constexpr std::array<MemberPattern, N> members = make_members();

  static constexpr bool keys_fit() {
    for (std::size_t i = 0; i < N; ++i) {
      if (built.keys[i].size() > KeyIndex<N>::kMaxKey) return false;
      for (std::size_t j = i + 1; j < N; ++j)
        if (built.keys[i] == built.keys[j]) return false;
    }
    return true;
  }
  static_assert(keys_fit(), "keys are unique and at most 63 bytes");
};

template <JsonRecord T>
struct ValueKind<T> {
  using Tables = RecordTables<T>;
  static constexpr std::size_t N = Tables::N;

  // For each field (and N: the start of an object), the field that followed it in the last
  // object read on any thread. Only a guess to try first: a wrong one costs one comparison.
  static inline std::array<std::atomic<std::uint8_t>, N + 1> next_field_{};

  static bool read(Reader& r, T& obj) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c == '{') {
      if (!r.open()) return false;
      return read_object(r, obj);
    }
    if (c == '[') {
      if (!r.open()) return false;
      return read_array(r, obj);
    }
    return r.fail_invalid_type("struct ", Tables::schema.name);
  }

  // Field I in compact text, when its member is the one due: 1 when it was read, 0 when
  // the member due is something else (nothing consumed), -1 on a fault. Each field has its
  // own copy, so the key's pattern and length are constants and the cursor's next place
  // does not wait on a table.
  template <std::size_t I>
  QOVI_JSON_INLINE static int read_compact_member(Reader& r, bool& first, std::uint64_t& seen, T& obj) {
    constexpr const MemberPattern& m = Tables::members[I];
    if constexpr (m.want == 0) {
      return 0;
    } else {
      if (!r.at_member(first, m)) return 0;
      constexpr std::uint64_t bit = std::uint64_t{1} << I;
      if (seen & bit) {
        r.consume_if_next('}');
        r.fail_duplicate_field(Tables::built.keys[I]);
        return -1;
      }
      seen |= bit;
      r.consume_known_colon();
      if (Tables::template read_field<I>(r, obj)) return 1;
      r.push_key(Tables::built.keys[I]);
      return -1;
    }
  }

  // The same for field `i`, chosen by a switch; `read` becomes i when it was read.
  template <std::size_t... I>
  QOVI_JSON_INLINE static int read_compact_member_at(std::size_t i, Reader& r, bool& first, std::uint64_t& seen, T& obj,
                                                     std::size_t& read, std::index_sequence<I...>) {
    int got = 0;
    (void)((i == I && ((got = read_compact_member<I>(r, first, seen, obj)), (got > 0 && (read = I)), true)) || ...);
    return got;
  }

  // Members in any order; undeclared keys skipped; at `}` the absent fields are examined
  // in declaration order.
  static bool read_object(Reader& __restrict r, T& obj) {
    std::uint64_t seen = 0;
    bool first = true;
    std::size_t prev = N;  // the field read last (N: none yet)
    for (;;) {
      // Members tend to come in the same order in every object of a document: the field
      // that followed `prev` last time is tried first, in compact text with its comma and
      // colon in one comparison.
      const std::size_t likely = next_field_[prev].load(std::memory_order_relaxed);
      const int compact = read_compact_member_at(likely, r, first, seen, obj, prev, std::make_index_sequence<N>{});
      if (compact > 0) continue;
      if (compact < 0) return false;
      std::size_t i = likely;
      std::string_view key;
      bool matched = false;
      const Reader::Step step = r.next_key(first, key, Tables::patterns[likely], matched);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      if (!matched) {
        const int found = Tables::index.find(key);
        if (found < 0) {
          if (!r.colon()) return false;
          if (!r.skip_value()) {
            r.push_key(key);  // skipping leaves the key's text in place
            return false;
          }
          continue;
        }
        i = static_cast<std::size_t>(found);
        next_field_[prev].store(static_cast<std::uint8_t>(i), std::memory_order_relaxed);
      }
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (seen & bit) {
        r.consume_if_next('}');
        return r.fail_duplicate_field(Tables::built.keys[i]);
      }
      seen |= bit;
      if (!r.colon()) return false;
      if (!Tables::read_field_at(i, r, obj)) {
        r.push_key(Tables::built.keys[i]);
        return false;
      }
      prev = i;
    }
    for (std::size_t i = 0; i < N; ++i) {
      if (seen & (std::uint64_t{1} << i)) continue;
      switch (Tables::built.absent[i]) {
        case Absent::Default: Tables::built.defaults[i](obj); break;
        case Absent::Optional: break;
        case Absent::Required: r.consume_close(); return r.fail_missing_field(Tables::built.keys[i]);
      }
    }
    r.consume_close();
    r.close();
    return true;
  }

  // Element i is the field at declaration position i.
  static bool read_array(Reader& __restrict r, T& obj) {
    bool first = true;
    std::size_t i = 0;
    for (; i < N; ++i) {
      const Reader::Step step = r.next_element(first);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      if (!Tables::read_field_at(i, r, obj)) {
        r.push_index(i);
        return false;
      }
    }
    for (; i < N; ++i) {
      if (Tables::built.absent[i] == Absent::Default) {
        Tables::built.defaults[i](obj);
        continue;
      }
      r.consume_close();
      return fail_length(r, i);
    }
    r.close();
    return r.end_seq();
  }

  static bool fail_length(Reader& r, std::size_t i) {
    std::string expected = "struct ";
    expected += Tables::schema.name;
    expected += " with " + std::to_string(N) + " elements";
    return r.fail_invalid_length(i, expected);
  }
};

// The outcome of a read: the complete value, or one error value and nothing else.
template <class T>
class [[nodiscard]] ReadResult {
 public:
  ReadResult(T value) : v_(std::in_place_index<0>, std::move(value)) {}      // NOLINT: implicit by design
  ReadResult(Error error) : v_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit by design

  bool ok() const noexcept { return v_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  const Error& error() const& { return std::get<1>(v_); }
  Error&& error() && { return std::get<1>(std::move(v_)); }

  // Replaces whatever was read so far by the error: nothing partial remains.
  void fail(Error error) { v_.template emplace<1>(std::move(error)); }

 private:
  std::variant<T, Error> v_;
};

// Reads one value from `pos` (leading whitespace skipped) and, on success, moves `pos`
// just after it. What may follow is the caller's rule.
template <class T>
ReadResult<T> read_value(std::string_view text, std::size_t& pos) {
  Reader r(text, pos);
  ReadResult<T> result{T{}};  // read in place
  if (ValueKind<T>::read(r, result.value())) {
    pos = r.offset();
  } else {
    result.fail(r.take_error());
  }
  return result;
}

// Reads a whole document: one value with nothing but whitespace around it.
template <class T>
ReadResult<T> from_json(std::string_view text) {
  Reader r(text);
  ReadResult<T> result{T{}};  // read in place
  if (!ValueKind<T>::read(r, result.value()) || !r.finish()) result.fail(r.take_error());
  return result;
}

}  // namespace qovi_demo::json_types
