// The HTTP server on Asio and Beast: accept loop, connection sessions and the handing of
// replies to the blocking pool or the upstream client. Everything else is plain code over
// Request and Response.
#include <utility>  // before Asio: its awaitable header uses std::exchange

#include "qovi_demo/src/playground/server.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "qovi_demo/src/playground/http_client.hpp"

namespace qovi_demo::playground {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::ip::tcp;

constexpr auto use_awaitable = asio::use_awaitable;

Request to_request(const http::request_parser<http::string_body>& parser) {
  const auto& msg = parser.get();
  Request r;
  r.method = method_from_text(std::string_view(msg.method_string().data(), msg.method_string().size()));
  r.target.assign(msg.target().data(), msg.target().size());
  for (const auto& field : msg)
    r.headers.add(std::string(field.name_string()), std::string(field.value()));
  return r;
}

// Writes `response`; a HEAD answer carries the GET answer's length and no body.
awaitable<bool> write_response(beast::tcp_stream& stream, Response& response, bool head, bool keep_alive) {
  http::response<http::span_body<const char>> out;
  out.version(11);
  out.result(static_cast<unsigned>(response.status));
  for (const auto& [name, value] : response.headers.items()) out.insert(name, value);
  const std::string_view body = response.body.view();
  out.keep_alive(keep_alive);
  if (head) {
    out.content_length(body.size());
  } else {
    out.body() = beast::span<const char>(body.data(), body.size());
    out.prepare_payload();
  }
  beast::error_code ec;
  if (head) {
    http::response_serializer<http::span_body<const char>> sr(out);
    co_await http::async_write_header(stream, sr, asio::redirect_error(use_awaitable, ec));
  } else {
    co_await http::async_write(stream, out, asio::redirect_error(use_awaitable, ec));
  }
  co_return !ec;
}

class Server {
 public:
  Server(asio::io_context& io, asio::thread_pool& pool, const Router& router) : io_(io), pool_(pool), router_(router) {}

  awaitable<void> accept_loop(tcp::acceptor acceptor) {
    for (;;) {
      beast::error_code ec;
      tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, ec));
      if (!ec) {
        asio::co_spawn(io_, session(std::move(socket)), asio::detached);
        continue;
      }
      if (ec == asio::error::connection_aborted || ec == asio::error::connection_refused ||
          ec == asio::error::connection_reset)
        continue;
      // Out of sockets or the like: try again in a second.
      asio::steady_timer pause(io_, std::chrono::seconds(1));
      co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
    }
  }

 private:
  // The response of a handler's reply: at once, after the blocking pool ran it, or after
  // the upstream exchange.
  awaitable<Response> settle(Reply reply) {
    if (auto* r = std::get_if<Response>(&reply)) co_return std::move(*r);
    if (auto* offload = std::get_if<Offload>(&reply)) {
      // The work runs on a pool thread; this session resumes on a worker afterwards.
      auto on_pool = [offload]() -> awaitable<Response> { co_return offload->work(); };
      co_return co_await asio::co_spawn(pool_, on_pool(), use_awaitable);
    }
    Fetch& fetch = std::get<Fetch>(reply);
    UpstreamResult result = co_await fetch_upstream(fetch.request);
    co_return fetch.finish(std::move(result));
  }

  awaitable<void> session(tcp::socket socket) {
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    for (;;) {
      http::request_parser<http::string_body> parser;
      parser.body_limit(kBodyLimit);
      beast::error_code ec;
      co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
      // A declared length over the limit is refused once the head is read; any other
      // fault (closed, malformed or oversized head) drops the connection.
      const bool declared_too_large = ec == http::error::body_limit;  // the head itself was read whole
      if (ec && !declared_too_large) break;

      Request request = to_request(parser);
      const bool head = request.method == Method::Head;
      auto found = router_.find(request.method, request.path());
      Response response;
      if (auto* answer = std::get_if<Response>(&found)) {
        response = std::move(*answer);
      } else {
        Match& match = std::get<Match>(found);
        if (auto refused = check_content_type(*match.route, request)) {
          response = std::move(*refused);
        } else {
          if (!declared_too_large)
            co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
          if (ec == http::error::body_limit) {
            response = body_too_large();
          } else if (ec) {
            if (match.route->body == BodyKind::None) break;
            response = body_read_failed(ec.message());
          } else {
            request.body = std::move(parser.get().body());
            response = co_await settle(match.route->handler(request, match.params));
          }
        }
      }
      // A body left unread (refusals) cannot be skipped safely: close after answering.
      const bool keep_alive = parser.is_done() && !ec && parser.get().keep_alive();
      if (!co_await write_response(stream, response, head, keep_alive)) break;
      if (!keep_alive) {
        co_await linger(stream);
        co_return;
      }
    }
  }

  // Ends the sending side, then reads and drops what the client still sends for a moment,
  // so that an answer given before the request was read whole (413) is not lost to a reset.
  static awaitable<void> linger(beast::tcp_stream& stream) {
    beast::error_code ec;
    stream.socket().shutdown(tcp::socket::shutdown_send, ec);
    stream.expires_after(std::chrono::seconds(2));
    char sink[16384];
    for (std::size_t dropped = 0; !ec && dropped < 4 * kBodyLimit;)
      dropped += co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(use_awaitable, ec));
  }

  asio::io_context& io_;
  asio::thread_pool& pool_;
  const Router& router_;
};

}  // namespace

struct Runtime::Impl {
  asio::io_context io{kWorkerThreads};
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  asio::thread_pool pool{std::max(4u, std::thread::hardware_concurrency())};
  std::vector<std::thread> workers;

  Impl() {
    for (int i = 0; i < kWorkerThreads; ++i) workers.emplace_back([this] { io.run(); });
  }
  ~Impl() {
    work.reset();
    io.stop();
    for (auto& t : workers) t.join();
    pool.join();
  }
};

Runtime::Runtime() : impl_(std::make_unique<Impl>()) {}
Runtime::~Runtime() = default;

void Runtime::serve(const Router& router, int listen_fd) {
  tcp::acceptor acceptor(impl_->io);
  acceptor.assign(tcp::v4(), listen_fd);
  Server server(impl_->io, impl_->pool, router);
  std::promise<void> done;
  asio::co_spawn(impl_->io, server.accept_loop(std::move(acceptor)), [&](std::exception_ptr) { done.set_value(); });
  done.get_future().wait();
}

}  // namespace qovi_demo::playground
