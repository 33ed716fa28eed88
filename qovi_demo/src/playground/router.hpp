// The path router: literal segments, `:name` (exactly one segment) and `*name` (the rest of
// the path, one or more characters, slashes included); one handler per method and path;
// a GET route also answers HEAD. Paths match exactly as written: no trailing-slash
// redirect, no case folding. Built once at start-up and only read afterwards.
//
//   Router r;
//   r.get("/fonts/:filename", serve_font);
//   auto found = r.find(Method::Get, "/fonts/a.woff2");
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_demo/src/playground/http.hpp"
#include "qovi_demo/src/playground/reply.hpp"

namespace qovi_demo::playground {

// Largest request body that a route reads: 2 MiB.
inline constexpr std::size_t kBodyLimit = 2 * 1024 * 1024;

// The captured segments of a match, percent-decoded, in pattern order.
class Params {
 public:
  void add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }
  // The value of `name`; empty when the pattern has no such capture.
  std::string_view get(std::string_view name) const noexcept;

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

using Handler = std::function<Reply(Request&, const Params&)>;

// What a route reads of the request body.
enum class BodyKind : std::uint8_t {
  None,  // the body is not read
  Raw,   // read whole, up to the body limit
  Json,  // as Raw, after the content type was found to be JSON
};

struct Route {
  Method method = Method::Get;
  std::string pattern;
  BodyKind body = BodyKind::None;
  Handler handler;
};

struct Match {
  const Route* route = nullptr;
  Params params;
};

class Router {
 public:
  void get(std::string pattern, Handler h) { add(Method::Get, std::move(pattern), BodyKind::None, std::move(h)); }
  void post(std::string pattern, BodyKind body, Handler h) {
    add(Method::Post, std::move(pattern), body, std::move(h));
  }
  void add(Method method, std::string pattern, BodyKind body, Handler h);

  // The route for `method` and `path` (without query) with its captures, or the answer of
  // the router itself: 404 when no pattern matches, 405 with `Allow` when the path matches
  // but not the method, 400 when a capture does not decode to UTF-8.
  std::variant<Match, Response> find(Method method, std::string_view path) const;

  // The whole way of an in-memory request: route, content-type check, body limit, handler.
  // The server follows the same steps around its socket reads.
  Reply dispatch(Request& request) const;

  const std::vector<Route>& routes() const noexcept { return routes_; }

 private:
  std::vector<Route> routes_;
};

// Answers of the request-body steps, shared by the router and the server.
// A body over the limit: 413.
Response body_too_large();
// A body that could not be read: 400 with the transport's description.
Response body_read_failed(std::string_view description);
// Before the body of a JSON route is read: 415 unless the content type is JSON.
std::optional<Response> check_content_type(const Route& route, const Request& request);

// Percent-decodes a captured segment: %XX becomes the byte, a malformed escape stays as it
// is, a plus sign stays a plus sign.
std::string percent_decode(std::string_view text);

}  // namespace qovi_demo::playground
