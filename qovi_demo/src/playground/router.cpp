/*
 * Chooses the route for a request's method and path, and answers by itself when none can be used.
 * `Router::dispatch` calls `find`, which tries `match_pattern` on the routes in turn, keeps the
 * tightest pattern and only then decodes its captures into `Params`. Refusals for content type and
 * body size come next, and the handler runs last. The route table is the only lasting state, and
 * lookups do not change it.
 */
#include "qovi_demo/src/playground/router.hpp"

#include <algorithm>

#include "qovi_core/src/shared/utf8.hpp"
#include "qovi_demo/src/playground/json_body.hpp"

namespace qovi_demo::playground {
namespace {

// Matches `path` against `pattern`; on success fills the raw captures and the pattern's
// rank for choosing among several matches: a digit a segment, lower binding tighter (a
// literal beats a capture, a capture beats the rest of the path). Walks both texts once,
// allocating nothing for a pattern without captures.
bool match_pattern(std::string_view pattern, std::string_view path,
                   std::vector<std::pair<std::string_view, std::string_view>>& captures, std::string& rank) {
  captures.clear();
  rank.clear();
  // A path without a leading slash, such as "*", can only match a pattern of identical text.
  if (pattern == "/" || path.empty() || path[0] != '/') return pattern == path;
  std::size_t at = 1;    // in the path
  std::size_t from = 1;  // in the pattern, which starts with '/'
  for (;;) {
    std::size_t stop = pattern.find('/', from);
    if (stop == std::string_view::npos) stop = pattern.size();
    const std::string_view segment = pattern.substr(from, stop - from);
    const bool last = stop == pattern.size();
    if (at > path.size()) return false;  // the path ended before the pattern
    if (!segment.empty() && segment[0] == '*') {
      // Takes the rest of the path, slashes included, and ends the match, so nothing after a `*`
      // segment in a pattern is looked at.
      const std::string_view rest = path.substr(at);
      if (rest.empty()) return false;
      captures.emplace_back(segment.substr(1), rest);
      rank.push_back('2');
      return true;
    }
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view seg = path.substr(at, end - at);
    if (!segment.empty() && segment[0] == ':') {
      if (seg.empty()) return false;
      captures.emplace_back(segment.substr(1), seg);
      rank.push_back('1');
    } else {
      if (seg != segment) return false;
      rank.push_back('0');
    }
    // For "/fonts/:filename" and "/fonts/a.woff2", the first round ends at 6 and the next starts
    // at 7, giving rank "01".
    at = end + 1;
    if (end == path.size()) return last;
    if (last) return false;  // the path goes on after the pattern
    from = stop + 1;
  }
}

int hex_value(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool valid_utf8(std::string_view s) noexcept {
  for (std::size_t i = 0; i < s.size();) {
    // A length of 0 is taken as malformed text; going on with it would also leave `i` where it is
    // forever.
    const std::size_t n = qovi_core::shared::decode_utf8(s, i).length;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string allow_text(const std::vector<Method>& methods) {
  std::string out;
  auto append = [&](std::string_view m) {
    // A substring test is enough to drop duplicates, because no method name here is contained in
    // another.
    if (out.find(m) != std::string::npos) return;
    if (!out.empty()) out += ',';
    out += m;
  };
  for (Method m : methods) {
    switch (m) {
      case Method::Get:
        append("GET");
        append("HEAD");
        break;
      case Method::Head: append("HEAD"); break;
      case Method::Post: append("POST"); break;
      case Method::Put: append("PUT"); break;
      case Method::Delete: append("DELETE"); break;
      case Method::Patch: append("PATCH"); break;
      case Method::Options: append("OPTIONS"); break;
      case Method::Other: break;
    }
  }
  return out;
}

bool method_fits(Method route, Method request) noexcept {
  return route == request || (route == Method::Get && request == Method::Head);
}

}  // namespace

std::string_view Params::get(std::string_view name) const noexcept {
  for (const auto& [n, v] : items_)
    if (n == name) return v;
  return {};
}

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      // Decoded once and not scanned again: "%2541" becomes "%41", not "A".
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void Router::add(Method method, std::string pattern, BodyKind body, Handler h) {
  // May move the stored routes, so a `Match` found earlier must not be used after this.
  routes_.push_back(Route{method, std::move(pattern), body, std::move(h)});
}

std::variant<Match, Response> Router::find(Method method, std::string_view path) const {
  std::vector<std::pair<std::string_view, std::string_view>> captures, best_captures;
  std::string rank, best_rank;  // a few digits: kept in the strings themselves
  const Route* best = nullptr;
  std::string_view best_pattern;
  bool path_matched = false;
  // The tightest pattern wins; among routes of that one pattern, the method decides.
  for (const Route& r : routes_) {
    if (!match_pattern(r.pattern, path, captures, rank)) continue;
    if (path_matched && r.pattern != best_pattern) {
      // Ranks compare as text, so the leftmost difference decides: "01" beats "2". On equal ranks
      // the pattern added first stays.
      if (!(rank < best_rank)) continue;
      // Drops the looser pattern's route even if the tighter one lacks the method: with GET
      // "/fonts/:filename" and POST "/fonts/list", a GET of "/fonts/list" gets 405.
      best = nullptr;
    }
    path_matched = true;
    best_pattern = r.pattern;
    best_rank = rank;
    // The first fitting route wins, so a HEAD route added after a GET route of the same pattern is
    // not reached.
    if (best == nullptr && method_fits(r.method, method)) {
      best = &r;
      best_captures = captures;
    }
  }
  if (!path_matched) {
    Response r;
    r.status = 404;
    return r;
  }
  if (best == nullptr) {
    // Every route of the winning pattern, in the order they were added.
    std::vector<Method> allowed;
    for (const Route& r : routes_)
      if (r.pattern == best_pattern) allowed.push_back(r.method);
    Response r;
    r.status = 405;
    r.headers.add("allow", allow_text(allowed));
    return r;
  }
  Match m;
  m.route = best;
  for (const auto& [name, raw] : best_captures) {
    // Decoding comes after matching, so "%2F" in a capture yields a slash without splitting the
    // segment, while literal segments are compared undecoded.
    std::string value = percent_decode(raw);
    if (!valid_utf8(value)) {
      std::string text = "Invalid URL: Invalid UTF-8 in `";
      text += name;
      text += '`';
      return plain_text(400, text);
    }
    m.params.add(std::string(name), std::move(value));
  }
  return m;
}

Response body_too_large() { return plain_text(413, "Failed to buffer the request body: length limit exceeded"); }

Response body_read_failed(std::string_view description) {
  std::string text = "Failed to buffer the request body: ";
  text += description;
  return plain_text(400, text);
}

std::optional<Response> check_content_type(const Route& route, const Request& request) {
  if (route.body != BodyKind::Json) return std::nullopt;
  if (has_json_content_type(request.headers)) return std::nullopt;
  return unsupported_media_type();
}

Reply Router::dispatch(Request& request) const {
  auto found = find(request.method, request.path());
  if (auto* answer = std::get_if<Response>(&found)) return std::move(*answer);
  Match& m = std::get<Match>(found);
  if (m.route->body != BodyKind::None) {
    // The type is checked before the size, so an oversized body of the wrong type gets 415, not
    // 413.
    if (auto refused = check_content_type(*m.route, request)) return std::move(*refused);
    if (request.body.size() > kBodyLimit) return body_too_large();
  }
  // `m` lives in this call only: a handler that returns a `Fetch` or `Offload` must copy the
  // parameters its later work needs.
  return m.route->handler(request, m.params);
}

}  // namespace qovi_demo::playground
