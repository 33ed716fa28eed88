/*
 * Fetches an http URL over plain TCP and follows redirects. The loop in fetch_upstream parses the
 * current URL, runs one exchange on a fresh connection and, for a redirect with a location,
 * rewrites its own copy of the request and goes round again. A URL that does not parse, a failure
 * before the answer's headers are in, and too many redirects all end as an empty result.
 * fetch_blocking drives the same coroutine on a private I/O context and waits for it.
 */
#include "qovi_demo/src/playground/http_client.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <future>
#include <limits>

namespace qovi_demo::playground {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::ip::tcp;

// Counts redirects followed, so up to eleven exchanges can run; one more redirect gives an empty
// result.
constexpr int kMaxRedirects = 10;

// The parts of an http URL that a request needs. The fragment is never sent.
struct Url {
  std::string host;
  std::string port = "80";
  std::string target = "/";
};

// Empty for another scheme, an empty authority, user info, or a port that is not one to five
// digits.
std::optional<Url> parse_url(std::string_view text) {
  constexpr std::string_view scheme = "http://";
  if (text.substr(0, scheme.size()) != scheme) return std::nullopt;
  text.remove_prefix(scheme.size());
  // The fragment goes first, so that a slash or question mark inside it is not taken for the start
  // of the path.
  text = text.substr(0, text.find('#'));
  const std::size_t path_at = text.find_first_of("/?");
  std::string_view authority = text.substr(0, path_at);
  Url url;
  if (path_at != std::string_view::npos) {
    url.target = std::string(text.substr(path_at));
    if (url.target[0] == '?') url.target.insert(0, "/");
  }
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
    url.port = std::string(authority.substr(colon + 1));
    authority = authority.substr(0, colon);
    if (url.port.empty() || url.port.size() > 5 || url.port.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
  }
  url.host = std::string(authority);
  // Bytes that would break the request line are sent percent-encoded.
  std::string target;
  // The percent sign passes through, so text already encoded is not encoded twice: "/a b%20c"
  // becomes "/a%20b%20c".
  for (unsigned char c : url.target) {
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '`') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      target += '%';
      target += kHex[c >> 4];
      target += kHex[c & 15];
    } else {
      target += static_cast<char>(c);
    }
  }
  url.target = std::move(target);
  return url;
}

http::verb verb_of(Method m) {
  switch (m) {
    case Method::Get: return http::verb::get;
    case Method::Head: return http::verb::head;
    case Method::Post: return http::verb::post;
    case Method::Put: return http::verb::put;
    case Method::Delete: return http::verb::delete_;
    case Method::Patch: return http::verb::patch;
    case Method::Options: return http::verb::options;
    case Method::Other: break;
  }
  return http::verb::get;
}

// One exchange without redirects.
awaitable<UpstreamResult> exchange(const Url& url, const UpstreamRequest& request) {
  auto executor = co_await asio::this_coro::executor;
  beast::error_code ec;
  tcp::resolver resolver(executor);
  auto endpoints = co_await resolver.async_resolve(url.host, url.port, asio::redirect_error(asio::use_awaitable, ec));
  if (ec) co_return std::nullopt;
  beast::tcp_stream stream(executor);
  co_await stream.async_connect(endpoints, asio::redirect_error(asio::use_awaitable, ec));
  if (ec) co_return std::nullopt;

  http::request<http::string_body> req{verb_of(request.method), url.target, 11};
  req.set(http::field::host, url.port == "80" ? url.host : url.host + ":" + url.port);
  req.set(http::field::accept, "*/*");
  // Setting a field replaces one of the same name, so these override the two above, and of a
  // repeated name the last value is sent.
  for (const auto& [name, value] : request.headers.items())
    req.set(beast::string_view(name.data(), name.size()), beast::string_view(value.data(), value.size()));
  req.body() = request.body;
  // A POST states its length even when the body is empty; other methods without a body state none.
  if (request.method == Method::Post || !request.body.empty()) req.prepare_payload();
  co_await http::async_write(stream, req, asio::redirect_error(asio::use_awaitable, ec));
  if (ec) co_return std::nullopt;

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  parser.header_limit(64 * 1024);
  // The headers are read on their own, so that status and headers survive a body that breaks off.
  co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
  if (ec) co_return std::nullopt;
  UpstreamReply reply;
  reply.status = static_cast<int>(parser.get().result_int());
  for (const auto& field : parser.get())
    reply.headers.add({field.name_string().data(), field.name_string().size()},
                      {field.value().data(), field.value().size()});
  co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
  // A body that cannot be read to its end counts as empty; the status stands.
  if (!ec || ec == http::error::end_of_stream) reply.body = std::move(parser.get().body());
  stream.socket().shutdown(tcp::socket::shutdown_both, ec);
  co_return reply;
}

bool is_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

awaitable<UpstreamResult> fetch_upstream(UpstreamRequest request) {
  for (int redirects = 0;; ++redirects) {
    const auto url = parse_url(request.url);
    if (!url) co_return std::nullopt;
    // The exchange holds both arguments by reference; they live in this coroutine's frame until it
    // has ended.
    UpstreamResult result = co_await exchange(*url, request);
    if (!result || !is_redirect(result->status)) co_return result;
    const auto location = result->headers.find("location");
    if (!location) co_return result;
    if (redirects == kMaxRedirects) co_return std::nullopt;
    // Same origin for a path; an absolute http URL as it stands.
    if (!location->empty() && (*location)[0] == '/') {
      request.url = "http://" + url->host + ":" + url->port + std::string(*location);
    } else {
      // Parsed on the next round, where a location that is not an http URL ends the fetch with an
      // empty result.
      request.url = std::string(*location);
    }
    // A 303 turns the request into a GET whatever its method, a 301 or 302 only a POST. The
    // headers are dropped with the body, since some may describe it. A 307 or 308 resends method,
    // headers and body unchanged.
    if (result->status == 303 || ((result->status == 301 || result->status == 302) && request.method == Method::Post)) {
      request.method = Method::Get;
      request.body.clear();
      request.headers = Headers{};
    }
  }
}

// The run returns once the coroutine has ended, so the future is ready by then; an exception from
// the coroutine is rethrown by get.
UpstreamResult fetch_blocking(const UpstreamRequest& request) {
  asio::io_context io;
  std::future<UpstreamResult> result = asio::co_spawn(io, fetch_upstream(request), asio::use_future);
  io.run();
  return result.get();
}

}  // namespace qovi_demo::playground
