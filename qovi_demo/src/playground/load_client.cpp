#include "qovi_demo/src/playground/load_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include "qovi_demo/src/playground/countdown.hpp"
#include "qovi_demo/src/playground/platform/cpu_clock.hpp"
#include "qovi_demo/src/playground/render_buf.hpp"

namespace qovi_demo::playground {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

// "http://host:port/path" (port 80 when absent, "/" when there is no path).
struct Url {
  std::string host;
  std::string port = "80";
  std::string target = "/";
};

std::optional<Url> parse_url(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  url.remove_prefix(kScheme.size());
  Url out;
  const std::size_t slash = url.find('/');
  const std::string_view authority = url.substr(0, slash);
  if (slash != std::string_view::npos) out.target = std::string(url.substr(slash));
  const std::size_t colon = authority.rfind(':');
  out.host = std::string(authority.substr(0, colon));
  if (colon != std::string_view::npos) out.port = std::string(authority.substr(colon + 1));
  if (out.host.empty() || out.port.empty()) return std::nullopt;
  return out;
}

// The whole request as sent, built once per run and shared by its requests.
std::string request_text(const Url& url, const std::string& body) {
  std::string out = "POST " + url.target + " HTTP/1.1\r\nHost: " + url.host + ":" + url.port +
                    "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out += body;
  return out;
}

// The requests of one run, shared by its connections: each takes the next request number
// when its previous exchange has ended, until all are taken.
struct Run {
  const std::string* request = nullptr;
  std::size_t total = 0;
  std::atomic<std::size_t> next{0};
  std::vector<Exchange>* results = nullptr;  // none: a warm-up, whose figures are dropped
  Countdown* done = nullptr;                 // counted down once by each connection of the run
};

// How much one read of an answer takes at most.
constexpr std::size_t kReadBytes = 64 * 1024;

// How a connection shows that the server had closed it (as a server may with one that lay
// idle between runs): the end of the stream, a reset, a broken pipe.
bool closed_by_peer(error_code ec) {
  return ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
         ec == asio::error::broken_pipe || ec == asio::error::connection_aborted;
}

// One kept-alive connection, driven by one thread's I/O context, one exchange at a time.
// The body of an answer is read through a fixed buffer and dropped: the load test measures
// the answer, not the copying of it.
class Connection {
 public:
  Connection(asio::io_context& ioc, const tcp::resolver::results_type& endpoints, const LoadTimeouts& timeouts)
      : stream_(ioc),
        endpoints_(endpoints),
        timeouts_(timeouts) {
    // The parser takes what each read brings out of the buffer, so it never grows by
    // itself: room for large reads from the start, or a page comes a few hundred bytes a call.
    buffer_.reserve(kReadBytes);
  }

  // Takes requests of `run` one after the other on this connection's thread, until none is
  // left; then counts the run's countdown down.
  void start(Run& run) {
    run_ = &run;
    next_request();
  }

  std::size_t opened() const { return opened_; }
  // The executor of the thread this connection runs on: every step of it goes there.
  auto executor() { return stream_.get_executor(); }

 private:
  double elapsed() const { return elapsed_us(start_, Clock::now()); }

  void next_request() {
    index_ = run_->next.fetch_add(1, std::memory_order_relaxed);
    if (index_ >= run_->total) {
      Countdown* done = run_->done;
      run_ = nullptr;
      return done->count_down();
    }
    retried_ = false;
    start_ = Clock::now();
    if (open_) return send();
    connect();
  }

  // Where this exchange's figures go, or nothing for a warm-up.
  Exchange* result() { return run_->results ? &(*run_->results)[index_] : nullptr; }

  void connect() {
    stream_.expires_after(timeouts_.connect);
    stream_.async_connect(endpoints_, [this](error_code ec, const tcp::endpoint&) {
      if (ec) return fail(ec);
      ++opened_;
      open_ = true;
      reused_ = false;
      error_code ignored;
      stream_.socket().set_option(tcp::no_delay(true), ignored);
      send();
    });
  }

