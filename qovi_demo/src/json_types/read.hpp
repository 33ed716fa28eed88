// Typed reading: every field kind, records in object and array form, and the entry
// points that turn a JSON text into a record or one error value.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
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
  static bool read(Reader& r, Text& out) { return r.read_text(out); }
};

template <>
struct ValueKind<bool> {
  static bool read(Reader& r, bool& out) { return r.read_bool(out); }
};

template <class U, std::uint64_t Max>
struct UnsignedKind {
  static bool read(Reader& r, U& out, std::string_view expected) {
    std::uint64_t v;
    if (!r.read_unsigned(v, Max, expected)) return false;
    out = static_cast<U>(v);
    return true;
  }
};

template <>
struct ValueKind<std::uint8_t> {
  static bool read(Reader& r, std::uint8_t& out) { return UnsignedKind<std::uint8_t, 0xff>::read(r, out, "u8"); }
};

template <>
struct ValueKind<std::uint32_t> {
  static bool read(Reader& r, std::uint32_t& out) {
    return UnsignedKind<std::uint32_t, 0xffffffffu>::read(r, out, "u32");
  }
};

// Positions and indexes: the full 64-bit range.
template <>
struct ValueKind<std::uint64_t> {
  static bool read(Reader& r, std::uint64_t& out) {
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

// A list: a JSON array of any length, each element read by its own kind.
template <class E>
struct ValueKind<std::vector<E>> {
  static bool read(Reader& r, std::vector<E>& out) {
    int c;
    if (!r.peek_value(c)) return false;
    if (c != '[') return r.fail_invalid_type("a sequence");
    if (!r.open()) return false;
    ListScratch<E> scratch;
    std::vector<E>& elements = scratch.list();
    bool first = true;
    for (std::size_t i = 0;; ++i) {
      const Reader::Step step = r.next_element(first);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      if (!ValueKind<E>::read(r, elements.emplace_back())) {
        r.push_index(i);
        return false;
      }
    }
    r.close();
    if (!r.end_seq()) return false;
    out.clear();
    out.reserve(elements.size());
    std::move(elements.begin(), elements.end(), std::back_inserter(out));
    return true;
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

// Keys of a record grouped by length, so that a key read from the text is compared
// byte for byte only with the declared keys of its length.
template <std::size_t N>
struct KeyIndex {
  static constexpr std::size_t kMaxKey = 63;
  std::array<std::string_view, N> keys{};
  std::array<std::uint8_t, N> by_length{};               // field positions ordered by key length
  std::array<std::uint8_t, kMaxKey + 2> first_of_len{};  // start in by_length for each length

  constexpr explicit KeyIndex(const std::array<std::string_view, N>& k) : keys(k) {
    std::size_t at = 0;
    for (std::size_t len = 0; len <= kMaxKey; ++len) {
      first_of_len[len] = static_cast<std::uint8_t>(at);
      for (std::size_t i = 0; i < N; ++i)
        if (keys[i].size() == len) by_length[at++] = static_cast<std::uint8_t>(i);
    }
    first_of_len[kMaxKey + 1] = static_cast<std::uint8_t>(at);
  }

  // Keys are short: compare them in place, eight bytes at a time, without a library call.
  static bool same_bytes(const char* a, const char* b, std::size_t n) noexcept {
    for (; n >= 8; n -= 8, a += 8, b += 8) {
      std::uint64_t x, y;
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      if (x != y) return false;
    }
    for (; n > 0; --n)
      if (*a++ != *b++) return false;
    return true;
  }

  // Position of the field whose key is `key`, or -1.
  int find(std::string_view key) const noexcept {
    if (key.size() > kMaxKey) return -1;
    for (std::size_t j = first_of_len[key.size()]; j < first_of_len[key.size() + 1]; ++j) {
      const std::size_t i = by_length[j];
      if (same_bytes(keys[i].data(), key.data(), key.size())) return static_cast<int>(i);
    }
    return -1;
  }
};

// The tables of a record type, built at compile time from its schema.
template <JsonRecord T>
struct RecordTables {
  static constexpr auto schema = T::json_schema();
  static constexpr std::size_t N = std::tuple_size_v<decltype(schema.fields)>;
  static_assert(N > 0 && N <= 64, "a record has 1 to 64 fields");

  using ReadFn = bool (*)(Reader&, T&);
  using DefaultFn = void (*)(T&);

  template <std::size_t I>
  static bool read_field(Reader& r, T& obj) {
    constexpr const auto& f = std::get<I>(schema.fields);
    using M = typename std::remove_cvref_t<decltype(f)>::Value;
    return ValueKind<M>::read(r, obj.*(f.member));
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
      std::array<ReadFn, N> readers;
      std::array<DefaultFn, N> defaults;
    };
    return Built{{std::get<I>(schema.fields).key...},
                 {std::get<I>(schema.fields).absent...},
                 {&read_field<I>...},
                 {&apply_default<I>...}};
  }

  static constexpr auto built = make(std::make_index_sequence<N>{});
  static constexpr KeyIndex<N> index{built.keys};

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

  // Members in any order; undeclared keys skipped; at `}` the absent fields are examined
  // in declaration order.
  static bool read_object(Reader& r, T& obj) {
    std::uint64_t seen = 0;
    bool first = true;
    for (;;) {
      std::string_view key;
      const Reader::Step step = r.next_key(first, key);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      const int i = Tables::index.find(key);
      if (i < 0) {
        if (!r.colon()) return false;
        if (!r.skip_value()) {
          r.push_key(key);  // skipping leaves the key's text in place
          return false;
        }
        continue;
      }
      const std::uint64_t bit = std::uint64_t{1} << i;
      const std::string_view declared = Tables::built.keys[static_cast<std::size_t>(i)];
      if (seen & bit) {
        r.consume_if_next('}');
        return r.fail_duplicate_field(declared);
      }
      seen |= bit;
      if (!r.colon()) return false;
      if (!Tables::built.readers[static_cast<std::size_t>(i)](r, obj)) {
        r.push_key(declared);
        return false;
      }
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
  static bool read_array(Reader& r, T& obj) {
    bool first = true;
    std::size_t i = 0;
    for (; i < N; ++i) {
      const Reader::Step step = r.next_element(first);
      if (step == Reader::Step::Fail) return false;
      if (step == Reader::Step::End) break;
      if (!Tables::built.readers[i](r, obj)) {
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
