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
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <future>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "qovi_core/src/shared/copy_bytes.hpp"
#include "qovi_demo/src/playground/console.hpp"
#include "qovi_demo/src/playground/http_client.hpp"
#include "qovi_demo/src/playground/platform/accept_errors.hpp"
#include "qovi_demo/src/playground/platform/memory.hpp"
#include "qovi_demo/src/playground/request_parser.hpp"

namespace qovi_demo::playground {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::ip::tcp;

constexpr auto use_awaitable = asio::use_awaitable;

using Clock = std::chrono::steady_clock;

// The head of an answer as the client reads it, written over `out`: status line, the
// response's headers in their order, "X-Content-Type-Options: nosniff" (so that no
// browser takes a body for another type than the one it is sent as: an error text that
// quotes a client's value stays text), "Connection: close" when the connection ends after
// it, and the body's length.
void write_response_head(const Response& response, std::size_t body_size, bool keep_alive, std::string& out) {
  const unsigned status = static_cast<unsigned>(response.status);
  const beast::string_view reason = http::obsolete_reason(http::int_to_status(status));
  // Room for the whole head at once: the fixed parts, every header and the two lengths.
  std::size_t size = reason.size() + 112;
  for (const auto& [name, value] : response.headers.items()) size += name.size() + value.size() + 4;
  out.clear();
  out.reserve(size);
  out += "HTTP/1.1 ";
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, status).ptr);
  out += ' ';
  out.append(reason.data(), reason.size());
  out += "\r\n";
  for (const auto& [name, value] : response.headers.items()) {
    out += name;
    out += ": ";
    out += value;
    out += "\r\n";
  }
  out += "X-Content-Type-Options: nosniff\r\n";
  if (!keep_alive) out += "Connection: close\r\n";
  // Informational, 204 and 304 answers carry no body and so no length.
  if (!(status / 100 == 1 || status == 204 || status == 304)) {
    out += "Content-Length: ";
    out.append(digits, std::to_chars(digits, digits + sizeof digits, body_size).ptr);
    out += "\r\n";
  }
  out += "\r\n";
}

// What a client that waits before sending its body is told: go on. An interim answer, with
// no fields of its own.
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

using AnswerParts = std::array<asio::const_buffer, 2>;  // head and body

// Writes `response`, head and body in one gathered write, as far as the socket takes it
// at once (it does not block); gives back what is left, or nothing when the socket failed.
// A HEAD answer carries the GET answer's length and no body. The head is written into
// `head_text`, the connection's own. Called before anything else runs on the thread after
// the response was made, so a transient body is still valid. A plain function: an answer
// that fits the socket's buffer costs no coroutine frame.
std::optional<beast::buffers_suffix<AnswerParts>> write_at_once(tcp::socket& socket, const Response& response,
                                                                bool head, bool keep_alive, std::string& head_text) {
  const std::string_view body = response.body.view();
  write_response_head(response, body.size(), keep_alive, head_text);
  const AnswerParts parts{asio::buffer(head_text), asio::buffer(body.data(), head ? 0 : body.size())};
  beast::error_code ec;
  const std::size_t sent = socket.write_some(parts, ec);
  if (ec && ec != asio::error::would_block) return std::nullopt;
  beast::buffers_suffix<AnswerParts> rest(parts);
  rest.consume(sent);
  return rest;
}

// Writes the rest of an answer once the socket takes it. The rest of a transient body is
// copied first (whole, wherever the allocator puts the copy), since other connections of
// the thread render while this one waits.
awaitable<bool> write_rest(tcp::socket& socket, const Response& response, beast::buffers_suffix<AnswerParts> rest) {
  beast::error_code ec;
  if (response.body.is_transient()) {
    std::string left(beast::buffer_bytes(rest), '\0');
    char* at = left.data();
    for (const asio::const_buffer part : rest) {
      qovi_core::shared::copy_without_aliasing(at, static_cast<const char*>(part.data()), part.size());
      at += part.size();
    }
    co_await asio::async_write(socket, asio::buffer(left), asio::redirect_error(use_awaitable, ec));
  } else {
    co_await asio::async_write(socket, rest, asio::redirect_error(use_awaitable, ec));
  }
  co_return !ec;
}

