// The JSON body extractor of the API routes: the content type must be JSON, the body one
// JSON value of the route's record type. Its refusals are plain-text answers:
//   415 "Expected request with `Content-Type: application/json`"
//   400 "Failed to parse the request body as JSON: ..." (malformed text)
//   422 "Failed to deserialize the JSON body into the target type: ..." (wrong shape)
// The body limit (413) is enforced before the body reaches a handler.
//
//   auto body = read_json_body<RenderRequest>(request);
//   if (auto* refused = std::get_if<Response>(&body)) return std::move(*refused);
#pragma once

#include <string_view>
#include <variant>

#include "qovi_demo/src/json_types/read.hpp"
#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {

// True for a media type of type application whose subtype is json or ends in "+json"
// (letter case ignored, parameters such as a charset allowed).
bool is_json_media_type(std::string_view content_type) noexcept;
bool has_json_content_type(const Headers& headers) noexcept;

Response unsupported_media_type();

// The 400 or 422 answer for a body that the reader refused.
Response json_body_rejected(const json_types::Error& error);

template <class T>
std::variant<T, Response> read_json_body(const Request& request) {
  if (!has_json_content_type(request.headers)) return unsupported_media_type();
  auto read = json_types::from_json<T>(request.body);
  if (!read) return json_body_rejected(read.error());
  return std::move(read).value();
}

}  // namespace qovi_demo::playground
