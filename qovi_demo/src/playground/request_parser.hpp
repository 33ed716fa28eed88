// Reads an HTTP request straight into a `Request` that its connection keeps from one
// request to the next: Beast's parser finds the method, target, fields and body, and they
// are copied into texts that kept their room, so a request of the usual size allocates
// nothing. One parser per request, as Beast's parsers are.
#pragma once

#include <boost/beast/http/basic_parser.hpp>

#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {

class RequestParser : public boost::beast::http::basic_parser<true> {
 public:
  // Clears `out` and fills it as the request is read.
  explicit RequestParser(Request& out) : out_(out) { out_.clear(); }

  // Whether the client waits to hear "100 Continue" before it sends the body: its head
  // named the expectation 100-continue. An HTTP/1.0 client knows no interim answers, so its
  // expectation is ignored, as is any other expectation.
  bool expects_continue() const noexcept { return expects_continue_ && http11_; }

 private:
  using error_code = boost::beast::error_code;
  using string_view = boost::beast::string_view;
  using verb = boost::beast::http::verb;
  using field = boost::beast::http::field;

  void on_request_impl(verb, string_view method, string_view target, int, error_code&) override;
  void on_response_impl(int, string_view, int, error_code&) override {}
  void on_field_impl(field, string_view name, string_view value, error_code&) override;
  void on_header_impl(error_code& ec) override;
  void on_body_init_impl(const boost::optional<std::uint64_t>& content_length, error_code&) override;
  std::size_t on_body_impl(string_view body, error_code&) override;
  void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override;
  void on_finish_impl(error_code&) override {}

  void note_transfer_codings(string_view value);
  void note_expectations(string_view value);

  Request& out_;
  bool header_done_ = false;
  // Whether the head named a transfer coding, and whether the last one it named is chunked.
  bool transfer_coded_ = false;
  bool chunked_last_ = false;
  bool http11_ = false;
  bool expects_continue_ = false;
};

}  // namespace qovi_demo::playground