// The connections of one I/O thread with the time by which each must finish what it waits
// for, checked by one coarse timer of that thread: a request sets its time limits without
// a timer operation of its own, and a limit holds within one tick. Used on its thread only.
class Deadlines {
 public:
  struct Entry {
    tcp::socket* socket = nullptr;
    Clock::time_point due = Clock::time_point::max();
    Entry* prev = nullptr;
    Entry* next = nullptr;
  };

  Deadlines(asio::io_context& io, Clock::duration tick) : timer_(io), tick_(tick) {}

  void add(Entry& entry) {
    entry.prev = nullptr;
    entry.next = head_;
    if (head_) head_->prev = &entry;
    head_ = &entry;
    if (!armed_) arm();
  }
  void remove(Entry& entry) {
    (entry.prev ? entry.prev->next : head_) = entry.next;
    if (entry.next) entry.next->prev = entry.prev;
    entry.prev = entry.next = nullptr;
  }

 private:
  // Closes the connections whose time is up: what they wait for ends with an error.
  // Stops ticking while the thread has no connection.
  void arm() {
    armed_ = true;
    timer_.expires_after(tick_);
    timer_.async_wait([this](const beast::error_code& ec) {
      armed_ = false;
      if (ec) return;
      const Clock::time_point now = Clock::now();
      for (Entry* e = head_; e; e = e->next) {
        if (e->due > now) continue;
        e->due = Clock::time_point::max();
        beast::error_code ignored;
        e->socket->close(ignored);
      }
      if (head_) arm();
    });
  }

  asio::steady_timer timer_;
  Clock::duration tick_;
  Entry* head_ = nullptr;
  bool armed_ = false;
};

// A connection's place among its thread's deadlines for as long as it lives.
class DeadlineSlot {
 public:
  DeadlineSlot(Deadlines& deadlines, tcp::socket& socket) : deadlines_(deadlines) {
    entry_.socket = &socket;
    deadlines_.add(entry_);
  }
  ~DeadlineSlot() { deadlines_.remove(entry_); }
  DeadlineSlot(const DeadlineSlot&) = delete;
  DeadlineSlot& operator=(const DeadlineSlot&) = delete;

  void expires_after(Clock::duration limit) { entry_.due = Clock::now() + limit; }
  void expires_at(Clock::time_point due) { entry_.due = due; }
  // While the connection's handler works, no limit runs.
  void clear() { entry_.due = Clock::time_point::max(); }

 private:
  Deadlines& deadlines_;
  Deadlines::Entry entry_;
};

// The connections of one I/O thread that wait between requests: kept alive and idle, or
// with a head not yet whole, or lingering after their last answer. They are listed in the
// order they began to wait, so the first has waited longest. Beside them, the connections
// reading a request body, each with the time its body falls behind the least rate: from
// then on it waits too (for bytes that come too slowly), and that time moves on with every
// byte that comes. When the connection table is full the acceptor has the connection that
// has waited longest closed (`close_longest`), on its own thread, to make room: a
// connection busy with a request (its body keeping the rate, its handler or its answer) is
// never chosen. Used on its thread only, except the time of its longest wait, which the
// acceptor reads, and the count of connections leaving to make room, which all threads
// share.
class WaitingConnections {
 public:
  enum class List : unsigned char { None, Waiting, Body };
  struct Entry {
    tcp::socket* socket = nullptr;
    Clock::time_point since{};  // when it began to wait; for a body, when it falls behind
    Entry* prev = nullptr;
    Entry* next = nullptr;
    List list = List::None;
    bool closed_for_room = false;
  };

  static constexpr Clock::rep kNone = std::numeric_limits<Clock::rep>::max();

  // `leaving`: the server's count of connections asked to make room and not yet ended.
  explicit WaitingConnections(std::atomic<std::size_t>& leaving) : leaving_(leaving) {}

