// The server's plain HTTP types: a request as the router and handlers see it, and the
// response they build. No network library appears here, so handlers and their tests
// compile without one.
#pragma once

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_demo::playground {

enum class Method : std::uint8_t { Get, Head, Post, Put, Delete, Patch, Options, Other };

Method method_from_text(std::string_view text) noexcept;

// Header names compared without regard to ASCII letter case.
bool header_name_equal(std::string_view a, std::string_view b) noexcept;

// A header as a message holds it: views into the message's own text.
using Header = std::pair<std::string_view, std::string_view>;

// The headers of a message in arrival order; a name may repeat. Their texts are copied in
// and kept in room inside the object while they fit (an answer's or a usual request's
// headers do), so that adding them allocates nothing; `clear` keeps whatever room there is.
class Headers {
 public:
  class Iterator;
  class List;

  void add(std::string_view name, std::string_view value);
  // No headers; the room stays for the next ones.
  void clear() noexcept {
    text_.clear();
    spans_.clear();
  }
  // The first value of `name`, if the message carries it.
  std::optional<std::string_view> find(std::string_view name) const noexcept;
  List items() const noexcept;
  std::size_t size() const noexcept { return spans_.size(); }
  bool empty() const noexcept { return spans_.empty(); }

 private:
  struct Span {
    std::uint32_t at;  // where the name starts in `text_`; the value follows it
    std::uint32_t name_size;
    std::uint32_t value_size;
  };
  Header at(std::size_t i) const noexcept {
    const Span& s = spans_[i];
    return {std::string_view(text_.data() + s.at, s.name_size),
            std::string_view(text_.data() + s.at + s.name_size, s.value_size)};
  }

  boost::container::small_vector<char, 160> text_;
  boost::container::small_vector<Span, 6> spans_;
};

// The headers in order, as `Header` values.
class Headers::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Header;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Header;

  Iterator() = default;
  Iterator(const Headers* headers, std::size_t i) : headers_(headers), i_(i) {}
  Header operator*() const noexcept { return headers_->at(i_); }
  Iterator& operator++() noexcept {
    ++i_;
    return *this;
  }
  Iterator operator++(int) noexcept { return Iterator(headers_, i_++); }
  bool operator==(const Iterator& other) const noexcept { return i_ == other.i_; }

 private:
  const Headers* headers_ = nullptr;
  std::size_t i_ = 0;
};

class Headers::List {
 public:
  using value_type = Header;
  using iterator = Iterator;
  using const_iterator = Iterator;

  explicit List(const Headers& headers) : headers_(&headers) {}
  Iterator begin() const noexcept { return {headers_, 0}; }
  Iterator end() const noexcept { return {headers_, headers_->size()}; }
  std::size_t size() const noexcept { return headers_->size(); }

 private:
  const Headers* headers_;
};

inline Headers::List Headers::items() const noexcept { return List(*this); }

struct Request {
  Method method = Method::Get;
  std::string target;  // path and query as sent ("/showcase/airbnb?x=1")
  Headers headers;
  std::string body;

  // The target without its query.
  std::string_view path() const noexcept;
  // An empty request whose texts keep their room, for the next one read on a connection;
  // the room of a body over `kKeptBodyRoom` is given back, so that an idle connection does
  // not hold on to a large body.
  void clear() noexcept;
  static constexpr std::size_t kKeptBodyRoom = 64 * 1024;
};

// A response body: an owned string, a rendered page buffer (handed over without a copy)
// or constant bytes of the program.
class Body {
 public:
  Body() = default;
  Body(std::string text) : v_(std::move(text)) {}                   // NOLINT: implicit by design
  Body(qovi_core::shared::ByteBuf bytes) : v_(std::move(bytes)) {}  // NOLINT: implicit by design
  Body(const char* text) : v_(std::string(text)) {}                 // NOLINT: implicit by design
  static Body constant(std::string_view bytes) {
    Body b;
    b.v_ = bytes;
    return b;
  }
  // Bytes that stay valid only until this thread renders again (a page left in the
  // thread's writer): the server sends them before anything else runs on the thread and
  // copies what the socket does not take at once.
  static Body transient(std::string_view bytes) {
    Body b;
    b.v_ = Transient{bytes};
    return b;
  }

  std::string_view view() const noexcept;
  std::size_t size() const noexcept { return view().size(); }
  bool is_transient() const noexcept { return std::holds_alternative<Transient>(v_); }

 private:
  struct Transient {
    std::string_view bytes;
  };
  std::variant<std::string, qovi_core::shared::ByteBuf, std::string_view, Transient> v_;
};

struct Response {
  int status = 200;
  Headers headers;  // in the order they are sent
  Body body;

  // The first value of `name`, if set.
  std::optional<std::string_view> header(std::string_view name) const noexcept { return headers.find(name); }
};

inline constexpr std::string_view kTextPlain = "text/plain; charset=utf-8";
inline constexpr std::string_view kTextHtml = "text/html; charset=utf-8";
inline constexpr std::string_view kApplicationJson = "application/json";

// A response with one content-type header.
Response respond(int status, std::string_view content_type, Body body);
// A short plain-text answer ("Not found", "Forbidden", "Server not ready").
Response plain_text(int status, std::string_view text);

// The standard reason phrase of a status ("Not Found"); empty for unknown codes.
std::string_view reason_phrase(int status) noexcept;

}  // namespace qovi_demo::playground
