// A request to one of the outside servers and its answer, as the handlers see them. The
// server performs the exchange with its HTTP client; handlers only say what to send and
// turn the answer into their response, so they are tested with answers made up in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {

struct UpstreamRequest {
  Method method = Method::Get;
  std::string url;  // absolute http URL ("http://localhost:3100/search")
  Headers headers;  // added to the client's own (host, accept, content-length)
  std::string body;
};

struct UpstreamReply {
  int status = 0;
  Headers headers;
  std::string body;  // empty when the body could not be read to its end
};

// The outcome of an exchange: the answer, or nothing when none arrived (refused, broken
// connection, invalid URL, too many redirects).
using UpstreamResult = std::optional<UpstreamReply>;

// Performs one exchange and waits for it on the calling thread. For work that runs on the
// blocking pool; handlers on the workers return a `Fetch` instead.
UpstreamResult fetch_blocking(const UpstreamRequest& request);

}  // namespace qovi_demo::playground
