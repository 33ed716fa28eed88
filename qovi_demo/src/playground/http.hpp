// The server's plain HTTP types: a request as the router and handlers see it, and the
// response they build. No network library appears here, so handlers and their tests
// compile without one.
#pragma once

#include <cstdint>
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

using Header = std::pair<std::string, std::string>;

// The headers of a message in arrival order; a name may repeat.
class Headers {
 public:
  void add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }
  // Room for `count` headers, so that adding them allocates once.
  void reserve(std::size_t count) { items_.reserve(count); }
  // The first value of `name`, if the message carries it.
  std::optional<std::string_view> find(std::string_view name) const noexcept;
  const std::vector<Header>& items() const noexcept { return items_; }
  bool empty() const noexcept { return items_.empty(); }

 private:
  std::vector<Header> items_;
};

struct Request {
  Method method = Method::Get;
  std::string target;  // path and query as sent ("/showcase/airbnb?x=1")
  Headers headers;
  std::string body;

  // The target without its query.
  std::string_view path() const noexcept;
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
