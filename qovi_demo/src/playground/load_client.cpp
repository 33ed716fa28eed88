#include "qovi_demo/src/playground/load_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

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

// One POST on a connection of its own. `result` receives the roundtrip (and the reported
// render time when the roundtrip ends with the head) once the exchange is over.
class PostExchange : public std::enable_shared_from_this<PostExchange> {
 public:
  enum class Mode { WarmUp, ToBody, ToHead };

  PostExchange(asio::io_context& ioc, const tcp::resolver::results_type& endpoints, const Url& url,
               const std::string& body, Mode mode, const LoadTimeouts& timeouts, Exchange* result)
      : stream_(ioc),
        endpoints_(endpoints),
        mode_(mode),
        timeouts_(timeouts),
        result_(result) {
    request_.method(http::verb::post);
    request_.target(url.target);
    request_.set(http::field::host, url.host + ":" + url.port);
    request_.set(http::field::content_type, "application/json");
    request_.body() = body;
    request_.prepare_payload();
    parser_.body_limit(std::numeric_limits<std::uint64_t>::max());
  }

  void start() {
    start_ = Clock::now();
    stream_.expires_after(timeouts_.connect);
    stream_.async_connect(endpoints_, [self = shared_from_this()](error_code ec, const tcp::endpoint&) {
      if (ec) return self->fail(ec);
      self->stream_.expires_after(self->timeouts_.send);
      http::async_write(self->stream_, self->request_, [self](error_code ec, std::size_t) {
        if (ec) return self->fail(ec);
        self->stream_.expires_after(self->timeouts_.head);
        http::async_read_header(self->stream_, self->buffer_, self->parser_,
                                [self](error_code ec, std::size_t) { self->on_head(ec); });
      });
    });
  }

 private:
  double elapsed() const { return elapsed_us(start_, Clock::now()); }

  void fail(error_code ec) {
    if (result_) *result_ = Exchange{elapsed(), 0, 0, ec.message()};
    close();
  }

  void on_head(error_code ec) {
    if (ec) return fail(ec);
    if (mode_ == Mode::WarmUp) return close();  // the body is never read
    if (mode_ == Mode::ToHead) {
      const auto& head = parser_.get();
      const auto field = head.find("x-render-us");
      const std::optional<std::string> reported =
          field == head.end() ? std::nullopt : std::optional<std::string>(std::string(field->value()));
      *result_ = Exchange{elapsed(), reported_render_us(reported), static_cast<int>(head.result_int()), {}};
    }
    stream_.expires_after(timeouts_.body);
    http::async_read(stream_, buffer_, parser_, [self = shared_from_this()](error_code, std::size_t) {
      // A body that breaks off is ignored: the request still ends here.
      if (self->mode_ == Mode::ToBody)
        *self->result_ = Exchange{self->elapsed(), 0, static_cast<int>(self->parser_.get().result_int()), {}};
      self->close();
    });
  }

  void close() {
    error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  boost::beast::tcp_stream stream_;
  const tcp::resolver::results_type& endpoints_;
  Mode mode_;
  const LoadTimeouts& timeouts_;
  Exchange* result_;
  http::request<http::string_body> request_;
  http::response_parser<http::string_body> parser_;
  boost::beast::flat_buffer buffer_;
  Clock::time_point start_;
};

}  // namespace

struct HttpLoadClient::Impl {
  LoadTimeouts timeouts;
  asio::io_context ioc;
  std::map<std::string, std::pair<Url, tcp::resolver::results_type>> resolved;  // by URL

  // The URL's parts and addresses; none when the URL or the name does not resolve, so
  // every request to it fails at once.
  const std::pair<Url, tcp::resolver::results_type>& lookup(const std::string& url) {
    auto it = resolved.find(url);
    if (it != resolved.end()) return it->second;
    std::pair<Url, tcp::resolver::results_type> entry;
    if (const std::optional<Url> parsed = parse_url(url)) {
      entry.first = *parsed;
      tcp::resolver resolver(ioc);
      error_code ec;
      entry.second = resolver.resolve(parsed->host, parsed->port, ec);
    }
    return resolved.emplace(url, std::move(entry)).first->second;
  }

  void run(const std::string& url, const std::string& body, std::size_t count, PostExchange::Mode mode,
           std::vector<Exchange>* results) {
    const auto& [parsed, endpoints] = lookup(url);
    for (std::size_t i = 0; i < count; ++i)
      std::make_shared<PostExchange>(ioc, endpoints, parsed, body, mode, timeouts, results ? &(*results)[i] : nullptr)
          ->start();
    ioc.restart();
    ioc.run();
  }
};

HttpLoadClient::HttpLoadClient(LoadTimeouts timeouts) : impl_(std::make_unique<Impl>()) { impl_->timeouts = timeouts; }
HttpLoadClient::~HttpLoadClient() = default;

void HttpLoadClient::warm_up(const std::string& url, const std::string& body) {
  impl_->run(url, body, 1, PostExchange::Mode::WarmUp, nullptr);
}

std::vector<Exchange> HttpLoadClient::batch(const std::string& url, const std::string& body, std::size_t count,
                                            RoundtripEnd end) {
  std::vector<Exchange> results(count);
  impl_->run(url, body, count, end == RoundtripEnd::Head ? PostExchange::Mode::ToHead : PostExchange::Mode::ToBody,
             &results);
  return results;
}

}  // namespace qovi_demo::playground