  // `entry` waits from now on, after every connection listed before it.
  void wait(Entry& entry) {
    unlist(entry);
    entry.since = Clock::now();
    entry.list = List::Waiting;
    entry.prev = tail_;
    entry.next = nullptr;
    (tail_ ? tail_->next : head_) = &entry;
    tail_ = &entry;
    publish();
  }
  // `entry` reads a request body that falls behind the least rate at `behind_from`.
  void reading_body(Entry& entry, Clock::time_point behind_from) {
    if (entry.list != List::Body) {
      unlist(entry);
      entry.list = List::Body;
      entry.prev = nullptr;
      entry.next = bodies_;
      if (bodies_) bodies_->prev = &entry;
      bodies_ = &entry;
    }
    entry.since = behind_from;
    if (!first_behind_ || behind_from < first_behind_->since)
      first_behind_ = &entry;
    else if (first_behind_ == &entry)
      find_first_behind();  // it moved on: another may now fall behind first
    publish();
  }
  // `entry` is busy with a request, or gone.
  void leave(Entry& entry) {
    if (entry.list == List::None) return;
    unlist(entry);
    publish();
  }
  // `entry`'s connection has ended.
  void gone(Entry& entry) {
    leave(entry);
    if (entry.closed_for_room) leaving_.fetch_sub(1);
  }
  // Closes the connection that has waited longest, which leaves the count of those leaving
  // once it has ended; when none waits, the count is given back at once.
  void close_longest() {
    Entry* longest = head_;
    if (first_behind_ && first_behind_->since <= Clock::now() && (!longest || first_behind_->since < longest->since))
      longest = first_behind_;
    if (!longest) {
      leaving_.fetch_sub(1);
      return;
    }
    leave(*longest);
    longest->closed_for_room = true;
    beast::error_code ignored;
    longest->socket->close(ignored);
  }
  // When the longest wait began, as a count of the clock's ticks; `kNone` when none waits.
  // A time still to come is that of a body not yet behind: none waits yet.
  Clock::rep longest_since() const noexcept { return longest_since_.load(std::memory_order_relaxed); }

 private:
  void unlist(Entry& entry) {
    if (entry.list == List::Waiting) {
      (entry.prev ? entry.prev->next : head_) = entry.next;
      (entry.next ? entry.next->prev : tail_) = entry.prev;
    } else if (entry.list == List::Body) {
      (entry.prev ? entry.prev->next : bodies_) = entry.next;
      if (entry.next) entry.next->prev = entry.prev;
      if (first_behind_ == &entry) find_first_behind();
    }
    entry.prev = entry.next = nullptr;
    entry.list = List::None;
  }
  // Looks through the bodies for the one that falls behind first: only when that one moved
  // on or left, so a body's bytes cost a look at the others only while it is the first.
  void find_first_behind() {
    first_behind_ = nullptr;
    for (Entry* e = bodies_; e; e = e->next)
      if (!first_behind_ || e->since < first_behind_->since) first_behind_ = e;
  }
  void publish() {
    Clock::rep since = head_ ? head_->since.time_since_epoch().count() : kNone;
    if (first_behind_) since = std::min(since, first_behind_->since.time_since_epoch().count());
    longest_since_.store(since, std::memory_order_relaxed);
  }

  Entry* head_ = nullptr;
  Entry* tail_ = nullptr;
  Entry* bodies_ = nullptr;        // unordered
  Entry* first_behind_ = nullptr;  // of `bodies_`, the one that falls behind first
  std::atomic<Clock::rep> longest_since_{kNone};
  std::atomic<std::size_t>& leaving_;
};

// A connection's place among its thread's waiting connections for as long as it lives.
class WaitingSlot {
 public:
  WaitingSlot(WaitingConnections& waiting, tcp::socket& socket) : waiting_(waiting) {
    entry_.socket = &socket;
    waiting_.wait(entry_);  // a new connection waits for its first head
  }
  ~WaitingSlot() { waiting_.gone(entry_); }
  WaitingSlot(const WaitingSlot&) = delete;
  WaitingSlot& operator=(const WaitingSlot&) = delete;

