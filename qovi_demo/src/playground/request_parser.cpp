#include "qovi_demo/src/playground/request_parser.hpp"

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

void RequestParser::on_request_impl(verb, string_view method, string_view target, int, error_code&) {
  out_.method = method_from_text(std::string_view(method.data(), method.size()));
  out_.target.assign(target.data(), target.size());
}

void RequestParser::on_field_impl(field, string_view name, string_view value, error_code&) {
  // A field too long for the table fails the request, as before; trailers are read and dropped.
  if (name.size() > kMaxFieldText) throw std::length_error("field name too large");
  if (value.size() > kMaxFieldText) throw std::length_error("field value too large");
  if (header_done_) return;
  out_.headers.add(std::string_view(name.data(), name.size()), trimmed({value.data(), value.size()}));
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