  void send() {
    stream_.expires_after(timeouts_.send);
    asio::async_write(stream_, asio::buffer(*run_->request), [this](error_code ec, std::size_t) {
      if (ec) return retry_or_fail(ec);
      parser_.emplace();
      parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
      stream_.expires_after(timeouts_.head);
      http::async_read_header(stream_, buffer_, *parser_, [this](error_code ec, std::size_t) { on_head(ec); });
    });
  }

  // A connection kept from an earlier exchange that the server had closed meanwhile: the
  // request goes again once on a new one, within the same roundtrip.
  void retry_or_fail(error_code ec) {
    if (reused_ && !retried_ && buffer_.size() == 0 && closed_by_peer(ec)) {
      retried_ = true;
      close();
      return connect();
    }
    fail(ec);
  }

  void on_head(error_code ec) {
    if (ec) return retry_or_fail(ec);
    const auto& head = parser_->get();
    status_ = static_cast<int>(head.result_int());
    const auto field = head.find("x-render-us");
    render_us_ =
        reported_render_us(field == head.end() ? std::nullopt : std::optional<std::string>(std::string(field->value())));
    stream_.expires_after(timeouts_.body);
    read_body();
  }

  void read_body() {
    if (parser_->is_done()) return on_body({});
    parser_->get().body().data = scratch_.data();
    parser_->get().body().size = scratch_.size();
    http::async_read_some(stream_, buffer_, *parser_, [this](error_code ec, std::size_t) {
      if (ec == http::error::need_buffer) ec = {};
      if (ec) return on_body(ec);
      read_body();
    });
  }

  // A body that breaks off is ignored: the request still ends here, and the connection with it.
  void on_body(error_code ec) {
    if (result()) *result() = Exchange{elapsed(), render_us_, status_, {}};
    if (ec || !parser_->keep_alive()) close();
    reused_ = open_;
    next_request();
  }

  void fail(error_code ec) {
    if (result()) *result() = Exchange{elapsed(), 0, 0, ec.message()};
    close();
    next_request();
  }

  void close() {
    error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    buffer_.clear();
    open_ = false;
    reused_ = false;
  }

  boost::beast::tcp_stream stream_;
  const tcp::resolver::results_type& endpoints_;
  const LoadTimeouts& timeouts_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::response_parser<http::buffer_body>> parser_;
  std::array<char, kReadBytes> scratch_;
  Run* run_ = nullptr;
  std::size_t index_ = 0;  // of the request in its run
  Clock::time_point start_;
  int status_ = 0;
  double render_us_ = 0;  // what the answer's head reported
  bool open_ = false;
  bool reused_ = false;   // open since an earlier exchange
  bool retried_ = false;  // this exchange went again on a new connection
  std::size_t opened_ = 0;
};

// A thread of the client with the I/O context its connections run on.
struct Worker {
  asio::io_context ioc{1};
  asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(ioc);
  std::thread thread{[this] { ioc.run(); }};
  platform::ThreadCpuClock cpu_clock{thread};

  double cpu_us() const { return cpu_clock.us(); }
  void stop() {
    guard.reset();
    ioc.stop();
    if (thread.joinable()) thread.join();
  }
};

// A URL's parts, addresses and connections (connection i on worker i modulo their count).
struct Target {
  Url url;
  tcp::resolver::results_type endpoints;  // none when the URL or the name does not resolve
  std::vector<std::unique_ptr<Connection>> connections;
};

}  // namespace

struct HttpLoadClient::Impl {
  LoadTimeouts timeouts;
  unsigned max_threads = 1;
  std::vector<std::unique_ptr<Worker>> workers;
  std::map<std::string, Target> targets;  // by URL
  std::size_t retired_opened = 0;         // connections opened to URLs since closed

  ~Impl() {
    for (auto& worker : workers) worker->stop();
    targets.clear();  // the connections before the contexts they were made on
  }