  void waiting() { waiting_.wait(entry_); }
  void busy() { waiting_.leave(entry_); }
  void reading_body(Clock::time_point behind_from) { waiting_.reading_body(entry_, behind_from); }

 private:
  WaitingConnections& waiting_;
  WaitingConnections::Entry entry_;
};

// Counts an open connection for as long as it lives.
class ConnectionSlot {
 public:
  explicit ConnectionSlot(std::atomic<std::size_t>& open) : open_(&open) { open_->fetch_add(1); }
  ConnectionSlot(ConnectionSlot&& other) noexcept : open_(std::exchange(other.open_, nullptr)) {}
  ConnectionSlot& operator=(ConnectionSlot&&) = delete;
  ~ConnectionSlot() {
    if (open_) open_->fetch_sub(1);
  }

 private:
  std::atomic<std::size_t>* open_;
};

// How a request body keeps the least rate: counted from the end of its head, each byte
// pays for 1/rate of a second, and the body is behind from the time its bytes have paid
// for on.
class BodyPace {
 public:
  // The body starts now, with `bytes` of it already read along with the head.
  void start(std::size_t bytes) {
    start_ = Clock::now();
    bytes_ = bytes;
  }
  void add(std::size_t bytes) { bytes_ += bytes; }
  Clock::time_point behind_from(std::size_t min_rate) const {
    if (min_rate == 0) return Clock::time_point::max();
    // At most a few times the body limit: the nanoseconds fit 64 bits.
    return start_ + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::nanoseconds(static_cast<std::int64_t>(bytes_ * 1'000'000'000ull / min_rate)));
  }
  Clock::time_point started() const { return start_; }

 private:
  Clock::time_point start_{};
  std::uint64_t bytes_ = 0;
};

// One line on standard error for a connection that ended with an exception.
void log_connection_fault(std::string_view what) {
  std::string line = "  Connection closed after an error: ";
  for (char c : what) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
  line.push_back('\n');
  console_line(line);
}

Response status_only(int status) {
  Response r;
  r.status = status;
  return r;
}

// What a request whose head cannot be read is answered, if anything: a head over the
// limit gets 431, a malformed one 400, each with its reason in a line of text; a closed,
// failed or timed-out connection nothing.
std::optional<Response> head_refusal(const beast::error_code& ec) {
  if (ec == http::error::header_limit) return plain_text(431, "Request header fields too large");
  if (ec.category() != http::make_error_code(http::error::bad_method).category()) return std::nullopt;
  if (ec == http::error::end_of_stream || ec == http::error::partial_message) return std::nullopt;
  return plain_text(400, "Malformed request: " + ec.message());
}

class Server {
 public:
  // `contexts`: one per I/O thread, each run by that thread alone, with its deadlines and
  // its waiting connections, which count those leaving to make room in `leaving`.
  Server(std::vector<asio::io_context*> contexts, std::vector<Deadlines*> deadlines,
         std::vector<WaitingConnections*> waiting, std::atomic<std::size_t>& leaving, asio::thread_pool& pool,
         asio::thread_pool& loadtest_pool, const Router& router, const ServerLimits& limits)
      : contexts_(std::move(contexts)),
        deadlines_(std::move(deadlines)),
        waiting_(std::move(waiting)),
        leaving_(leaving),
        pool_(pool),
        loadtest_pool_(loadtest_pool),
        router_(router),
        limits_(limits) {}

  awaitable<void> accept_loop(tcp::acceptor acceptor) {
    for (std::size_t turn = 0;; ++turn) {
      beast::error_code ec;
      // The I/O threads take connections in turn; a connection's reads, writes, time
      // limits and handlers all run on its thread, one at a time.
      const std::size_t io = turn % contexts_.size();
      tcp::socket socket(*contexts_[io]);
      co_await acceptor.async_accept(socket, asio::redirect_error(use_awaitable, ec));
      if (!ec) {
        // Answers go out as soon as they are written: a head and a body written apart must
        // not wait for the client's acknowledgement of the first.
        socket.set_option(tcp::no_delay(true), ec);
        // Answers are written at once where the socket takes them (`write_response`).
        socket.non_blocking(true, ec);
        ec = {};
        if (!has_room() && !make_room()) {
          socket.close(ec);  // full of busy connections: this one goes at once
          continue;
        }
        try {
          auto executor = socket.get_executor();
          asio::co_spawn(executor, session(std::move(socket), ConnectionSlot(open_), *deadlines_[io], *waiting_[io]),
                         [](std::exception_ptr e) {
                           if (!e) return;
                           try {
                             std::rethrow_exception(e);
                           } catch (const std::exception& fault) {
                             log_connection_fault(fault.what());
                           } catch (...) {
                             log_connection_fault("unknown exception");
                           }
                         });
        } catch (const std::exception& fault) {
          log_connection_fault(fault.what());  // the connection was dropped before it started
        }
        continue;
      }
      // A client that went before its connection was taken: the next one is served at once.
      if (ec.category() == asio::error::get_system_category() && platform::ends_one_connection(ec.value())) continue;
      // Out of sockets or the like: try again in a second.
      asio::steady_timer pause(acceptor.get_executor(), std::chrono::seconds(1));
      co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
    }
  }

 private:
  // Where a connection stands, so that a fault is answered as far as it still can be.
  enum class Stage : unsigned char { Reading, Handling, Writing };

  struct Connection {
    Connection(tcp::socket s, Deadlines& deadlines, WaitingConnections& waiting)
        : socket(std::move(s)),
          deadline(deadlines, socket),
          waiting(waiting, socket) {}
    tcp::socket socket;
    DeadlineSlot deadline;  // closes the socket when the current step's time is up
    WaitingSlot waiting;    // listed while the connection waits between requests
    beast::flat_buffer buffer;
    Stage stage = Stage::Reading;
    BodyPace pace;  // of the body being read
    // The request being served and the head of its answer: kept from one request to the
    // next, so that their texts keep their room.
    Request request;
    std::string head;
  };

  // The response of a handler's reply that is not given at once: after the blocking pool
  // ran it, or after the upstream exchange.
  awaitable<Response> settle(Reply reply) {
    if (auto* offload = std::get_if<Offload>(&reply)) {
      // The work runs on a pool thread; this session resumes on its own thread afterwards.
      auto on_pool = [offload]() -> awaitable<Response> { co_return offload->work(); };
      asio::thread_pool& pool = offload->pool == Offload::Pool::LoadTest ? loadtest_pool_ : pool_;
      co_return co_await asio::co_spawn(pool, on_pool(), use_awaitable);
    }
    Fetch& fetch = std::get<Fetch>(reply);
    UpstreamResult result = co_await fetch_upstream(fetch.request);
    co_return fetch.finish(std::move(result));
  }

  // `slot` counts the connection until the session ends.
  awaitable<void> session(tcp::socket socket, [[maybe_unused]] ConnectionSlot slot, Deadlines& deadlines,
                          WaitingConnections& waiting) {
    Connection c(std::move(socket), deadlines, waiting);
    std::optional<Response> last_word;
    try {
      co_await serve_connection(c);
    } catch (const std::exception& fault) {
      log_connection_fault(fault.what());
      // A request that broke the reading is malformed; one whose handler failed gets 500.
      if (c.stage == Stage::Reading) last_word = plain_text(400, "Malformed request");
      if (c.stage == Stage::Handling) last_word = status_only(500);
    } catch (...) {
      log_connection_fault("unknown exception");
    }
    if (last_word) co_await answer_and_close(c, *last_word);
  }

  awaitable<void> serve_connection(Connection& c) {
    for (bool first = true;; first = false) {
      c.stage = Stage::Reading;
      beast::error_code ec;
      if (!first && c.buffer.size() == 0) {
        // Kept alive: wait for the next request, then give its head the usual time.
        c.deadline.expires_after(limits_.idle_timeout);
        const std::size_t n =
            co_await c.socket.async_read_some(c.buffer.prepare(4096), asio::redirect_error(use_awaitable, ec));
        if (ec) co_return;
        c.buffer.commit(n);
      }
      RequestParser parser(c.request);
      parser.body_limit(kBodyLimit);
      c.deadline.expires_after(limits_.head_timeout);
      co_await read_message(c, parser, false, ec);
      // A declared length over the limit is refused once the head is read; a malformed or
      // oversized head is answered and the connection closed; a closed, failed or slow
      // connection is dropped.
      const bool declared_too_large = ec == http::error::body_limit;  // the head itself was read whole
      if (ec && !declared_too_large) {
        if (auto refusal = head_refusal(ec)) co_await answer_and_close(c, *refusal);
        co_return;
      }
      c.waiting.busy();  // from its whole head to its answer, a request keeps its connection

      Request& request = c.request;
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
          if (!declared_too_large) {
            c.pace.start(c.buffer.size());
            keep_pace(c, 0);
            // A client that waits to be told before it sends its body is told now, unless
            // the body has begun to come all the same.
            if (parser.expects_continue() && !parser.is_done() && c.buffer.size() == 0) {
              const bool told = co_await send_continue(c);
              if (!told) co_return;
            }
            co_await read_message(c, parser, true, ec);
            c.waiting.busy();
          }
          if (ec == http::error::body_limit) {
            response = body_too_large();
          } else if (ec) {
            if (match.route->body == BodyKind::None) co_return;
            response = body_read_failed(ec.message());
          } else {
            c.stage = Stage::Handling;
            c.deadline.clear();
            Reply reply = match.route->handler(request, match.params);
            // An answer given at once goes out at once, without a coroutine frame.
            if (auto* done = std::get_if<Response>(&reply))
              response = std::move(*done);
            else
              response = co_await settle(std::move(reply));
          }
        }
      }
      // A body left unread (refusals) cannot be skipped safely: close after answering.
      const bool keep_alive = parser.is_done() && !ec && parser.keep_alive();
      c.stage = Stage::Writing;
      c.deadline.expires_after(limits_.write_timeout);
      auto rest = write_at_once(c.socket, response, head, keep_alive, c.head);
      bool written = rest.has_value();
      if (written && beast::buffer_bytes(*rest) != 0) written = co_await write_rest(c.socket, response, *rest);
      if (!written) co_return;
      request.clear();  // a large body's room goes now, not when the next request comes
      if (!keep_alive) {
        co_await linger(c);
        co_return;
      }
      c.waiting.waiting();
    }
  }

