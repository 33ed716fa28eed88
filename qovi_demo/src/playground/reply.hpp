// What a handler gives back: a finished response, an exchange with an outside server that
// the server performs without blocking a worker, or work for the blocking pool.
#pragma once

#include <functional>
#include <variant>

#include "qovi_demo/src/playground/http.hpp"
#include "qovi_demo/src/playground/upstream.hpp"

namespace qovi_demo::playground {

// Send `request` upstream, then answer with `finish(outcome)`.
struct Fetch {
  UpstreamRequest request;
  std::function<Response(UpstreamResult)> finish;
};

// Run `work` on the blocking-task pool and answer with its response.
struct Offload {
  std::function<Response()> work;
};

using Reply = std::variant<Response, Fetch, Offload>;

}  // namespace qovi_demo::playground
