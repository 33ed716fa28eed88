// The asynchronous runtime of the playground: one I/O thread per processor, each running
// the connections it was given from start to end with their handlers, and a pool for
// blocking work. It serves a router on a listening socket until the process ends. The
// network code stays behind this header.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "qovi_demo/src/playground/router.hpp"

namespace qovi_demo::playground {

// What one connection may take of the server. A connection that breaks a time limit is
// closed. One that arrives while `max_connections` are open takes the place of the one
// that has waited longest (kept alive and idle, with its head not yet whole, or with its
// body fallen behind the least rate a body must keep), which is closed; when every open
// connection is busy with a request, the newcomer is closed at once.
struct ServerLimits {
  // From a connection's start, or from the first byte of a later request, to its whole head.
  std::chrono::milliseconds head_timeout{5'000};
  // A kept-alive connection waiting for its next request.
  std::chrono::milliseconds idle_timeout{60'000};
  // Reading a request body; writing an answer.
  std::chrono::milliseconds body_timeout{30'000};
  std::chrono::milliseconds write_timeout{30'000};
  // The least rate of a request body, counted from the end of its head: each byte pays for
  // 1/`body_min_rate` of a second. A body whose bytes have paid for less time than has
  // passed is behind: it counts as waiting from that moment, and is closed once it is
  // behind by more than `body_rate_grace` (a slow start). 0: no least rate.
  std::size_t body_min_rate = 256;
  std::chrono::milliseconds body_rate_grace{5'000};
  std::size_t max_connections = 1024;
};

class Runtime {
 public:
  // As many I/O threads as processors, and at least two.
  static unsigned io_threads() noexcept;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Accepts connections on `listen_socket` (a bound, listening TCP socket, taken over) and
  // serves each with HTTP/1.1 and keep-alive on one of the I/O threads, in turn: a
  // connection stays on its thread, so its request passes no thread on the way to its
  // answer unless its handler hands blocking work to the pool. Returns only if serving
  // fails; the caller blocks in it for the life of the process. A fault of one connection
  // (a malformed or oversized request, a failed read, a handler that throws) closes that
  // connection, after an answer where one can still be given, and serving goes on. A
  // client that expects 100-continue hears "100 Continue" before its body is read, or the
  // final answer at once when its head alone decides it (an unknown path, a content type
  // or a declared length refused). Every final answer carries "X-Content-Type-Options:
  // nosniff".
  void serve(const Router& router, std::intptr_t listen_socket, const ServerLimits& limits = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qovi_demo::playground