  // Reads into `parser` until its head, or with `whole` the whole request, is in, as Beast's
  // reads do, but parses here: an exception of the parser (a trailer field too large for
  // its field table) then reaches the session instead of ending a worker. A line that is
  // not complete after as many bytes as a body may have (a chunk header or a trailer) is
  // refused.
  awaitable<void> read_message(Connection& c, RequestParser& parser, bool whole, beast::error_code& ec) {
    parser.eager(whole);
    for (;;) {
      if (whole ? parser.is_done() : parser.is_header_done()) co_return;
      if (c.buffer.size() != 0) {
        const std::size_t used = parser.put(c.buffer.data(), ec);
        c.buffer.consume(used);
        if (ec && ec != http::error::need_more) co_return;
        ec = {};
        if (used != 0) continue;
        if (c.buffer.size() > kBodyLimit) {
          ec = http::error::header_limit;
          co_return;
        }
      }
      const std::size_t n =
          co_await c.socket.async_read_some(c.buffer.prepare(16384), asio::redirect_error(use_awaitable, ec));
      c.buffer.commit(n);
      if (whole) keep_pace(c, n);
      if (ec == asio::error::eof) {
        // The client stopped sending: a request cut short, or no request at all.
        ec = http::error::end_of_stream;
        if (parser.got_some()) parser.put_eof(ec);
        if (!ec) continue;
      }
      if (ec) co_return;
    }
  }

