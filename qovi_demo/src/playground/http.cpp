/*
 * Turns method names into enum values, stores and looks up header fields, resets requests for
 * reuse and builds responses. Header lookup goes through the ASCII case-insensitive comparison
 * here, and plain-text responses go through the general builder, which sets the content type
 * before moving the body in.
 */
#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {

// The match is exact and case-sensitive: "get" gives Other, as does an empty text.
Method method_from_text(std::string_view text) noexcept {
  if (text == "GET") return Method::Get;
  if (text == "HEAD") return Method::Head;
  if (text == "POST") return Method::Post;
  if (text == "PUT") return Method::Put;
  if (text == "DELETE") return Method::Delete;
  if (text == "PATCH") return Method::Patch;
  if (text == "OPTIONS") return Method::Options;
  return Method::Other;
}

bool header_name_equal(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only ASCII capitals are folded, whatever the locale: 'A' (65) plus 32 is 'a' (97).
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + ('a' - 'A'));
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + ('a' - 'A'));
    if (x != y) return false;
  }
  return true;
}

void Headers::add(std::string_view name, std::string_view value) {
  // The headers of a message are limited to a few KiB, far below the offsets' range.
  const auto at = static_cast<std::uint32_t>(text_.size());
  text_.insert(text_.end(), name.begin(), name.end());
  text_.insert(text_.end(), value.begin(), value.end());
  // Spans hold offsets, not pointers, so they stay right when text_ grows. In empty headers,
  // "content-type" with "text/html" gives {0, 12, 9}, and the next name starts at 21.
  spans_.push_back(Span{at, static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(value.size())});
}

std::optional<std::string_view> Headers::find(std::string_view name) const noexcept {
  // Since add() never replaces a field, a name can occur twice; the first one that items() yields
  // wins.
  for (const auto [n, v] : items())
    if (header_name_equal(n, name)) return v;
  return std::nullopt;
}

std::string_view Request::path() const noexcept {
  const std::string_view t = target;
  // Without a '?', find gives npos and substr keeps the whole target; "/a?b=1" gives "/a".
  return t.substr(0, t.find('?'));
}

void Request::clear() noexcept {
  method = Method::Get;
  target.clear();
  headers.clear();
  // clear() alone would keep the capacity, so one large body would hold its memory across reuse;
  // the swap releases it.
  if (body.capacity() > kKeptBodyRoom)
    std::string().swap(body);
  else
    body.clear();
}

std::string_view Body::view() const noexcept {
  struct Visit {
    // Taken by reference: a by-value parameter would leave the returned view dangling.
    std::string_view operator()(const std::string& s) const noexcept { return s; }
    std::string_view operator()(const qovi_core::shared::ByteBuf& b) const noexcept { return b.view(); }
    std::string_view operator()(std::string_view s) const noexcept { return s; }
    std::string_view operator()(const Transient& t) const noexcept { return t.bytes; }
  };
  return std::visit(Visit{}, v_);
}

Response respond(int status, std::string_view content_type, Body body) {
  Response r;
  r.status = status;
  r.headers.add("content-type", content_type);
  r.body = std::move(body);
  return r;
}

// The copy lets the response outlive the caller's text.
Response plain_text(int status, std::string_view text) { return respond(status, kTextPlain, std::string(text)); }

std::string_view reason_phrase(int status) noexcept {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return {};
  }
}

}  // namespace qovi_demo::playground
