/*
 * Decides whether a request's content type counts as JSON and builds the plain-text refusals. The
 * read_json_body template checks the content type before it parses, so a wrong type answers 415
 * even when the body is malformed too.
 */
#include "qovi_demo/src/playground/json_body.hpp"

#include <string>

namespace qovi_demo::playground {
namespace {

std::string_view trim(std::string_view s) noexcept {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool iequal(std::string_view a, std::string_view b) noexcept { return header_name_equal(a, b); }

}  // namespace

bool is_json_media_type(std::string_view content_type) noexcept {
  // Without a semicolon the whole text is kept; trimming drops the blank in "application/json ;
  // charset=utf-8".
  const std::string_view essence = trim(content_type.substr(0, content_type.find(';')));
  const std::size_t slash = essence.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view type = essence.substr(0, slash);
  const std::string_view subtype = essence.substr(slash + 1);
  if (!iequal(type, "application")) return false;
  if (iequal(subtype, "json")) return true;
  // Something must stand before the suffix: "ld+json" passes, a bare "+json" does not.
  return subtype.size() > 5 && iequal(subtype.substr(subtype.size() - 5), "+json");
}

bool has_json_content_type(const Headers& headers) noexcept {
  const auto value = headers.find("content-type");
  // A missing header counts as not JSON.
  return value && is_json_media_type(*value);
}

Response unsupported_media_type() { return plain_text(415, "Expected request with `Content-Type: application/json`"); }

Response json_body_rejected(const json_types::Error& error) {
  std::string text = error.is_syntax() ? "Failed to parse the request body as JSON: "
                                       : "Failed to deserialize the JSON body into the target type: ";
  // The path tells where in the value the error lies; without one the message follows the prefix
  // directly.
  if (!error.path.empty()) {
    text += error.path_string();
    text += ": ";
  }
  text += error.to_string();
  return plain_text(error.is_syntax() ? 400 : 422, text);
}

}  // namespace qovi_demo::playground
