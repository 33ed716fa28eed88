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

// Run `work` off the workers and answer with its response: on the blocking-task pool, or
// on the load test's own thread, so that a running load test never holds a thread that
// the renders it measures need.
struct Offload {
  enum class Pool : unsigned char { Blocking, LoadTest };
  std::function<Response()> work;
  Pool pool = Pool::Blocking;
};

// A response given at once may carry a transient body (`Body::transient`): the server
// writes it before anything else runs on the connection's thread.
using Reply = std::variant<Response, Fetch, Offload>;

}  // namespace qovi_demo::playground