  // Tells the client to send its body. Written on the body's time, and counted in no
  // limit: a client that does not take it holds its connection no longer than one that
  // never sends its body.
  static awaitable<bool> send_continue(Connection& c) {
    beast::error_code ec;
    const std::size_t sent = c.socket.write_some(asio::buffer(kContinue), ec);
    if (ec && ec != asio::error::would_block) co_return false;
    ec = {};
    if (sent < kContinue.size())
      co_await asio::async_write(c.socket, asio::buffer(kContinue.substr(sent)), asio::redirect_error(use_awaitable, ec));
    co_return !ec;
  }

  // Counts `bytes` more of the body being read: the time it falls behind moves on, and
  // with it the time it is closed unless more comes, within the time for a whole body.
  void keep_pace(Connection& c, std::size_t bytes) {
    c.pace.add(bytes);
    const Clock::time_point behind_from = c.pace.behind_from(limits_.body_min_rate);
    c.waiting.reading_body(behind_from);
    const Clock::time_point whole_by = c.pace.started() + limits_.body_timeout;
    const Clock::duration grace = limits_.body_rate_grace;
    c.deadline.expires_at(behind_from < whole_by - grace ? behind_from + grace : whole_by);
  }

  // The last answer of a connection, then the close. (The answer's outcome is kept in a
  // variable: GCC 12 miscompiles a co_await in an if's condition followed by one in its branch.)
  awaitable<void> answer_and_close(Connection& c, Response& response) {
    c.waiting.busy();
    c.stage = Stage::Writing;
    c.deadline.expires_after(limits_.write_timeout);
    auto rest = write_at_once(c.socket, response, false, false, c.head);
    bool written = rest.has_value();
    if (written && beast::buffer_bytes(*rest) != 0) written = co_await write_rest(c.socket, response, *rest);
    if (written) co_await linger(c);
  }