  Target& lookup(const std::string& url) {
    auto it = targets.find(url);
    if (it != targets.end()) return it->second;
    Target entry;
    if (const std::optional<Url> parsed = parse_url(url)) {
      entry.url = *parsed;
      asio::io_context resolving;
      tcp::resolver resolver(resolving);
      error_code ec;
      entry.endpoints = resolver.resolve(parsed->host, parsed->port, ec);
    }
    return targets.emplace(url, std::move(entry)).first->second;
  }

  // Threads for `count` connections, up to the limit; connections for `count` requests.
  void prepare(Target& target, std::size_t count) {
    const std::size_t threads = std::min<std::size_t>(std::max<std::size_t>(count, 1), max_threads);
    while (workers.size() < threads) workers.push_back(std::make_unique<Worker>());
    while (target.connections.size() < count) {
      Worker& worker = *workers[target.connections.size() % workers.size()];
      target.connections.push_back(std::make_unique<Connection>(worker.ioc, target.endpoints, timeouts));
    }
  }

  // Closes the connections to every URL but `url`: the load test is done with a server
  // when it turns to the next, and open connections to all three would hold four times
  // the concurrency in file descriptors. Each goes on its own thread.
  void close_all_but(const std::string& url) {
    std::vector<std::unique_ptr<Connection>> retired;
    for (auto& [other, target] : targets)
      if (other != url)
        for (auto& connection : target.connections) {
          retired_opened += connection->opened();
          retired.push_back(std::move(connection));
        }
    if (retired.empty()) return;
    Countdown done(static_cast<std::ptrdiff_t>(retired.size()));
    for (auto& connection : retired) {
      Connection* c = connection.release();
      asio::post(c->executor(), [c, &done] {
        delete c;
        done.count_down();
      });
    }
    done.wait();
    for (auto it = targets.begin(); it != targets.end();) it = it->first == url ? std::next(it) : targets.erase(it);
  }

  void run(const std::string& url, const std::string& body, std::size_t total, std::size_t concurrency,
           std::vector<Exchange>* results) {
    if (total == 0) return;
    const std::size_t connections = std::min(std::max<std::size_t>(concurrency, 1), total);
    close_all_but(url);
    Target& target = lookup(url);
    prepare(target, connections);
    const std::string request = request_text(target.url, body);
    Countdown done(static_cast<std::ptrdiff_t>(connections));
    Run run{.request = &request, .total = total, .results = results, .done = &done};
    for (std::size_t i = 0; i < connections; ++i) {
      Connection* connection = target.connections[i].get();
      asio::post(connection->executor(), [connection, &run] { connection->start(run); });
    }
    done.wait();
  }
};

HttpLoadClient::HttpLoadClient(LoadTimeouts timeouts, unsigned max_threads) : impl_(std::make_unique<Impl>()) {
  impl_->timeouts = timeouts;
  impl_->max_threads = max_threads ? max_threads : std::max(1u, std::thread::hardware_concurrency());
}
HttpLoadClient::~HttpLoadClient() = default;

void HttpLoadClient::warm_up(const std::string& url, const std::string& body) { impl_->run(url, body, 1, 1, nullptr); }

std::vector<Exchange> HttpLoadClient::run(const std::string& url, const std::string& body, std::size_t total,
                                          std::size_t concurrency) {
  std::vector<Exchange> results(total);
  impl_->run(url, body, total, concurrency, &results);
  return results;
}

double HttpLoadClient::cpu_us() const {
  double total = 0;
  for (const auto& worker : impl_->workers) total += worker->cpu_us();
  return total;
}

std::size_t HttpLoadClient::connections_opened() const {
  std::size_t total = impl_->retired_opened;
  for (const auto& [url, target] : impl_->targets)
    for (const auto& connection : target.connections) total += connection->opened();
  return total;
}

std::size_t HttpLoadClient::threads() const { return impl_->workers.size(); }

}  // namespace qovi_demo::playground
