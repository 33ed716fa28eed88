// What a handler gives back: a finished response, an exchange with an outside server that
// the server performs without blocking a worker, or work for the blocking pool.
#pragma once

#include <functional>
#include <optional>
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
//
// `try_here`, when set, is tried first on the connection's own thread: work that turns out
// short answers there, without a hand-off whose cost would be larger than the work; it
// gives nothing back when the work is not short, and `work` then runs on the pool. Its
// response may carry a transient body (`Body::transient`): the server writes it before
// anything else runs on the thread.
struct Offload {
  enum class Pool : unsigned char { Blocking, LoadTest };
  std::function<Response()> work;
  Pool pool = Pool::Blocking;
  std::function<std::optional<Response>()> try_here = {};
};

using Reply = std::variant<Response, Fetch, Offload>;

}  // namespace qovi_demo::playground
