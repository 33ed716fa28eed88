#include "qovi_demo/src/playground/request_parser.hpp"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include <limits>
#include <stdexcept>

namespace qovi_demo::playground {
namespace {

// Longest field name or value the parser keeps, as Beast's own field table did (its
// offsets are 16 bits); only a trailer can be as long: the head has a lower limit.
constexpr std::size_t kMaxFieldText = std::numeric_limits<std::uint16_t>::max() - 2;

std::string_view trimmed(std::string_view s) noexcept {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void RequestParser::on_request_impl(verb, string_view method, string_view target, int version, error_code&) {
  out_.method = method_from_text(std::string_view(method.data(), method.size()));
  out_.target.assign(target.data(), target.size());
  http11_ = version >= 11;
}

void RequestParser::on_field_impl(field f, string_view name, string_view value, error_code&) {
  // A field too long for the table fails the request, as before; trailers are read and dropped.
  if (name.size() > kMaxFieldText) throw std::length_error("field name too large");
  if (value.size() > kMaxFieldText) throw std::length_error("field value too large");
  if (header_done_) return;
  if (f == field::transfer_encoding) note_transfer_codings(value);
  if (f == field::expect) note_expectations(value);
  out_.headers.add(std::string_view(name.data(), name.size()), trimmed({value.data(), value.size()}));
}

void RequestParser::note_transfer_codings(string_view value) {
  transfer_coded_ = true;
  // The codings of several fields follow one another; a field that names none changes nothing.
  for (const string_view coding : boost::beast::http::token_list{value})
    chunked_last_ = boost::beast::iequals(coding, "chunked");
}

// The expectations of a field are a comma-separated list; one may be 100-continue, in any
// letter case.
void RequestParser::note_expectations(string_view value) {
  std::string_view rest(value.data(), value.size());
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view expectation = trimmed(rest.substr(0, comma));
    if (boost::beast::iequals({expectation.data(), expectation.size()}, "100-continue")) expects_continue_ = true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
}

// A request body is framed by its length or by chunks, and chunked must be the last coding
// applied: any other body has no end that this server and a proxy in front of it would
// agree on, so its request is refused (and the connection with it) rather than read.
void RequestParser::on_header_impl(error_code& ec) {
  header_done_ = true;
  if (transfer_coded_ && !chunked_last_) ec = boost::beast::http::error::bad_transfer_encoding;
}

void RequestParser::on_body_init_impl(const boost::optional<std::uint64_t>& content_length, error_code&) {
  // The parser has checked a declared length against the body limit already.
  if (content_length) out_.body.reserve(static_cast<std::size_t>(*content_length));
}

std::size_t RequestParser::on_body_impl(string_view body, error_code&) {
  out_.body.append(body.data(), body.size());
  return body.size();
}

std::size_t RequestParser::on_chunk_body_impl(std::uint64_t, string_view body, error_code&) {
  out_.body.append(body.data(), body.size());
  return body.size();
}

}  // namespace qovi_demo::playground
