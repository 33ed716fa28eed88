// The asynchronous runtime of the playground: two worker threads that run every
// connection and handler, and a pool for blocking work. It serves a router on a listening
// socket until the process ends. The network code stays behind this header.
#pragma once

#include <memory>

#include "qovi_demo/src/playground/router.hpp"

namespace qovi_demo::playground {

class Runtime {
 public:
  static constexpr int kWorkerThreads = 2;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Accepts connections on `listen_fd` (a bound, listening TCP socket, taken over) and
  // serves each with HTTP/1.1 and keep-alive on the workers. Returns only if serving
  // fails; the caller blocks in it for the life of the process.
  void serve(const Router& router, int listen_fd);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qovi_demo::playground