  // Ends the sending side, then reads and drops what the client still sends for a moment,
  // so that an answer given before the request was read whole (413) is not lost to a reset.
  static awaitable<void> linger(Connection& c) {
    beast::error_code ec;
    c.waiting.waiting();  // its answers are out: it may go to make room
    c.socket.shutdown(tcp::socket::shutdown_send, ec);
    c.deadline.expires_after(std::chrono::seconds(2));
    char sink[16384];
    for (std::size_t dropped = 0; !ec && dropped < 4 * kBodyLimit;)
      dropped += co_await c.socket.async_read_some(asio::buffer(sink), asio::redirect_error(use_awaitable, ec));
  }

  // Whether the table holds one more connection. Connections asked to make room no longer
  // count: each newcomer past the limit has one closed for it, however long their threads
  // take to end them.
  bool has_room() const {
    const std::size_t leaving = leaving_.load();
    const std::size_t open = open_.load();
    return open < leaving || open - leaving < limits_.max_connections;
  }

  // Room for a newcomer when the table is full: the connection that has waited longest
  // (between requests, or for a body fallen behind its rate), on any I/O thread, is closed
  // on its thread, and the newcomer stays. When every connection is busy with a request,
  // or so many wait to be ended that their sockets might run short, there is no room and
  // the newcomer goes.
  bool make_room() {
    if (open_.load() >= limits_.max_connections + kMostLeaving) return false;
    std::size_t chosen = waiting_.size();
    Clock::rep longest = WaitingConnections::kNone;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      const Clock::rep since = waiting_[i]->longest_since();
      if (since < longest) {
        longest = since;
        chosen = i;
      }
    }
    if (chosen == waiting_.size() || longest > Clock::now().time_since_epoch().count()) return false;
    leaving_.fetch_add(1);
    asio::post(*contexts_[chosen], [waiting = waiting_[chosen]] { waiting->close_longest(); });
    return true;
  }
  // Below the descriptors the program keeps in reserve beyond the limit (see main).
  static constexpr std::size_t kMostLeaving = 256;

  std::vector<asio::io_context*> contexts_;
  std::vector<Deadlines*> deadlines_;
  std::vector<WaitingConnections*> waiting_;
  std::atomic<std::size_t>& leaving_;
  asio::thread_pool& pool_;
  asio::thread_pool& loadtest_pool_;
  const Router& router_;
  const ServerLimits limits_;
  std::atomic<std::size_t> open_{0};
};

}  // namespace

struct Runtime::Impl {
  using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;
  // One per context, made when serving starts; destroyed last, after the connections.
  std::atomic<std::size_t> leaving{0};
  std::vector<std::unique_ptr<WaitingConnections>> waiting;
  // One context per I/O thread; the hint of one thread lets each skip the locking that
  // threads sharing a context need.
  std::vector<std::unique_ptr<asio::io_context>> contexts;
  std::vector<WorkGuard> guards;
  asio::thread_pool pool{std::max(4u, std::thread::hardware_concurrency())};
  asio::thread_pool loadtest_pool{1};  // one load test runs at a time
  std::vector<std::thread> workers;
  // One per context, made when serving starts; destroyed first, while the contexts live.
  std::vector<std::unique_ptr<Deadlines>> deadlines;

  Impl() {
    // Every render answer copies its page (up to megabytes) into a buffer of its own. Left
    // to the allocator's defaults, buffers above 128 KiB are mapped and unmapped per
    // request, and freed ones are handed back to the system at once: each unmapping stops
    // every thread of the process to flush its address translations, which made
    // throughput fall as connections were added. Buffers up to 4 MiB (every showcase page
    // from its default input) are taken from the heap, which keeps up to 64 MiB of freed
    // memory for the next answers; larger ones are still mapped and handed back.
    platform::map_blocks_from(4 * 1024 * 1024);
    platform::keep_freed_memory_up_to(64 * 1024 * 1024);
    for (unsigned i = 0; i < io_threads(); ++i) {
      contexts.push_back(std::make_unique<asio::io_context>(1));
      guards.push_back(asio::make_work_guard(*contexts.back()));
    }
    for (auto& context : contexts) workers.emplace_back([io = context.get()] { io->run(); });
  }
  ~Impl() {
    guards.clear();
    for (auto& context : contexts) context->stop();
    for (auto& t : workers) t.join();
    pool.join();
    loadtest_pool.join();
  }
};

unsigned Runtime::io_threads() noexcept { return std::max(2u, std::thread::hardware_concurrency()); }

Runtime::Runtime() : impl_(std::make_unique<Impl>()) {}
Runtime::~Runtime() = default;

void Runtime::serve(const Router& router, std::intptr_t listen_socket, const ServerLimits& limits) {
  asio::io_context& first = *impl_->contexts.front();
  tcp::acceptor acceptor(first);
  acceptor.assign(tcp::v4(), static_cast<tcp::acceptor::native_handle_type>(listen_socket));
  // The deadlines are checked eight times within the shortest limit, at most every quarter
  // of a second: a connection is closed at most a tick after its time is up.
  const auto shortest = std::min(
      {limits.head_timeout, limits.idle_timeout, limits.body_timeout, limits.write_timeout, limits.body_rate_grace});
  const Clock::duration tick =
      std::clamp<Clock::duration>(shortest / 8, std::chrono::milliseconds(1), std::chrono::milliseconds(250));
  std::vector<asio::io_context*> contexts;
  std::vector<Deadlines*> deadlines;
  std::vector<WaitingConnections*> waiting;
  for (auto& context : impl_->contexts) {
    contexts.push_back(context.get());
    impl_->deadlines.push_back(std::make_unique<Deadlines>(*context, tick));
    deadlines.push_back(impl_->deadlines.back().get());
    impl_->waiting.push_back(std::make_unique<WaitingConnections>(impl_->leaving));
    waiting.push_back(impl_->waiting.back().get());
  }
  Server server(std::move(contexts), std::move(deadlines), std::move(waiting), impl_->leaving, impl_->pool,
                impl_->loadtest_pool, router, limits);
  std::promise<void> done;
  asio::co_spawn(first, server.accept_loop(std::move(acceptor)), [&](std::exception_ptr) { done.set_value(); });
  done.get_future().wait();
}

}  // namespace qovi_demo::playground
